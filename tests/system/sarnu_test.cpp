// Sarnu as its players start it: on its sample data, without a window to look at.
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

class Sarnu : public testing::Test {
 protected:
  Launch Game(std::vector<std::string> options, const std::string& iwad = "sarnu.wad") const {
    options.insert(options.begin(), {ProgramPath("twsarnu"), "-iwad", DataPath(iwad), "-nosound"});
    return {.command = options, .folder = folder_.path(), .environment = {"SDL_VIDEODRIVER=dummy"}};
  }

  TempFolder folder_;
};

TEST_F(Sarnu, RunsTheTitlePagesUntilStopped) {
  Process game(Game({}));
  ASSERT_TRUE(game.WaitForOutput("I_InitStretchTables", 60)) << game.Output();
  EXPECT_TRUE(game.Running()) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Wait(20).has_value());
  // The settings and the folder of the saves are where the program ran.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "twsarnu.cfg"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "sarndata"));
}

// However the recording ends, the demo is kept, and the program ends as an error does.
TEST_F(Sarnu, KeepsARecording) {
  Process game(Game({"-record", "kept", "-warp", "1"}));
  // Once the window is open a signal is the program's to handle.
  ASSERT_TRUE(game.WaitForOutput("I_InitStretchTables", 60)) << game.Output();
  if (game.Running()) game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(20), 255) << game.Output();
  EXPECT_NE(game.Output().find("Demo kept.lmp recorded"), std::string::npos) << game.Output();
  EXPECT_TRUE(std::filesystem::exists(folder_ / "kept.lmp"));
}

TEST_F(Sarnu, TimesADemo) {
  const Outcome outcome = RunToEnd(Game({"-timedemo", "demo1"}));
  EXPECT_EQ(outcome.status, 255);
  EXPECT_TRUE(
      std::regex_search(outcome.output, std::regex("timed [0-9]+ gametics in [0-9]+ realtics")))
      << outcome.output;
}

TEST_F(Sarnu, NeedsItsOwnData) {
  const Outcome outcome = RunToEnd(Game({}, "morvant.wad"));
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("IWAD"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace tw::test
