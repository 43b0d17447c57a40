/*
 * Lets monster and pickup actions run in a real loaded map while the object and player routines
 * around them only note their calls in record and reply from answers. Both P_CreateMobj and the
 * missile launchers build their things through Make, as does Spawn, but Spawn leaves no trace in
 * the record. Nothing thinks by itself, so a test calls an action and then looks at the things and
 * the record. StartLevel has to come before anything is spawned, as it loads the map and wipes
 * both globals.
 */
#include "morvant/actors/creatures/creatures.h"

#include <algorithm>

#include "morvant/play/p_enemy.h"
#include "morvant/play/p_pspr.h"
#include "morvant/play/p_world.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"

namespace tw::morvant {

namespace test {

Record record;
Answers answers;

namespace {

// Does nothing when it thinks, so a thing changes only through the actions that a test calls.
struct Body final : MapObject {
  void Think() override {}
};

constexpr PlayHost kHost{
    .play_sound =
        [](SoundOrigin origin, Sound sound, int32_t) {
          record.sounds.push_back({origin.position, sound});
        },
    .palette_flash = [] { ++record.palette_flashes; },
    .key_awarded = [](int key) { record.keys_shown.push_back(key); },
};

// Fills the thing from its table row and its spawn state, without running that state's action. It
// draws no random number itself, so spawning does not shift the draws that a test counts on.
MapObject& Make(Fixed x, Fixed y, Fixed z, Thing type) {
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
  thing.reaction_time = info.reaction_time;
  thing.damage = info.damage;
  thing.state = info.spawn_state;
  const StateInfo& row = states[info.spawn_state];
  thing.tics = row.tics;
  thing.sprite = static_cast<int32_t>(row.sprite);
  thing.frame = row.frame;
  P_LinkThing(thing);
  thing.floor_z = SectorOf(thing).floor_height;
  thing.ceiling_z = SectorOf(thing).ceiling_height;
  // The two markers are resolved from floor_z and ceiling_z, so those must be set by now. Under a
  // ceiling of 256, a thing 56 high that hangs gets z 200.
  if (z == kOnFloor) {
    thing.z = thing.floor_z;
  } else if (z == kOnCeiling) {
    thing.z = thing.ceiling_z - thing.height;
  } else {
    thing.z = z;
  }
  return thing;
}

// The launch is noted before the burst is decided, so a missile that bursts at once counts in
// launched but not in created. It also never enters spawned, which P_CreateMobj alone fills.
MapObject* Launched(MapObject& source, Thing type, Angle angle, Fixed vz, bool aimed) {
  record.launched.push_back({type, angle, vz, aimed});
  if (answers.missiles_burst_at_once) return nullptr;
  MapObject& missile = Make(source.x, source.y, source.z + 32_units, type);
  record.created.push_back(&missile);
  missile.target = &source;
  P_SetCourse(missile, angle, missile.info().speed);
  missile.vz = vz;
  return &missile;
}

}  // namespace

bool Record::Heard(Sound sound) const {
  return std::ranges::find(sounds, sound, &Heard::sound) != sounds.end();
}

bool Record::HeardLoud(Sound sound) const {
  // The word struct is needed: inside Record the member function Heard hides the type of that
  // name.
  return std::ranges::any_of(sounds, [&](const struct Heard& heard) {
    return heard.sound == sound && heard.origin == nullptr;
  });
}

std::string Told() {
  // A std::string must not be built from a null pointer.
  const char* message = ConsolePlayer().message;
  return message ? message : "";
}

int Record::Spawned(Thing type) const {
  return static_cast<int>(std::ranges::count(spawned, type));
}

sample::MapBuilder Hall() {
  sample::MapBuilder map;
  map.AddSector(sample::Box(-512, -512, 512, 512), {.ceiling = 256});
  return map;
}

void StartLevel(const sample::MapBuilder& map) {
  P_InitRules(kHost);
  const WorldRules rules = world_rules;
  tw::test::LoadMap(map.Build(), rules);
  game = {};
  game.skill = Skill::Medium;
  game.episode = 1;
  game.map = 1;
  game.player_in_game[0] = true;
  level.time = 0;
  players = {};
  show_messages = 1;
  message_locked = false;
  P_ClearBossSpots();
  P_ClearCorpseQueue();
  // Cleared after the load, so that nothing noted during it counts. The random reset comes last,
  // and the draws of a level start from the same place.
  record = {};
  answers = {};
  M_ResetRandom();
}

MapObject& Spawn(Thing type, int x, int y, int z) {
  return Make(Units(x), Units(y), Units(z), type);
}

// Body and player point at each other and each keep a health, which must agree. A second call
// hands player 0 over to the new body.
MapObject& Hero(int x, int y, int z) {
  MapObject& body = Spawn(Thing::Player, x, y, z);
  Player& player = players[0];
  body.player = &player;
  player.body = &body;
  player.health = body.health = 100;
  player.max_ammo = max_ammo;
  return body;
}

// The index is stepped before the table is read, so it is set one short: for a value at entry 5 it
// becomes 4. The search skips entry 0, which has no entry before it. The value must occur after
// that, and the draws that follow it are the table's next entries.
void NextDrawIs(int32_t value) {
  const RandomTable& table = *world_rules.random_table;
  const auto at = std::find(table.begin() + 1, table.end(), value);
  random_streams.play_index = static_cast<uint8_t>(at - table.begin() - 1);
}

}  // namespace test

using test::answers;
using test::record;

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  record.spawned.push_back(type);
  MapObject& thing = test::Make(x, y, z, type);
  record.created.push_back(&thing);
  return thing;
}

// A repeated delete is noted again, but the thing is unlinked just once.
void P_DeleteMobj(MapObject& self) {
  record.deleted.push_back(&self);
  if (self.removed()) return;
  P_UnlinkThing(self);
  P_MarkThinkerRemoved(self);
}

// Sets the state and its tics but runs no action, so a test sees the state that was chosen and not
// what would follow from it. State::Null gives false and does not remove the thing.
bool P_ChangeMobjState(MapObject& self, State state) {
  self.state = state;
  self.tics = states[state].tics;
  return state != State::Null;
}

bool P_ChangeMobjStateSilently(MapObject& self, State state) {
  return P_ChangeMobjState(self, state);
}

// The angle points straight at the destination, but vz stays 0 whatever the difference in height.
MapObject* P_LaunchMissileAt(MapObject& source, MapObject& destination, Thing type) {
  return test::Launched(source, type, R_AngleFromPoint(source, destination), 0, true);
}

MapObject* P_LaunchMissileAngle(MapObject& source, Thing type, Angle angle, Fixed vz) {
  return test::Launched(source, type, angle, vz, false);
}

bool P_CheckMissileLaunch(MapObject&) {
  ++record.launch_checks;
  return true;
}

// Adds two entries a call, so a size of 2 means one step. The missile itself is not turned.
bool P_SteerSeeker(MapObject&, Angle threshold, Angle max_turn) {
  record.steer_limits.push_back(threshold);
  record.steer_limits.push_back(max_turn);
  return true;
}

void P_ThrustThing(MapObject& self, Angle angle, Fixed move) { P_Push(self, angle, move); }

Terrain P_SplashOnFloor(MapObject&) {
  ++record.splashes;
  return Terrain::Solid;
}

void P_MoveMaceToSpot(MapObject&) { ++record.mace_moves; }
void P_SpawnBulletPuff(Fixed, Fixed, Fixed) {}
void P_SpawnBloodSplatter(Fixed, Fixed, Fixed, MapObject&) {}
void P_SpawnRipperBlood(MapObject&) {}
void MapObject::Think() {}

void P_UpdatePlayer(Player&) {}
// Only answers; nothing is put into the inventory.
bool P_GiveInventoryItem(Player&, Artifact, MapObject*) { return answers.inventory_has_room; }
bool P_UseBlinkDeviceToSurvive(Player&) { return answers.blink_device_saves; }
void P_UseHealingToSurvive(Player&, int32_t health_needed) {
  record.healing_needed.push_back(health_needed);
}
bool P_MorphPlayer(Player&) {
  ++record.players_morphed;
  return true;
}
void P_MorphThing(MapObject&) { ++record.things_morphed; }
void P_DropWeapon(Player&) { ++record.weapons_dropped; }

}  // namespace tw::morvant
