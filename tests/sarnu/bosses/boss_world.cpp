/*
 * Gives the boss actions working replacements for the engine functions they call, so that an
 * action can run without a map, sound or the rest of the monster code. What an action does shows
 * up as text in `calls`, as a missile in `launched` or as changed fields of an object; what it
 * gets back comes from the switches below or is a fixed answer. Random draws are read from a table
 * that SetDraws fills, and two marks in the stream tell how many were taken. Reset has to run
 * before a test uses any of this, since it also puts that table in place.
 */
#include "boss_world.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_teleport.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_rules.h"

namespace tw::sarnu {

namespace test {

std::vector<std::string> calls;
std::vector<MapObject*> launched;
int failing_launch = -1;
bool in_melee_reach = false;
bool wants_missile = false;
bool step_succeeds = true;
bool objects_fit = true;
MapObject* block_search_result = nullptr;

namespace {

// The objects made by Spawn, in order; P_NextMobjWithTID walks this list.
std::vector<Ref<MapObject>> spawned;
int launches = 0;

// The play stream reads the table from the entry after its index: the draws are laid out there.
RandomTable scripted_table;
// Marks in the play stream: a number of draws is the present index less one of these.
uint8_t index_at_reset = 0;
uint8_t index_at_script = 0;
int scripted = 0;

// Stands in for a launcher: null for the failing launch, else a missile at the source's feet.
MapObject* Launch(const Position& from, MapObject& source, Thing type, Angle angle, Fixed vz) {
  // The count goes up for the failing launch too: with failing_launch = 1 the second launch
  // returns null and the third works again. The failed one makes no object and is not added to
  // `launched`.
  if (launches++ == failing_launch) return nullptr;
  MapObject& missile = Spawn(type, 0, 0);
  missile.x = from.x;
  missile.y = from.y;
  missile.z = from.z;
  missile.angle = angle;
  missile.vz = vz;
  missile.target = &source;
  launched.push_back(&missile);
  return &missile;
}

}  // namespace

// The players and the lists let go of their objects before the thinkers are cleared, so nothing
// held here points at a cleared object. The play index is not set back, only marked, so counts
// start at 0 wherever the stream stands.
void Reset() {
  for (Player& player : players) player = Player{};
  spawned.clear();
  launched.clear();
  P_ClearThinkers();
  calls.clear();
  world_rules.random_table = &scripted_table;
  SetDraws({});
  index_at_reset = random_streams.play_index;
  failing_launch = -1;
  launches = 0;
  in_melee_reach = false;
  wants_missile = false;
  step_succeeds = true;
  objects_fit = true;
  block_search_result = nullptr;
  level.time = 0;
  game = Game{};
}

// Writes nothing to `calls`, so a test can place objects without disturbing the record;
// P_CreateMobj adds the entry for objects that an action makes. The ceiling is put high enough to
// be out of the way.
MapObject& Spawn(Thing type, int x, int y, int z) {
  MapObject& self = P_NewThinker<MapObject>();
  spawned.push_back(&self);
  const ThingInfo& info = thing_info[type];
  self.type = type;
  self.x = Units(x);
  self.y = Units(y);
  self.z = Units(z);
  self.radius = info.radius;
  self.height = info.height;
  self.flags = info.flags;
  self.flags2 = info.flags2;
  self.health = info.spawn_health;
  self.state = info.spawn_state;
  self.ceiling_z = 1024_units;
  return self;
}

// The index is a byte and wraps like the stream: if it stands at 254, three draws go to entries
// 255, 0 and 1. The rest of the table holds `then`.
void SetDraws(std::initializer_list<int32_t> draws, int32_t then) {
  scripted_table.fill(static_cast<uint8_t>(then));
  index_at_script = random_streams.play_index;
  uint8_t at = index_at_script;
  for (const int32_t draw : draws) scripted_table[++at] = static_cast<uint8_t>(draw);
  scripted = static_cast<int>(draws.size());
}

// The cast to a byte keeps the difference right across the wrap: marked at 250 and now at 3, it
// gives 9. After 256 draws it is back at 0.
int DrawsTaken() { return static_cast<uint8_t>(random_streams.play_index - index_at_reset); }

// Draws beyond the scripted ones read `then` and would make the difference negative, hence the
// floor of 0.
int DrawsLeft() {
  return std::max(0, scripted - static_cast<uint8_t>(random_streams.play_index - index_at_script));
}

std::string SoundFrom(Sound sound, const MapObject& origin) {
  return M_Format("sound %d from %d", Number(sound), Number(origin.type));
}

std::string LoudSound(Sound sound) { return M_Format("sound %d loud", Number(sound)); }

std::string StateOf(State state, const MapObject& self) {
  return M_Format("state %d of %d", Number(state), Number(self.type));
}

// Compares whole entries, so the text must match to the last character.
bool Called(const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace test

using test::calls;

// Objects do nothing by themselves: a test calls the actions and so decides how many tics pass.
void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(link1);
  visit(link2);
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  MapObject& self = test::Spawn(type, 0, 0);
  self.x = x;
  self.y = y;
  self.z = z == kOnFloor ? 0 : z;
  calls.push_back(M_Format("create %d", Number(type)));
  return self;
}

// The new state's action is not run, so the record ends with what the tested action did itself.
// State::Null removes the object and returns false.
bool P_ChangeMobjState(MapObject& self, State state) {
  calls.push_back(test::StateOf(state, self));
  self.state = state;
  if (state == State::Null) P_MarkThinkerRemoved(self);
  return state != State::Null;
}

// Unlike P_ChangeMobjState, this does not remove the object at State::Null.
bool P_ChangeMobjStateQuiet(MapObject& self, State state) {
  calls.push_back(M_Format("quiet %d of %d", Number(state), Number(self.type)));
  self.state = state;
  return state != State::Null;
}

// Only lowers the health, even below 0: no death follows, and neither inflictor nor source is
// noted.
void P_ApplyDamage(MapObject& target, MapObject*, MapObject*, int32_t damage) {
  calls.push_back(M_Format("damage %d to %d", damage, Number(target.type)));
  target.health -= damage;
}

// A sound without an actor as its origin is written down as loud; the volume is dropped.
void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int) {
  if (origin.actor) {
    calls.push_back(test::SoundFrom(sound, AsMapObject(*origin.actor)));
  } else {
    calls.push_back(test::LoudSound(sound));
  }
}

MapObject* P_SearchBlocksForTarget(MapObject& searcher, int32_t block_distance) {
  calls.push_back(
      M_Format("search around %d for %d blocks", Number(searcher.type), block_distance));
  return test::block_search_result;
}

void P_FaceMoveDir(MapObject& self) {
  if (self.move_dir != Direction::None) self.angle = Number(self.move_dir) * kAngle45;
}

bool P_StepMonster(MapObject&) {
  calls.push_back("step");
  return test::step_succeeds;
}

void P_NewChaseDir(MapObject&) { calls.push_back("new direction"); }

// Leaves no entry when it returns false; otherwise the sound comes before the state, and tests
// compare that order.
bool P_ChaseMelee(MapObject& self, State melee) {
  if (melee == State::Null || !test::in_melee_reach) return false;
  S_PlaySound(self, self.info().attack_sound);
  P_ChangeMobjState(self, melee);
  return true;
}
bool P_InMeleeReach(const MapObject&) { return test::in_melee_reach; }
bool P_WantsMissile(MapObject&) { return test::wants_missile; }

void A_TurnToTarget(MapObject& self) {
  if (self.target) self.angle = R_AngleFromPoint(self, *self.target);
}

void A_Pursue(MapObject&) { calls.push_back("pursue"); }

// The climb of 3.0 is fixed, so a test can tell whether further missiles took over the first
// one's.
MapObject* P_LaunchMissile(MapObject& source, const MapObject* destination, Thing type) {
  if (!destination) return nullptr;
  return test::Launch(source, source, type, R_AngleFromPoint(source, *destination), 3_units);
}

MapObject* P_LaunchMissileAtAngle(MapObject& source, Thing type, Angle angle, Fixed vz) {
  return test::Launch(source, source, type, angle, vz);
}

MapObject* P_LaunchBossMissile(const Position& from, MapObject& source,
                               const MapObject* destination, Thing type) {
  if (!destination) return nullptr;
  return test::Launch(from, source, type, R_AngleFromPoint(from, *destination), 0);
}

bool P_TryMissileStart(MapObject& missile) {
  calls.push_back(M_Format("start %d", Number(missile.type)));
  return true;
}

// Does not turn the missile; the answer only says whether link1 holds something to home on.
bool P_HomeOnTarget(MapObject& missile, Angle threshold, Angle max_turn) {
  calls.push_back(M_Format("home %d within %u by %u", Number(missile.type), threshold, max_turn));
  return missile.link1 != nullptr;
}

void P_SteerToward(MapObject& self, const Position&, Angle threshold, Angle max_turn) {
  calls.push_back(M_Format("steer %d within %u by %u", Number(self.type), threshold, max_turn));
}

bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  self.x = x;
  self.y = y;
  return true;
}

bool P_FitsAtPosition(MapObject&) { return test::objects_fit; }

// A saw-tooth that shows which index was read.
Fixed FloatBob(int32_t index) { return (index & 63) << 10; }

// `position` is the index of the last object found, and the search goes on behind it. Emptied
// references are passed over. When nothing is left, it is set back, so the next call starts from
// the beginning.
MapObject* P_NextMobjWithTID(int32_t tid, int32_t& position) {
  const auto& spawned = test::spawned;
  for (size_t i = position + 1; i < spawned.size(); ++i) {
    if (spawned[i] && spawned[i]->tid == tid) {
      position = static_cast<int32_t>(i);
      return spawned[i];
    }
  }
  position = kBeforeFirstTID;
  return nullptr;
}

// Writes down the first three arguments only, and needs a cause with an activator.
bool P_STARTACS(int32_t number, int32_t map, const ScriptArgs& args, const Cause& cause) {
  calls.push_back(M_Format("script %d of map %d with %d,%d,%d by %d", number, map, args[0], args[1],
                           args[2], Number(cause.activator->type)));
  return true;
}

bool P_TeleportObject(MapObject& self, Fixed x, Fixed y, Angle angle, Fog fog) {
  calls.push_back(M_Format("teleport %d to %d,%d facing %u%s", Number(self.type), x >> kFracBits,
                           y >> kFracBits, angle, fog == Fog::On ? " with fog" : ""));
  self.x = x;
  self.y = y;
  self.angle = angle;
  return true;
}

}  // namespace tw::sarnu
