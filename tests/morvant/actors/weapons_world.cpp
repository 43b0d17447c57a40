#include "weapons_world.h"

#include "morvant/play/p_actions.h"
#include "morvant/play/p_enemy.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_world.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/small_world.h"

namespace tw::morvant {

using test::answers;
using test::Body;
using test::calls;

// The object code, as far as the weapons use it.
void MapObject::Think() {}

const StateInfo& P_StateInfo(State state) { return states[state]; }

void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {
#define MORVANT_WEAPON_ROUTINE(name) A_##name,
  static constexpr WeaponAction* kRoutines[] = {nullptr,
                                                MORVANT_WEAPON_ACTIONS(MORVANT_WEAPON_ROUTINE)};
#undef MORVANT_WEAPON_ROUTINE
  // Entry 0 of the table is null and the rest follow the order of MORVANT_WEAPON_ACTIONS, so the
  // first action in that list must be number 1. The check comes first so that an action of a map
  // object never indexes the table.
  if (IsWeaponAction(action)) kRoutines[Number(action)](player, overlay);
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  Body& thing = P_NewThinker<Body>();
  const ThingInfo& info = thing_info[type];
  thing.type = type;
  thing.x = x;
  thing.y = y;
  thing.radius = info.radius;
  thing.height = info.height;
  thing.flags = info.flags;
  thing.flags2 = info.flags2;
  thing.health = info.spawn_health;
  thing.damage = info.damage;
  thing.state = info.spawn_state;
  P_LinkThing(thing);
  thing.floor_z = SectorOf(thing).floor_height;
  thing.ceiling_z = SectorOf(thing).ceiling_height;
  // Needs the floor and ceiling set just above: under a ceiling of 128, a thing 16 high placed at
  // kOnCeiling gets z 112.
  thing.z = z == kOnFloor ? thing.floor_z : z == kOnCeiling ? thing.ceiling_z - thing.height : z;
  calls.spawned.push_back(type);
  calls.made.push_back(&thing);
  return thing;
}

bool P_ChangeMobjState(MapObject& self, State state) {
  self.state = state;
  return state != State::Null;
}

// Takes the thing off the map but does not free it here, so the pointers noted in calls can still
// be compared.
void P_DeleteMobj(MapObject& self) {
  calls.deleted.push_back(&self);
  P_UnlinkThing(self);
}

Ref<MapObject> last_player_missile;

namespace {

// The missile is made and noted even when missiles_burst is set; only the returned pointer is then
// null.
MapObject* Launch(MapObject& source, Thing type, Angle angle) {
  calls.launched.push_back({type, angle});
  MapObject& missile = P_CreateMobj(source.x, source.y, source.z + 32_units, type);
  missile.target = &source;
  missile.angle = angle;
  calls.missiles.push_back(&missile);
  last_player_missile = &missile;
  return answers.missiles_burst ? nullptr : &missile;
}

}  // namespace

MapObject* P_LaunchPlayerMissile(MapObject& source, Thing type) {
  return Launch(source, type, source.angle);
}
MapObject* P_LaunchPlayerMissileAngle(MapObject& source, Thing type, Angle angle) {
  return Launch(source, type, angle);
}
MapObject* P_LaunchMissileAngle(MapObject& source, Thing type, Angle angle, Fixed vz) {
  MapObject* missile = Launch(source, type, angle);
  // Goes through the record because the returned pointer may be null.
  calls.missiles.back()->vz = vz;
  return missile;
}

bool P_CheckMissileLaunch(MapObject& missile) {
  calls.launch_checks.push_back(&missile);
  return true;
}

bool P_SteerSeeker(MapObject& missile, Angle, Angle) {
  calls.steered.push_back(&missile);
  return false;
}

Terrain P_FloorTerrain(const MapObject&) { return answers.terrain; }
Terrain P_SplashOnFloor(MapObject& self) {
  calls.splashed.push_back(&self);
  return answers.terrain;
}

void P_SpawnBulletPuff(Fixed, Fixed, Fixed) { calls.puffs.push_back(puff_type); }
void P_SpawnBloodSplatter(Fixed, Fixed, Fixed, MapObject&) {}
void P_SpawnRipperBlood(MapObject&) {}
void P_SpecialThing(MapObject&, MapObject&) {}
void P_UpdatePlayer(Player&) {}

void P_ApplyDamage(MapObject& target, MapObject*, MapObject*, int32_t damage) {
  calls.hits.push_back({&target, damage, puff_type});
}

void P_NoiseAlert(MapObject&, MapObject&) { ++calls.noises; }

bool P_AwardHealth(Player&, int32_t amount) {
  calls.health_awards.push_back(amount);
  return true;
}

namespace test {

Calls calls;
Answers answers;

void WeaponTest::SetUp() {
  calls = {};
  answers = {};
  game = {};
  game.player_in_game[0] = true;
  players = {};
  last_player_missile = nullptr;
  puff_type = Thing::StaffPuff;
  P_InitRules({.play_sound = [](SoundOrigin origin, Sound sound, int32_t) {
    calls.sounds.push_back({origin.position, sound});
  }});
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 512, 512));
  tw::test::LoadMap(map.Build(), world_rules);
  // Comes last, so a draw made earlier in the set-up cannot shift the sequence that the tests
  // count on.
  M_ResetRandom();
}

void WeaponTest::TearDown() {
  // References to map objects are dropped before the thinkers themselves are cleared.
  last_player_missile = nullptr;
  players = {};
  P_ClearThinkers();
}

MapObject& WeaponTest::Spawn(Thing type, int x, int y, int z) {
  MapObject& thing = P_CreateMobj(Units(x), Units(y), Units(z), type);
  // Forgets this spawn and everything noted before it, so things must be placed before the weapon
  // acts.
  calls = {};
  return thing;
}

MapObject& WeaponTest::Target(int x, int y) {
  MapObject& thing = Spawn(Thing::Mummy, x, y);
  thing.flags.Set({Flag::Shootable, Flag::Bloodless});
  return thing;
}

Player& WeaponTest::Hero(Weapon ready) {
  Player& player = players[0];
  player.health = 100;
  player.ready_weapon = ready;
  player.weapons_owned[Weapon::Staff] = player.weapons_owned[Weapon::Wand] = true;
  player.weapons_owned[ready] = true;
  MapObject& body = Spawn(Thing::Player, 100, 256);
  body.player = &player;
  body.health = player.health;
  player.body = &body;
  return player;
}

void WeaponTest::Skip(int draws) {
  for (int i = 0; i < draws; ++i) P_GameRandom();
}

}  // namespace test
}  // namespace tw::morvant
