// Sarnu as its players start it: on its sample data, without a window to look at or in a real one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>

#include "support/display.h"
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

// The 320x200 screen fills the 640x480 window. The bar's pictures start at row 134, but the view
// shows through their top until the stone begins at row 160.
constexpr int kBarTop = 160 * 480 / 200;

int Changes(const Image& before, const Image& after, int top, int bottom) {
  int changes = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < before.width; ++x) changes += before.At(x, y) != after.At(x, y);
  }
  return changes;
}

int ViewChanges(const Image& before, const Image& after) {
  return Changes(before, after, 0, kBarTop);
}
int BarChanges(const Image& before, const Image& after) {
  return Changes(before, after, kBarTop, 480);
}

class SarnuWindow : public testing::Test {
 protected:
  SarnuWindow() {
    // No key repeat: on a loaded machine a held key outlasts the repeat delay, and a repeated
    // letter breaks a cheat or a repeated Return runs ahead through the menus.
    folder_.Write("twsarnu.cfg",
                  "fullscreen 0\nscreen_width 640\nscreen_height 480\ntw_typematic_delay 0\n");
  }

  Launch Game(std::vector<std::string> options) const {
    options.insert(options.begin(), {ProgramPath("twsarnu"), "-iwad", DataPath("sarnu.wad"),
                                     "-nosound", "-nomouse"});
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

  void Walk(const std::string& key, int milliseconds) const {
    display_.KeyDown(key);
    usleep(milliseconds * 1000);
    display_.KeyUp(key);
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

// From the title a cleric enters the court, and the game is saved in the first slot. Walking on
// takes the blue mana and leaves the court for the hall; loading the slot brings back the court
// as it was saved, mana and all. Then the game is quit from its question.
TEST_F(SarnuWindow, PlaysSavesAndLoadsWithKeys) {
  constexpr int kGlint = 16;
  // The world stands still but for the flames, so that two pictures of one moment agree.
  Process game(Game({"-nomonsters"}));
  ASSERT_TRUE(display_.FocusWindow("^Sarnu - ")) << game.Output();
  ASSERT_TRUE(display_.WaitForPicture([](const Image& image) { return image.ColourCount() > 64; }))
      << game.Output();
  const Image title = Shot("title");
  Keys({"Escape"});
  Keys({"Return"});  // New game
  Keys({"Down"});
  Keys({"Return"});  // The cleric
  const Image skills = Shot("skills");
  EXPECT_GT(ViewChanges(title, skills), 10000);
  Image level;
  Keys({"Return"});  // The third skill, where the cursor starts.
  ASSERT_TRUE(display_.WaitForPicture(
      [&](const Image& image) { return BarChanges(skills, level = image) > 1000; }, 20))
      << game.Output();
  Shot("level");

  const std::string slot = folder_ / "sarndata/srn0.sns";
  Keys({"F2", "Return"});
  Typed("court");
  Keys({"Return"});
  ASSERT_TRUE(WaitUntil([&] { return Exists(slot); })) << game.Output();
  EXPECT_TRUE(Exists(folder_ / "sarndata/srn001.sns"));
  const std::string saved_game = ReadText(slot);
  EXPECT_EQ(saved_game.substr(0, 24), std::string("COURT") + std::string(19, '\0'));
  EXPECT_EQ(saved_game.substr(24, 16), std::string("SNS Ver 2.37") + std::string(4, '\0'));
  // The message that the game was saved is gone by now.
  Settle();
  const Image saved = Shot("saved");

  Walk("Up", 900);
  const Image walked = Shot("walked");
  EXPECT_GT(ViewChanges(saved, walked), 100000);
  EXPECT_GT(BarChanges(saved, walked), 50);  // The count of the blue mana.

  Keys({"F3", "Return"});
  // Back in the court: the view differs from the saved one only by the weapon's sway and the
  // flames, however long the loaded machine took to load it.
  Image loaded;
  EXPECT_TRUE(display_.WaitForPicture(
      [&](const Image& image) { return ViewChanges(saved, loaded = image) < 5000; }, 60))
      << ViewChanges(saved, loaded) << " changes\n"
      << game.Output();
  Shot("loaded");
  EXPECT_LE(BarChanges(saved, loaded), kGlint);
  EXPECT_EQ(ReadText(slot), saved_game);

  Keys({"F10"});
  Keys({"y"});
  EXPECT_EQ(game.Wait(20), 0) << game.Output();
}

TEST_F(Sarnu, NeedsItsOwnData) {
  const Outcome outcome = RunToEnd(Game({}, "morvant.wad"));
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("IWAD"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace tw::test
