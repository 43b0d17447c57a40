// Morvant in a real window: from the start-up screen to the title pages.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "support/display.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"

namespace tw::test {
namespace {

constexpr char kWindowTitle[] = "Morvant: Orvendale - ";

class Morvant : public testing::Test {
 protected:
  Morvant() {
    folder_.Write("twmorvant.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n");
  }

  Launch Game(std::vector<std::string> options, const std::string& iwad = "morvant.wad") const {
    options.insert(options.begin(),
                   {ProgramPath("twmorvant"), "-iwad", DataPath(iwad), "-nosound"});
    return display_.On({.command = options, .folder = folder_.path()});
  }

  TempFolder folder_;
  Display display_{640, 480};
};

// The title page fills the window; after its time the advisor's line is written over it.
TEST_F(Morvant, StartsOnTheTitlePagesInTurn) {
  Process game(Game({}));
  ASSERT_TRUE(display_.FocusWindow(kWindowTitle)) << game.Output();
  Image title;
  ASSERT_TRUE(display_.WaitForPicture([&](const Image& image) {
    title = image;
    return image.ColourCount() > 64;
  })) << game.Output();
  EXPECT_TRUE(display_.WaitForPicture([&](const Image& image) { return image != title; }, 20));
  EXPECT_TRUE(game.Running());
  for (const char* step : {"W_Init: Init WADfiles.", "R_Init: Init Morvant refresh daemon.",
                           "SB_Init: Loading patches."}) {
    EXPECT_NE(game.Output().find(step), std::string::npos) << step;
  }
}

TEST_F(Morvant, ShowsTheStartupOnTheConsoleWhenDebugging) {
  Process game(Game({"-debug"}));
  ASSERT_TRUE(display_.FocusWindow(kWindowTitle)) << game.Output();
  for (const char* line :
       {"daemon.Loading graphics\n", "Init game engine.\n", "Checking network game status.\n"}) {
    EXPECT_NE(game.Output().find(line), std::string::npos) << line;
  }
}

// Only a closed window asks whether to quit; a signal quits at once, keeping the recording.
TEST_F(Morvant, ATerminationSignalQuitsWithoutAskingAndKeepsTheDemo) {
  Process game(Game({"-record", "stopped", "-warp", "1", "1"}));
  ASSERT_TRUE(display_.FocusWindow(kWindowTitle)) << game.Output();
  game.Signal(SIGTERM);
  // Finishing a recording ends the program as an error does.
  EXPECT_EQ(game.Wait(20), 255) << game.Output();
  EXPECT_NE(game.Output().find("Demo stopped.lmp recorded"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "stopped.lmp"));
}

// The data without a second episode is the shareware set.
TEST_F(Morvant, NamesTheEditionOfItsData) {
  Process game(Game({}, "morvant1.wad"));
  EXPECT_TRUE(display_.FocusWindow("^Morvant \\(shareware\\) - ")) << game.Output();
}

TEST_F(Morvant, NeedsItsOwnData) {
  const Outcome outcome =
      RunToEnd(display_.On({.command = {ProgramPath("twmorvant"), "-iwad", DataPath("vell.wad")},
                            .folder = folder_.path()}));
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("IWAD"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace tw::test
