// The whole of Quarle in the test's process, started from a command line and run tic by tic: the
// sample set's demos, a game recorded and played back, and a level file of a map in play.
#include <gtest/gtest.h>
#include <unistd.h>

#include "level_file_walk.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/sliding_doors.h"
#include "quarle/save/p_saveg.h"
#include "quarle/save/sv_save.h"
#include "whole_game.h"
#include "world/movers/p_ceilings.h"
#include "world/movers/p_floors.h"
#include "world/movers/p_lights.h"
#include "world/movers/p_platforms.h"
#include "world/p_level.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

using test::Options;
using test::operator+;

class QuarleReplay : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(chdir(folder_.path().c_str()), 0); }

  tw::test::TempFolder folder_;
};

struct SampleDemo {
  const char* name;
  int tics;             // Until the demo ends.
  const char* outcome;  // As WorldAndPlayer() gives it then.
};

class PinnedDemo : public QuarleReplay, public testing::WithParamInterface<SampleDemo> {};

// A demo ends when its records run out; the title cycle would then go on.
TEST_P(PinnedDemo, PlaysToItsPinnedEnd) {
  const SampleDemo& demo = GetParam();
  EXPECT_EQ(test::PlayDemoFile(demo.name), demo.tics);
  EXPECT_FALSE(game.demo_playback);
  EXPECT_EQ(test::WorldAndPlayer(), demo.outcome);
}

// The title demo walks through the town and picks up a coin; the benchmark tours the training
// ground.
INSTANTIATE_TEST_SUITE_P(
    , PinnedDemo,
    testing::Values(SampleDemo{"demo1", 249, "6b1554dba95da4a0 map02 health 100 coins 1"},
                    SampleDemo{"BENCH", 272, "f4e13047a8989f6f map01 health 96 coins 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks, turns, jumps, looks up and down and strikes, then stands still to let the blows land.
const tw::test::Script kRoute = {
    {35, {.forward = 50, .buttons = kButtonFire}},
    {10, {.side = -40, .turn = 0x0600, .inventory = 0x1234}},
    {20, {.forward = 25, .extra_buttons = kExtraJump}},
    {20, {.forward = -25, .buttons = kButtonFire, .extra_buttons = kExtraLookUp}},
    {15, {.extra_buttons = kExtraLookDown}},
    {30, {.turn = -0x0400, .buttons = kButtonFire}},
    {35},
};

// The bytes of the route's tics as a demo keeps them: forward, side, the turn's high byte,
// buttons, extra buttons and the inventory's low byte.
std::string RouteRecords() {
  std::string records;
  for (const tw::test::ScriptStep& step : kRoute) {
    const TicCommand& command = step.command;
    const char record[] = {
        static_cast<char>(command.forward),       static_cast<char>(command.side),
        static_cast<char>(command.turn >> 8),     static_cast<char>(command.buttons),
        static_cast<char>(command.extra_buttons), static_cast<char>(command.inventory)};
    for (int tic = 0; tic < step.tics; ++tic) records.append(record, sizeof record);
  }
  return records;
}

class Recording : public QuarleReplay {
 protected:
  void Record() {
    test::StartQuarle({"-record", "run", "-warp", "2", "-skill", "4", "-fast", "-respawn"});
    G_WriteDemoHeader();  // As the main loop does before its first tic.
    test::PlayTics(kRoute);
    folder_.Write("result", test::WorldAndPlayer());
    G_FinishDemo();
  }
};

// In the town, at a hard skill with fast monsters that come back.
TEST_F(Recording, KeepsTheHeaderAndEveryTicAndPlaysBackToTheSameWorld) {
  EXPECT_FATAL(Record(), "Demo run.lmp recorded");
  const std::string demo = tw::test::ReadText("run.lmp");
  // Version 101; skill 4 is stored as 3; map 2; no deathmatch; respawn, fast, monsters; seen by
  // player 0, the only one in the game.
  EXPECT_EQ(demo.substr(0, 16), std::string("\x65\3\2\0\1\1\0\0\1\0\0\0\0\0\0\0", 16));
  EXPECT_TRUE(demo.substr(16, demo.size() - 17) == RouteRecords());
  EXPECT_EQ(demo.back(), '\x80');

  int tics = 0;
  for (const tw::test::ScriptStep& step : kRoute) tics += step.tics;
  // What the keys say counts for nothing while a demo plays.
  test::StartQuarle({"-playdemo", "run"});
  test::PlayTics({{tics, {.forward = -50, .buttons = kButtonUse}}});
  EXPECT_TRUE(game.demo_playback);
  EXPECT_EQ(test::WorldAndPlayer(), tw::test::ReadText("result"));
  // The next tic finds the end marker, and the program ends with the demo.
  EXPECT_EXIT(test::PlayTics({{1}}), testing::ExitedWithCode(0), "");
}

// One of every kind of mover and light, each in a sector of its own and at work.
void StartEveryKindOfSpecial() {
  ASSERT_GE(level.sectors.size(), 8U);
  CeilingMover& crusher = P_NewMover<CeilingMover>(level.sectors[0]);
  crusher.direction = kMoveDown;
  P_AddActiveCeiling(crusher);
  P_NewMover<VerticalDoor>(level.sectors[1]).direction = kMoveUp;
  P_NewMover<FloorMover>(level.sectors[2]).direction = kMoveDown;
  P_NewMover<PlatformMover>(level.sectors[3]).status = PlatformStatus::Waiting;
  P_NewThinker<FlashLight>().sector = &level.sectors[4];
  P_NewThinker<StrobeLight>().sector = &level.sectors[5];
  P_NewThinker<GlowLight>().sector = &level.sectors[6];
  SlidingDoor& sliding = P_NewMover<SlidingDoor>(level.sectors[7]);
  sliding.first_line = sliding.second_line = level.sectors[7].lines[0];
  sliding.status = SlidingDoor::Status::Opening;
}

// The training ground after a walk, with its guards about and every kind of special at work: each
// record where the format puts it, in the file that the level's writer leaves on disk.
TEST_F(QuarleReplay, ALevelFileOfAMapInPlayFollowsItsLayout) {
  test::StartQuarle({"-warp", "1", "-skill", "3"});
  test::PlayTics(kRoute);
  ASSERT_NO_FATAL_FAILURE(StartEveryKindOfSpecial());
  test::PlayTics({{2}});
  ASSERT_TRUE(G_WriteLevelState(folder_.path()));
  const std::vector<uint8_t> file = tw::test::ReadBytes(folder_ / "1");
  ASSERT_EQ(file, P_SaveLevel());

  test::LevelFileWalk walk(file);
  ASSERT_NO_FATAL_FAILURE(walk.Walk());
  int bodies = 0;
  for ([[maybe_unused]] const MapObject& thing : Thinkers<MapObject>()) ++bodies;
  EXPECT_GT(bodies, 3);
  EXPECT_EQ(walk.objects, bodies);
  EXPECT_EQ(walk.specials, (std::array{1, 1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace tw::quarle
