// Morvant in a real window: from the start-up screen to the title pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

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
    // No key repeat: on a loaded machine a held key outlasts the repeat delay, and a repeated
    // letter breaks a cheat or a repeated Return runs ahead through the menus.
    folder_.Write("twmorvant.cfg",
                  "fullscreen 0\nscreen_width 640\nscreen_height 480\ntw_typematic_delay 0\n");
  }

  Launch Game(std::vector<std::string> options, const std::string& iwad = "morvant.wad") const {
    options.insert(options.begin(),
                   {ProgramPath("twmorvant"), "-iwad", DataPath(iwad), "-nosound"});
    return display_.On({.command = options, .folder = folder_.path()});
  }

  // Lets the screen catch up with the keys.
  static void Settle() { usleep(1200 * 1000); }

  void Keys(const std::vector<std::string>& keys) const {
    display_.Press(keys);
    Settle();
  }

  void Typed(const std::string& text) const {
    display_.Type(text);
    Settle();
  }

  // Kept beside the test's files, to be looked at when it fails.
  Image Shot(const std::string& name) const {
    display_.SaveScreenshot(folder_ / (name + ".png"));
    return display_.Screenshot();
  }

  TempFolder folder_;
  Display display_{640, 480};
};

// The mean of red, green and blue over the view, which lies above the status bar.
double Brightness(const Image& image) {
  double sum = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t pixel = image.At(x, y);
      sum += (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff);
    }
  }
  return sum / (3.0 * 400 * image.width);
}

// How many pixels of the status bar, with life, ammunition, the ready artifact and armour, differ.
int BarChanges(const Image& before, const Image& after) {
  int changes = 0;
  for (int y = 416; y < 480; ++y) {
    for (int x = 0; x < before.width; ++x) changes += before.At(x, y) != after.At(x, y);
  }
  return changes;
}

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

// From the title through the menus into the first level; a torch, given by the cheat, is made ready
// and used, which lights the view and empties the artifact box. The game saved in the first slot
// comes back after the player has died. Apart from a glint, the status bar is drawn the same.
TEST_F(Morvant, PlaysSavesAndLoadsWithKeys) {
  constexpr int kGlint = 16;
  Process game(Game({"-nomouse"}));
  ASSERT_TRUE(display_.FocusWindow(kWindowTitle)) << game.Output();
  ASSERT_TRUE(display_.WaitForPicture([](const Image& image) { return image.ColourCount() > 64; }));
  Keys({"Escape"});
  Keys({"Return"});  // New game
  Keys({"Return"});  // The first episode
  const Image skills = Shot("skills");
  // Each step waits for its picture, since a busy machine may draw late.
  Image level, armed, lit;
  Keys({"Return"});  // The third skill, where the cursor starts.
  EXPECT_TRUE(display_.WaitForPicture(
      [&](const Image& image) { return BarChanges(skills, level = image) > 10000; }, 20));
  Shot("level");

  Typed("hespof1");  // The digit also takes the staff in hand.
  EXPECT_TRUE(display_.WaitForPicture(
      [&](const Image& image) { return BarChanges(level, armed = image) > kGlint; }, 20));
  Shot("torch-ready");
  Keys({"Return"});
  EXPECT_TRUE(display_.WaitForPicture(
      [&](const Image& image) {
        lit = image;
        return BarChanges(armed, lit) > kGlint && Brightness(lit) > Brightness(armed) * 1.05;
      },
      20));
  Shot("torch-lit");

  const std::string slot = folder_ / "mrvtsav0.mvg";
  Keys({"F2", "Return"});
  Typed("torchlit");
  Keys({"Return"});
  ASSERT_TRUE(WaitUntil([&] { return Exists(slot); })) << game.Output();
  const std::string saved_game = ReadText(slot);
  EXPECT_EQ(saved_game.substr(0, 24), std::string("TORCHLIT") + std::string(16, '\0'));
  EXPECT_EQ(saved_game.substr(24, 12), std::string("version 130") + '\0');
  const Image saved = Shot("saved");
  EXPECT_LE(BarChanges(lit, saved), kGlint);

  Typed("zumox");
  EXPECT_TRUE(display_.WaitForPicture(
      [&](const Image& image) { return BarChanges(saved, image) > 1000; }, 20));
  Shot("dead");
  Keys({"F3", "Return"});
  // The torch still burns, once the red of dying has faded.
  EXPECT_TRUE(display_.WaitForPicture(
      [&](const Image& loaded) {
        return BarChanges(saved, loaded) <= kGlint && Brightness(loaded) > Brightness(armed) * 1.05;
      },
      20));
  Shot("loaded");
  EXPECT_EQ(ReadText(slot), saved_game);
  EXPECT_TRUE(game.Running()) << game.Output();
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
