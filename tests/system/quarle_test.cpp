// Quarle as its players start it: on its sample data, without a window to look at.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>

#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"

namespace tw::test {
namespace {

class Quarle : public testing::Test {
 protected:
  Launch Game(std::vector<std::string> options, const std::string& iwad = "quarle1.wad") const {
    options.insert(options.begin(),
                   {ProgramPath("twquarle"), "-iwad", DataPath(iwad), "-nosound", "-nograph"});
    return {.command = options, .folder = folder_.path(), .environment = {"SDL_VIDEODRIVER=dummy"}};
  }

  TempFolder folder_;
};

TEST_F(Quarle, RunsTheTitleCycleUntilStopped) {
  Process game(Game({}));
  ASSERT_TRUE(game.WaitForOutput("I_InitStretchTables", 60)) << game.Output();
  EXPECT_TRUE(WaitUntil([&] { return !game.Running(); }, 3) == false) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Wait(20).has_value());
  EXPECT_TRUE(std::filesystem::exists(folder_ / "twquarle.cfg"));
}

// A game on map 2 is recorded until the program is stopped, and then plays back to its end.
TEST_F(Quarle, RecordsAGameOnTheWarpedMapAndPlaysItBack) {
  Process recording(Game({"-record", "walk", "-warp", "2"}));
  ASSERT_TRUE(recording.WaitForOutput("I_InitStretchTables", 60)) << recording.Output();
  // Long enough for a few dozen tics of the level.
  WaitUntil([&] { return !recording.Running(); }, 2);
  ASSERT_TRUE(recording.Running()) << recording.Output();
  recording.Signal(SIGTERM);
  EXPECT_EQ(recording.Wait(20), 255) << recording.Output();
  EXPECT_NE(recording.Output().find("Demo walk.lmp recorded"), std::string::npos)
      << recording.Output();

  const std::vector<uint8_t> demo = ReadBytes(folder_ / "walk.lmp");
  ASSERT_GT(demo.size(), 16u + 6 * 10);
  EXPECT_EQ(demo[0], 101);
  EXPECT_EQ(demo[2], 2);  // The map.
  EXPECT_EQ((demo.size() - 17) % 6, 0u);
  EXPECT_EQ(demo.back(), 0x80);

  const Outcome playback = RunToEnd(Game({"-playdemo", "walk"}));
  EXPECT_EQ(playback.status, 0) << playback.output;
  EXPECT_NE(playback.output.find("Playing demo walk.lmp."), std::string::npos) << playback.output;

  const Outcome timed = RunToEnd(Game({"-timedemo", "walk", "-nodraw"}));
  EXPECT_EQ(timed.status, 255) << timed.output;
  EXPECT_TRUE(
      std::regex_search(timed.output, std::regex("timed [1-9][0-9]* gametics in [0-9]+ realtics")))
      << timed.output;
}

TEST_F(Quarle, NeedsItsOwnData) {
  const Outcome outcome = RunToEnd(Game({}, "sarnu.wad"));
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("IWAD"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace tw::test
