#include <gtest/gtest.h>

#include "quarle/play/p_actions.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_spawn.h"
#include "world.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

using namespace test;

// Changes a row of the state table for one test.
class PatchedState {
 public:
  // The initialiser list copies the old row into saved_ before the body overwrites it, so the
  // order matters.
  PatchedState(State state, StateInfo row) : state_(state), saved_(states[state]) {
    states[state] = row;
  }
  // The table is global, so a row left patched would reach the tests that run later in the same
  // process.
  ~PatchedState() { states[state_] = saved_; }

 private:
  State state_;
  StateInfo saved_;
};

TEST(QuarleObjects, CreationTakesTheTableAndTheHeightCode) {
  // The west half has floor 8 and ceiling 120, the east half has a water floor. Things at x = 64
  // therefore stand on dry ground and things at x = 300 over water.
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 256, 512), {.floor = 8, .ceiling = 120});
  map.AddSector(sample::Box(256, 0, 512, 512), {.floor_flat = "F_WATR01"});
  Start(map);
  const ThingInfo& rebel = thing_info[Thing::Rebel];

  // kOnFloor is a code, not a height: creation replaces it with the sector's floor, here 8.
  MapObject& standing = P_CreateMobj(Units(64), Units(64), kOnFloor, Thing::Rebel);
  EXPECT_EQ(standing.z, Units(8));
  EXPECT_EQ(standing.state, rebel.spawn_state);
  EXPECT_EQ(standing.tics, states[rebel.spawn_state].tics);
  EXPECT_EQ(standing.health, rebel.spawn_health);
  EXPECT_EQ(standing.radius, rebel.radius);
  EXPECT_EQ(standing.flags, rebel.flags);
  EXPECT_EQ(standing.reaction_time, rebel.reaction_time);
  EXPECT_EQ(standing.floor_z, Units(8));
  EXPECT_EQ(standing.ceiling_z, Units(120));
  EXPECT_FALSE(standing.flags.Has(Flag::FeetClipped));
  EXPECT_TRUE(calls.actions.empty()) << "the spawn state's action does not run";

  // The hardest skill leaves the reaction time at the table's value.
  game.skill = Skill::Hardest;
  EXPECT_EQ(P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel).reaction_time, rebel.reaction_time);
  // The ceiling code hangs the object by its top, so z is 120 less its height.
  EXPECT_EQ(P_CreateMobj(Units(64), Units(64), kOnCeiling, Thing::Rebel).z,
            Units(120) - rebel.height);
  EXPECT_EQ(P_CreateMobj(Units(64), Units(64), Units(50), Thing::Rebel).z, Units(50));

  MapObject& wading = P_CreateMobj(Units(300), Units(64), kOnFloor, Thing::Rebel);
  EXPECT_TRUE(wading.flags.Has(Flag::FeetClipped));
  MapObject& above = P_CreateMobj(Units(300), Units(64), Units(20), Thing::Rebel);
  EXPECT_FALSE(above.flags.Has(Flag::FeetClipped)) << "only a height code of the floor wades";

  // The last look is the one draw of a creation.
  M_ResetRandom();
  // Records the first two draws, then restarts the sequence. Creation must turn the first draw
  // into last_look, 0 to 7 by the remainder, and leave the second for the next caller. An extra
  // draw in P_CreateMobj would shift that value and fail the last check.
  const int32_t first = P_GameRandom();
  const int32_t second = P_GameRandom();
  M_ResetRandom();
  EXPECT_EQ(P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel).last_look, first % 8);
  EXPECT_EQ(P_GameRandom(), second);
}

TEST(QuarleObjects, StateChangesRunOnThroughStatesThatLastNoTime) {
  Start();
  const State first = State::Puff;
  const State second = State{Number(first) + 1};
  const State third = State{Number(first) + 2};
  // One change to first enters three rows: Bleed runs and 0 tics lead on, Sparks runs and 0 tics
  // lead on, then the third row's 5 tics end the chain.
  const PatchedState a(first, {.tics = 0, .action = Action::Bleed, .next = second});
  const PatchedState b(second, {.tics = 0, .action = Action::Sparks, .next = third});
  const PatchedState c(third, {.tics = 5, .action = Action::WeaponUp, .next = first});

  MapObject& thing = P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel);
  EXPECT_TRUE(P_ChangeMobjState(thing, first));
  EXPECT_EQ(thing.state, third);
  EXPECT_EQ(thing.tics, 5);
  // A weapon action on an object's state does nothing.
  EXPECT_EQ(calls.actions, (std::vector{Action::Bleed, Action::Sparks}));

  // The null state removes the object, and the false result tells the caller that it is gone.
  EXPECT_FALSE(P_ChangeMobjState(thing, State::Null));
  EXPECT_TRUE(thing.removed());
}

TEST(QuarleObjects, ActionsOfTheWrongKindAreSkipped) {
  Start();
  MapObject& thing = P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel);
  Player& player = players[0];
  PlayerSprite& overlay = player.overlays[0];
  // P_RunAction has one overload for objects and one for a player's overlay. An action of the
  // other kind, or None, must pass without a call.
  P_RunAction(Action::WeaponUp, thing);
  P_RunAction(Action::Bleed, player, overlay);
  P_RunAction(Action::None, thing);
  P_RunAction(Action::None, player, overlay);
  EXPECT_TRUE(calls.actions.empty());
  P_RunAction(Action::WeaponUp, player, overlay);
  P_RunAction(Action::TorpedoBurst, thing);
  P_RunAction(Action::SetExtraLightNone, player, overlay);
  EXPECT_EQ(calls.actions,
            (std::vector{Action::WeaponUp, Action::TorpedoBurst, Action::SetExtraLightNone}));
}

TEST(QuarleObjects, ARingOfStatesThatLastNoTimeIsFatal) {
  Start();
  const State first = State::Puff;
  const State second = State{Number(first) + 1};
  // The two rows name each other and neither lasts a tic, so a change that merely followed them
  // would never return.
  const PatchedState a(first, {.tics = 0, .next = second});
  const PatchedState b(second, {.tics = 0, .next = first});
  MapObject& thing = P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel);
  EXPECT_FATAL(P_ChangeMobjState(thing, first), "endless chain of states");
}

TEST(QuarleObjects, RemovedObjectsStayReadableWhileNamed) {
  Start();
  MapObject& hunter = P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel);
  MapObject& prey = P_CreateMobj(Units(200), Units(64), 0, Thing::Acolyte);
  hunter.target = &prey;
  prey.health = 42;
  P_DeleteMobj(prey);
  P_DeleteMobj(prey);  // Twice does no harm.
  P_RunAllThinkers();
  // The thinker run has taken prey out of play, but hunter.target still names it, so its memory
  // and fields must stay as they were.
  ASSERT_EQ(hunter.target.get(), &prey);
  EXPECT_TRUE(prey.removed());
  EXPECT_EQ(prey.health, 42);
  EXPECT_EQ(prey.x, Units(200));
  EXPECT_EQ(P_FirstOfType(Thing::Acolyte), nullptr);
  // This drops the last reference, after which no retired object may be left over. The test does
  // not touch prey again.
  hunter.target = nullptr;
  EXPECT_EQ(P_CountRetiredThinkers(), 0U);
}

TEST(QuarleObjects, ThinkerCountsDownAndKillAllHurts) {
  Start();
  const State first = State::Puff;
  const State second = State{Number(first) + 1};
  // The first Think takes the count from 2 to 1, the second takes it to 0 and enters the lasting
  // row, running Bleed.
  const PatchedState a(first, {.tics = 2, .next = second});
  const PatchedState b(second, {.tics = kForever, .action = Action::Bleed});
  MapObject& thing = P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel);
  P_ChangeMobjState(thing, first);
  thing.flags.Set(Flag::CountsAsKill);

  thing.Think();
  EXPECT_EQ(thing.state, first);
  cheat_killall = true;
  thing.Think();
  EXPECT_EQ(thing.state, second);
  EXPECT_EQ(calls.actions, std::vector{Action::Bleed});
  // The cheat deals 10 damage with the object itself as target, inflictor and source.
  EXPECT_EQ(calls.hits, (std::vector<Hit>{{&thing, &thing, &thing, 10}}));
  thing.Think();
  EXPECT_EQ(calls.hits.size(), 1U) << "a lasting state counts no tics";
}

TEST(QuarleObjects, DeadMonstersRiseAtTheirSpot) {
  Start();
  game.monsters_respawn = true;
  MapObject& corpse = P_CreateMobj(Units(300), Units(300), 0, Thing::Acolyte);
  // The spot lies away from the corpse at (300, 300), so the position checked below shows which of
  // the two was used. Angle 100 comes out as 90 degrees.
  corpse.spawn_point = {.x = 64, .y = 96, .angle = 100, .type = 3004, .options = 0x20 | 0x200};
  corpse.tics = kForever;
  corpse.flags = {Flag::CountsAsKill, Flag::Corpse};

  // The clock is held at 0 while the corpse thinks 559 times, one short of the wait, so move_count
  // is what grows.
  for (int tic = 0; tic < 559; ++tic) {
    level.time = 0;
    corpse.Think();
  }
  EXPECT_EQ(corpse.move_count, 559);
  EXPECT_FALSE(corpse.removed()) << "not before 560 tics";
  int tics = 0;
  // The rise need not come on the first tic after the wait, so the loop runs until the corpse
  // goes. The bound makes a failure end instead of hanging.
  for (level.time = 1; !corpse.removed() && tics < 100000; ++level.time, ++tics) corpse.Think();
  ASSERT_TRUE(corpse.removed());

  MapObject* risen = nullptr;
  int fogs = 0;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::TeleportFog) ++fogs;
    if (thing.type == Thing::Acolyte) risen = &thing;
  }
  EXPECT_EQ(fogs, 2);
  ASSERT_NE(risen, nullptr);
  EXPECT_EQ(risen->x, Units(64));
  EXPECT_EQ(risen->angle, kAngle90);
  EXPECT_EQ(risen->reaction_time, 18);
  EXPECT_TRUE(risen->flags.HasAll({Flag::Ambush, Flag::Faint}));
  EXPECT_EQ(risen->spawn_point.type, 3004);
}

TEST(QuarleObjects, CorpsesNotForDeathmatchStayDown) {
  Start();
  game.monsters_respawn = true;
  MapObject& corpse = P_CreateMobj(Units(300), Units(300), 0, Thing::Acolyte);
  corpse.tics = kForever;
  corpse.flags = {Flag::CountsAsKill, Flag::NotInDeathmatch};
  // This is far beyond the 560 tics of the wait, with respawning on and the kill flag set.
  for (level.time = 0; level.time < 40000; ++level.time) corpse.Think();
  EXPECT_FALSE(corpse.removed());
}

TEST(QuarleObjects, MobjOrDummy) {
  Start();
  MapObject& dummy = P_MobjOrDummy(nullptr);
  dummy.x = Units(5);
  dummy.flags.Set(Flag::Solid);
  // What was written through the dummy must not show up when the next caller asks for one.
  EXPECT_EQ(P_MobjOrDummy(nullptr).x, 0);
  EXPECT_EQ(P_MobjOrDummy(nullptr).flags, ActorFlags{});
  MapObject& thing = P_CreateMobj(Units(64), Units(64), 0, Thing::Rebel);
  EXPECT_EQ(&P_MobjOrDummy(&thing), &thing);
}

}  // namespace
}  // namespace tw::quarle
