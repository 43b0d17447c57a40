/*
 * Gives the weapon tests a small world of actors without a map: things can be made, launched,
 * moved and removed, while attacks and other effects are written down instead of carried out. A
 * test calls ResetWorld, sets up a player and targets with MakePlayer and Make, runs an action,
 * and then reads `launches`, `blows`, `aims` and `calls`. Switches such as missiles_burst,
 * things_fit and search_result decide what the game functions below answer. All of it is global,
 * so without ResetWorld one test would see the records and switches of another.
 */
#include "actor_world.h"

#include "engine/config/m_settings.h"
#include "engine/util/m_string.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"
#include "world/p_thinker.h"

namespace tw::sarnu {

namespace test {

namespace {

// Everything made, in order, for P_NextMobjWithTID to search. Removed things stay in the list and
// have to be skipped there.
std::vector<Ref<MapObject>> made;

// All the launchers below end here. The launch is recorded before missiles_burst is looked at, so
// a missile that bursts at once still counts as launched although the caller gets null. Otherwise
// the missile starts at the source's x and y, with the source as its target.
MapObject* LaunchRecorded(MapObject& source, Thing type, Angle angle, Fixed z) {
  launches.push_back({type, angle, z});
  if (missiles_burst) return nullptr;
  MapObject& missile = Make(type, source.x, source.y, z);
  missile.angle = angle;
  missile.target = &source;
  return &missile;
}

}  // namespace

void ResetWorld() {
  // The refs are let go before the thinkers they refer to are cleared.
  made.clear();
  P_ClearThinkers();
  aims.clear();
  blows.clear();
  launches.clear();
  calls.clear();
  find_at_angle = nullptr;
  hitscan_puffs = true;
  missiles_burst = false;
  things_fit = true;
  search_result = nullptr;
  // These pointers could otherwise still lead to things of the previous test.
  aim_target = nullptr;
  blocking_mobj = nullptr;
  sfx_volume = 0;
  game = Game{};
  game.player_in_game[0] = true;
  level.time = 0;
  for (Player& player : players) player = Player{};
  local_quakes.fill(0);
  // Restarts the random numbers, so a test's draws do not depend on the tests run before it.
  M_ResetRandom();
}

// Fills a new thing from its table entry and enters its spawn state directly, without running an
// action. The floor is at 0 and the ceiling at 128 units wherever it stands, and `z` is taken as
// given, not fitted between them.
MapObject& Make(Thing type, Fixed x, Fixed y, Fixed z) {
  MapObject& self = P_NewThinker<MapObject>();
  made.push_back(&self);
  const ThingInfo& info = thing_info[type];
  self.type = type;
  self.x = x;
  self.y = y;
  self.z = z;
  self.radius = info.radius;
  self.height = info.height;
  self.flags = info.flags;
  self.flags2 = info.flags2;
  self.health = info.spawn_health;
  self.floor_z = 0;
  self.ceiling_z = 128_units;
  self.state = info.spawn_state;
  self.tics = states[info.spawn_state].tics;
  return self;
}

// Uses player slot 0 and links player and body both ways. Both healths are set to 100, replacing
// the body's spawn health, so they start out equal. The first weapon is owned, ready and fully
// raised, with no change pending, so its actions can run at once.
Player& MakePlayer(PlayerClass player_class) {
  Player& player = players[0];
  player.player_class = player_class;
  player.health = 100;
  MapObject& body = Make(class_info[player_class].body);
  body.player = &player;
  body.health = 100;
  player.body = &body;
  player.weapon_owned[Weapon::First] = true;
  player.ready_weapon = Weapon::First;
  player.pending_weapon = Weapon::NoChange;
  player.overlays[kWeaponOverlay].y = kWeaponTop;
  return player;
}

// Looks ahead at the random numbers and then restores the streams, so the code under test draws
// these same values. Tests can work out the expected damage or angle from them.
std::vector<int32_t> NextDraws(int count) {
  const RandomStreams saved = random_streams;
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(P_GameRandom());
  random_streams = saved;
  return draws;
}

bool Gone(const MapObject& thing) { return thing.removed(); }

}  // namespace test

using test::calls;

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(link1);
  visit(link2);
}

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) { return test::Make(type, x, y, z); }

void P_DeleteMobj(MapObject& self) {
  // A thing may be deleted twice, for example by its state and then by the action itself; the
  // second time does nothing.
  if (!self.removed()) P_MarkThinkerRemoved(self);
}

// States are entered without their actions, which the tests run themselves.
bool P_ChangeMobjStateQuiet(MapObject& self, State state) {
  // Entering the null state deletes the thing, and false tells the caller not to go on using it.
  if (state == State::Null) {
    self.state = State::Null;
    P_DeleteMobj(self);
    return false;
  }
  self.state = state;
  self.tics = states[state].tics;
  return true;
}

bool P_ChangeMobjState(MapObject& self, State state) { return P_ChangeMobjStateQuiet(self, state); }

// Records the aim and lets the test's find_at_angle choose the target. aim_target is overwritten
// on a miss too, with null. A hit gives the slope 1000, which a test can tell from the 0 of a
// miss.
Fixed P_AimSlope(const MapObject&, Angle angle, Fixed range) {
  test::aims.push_back({angle, range});
  MapObject* found = test::find_at_angle ? test::find_at_angle(angle) : nullptr;
  aim_target = found;
  return found ? 1000 : 0;
}

bool P_HitscanAttack(MapObject&, const Blow& blow) {
  test::blows.push_back(blow);
  return test::hitscan_puffs;
}

void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject*, int32_t damage) {
  // Damage becomes text and the target's health stays as it is. 5 points to type 12 read "damage 5
  // to 12", with " by 34" added when an inflictor of type 34 is given. The temporary string behind
  // c_str() lives until the whole statement ends, so M_Format can still read it.
  calls.push_back(M_Format("damage %d to %d%s%s", damage, Number(target.type),
                           inflictor ? " by " : "",
                           inflictor ? std::to_string(Number(inflictor->type)).c_str() : ""));
  if (inflictor && inflictor->flags2.Has(Flag2::IceDamage)) calls.push_back("ice");
}

void P_AlertByHearing(MapObject&, MapObject&) { calls.push_back("alert"); }

MapObject* P_LaunchMissile(MapObject& source, const MapObject* destination, Thing type) {
  // Without a destination there is no angle to launch at, and nothing is recorded.
  if (!destination) return nullptr;
  return test::LaunchRecorded(source, type, R_AngleFromPoint(source, *destination), source.z);
}
MapObject* P_LaunchMissileAtAngle(MapObject& source, Thing type, Angle angle, Fixed) {
  return test::LaunchRecorded(source, type, angle, source.z);
}
MapObject* P_LaunchMissileAtAngleSpeed(MapObject& source, Thing type, Angle angle, Fixed vz,
                                       Fixed speed) {
  MapObject* missile = test::LaunchRecorded(source, type, angle, source.z);
  // Null when missiles_burst is set, so there may be nothing to give a velocity to.
  if (missile) {
    P_SetVelocity(*missile, angle, speed);
    missile->vz = vz;
  }
  return missile;
}
MapObject* P_LaunchPlayerMissile(MapObject& body, Thing type) {
  return test::LaunchRecorded(body, type, body.angle, body.z);
}
MapObject* P_LaunchPlayerMissileAtAngle(MapObject& body, Thing type, Angle angle) {
  return test::LaunchRecorded(body, type, angle, body.z);
}
MapObject* P_LaunchPlayerMissileFrom(MapObject& body, const Position& feet, Thing type,
                                     Angle angle) {
  // Just the height of `feet` is used; the missile's x and y are the body's.
  return test::LaunchRecorded(body, type, angle, feet.z);
}

void P_BurstMissile(MapObject& missile) {
  calls.push_back(M_Format("burst %d", Number(missile.type)));
  P_ChangeMobjState(missile, missile.info().death_state);
}

void P_SteerToward(MapObject&, const Position&, Angle, Angle) { calls.push_back("steer"); }
bool P_HomeOnTarget(MapObject& missile, Angle, Angle) {
  calls.push_back("home");
  // Success depends on whether link1 is set; the missile is not turned.
  return missile.link1 != nullptr;
}

MapObject* P_SearchBlocksForTarget(MapObject&, int32_t blocks) {
  calls.push_back(M_Format("search %d", blocks));
  return test::search_result;
}

// Moves without any collision check, so it cannot fail.
bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  self.x = x;
  self.y = y;
  return true;
}

bool P_FitsAtPosition(MapObject&) { return test::things_fit; }

bool P_GrantPower(Player& player, Power power) {
  calls.push_back(M_Format("power %d to %d", Number(power), player.number()));
  return true;
}

// Spikes come up and go down by their `scratch2` in whole units.
bool P_RiseFromFloor(MapObject& self) {
  // With 10 units of clip and a `scratch2` of 4 the clip goes 6, 2, then below 0 and is set to 0.
  // The third call returns true.
  self.floor_clip -= Units(self.scratch2);
  if (self.floor_clip > 0) return false;
  self.floor_clip = 0;
  return true;
}
bool P_SinkIntoFloor(MapObject& self) {
  // For a height of 20 units the clip goes 6, 12, 18 and then stops at 20, so the fourth call
  // returns true.
  self.floor_clip += 6_units;
  if (self.floor_clip < self.info().height) return false;
  self.floor_clip = self.info().height;
  return true;
}

void P_SpikeStomp(MapObject&) { calls.push_back("stomp"); }

void A_RepelNearby(MapObject&) { calls.push_back("repel"); }

// In the order of making.
MapObject* P_NextMobjWithTID(int32_t tid, int32_t& position) {
  // The search goes on after `position`, so a caller starts from kBeforeFirstTID and passes the
  // same variable back for the next match. When no more are found it is reset, and another call
  // would start over.
  for (size_t i = position + 1; i < test::made.size(); ++i) {
    if (!test::made[i]->removed() && test::made[i]->tid == tid) {
      position = static_cast<int32_t>(i);
      return test::made[i];
    }
  }
  position = kBeforeFirstTID;
  return nullptr;
}

void P_RunAction(Action, MapObject&) {}

}  // namespace tw::sarnu
