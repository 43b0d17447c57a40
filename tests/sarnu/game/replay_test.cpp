// The whole of Sarnu in the test's process, started from a command line and run tic by tic: the
// sample set's demos, and games recorded and played back.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/util/m_string.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/play/p_player.h"
#include "sarnu/screens.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/fresh_start.h"
#include "support/options.h"
#include "support/paths.h"
#include "support/replay.h"
#include "support/title_demo.h"

namespace tw::sarnu {
namespace {

using test::Options;

class SarnuReplay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }

  static void Start(const Options& options) {
    test::SetCommandLine(Options{"-iwad", test::DataPath("sarnu.wad"), "-nosound"} + options);
    D_InstallScreens();
    D_PrepareGame();
  }

  static void Play(const test::Script& script) { test::RunScript(D_RunOneTic, script); }

  // The world, and what the console player has to show for the journey.
  static std::string Result() {
    const Player& player = players[game.console_player];
    return M_Format("%s MAP%02i health %i mana %i/%i", test::WorldDigest().c_str(), game.map,
                    player.health, player.mana[Mana::Blue], player.mana[Mana::Green]);
  }

  test::TempFolder folder_;
};

using test::TitleDemo;

class SampleDemo : public SarnuReplay, public testing::WithParamInterface<TitleDemo> {};

// A demo ends when its level does, or else when its records run out. The title demos reach their
// exits; the benchmark tours its town. A demo that has ended asks for the next title page, which a
// later start in the same process would take in its first tic, so each plays in a fresh one.
TEST_P(SampleDemo, PlaysToItsPinnedEnd) {
  test::InAFreshProcess([&] {
    Start({"-playdemo", GetParam().name});
    test::ExpectPinnedEnd(
        GetParam(), D_RunOneTic, [] { return pending_action == PendingAction::LeaveLevel; },
        Result);
  });
}

// The first demo's mage falls in the gatehouse before its exit, which ends that demo.
INSTANTIATE_TEST_SUITE_P(
    , SampleDemo,
    testing::Values(TitleDemo{"DEMO1", 838, false, "006ceeb7bc745eee MAP02 health 0 mana 35/66"},
                    TitleDemo{"DEMO2", 1038, true, "e13b272f5a75a347 MAP03 health 68 mana 63/132"},
                    TitleDemo{"DEMO3", 630, true, "bc0979d328f3b0b5 MAP04 health 76 mana 69/0"},
                    TitleDemo{"BENCH", 5001, false, "563edbaf7101770d MAP05 health 100 mana 0/0"}),
    test::TitleDemoName);

// Walks, turns, looks up and down, flies a little and attacks, then stands still to let the blows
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

class Recording : public SarnuReplay, public testing::WithParamInterface<int> {
 protected:
  void Record() {
    Start({"-record", "run", "-warp", "1", "-skill", "3", "-class", std::to_string(GetParam())});
    Play(kRoute);
    folder_.Write("result", Result());
    folder_.Write("tics", std::to_string(gametic));
    G_FinishDemo();
  }
};

// Each class in the court of the hub, with its monsters awake.
TEST_P(Recording, PlaysBackToTheSameWorld) {
  EXPECT_FATAL(Record(), "Demo run.lmp recorded");
  const int tics = std::stoi(test::ReadText("tics"));
  const std::string demo = test::ReadText("run.lmp");
  EXPECT_EQ(demo.size(), G_DemoHeaderSize() + 6 * tics + 1);
  // Skill 3 is stored as 2; then the episode, the map, and the first slot with its class.
  EXPECT_EQ(demo.substr(0, 5), std::string("\2\1\1\1", 4) + static_cast<char>(GetParam()));

  Start({"-playdemo", "run"});
  Play({{tics, {.forward = -50}}});  // What the keys say counts for nothing while a demo plays.
  EXPECT_EQ(Result(), test::ReadText("result"));
  EXPECT_EXIT(Play({{1}}), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(, Recording, testing::Values(0, 1, 2), [](const auto& info) {
  return std::string(std::array{"Fighter", "Cleric", "Mage"}[info.param]);
});

}  // namespace
}  // namespace tw::sarnu
