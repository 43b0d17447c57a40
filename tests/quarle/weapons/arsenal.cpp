#include "arsenal.h"

#include "engine/wad/w_wad.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_world.h"
#include "quarle/play/weapons/weapon.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace test {

WeaponCalls calls;

Player& Start() {
  calls = {};
  players = {};
  P_InitRules(PlayHost{});
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 1024, 1024), {.ceiling = 256});
  sample::WadWriter wad;
  sample::AddMap(wad, "map02", map.Build(), sample::MapFormat::Classic);
  // The folder object lives until Start returns, so the WAD file is still there while P_ReadMap
  // reads the map.
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("map.wad", wad.Encode()));
  // Texture and flat names all resolve to 1, so the map needs no graphics in its WAD; with
  // sky_flat at 0, no floor or ceiling counts as sky.
  surfaces.texture_for_name = [](std::string_view) { return int32_t{1}; };
  surfaces.flat_for_name = [](std::string_view) { return int32_t{1}; };
  surfaces.sky_flat = 0;
  P_ReadMap(W_GetNumForName("map02"));
  M_ResetRandom();

  Player& hero = players[0];
  MapObject& body = Spawn(Thing::Player, 100, 512);
  body.player = &hero;
  body.state = State::PlayerStand;
  hero.body = &body;
  hero.health = body.health;
  hero.weapons_owned[Weapon::Dagger] = true;
  hero.ready_weapon = Weapon::Dagger;
  hero.pending_weapon = Weapon::NoChange;
  game.player_in_game[0] = true;
  return hero;
}

}  // namespace test

using test::calls;

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(tracer);
}

const StateInfo& P_StateInfo(State state) { return states[state]; }

bool P_ChangeMobjState(MapObject& self, State state) {
  self.state = state;
  return true;
}

void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {
  switch (action) {
// Expands to one case per name in QUARLE_WEAPON_ACTIONS: a listed Stab would become case
// Action::Stab calling A_Stab. Actions outside the list fall to default and do nothing.
#define QUARLE_CALL(name)      \
  case Action::name:           \
    A_##name(player, overlay); \
    break;
    QUARLE_WEAPON_ACTIONS(QUARLE_CALL)
#undef QUARLE_CALL
    default:
      break;
  }
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  calls.spawned.push_back(type);
  MapObject& thing = P_NewThinker<MapObject>();
  thing.type = type;
  thing.x = x;
  thing.y = y;
  thing.z = z;
  thing.radius = thing.info().radius;
  thing.health = 1000;
  // Linking comes after the position is set, since it files the object by where it stands.
  P_LinkThing(thing);
  calls.last_spawned = &thing;
  return thing;
}

namespace {

MapObject& Launched(MapObject& source, Thing type, bool aimed) {
  MapObject& missile = P_CreateMobj(source, type);
  missile.target = &source;
  missile.angle = source.angle;
  const Vector2 along = Polar(source.angle, missile.info().speed);
  missile.vx = along.x;
  missile.vy = along.y;
  // Facing and height are copied now because a weapon may turn or raise the source just for the
  // shot and put it back afterwards.
  calls.launches.push_back({type, source.angle, source.z, aimed, &missile});
  return missile;
}

}  // namespace

MapObject& P_LaunchPlayerMissile(MapObject& source, Thing type) {
  return Launched(source, type, false);
}
MapObject& P_LaunchAimedMissile(MapObject& source, Thing type) {
  return Launched(source, type, true);
}

void P_DamageMobj(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  // The armour type is read at the moment of the blow, since the relic's hit lands with the armour
  // off and the player has it back afterwards. Targets without a player count as 0.
  const int32_t armour = target.player ? target.player->armour_type : 0;
  calls.hits.push_back({&target, inflictor, source, damage, armour});
}

void P_AlertByPunch(MapObject&, MapObject& punchee) { calls.punched.push_back(&punchee); }
void P_PushAlongAngle(Player&, Angle angle, Fixed move) { calls.pushes.push_back({angle, move}); }
void P_NoiseAlert(MapObject&, MapObject& emitter) { calls.alerted.push_back(&emitter); }
void S_PlaySound(SoundOrigin, Sound sound) { calls.sounds.push_back(sound); }
void P_CreatePuff(const Position&) { ++calls.puffs; }
void P_CreateBloodDrop(Fixed, Fixed, Fixed, int32_t) {}
void P_CreateSparkPuff(const Position&) {}
void P_DeleteMobj(MapObject&) {}
void P_PickUpThing(MapObject&, MapObject&) {}
void A_SpawnDebris(MapObject&) {}
void Player::Tell(const char* text) { message = text; }
int32_t P_InventoryCount(const Player&, Thing) { return 0; }
void P_PlayerTick(Player&) {}
void P_LoadThings() {}
bool P_GiveItemByType(Player&, Sprite, Thing) { return true; }

}  // namespace tw::quarle
