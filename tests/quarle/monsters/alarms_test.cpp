/*
 * Checks how guards shut alarm doors, how an alarm counts down and rings, and how a beacon brings
 * rebels. No tics run: a test builds the small map through Begin, places its actors, calls an
 * action function directly, then compares the actors and the `calls` record with what is expected.
 * SetBeacon stands on top of Begin and empties the spawn record, so that the beacon tests count
 * from the action itself. The game's globals outlive a test, so the order in Begin matters to
 * whatever runs next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "objects.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/specials/doors.h"
#include "world/p_geometry.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

// Room 0, and beside it sector 1, an open door with the alarm's tag.
MapBuilder Barracks() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 1024, 512));
  // Added second, so it is level.sectors[1], the index under which the guards' test looks for the
  // door's mover.
  map.AddSector(Box(1024, 0, 1088, 64), {.tag = 999});
  return map;
}

// Puts back what other tests here change: SetBeacon marks player 2 as in the game, and one case
// sets deathmatch to 2. The hero comes last, after the list of players has been emptied.
Player& Begin() {
  Start(Barracks());
  game.player_in_game = {};
  game.netgame = false;
  game.deathmatch = 0;
  return Hero(100, 256);
}

// Counts over the whole sound record, so a caller that wants to know whether one call rang must
// compare the count before and after it.
int Rings() {
  return static_cast<int>(std::count(calls.sounds.begin(), calls.sounds.end(), Sound::Alarm));
}

TEST(QuarleAlarms, HurtGuardsShutTheAlarmDoorsAndCallForHelpAgainstPlayers) {
  const struct {
    const char* what;
    void (*action)(MapObject&);
    Door kind;
    // False gives the guard the rebel as its target: the door must shut all the same, but the
    // guard's sector must not hear of anybody.
    bool player_target;
  } cases[] = {
      {"the convert's doors stay shut", A_CloseAlarmDoors, Door::FastClose, true},
      {"the merchant's open after two minutes", A_CloseAlarmDoorsTimed,
       Door::FastCloseForTwoMinutes, true},
      {"a monster that hurt it is not heard", A_CloseAlarmDoors, Door::FastClose, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Begin();
    MapObject& guard = Spawn(Thing::Convert, 300, 256);
    MapObject& rebel = Spawn(Thing::Rebel, 200, 256);
    guard.target = c.player_target ? hero.body.get() : &rebel;
    c.action(guard);
    // The cast gives null both for a sector with no mover and for a mover of another kind, so the
    // assertion must come before the kind is read.
    const auto* door = dynamic_cast<const VerticalDoor*>(level.sectors[1].mover.get());
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->kind, c.kind);
    EXPECT_EQ(SectorOf(guard).sound_target.get(), c.player_target ? hero.body.get() : nullptr);
  }
}

// Follows one countdown from 60, a step for each call: cycle 9 leaves 51 and is the last early
// ring, cycle 58 leaves 2, cycle 60 leaves 0, and cycle 61 passes it and starts over.
TEST(QuarleAlarms, AnAlarmRingsNineCyclesForgetsAtTwoAndListensAgainAfterZero) {
  Begin();
  MapObject& alarm = Spawn(Thing::Alarm, 500, 256, 0, {});
  MapObject& noise = Spawn(Thing::Player, 400, 256, 0, {Flag::Shootable, Flag::Ally});
  alarm.reaction_time = 60;  // As the type's row gives it.
  // An ally's noise is one that the alarm would take up again after zero, as the next test shows.
  // It has to be forgotten at 2 for the 61st cycle to find nobody.
  SectorOf(alarm).sound_target = &noise;

  std::vector<int> rang;
  for (int cycle = 1; cycle <= 61; ++cycle) {
    const int before = Rings();
    // Looking both before and after the call pins the forgetting to the 58th call itself, not to
    // an earlier one.
    if (cycle == 58) {
      EXPECT_EQ(SectorOf(alarm).sound_target.get(), &noise) << "not yet";
    }
    A_Alarm(alarm);
    if (Rings() > before) rang.push_back(cycle);
    if (cycle == 58) {
      EXPECT_EQ(SectorOf(alarm).sound_target.get(), nullptr) << "at 2";
    }
  }
  // The 61st cycle passes 0: nobody is heard any more, and the listening starts over at the type's
  // count, which the checks see at once.
  EXPECT_EQ(rang, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 61}));
  EXPECT_EQ(SectorOf(alarm).sound_target.get(), nullptr);
  EXPECT_EQ(alarm.reaction_time, 60);
  EXPECT_EQ(alarm.state, State::AlarmListen);
  EXPECT_EQ(alarm.target.get(), nullptr);
}

// Starts at a count of 0, so that a single call passes zero. Hearing an ally sets the count to 50
// and the ringing state; hearing nobody of interest sets 60 and goes back to listening.
TEST(QuarleAlarms, AnAlarmThatHearsSomebodyAfterZeroRaisesItselfAgain) {
  const struct {
    const char* what;
    ActorFlags noise;
    int32_t reaction_time;
    State state;
    bool hunts;
  } cases[] = {
      {"a player's side is heard", {Flag::Shootable, Flag::Ally}, 50, State::AlarmRing, true},
      {"its own side is not", {Flag::Shootable}, 60, State::AlarmListen, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Begin();
    MapObject& alarm = Spawn(Thing::Alarm, 500, 256, 0, {});
    MapObject& noise = Spawn(Thing::Rebel, 400, 256, 0, c.noise);
    alarm.reaction_time = 0;
    // The alarm is its own target at first, so that the null expected in the second case can come
    // only from the action clearing it.
    alarm.target = &alarm;
    SectorOf(alarm).sound_target = &noise;
    A_Alarm(alarm);
    EXPECT_EQ(alarm.reaction_time, c.reaction_time);
    EXPECT_EQ(alarm.state, c.state);
    EXPECT_EQ(alarm.target.get(), c.hunts ? &noise : nullptr);
    EXPECT_EQ(Rings(), c.hunts ? 0 : 1) << "the see state's own call rings";
  }
}

// The beacon of player 2, at (500, 256) facing north, with two rebels left in it.
struct BeaconScene {
  Player& hero;
  Player& owner;
  MapObject& beacon;
  // The owner's target at the start, which the new rebel is expected to take over.
  MapObject& enemy;
};

// The default allegiance, 2, names the player set up here. Another number, such as 5, names nobody
// in the game and lets a test see who owns the beacon then.
BeaconScene SetBeacon(uint8_t allegiance = 2) {
  Player& hero = Begin();
  Player& owner = players[2];
  game.player_in_game[2] = true;
  MapObject& body = Spawn(Thing::Player, 100, 400);
  // Body and player refer to each other, and both links are set by hand, since this player does
  // not come from Hero.
  body.player = &owner;
  owner.body = &body;
  MapObject& enemy = Spawn(Thing::Acolyte, 900, 256);
  body.target = &enemy;
  MapObject& beacon = Spawn(Thing::Beacon, 500, 256, 0, {Flag::Pickup});
  beacon.allegiance = allegiance;
  beacon.angle = kAngle90;
  beacon.health = 2;
  calls.spawned.clear();
  return {hero, owner, beacon, enemy};
}

// The newest of the type.
MapObject* Find(Thing type) {
  // The walk does not stop at the first match, so the last one in the list wins. The result is
  // null when there is none, and callers that dereference it count on a spawn having happened.
  MapObject* found = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) found = &thing;
  }
  return found;
}

// Uses the beacon up: its health goes from 2 to 1 to 0 with nothing deleted, and the third call
// deletes it.
TEST(QuarleBeacon, ABeaconBringsARebelThatFightsForItsOwner) {
  BeaconScene scene = SetBeacon();
  A_BeaconRebel(scene.beacon);
  EXPECT_EQ(calls.spawned, (std::vector{Thing::Rebel, Thing::TeleportFog}));
  EXPECT_EQ(scene.beacon.target.get(), scene.owner.body.get());
  EXPECT_FALSE(scene.beacon.flags.Has(Flag::Pickup));
  EXPECT_EQ(scene.beacon.health, 1);
  EXPECT_TRUE(calls.deleted.empty());

  const MapObject& rebel = *Find(Thing::Rebel);
  EXPECT_EQ(rebel.allegiance, 2);
  EXPECT_TRUE(rebel.flags.Has(Flag::Alerted));
  // Masked to the translation bits, so that the rebel's other flags do not disturb the comparison
  // of its colour.
  EXPECT_EQ((rebel.flags & ActorFlags{Flag::Translation}), Colour(2));
  EXPECT_EQ(rebel.health, thing_info[Thing::Rebel].spawn_health);
  EXPECT_EQ(rebel.target.get(), &scene.enemy);
  EXPECT_EQ(rebel.state, thing_info[Thing::Rebel].see_state);
  EXPECT_EQ(rebel.angle, kAngle90);

  const MapObject& fog = *Find(Thing::TeleportFog);
  // The fog stands 20 units ahead of the beacon. The place is worked out with the same fixed-point
  // functions because the table's cosine of 90 degrees need not be exactly 0.
  EXPECT_EQ(fog.x, 500_units + M_FixedMultiply(20_units, Cosine(kAngle90)));
  EXPECT_EQ(fog.y, 256_units + M_FixedMultiply(20_units, Sine(kAngle90)));
  EXPECT_EQ(calls.sounds, std::vector{Sound::Teleport});

  A_BeaconRebel(scene.beacon);
  EXPECT_EQ(scene.beacon.health, 0);
  EXPECT_TRUE(calls.deleted.empty());
  A_BeaconRebel(scene.beacon);
  EXPECT_EQ(calls.deleted, std::vector<const MapObject*>{&scene.beacon}) << "its rebels are spent";
}

TEST(QuarleBeacon, TheRebelsTargetAndStrengthFollowTheOwnerAndTheGame) {
  const struct {
    const char* what;
    uint8_t allegiance;
    // Runs between SetBeacon and the action, to change one thing in the scene.
    void (*before)(BeaconScene&);
    // When false, the rebel must have no target at all. In the first case this also rules out the
    // friendly rebel that the owner was aiming at.
    bool takes_enemy;
    int health_factor;
  } cases[] = {
      {"an ally of the same allegiance is no enemy", 2,
       [](BeaconScene& s) {
         MapObject& friendly = Spawn(Thing::Rebel, 900, 100);
         friendly.allegiance = 2;
         s.owner.body->target = &friendly;
       },
       false, 1},
      {"a rebel of another allegiance is", 2, [](BeaconScene& s) { s.enemy.type = Thing::Rebel; },
       true, 1},
      {"an owner without a target leaves it none", 2,
       [](BeaconScene& s) { s.owner.body->target = nullptr; }, false, 1},
      {"an allegiance that names no player in the game serves the first player", 5,
       [](BeaconScene& s) { s.hero.body->target = &s.enemy; }, true, 1},
      {"in deathmatch its health doubles", 2, [](BeaconScene&) { game.deathmatch = 2; }, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BeaconScene scene = SetBeacon(c.allegiance);
    c.before(scene);
    A_BeaconRebel(scene.beacon);
    const Player& owner = c.allegiance == 5 ? scene.hero : scene.owner;
    EXPECT_EQ(scene.beacon.target.get(), owner.body.get());
    // Some cases already have a rebel in the level, the friendly one or the retyped enemy, so this
    // relies on Find returning the newest.
    const MapObject& rebel = *Find(Thing::Rebel);
    EXPECT_EQ(rebel.target.get(), c.takes_enemy ? &scene.enemy : nullptr);
    EXPECT_EQ(rebel.health, c.health_factor * thing_info[Thing::Rebel].spawn_health);
  }
}

// The crate stands on the beacon's own spot. The rebel is spawned first and deleted when it does
// not fit, so it shows in both records, while the beacon's health stays at 2: a failed call costs
// nothing.
TEST(QuarleBeacon, ABeaconWhereNoRebelFitsKeepsItsPickupAndStays) {
  BeaconScene scene = SetBeacon();
  Spawn(Thing::Crate, 500, 256);
  A_BeaconRebel(scene.beacon);
  ASSERT_EQ(calls.deleted.size(), 1u);
  EXPECT_EQ(AsMapObject(const_cast<MapObject*>(calls.deleted[0]))->type, Thing::Rebel);
  EXPECT_TRUE(scene.beacon.flags.Has(Flag::Pickup));
  EXPECT_EQ(scene.beacon.health, 2);
  EXPECT_EQ(calls.spawned, std::vector{Thing::Rebel}) << "no fog";
  EXPECT_TRUE(calls.sounds.empty());
}

}  // namespace
}  // namespace tw::quarle
