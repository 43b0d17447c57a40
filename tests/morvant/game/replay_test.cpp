// The whole of Morvant in the test's process, started from a command line and run tic by tic:
// the sample set's demos, and games recorded and played back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "engine/util/m_string.h"
#include "morvant/game/d_main.h"
#include "morvant/game/g_game.h"
#include "morvant/game/g_ticker.h"
#include "morvant/play/p_player.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "support/options.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/replay.h"
#include "support/title_demo.h"

namespace tw::morvant {
namespace {

using test::Options;

class MorvantGame : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }

  // Once per process, so each test that starts a game does so in a fresh one.
  static void Start(const Options& options) {
    test::SetCommandLine(Options{"-iwad", test::DataPath("morvant.wad"), "-nosound"} + options);
    D_PrepareGame();
  }

  static void Play(const test::Script& script) { test::RunScript(D_RunOneTic, script); }

  // The world, and what the console player has to show for the journey.
  static std::string Result() {
    const Player& player = players[game.console_player];
    return M_Format("%s E%iM%i health %i", test::WorldDigest().c_str(), game.episode, game.map,
                    player.health);
  }

  test::TempFolder folder_;
};

using test::TitleDemo;

class SampleDemo : public MorvantGame, public testing::WithParamInterface<TitleDemo> {};

// A demo ends when its level does, or else when its records run out. The title demos reach
// their exits; the benchmark tours its town.
TEST_P(SampleDemo, PlaysToItsPinnedEnd) {
  test::InAFreshProcess([&] {
    Start({"-playdemo", GetParam().name});
    test::ExpectPinnedEnd(
        GetParam(), D_RunOneTic, [] { return game_action == GameAction::Completed; }, Result);
  });
}

INSTANTIATE_TEST_SUITE_P(
    , SampleDemo,
    testing::Values(TitleDemo{"DEMO1", 1314, true, "405f3fec7d8d5491 E1M1 health 96"},
                    TitleDemo{"DEMO2", 1038, true, "e131ff7de079e53b E2M1 health 90"},
                    TitleDemo{"DEMO3", 630, true, "d3fbd6d6888a9e13 E3M1 health 100"},
                    TitleDemo{"BENCH", 5001, false, "9d929766afb9c85c E1M9 health 100"}),
    test::TitleDemoName);

// The program itself, as a contest would time it, once for each demo and all at once.
TEST(SampleDemos, TimeThroughTheProgram) {
  const std::pair<const char*, int> kDemos[] = {
      {"demo1", 1313}, {"demo2", 1037}, {"demo3", 629}, {"bench", 5000}};
  std::vector<test::TempFolder> folders(std::size(kDemos));
  std::vector<std::unique_ptr<test::Process>> games;
  for (size_t i = 0; i < std::size(kDemos); ++i) {
    games.push_back(std::make_unique<test::Process>(test::Launch{
        .command = {test::ProgramPath("twmorvant"), "-iwad", test::DataPath("morvant.wad"),
                    "-nosound", "-timedemo", kDemos[i].first},
        .folder = folders[i].path(),
        .environment = {"SDL_VIDEODRIVER=dummy"}}));
  }
  for (size_t i = 0; i < std::size(kDemos); ++i) {
    EXPECT_EQ(games[i]->Wait(), 255);
    const std::string output = games[i]->Output();
    EXPECT_NE(output.find(M_Format("timed %i gametics", kDemos[i].second)), output.npos) << output;
  }
}

// Walks, turns, looks up and down, flies a little and fires, then stands still to let the shots
// land.
const test::Script kRoute = {
    {35, {.forward = 50, .buttons = kButtonFire}},
    {10, {.side = 40, .turn = 0x0600}},
    {20, {.forward = 25, .look_fly = 0x02}},
    {20, {.forward = -25, .buttons = kButtonFire, .look_fly = 0x06}},
    {15, {.look_fly = 0x10 | 0x08}},
    {30, {.turn = -0x0400, .buttons = kButtonFire}},
    {35},
};

class Recording : public MorvantGame {
 protected:
  void Record() {
    Start({"-record", "run", "-skill", "3"});
    Play(kRoute);
    folder_.Write("result", Result());
    folder_.Write("tics", std::to_string(gametic));
    G_FinishDemo();
  }
};

TEST_F(Recording, PlaysBackToTheSameWorld) {
  test::InAFreshProcess([&] {
    EXPECT_FATAL(Record(), "Demo run.lmp recorded");
    const int tics = std::stoi(test::ReadText("tics"));
    const std::string demo = test::ReadText("run.lmp");
    EXPECT_EQ(demo.size(), 7 + 6 * tics + 1);
    EXPECT_EQ(demo.substr(0, 7), std::string("\2\1\1\1\0\0\0", 7));

    Start({"-playdemo", "run"});
    Play({{tics, {.forward = -50}}});  // What the keys say counts for nothing while a demo plays.
    EXPECT_EQ(Result(), test::ReadText("result"));
    EXPECT_EXIT(Play({{1}}), testing::ExitedWithCode(0), "");
  });
}

}  // namespace
}  // namespace tw::morvant
