// Making, changing and removing map objects.
#include "objects_world.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"
#include "world/p_rules.h"
#include "world/p_thinker.h"

namespace tw::sarnu::objects_test {
namespace {

// The n-th draw of the play stream after a reset.
int32_t Draw(int n) { return kStandardRandomTable[n]; }

TEST(SarnuObjects, ANewObjectTakesItsTypeAndStartsInItsSpawnStateWithoutItsAction) {
  StartLevel(Room({.floor = 8, .ceiling = 256}), {.skill = Skill::Medium});
  const ThingInfo& info = thing_info[Thing::IceGuy];
  MapObject& self = P_CreateMobj(64_units, 32_units, kOnFloor, Thing::IceGuy);
  EXPECT_EQ(self.z, 8_units);
  EXPECT_EQ(self.floor_z, 8_units);
  EXPECT_EQ(self.ceiling_z, 256_units);
  EXPECT_EQ(self.radius, info.radius);
  EXPECT_EQ(self.height, info.height);
  EXPECT_EQ(self.health, info.spawn_health);
  EXPECT_EQ(self.flags, info.flags);
  EXPECT_EQ(self.flags2, info.flags2);
  EXPECT_EQ(self.reaction_time, info.reaction_time);
  EXPECT_EQ(self.state, info.spawn_state);
  EXPECT_EQ(self.tics, states[info.spawn_state].tics);
  EXPECT_EQ(self.last_look, Draw(1) % kMaxPlayerSlots);
  EXPECT_TRUE(calls.empty());  // No action ran, and nothing was heard.

  // At the hardest skill monsters attack at once; the look goes round the slots in play.
  StartLevel(Room(), {.skill = Skill::Hardest});
  max_players = 3;
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy).reaction_time, 0);
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy).last_look, Draw(2) % 3);
}

TEST(SarnuObjects, TheHeightCodesPlaceANewObject) {
  StartLevel(Room({.floor = 16, .ceiling = 256}));
  EXPECT_EQ(P_CreateMobj(0, 0, kOnCeiling, Thing::IceGuy).z, 256_units - 75_units);
  EXPECT_EQ(P_CreateMobj(0, 0, 100_units, Thing::IceGuy).z, 100_units);
  // A bobbing thing counts from the floor.
  EXPECT_EQ(P_CreateMobj(0, 0, 20_units, Thing::BlueMana).z, 36_units);

  // At random: 40 units up and a share of the room that is left, with the draw after the look's.
  M_ResetRandom();
  const MapObject& floating = P_CreateMobj(0, 0, kAtRandomHeight, Thing::IceGuy);
  const Fixed space = 256_units - 75_units - 16_units;
  EXPECT_EQ(floating.z, 16_units + 40_units + ((space - 40_units) * Draw(2) >> 8));

  // Where there is no room for that, on the floor and with no draw.
  StartLevel(Room({.ceiling = 100}));
  EXPECT_EQ(P_CreateMobj(0, 0, kAtRandomHeight, Thing::IceGuy).z, 0);
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy).last_look, Draw(2) % kMaxPlayerSlots);
}

TEST(SarnuObjects, AWaderSinksIntoALiquidFloorOnlyWhenItStandsOnIt) {
  struct Case {
    const char* flat;
    Fixed z;
    Fixed clip;
  };
  for (const Case& test : {Case{kWater, kOnFloor, 10_units}, Case{kLava, kOnFloor, 10_units},
                           Case{kSludge, kOnFloor, 10_units}, Case{kIce, kOnFloor, 0},
                           Case{"FLOOR", kOnFloor, 0}, Case{kWater, 30_units, 0}}) {
    SCOPED_TRACE(test.flat);
    StartLevel(Room({.ceiling = 256, .floor_flat = test.flat}));
    EXPECT_EQ(P_CreateMobj(0, 0, test.z, Thing::FighterPlayer).floor_clip, test.clip);
  }
  // Moved out of the water, it stands tall again.
  StartLevel(Room({.ceiling = 256, .floor_flat = kWater}));
  MapObject& wader = P_CreateMobj(0, 0, kOnFloor, Thing::FighterPlayer);
  ASSERT_EQ(wader.floor_clip, 10_units);
  wader.z = 1_units;
  P_UpdateFloorClip(wader);
  EXPECT_EQ(wader.floor_clip, 0);
  wader.z = 0;
  P_UpdateFloorClip(wader);
  EXPECT_EQ(wader.floor_clip, 10_units);

  // A type that does not wade never sinks.
  StartLevel(Room({.ceiling = 256, .floor_flat = kWater}));
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::Fireball).floor_clip, 0);
}

TEST(SarnuObjects, ADeletedObjectStaysReadableWhileNamedAndGoesOnlyOnce) {
  StartLevel();
  const size_t retired = P_CountRetiredThinkers();
  MapObject& self = P_CreateMobj(64_units, 0, kOnFloor, Thing::IceGuy);
  P_InsertMobjIntoTIDList(self, 7);
  Ref<MapObject> kept = &self;
  P_DeleteMobj(self);
  EXPECT_EQ(calls, (std::vector<std::string>{"unqueue 361", "silence 361"}));
  EXPECT_EQ(P_FirstMobjWithTID(7), nullptr);
  EXPECT_EQ(self.tid, 0);
  P_DeleteMobj(self);
  EXPECT_EQ(calls.size(), 2u);

  P_RunAllThinkers();
  P_RunAllThinkers();
  EXPECT_TRUE(kept->removed());
  EXPECT_EQ(kept->type, Thing::IceGuy);
  EXPECT_EQ(kept->x, 64_units);
  EXPECT_EQ(P_CountRetiredThinkers(), retired + 1);
  kept = nullptr;
  EXPECT_EQ(P_CountRetiredThinkers(), retired);
}

TEST(SarnuObjects, AStateChangeRunsItsActionAndTheNullStateDeletes) {
  StartLevel();
  MapObject& self = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
  const State walk = thing_info[Thing::IceGuy].see_state;
  EXPECT_TRUE(P_ChangeMobjStateQuiet(self, walk));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(P_ChangeMobjState(self, walk));
  EXPECT_EQ(calls, std::vector<std::string>{"A_" + ActionName(states[walk].action)});
  EXPECT_EQ(self.state, walk);
  EXPECT_EQ(self.sprite, Number(states[walk].sprite));
  EXPECT_EQ(self.tics, states[walk].tics);

  EXPECT_FALSE(P_ChangeMobjState(self, State::Null));
  EXPECT_TRUE(self.removed());
  EXPECT_EQ(self.state, State::Null);
}

// A row that lasts and leads into a row of no time with an action.
State RowBeforeAZeroTicAction() {
  for (int row = 1; row < kNumStates; ++row) {
    const StateInfo& first = states[State{row}];
    if (first.tics <= 0 || first.next == State::Null) continue;
    const StateInfo& zero = states[first.next];
    if (zero.tics == 0 && zero.action != Action::None) return State{row};
  }
  return State::Null;
}

TEST(SarnuObjects, ZeroTicStatesPassOnlyInsideTheTicAndStickWhenEnteredFromOutside) {
  const State before = RowBeforeAZeroTicAction();
  ASSERT_NE(before, State::Null);
  const State zero = states[before].next;
  const std::string action = "A_" + ActionName(states[zero].action);
  StartLevel();

  // Reached by the tic: passed through in the same tic, its action run, into the row after.
  MapObject& passing = P_CreateMobj(0, 0, kOnFloor, Thing::MapSpot);
  P_ChangeMobjStateQuiet(passing, before);
  passing.tics = 1;
  P_MobjTick(passing);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], action);
  const State after = states[zero].next;
  if (after == State::Null) {
    EXPECT_TRUE(passing.removed());
  } else {
    EXPECT_EQ(passing.state, after);
  }

  // Entered from outside: its action runs once, and the count goes to -1 for good.
  calls.clear();
  MapObject& stuck = P_CreateMobj(0, 0, kOnFloor, Thing::MapSpot);
  P_ChangeMobjState(stuck, zero);
  P_MobjTick(stuck);
  EXPECT_EQ(stuck.state, zero);
  EXPECT_EQ(stuck.tics, kForever);
  P_MobjTick(stuck);
  EXPECT_EQ(stuck.state, zero);
  EXPECT_FALSE(stuck.removed());
  EXPECT_EQ(calls, std::vector<std::string>{action});
}

TEST(SarnuObjects, UsesOfTheScratchWordsAsLinks) {
  for (const int type : {18, 19, 20, 246, 247, 255, 259, 309, 326, 327, 375, 385, 390}) {
    EXPECT_TRUE(UsesLink1(Thing{type})) << type;
  }
  for (const int type : {256, 257, 384, 2, 275}) EXPECT_FALSE(UsesLink1(Thing{type})) << type;
  for (const int type : {247, 255, 256, 257}) EXPECT_TRUE(UsesLink2(Thing{type})) << type;
  for (const int type : {246, 259, 375}) EXPECT_FALSE(UsesLink2(Thing{type})) << type;
}

TEST(SarnuObjects, ATeleportFogRisesAboveTheFeetWithItsSound) {
  StartLevel();
  P_SpawnTeleportFog({32_units, 16_units, 8_units});
  const std::vector<MapObject*> fog = All(Thing::TeleportFog);
  ASSERT_EQ(fog.size(), 1u);
  EXPECT_EQ(fog[0]->z, 40_units);
  EXPECT_TRUE(Called("sound " + std::to_string(int(Sound::Teleport)) + " on 224"));
}

}  // namespace
}  // namespace tw::sarnu::objects_test
