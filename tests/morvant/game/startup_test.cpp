// The settings as Morvant reads them, and the text-mode start-up screen.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "morvant/game/d_main.h"
#include "morvant/game/d_startup_screen.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "textui/ts_screen.h"

namespace tw::morvant {
namespace {

// One row per check: the line goes into both settings files, the pointer names the global that
// loading fills, and the last field is what that global must hold afterwards.
struct Clamp {
  const char* line;
  int* setting;
  int expected;
};

// Values that size the view, count channels or place a slider come into range; the mouse speed
// is left alone, since only its slider's knob needs a limit.
TEST(Settings, AreClampedWhereTheySizeOrIndexSomething) {
  // The rows fix the ranges at 3 to 11 for the view, 1 to 8 for channels and 0 to 15 for volumes.
  // A value inside the range must come through unchanged.
  const Clamp cases[] = {
      {"screenblocks 2", &screenblocks, 3},
      {"screenblocks 12", &screenblocks, 11},
      {"screenblocks 7", &screenblocks, 7},
      {"snd_channels 0", &snd_channels, 1},
      {"snd_channels -3", &snd_channels, 1},
      {"snd_channels 16", &snd_channels, 8},
      {"snd_channels 5", &snd_channels, 5},
      {"sfx_volume -1", &sfx_volume, 0},
      {"sfx_volume 16", &sfx_volume, 15},
      {"music_volume 99", &music_volume, 15},
      {"music_volume 4", &music_volume, 4},
      {"mouse_sensitivity 40", &mouse_sensitivity, 40},
      {"mouse_sensitivity -2", &mouse_sensitivity, -2},
  };
  const test::TempFolder folder;
  for (const Clamp& row : cases) {
    // The same line is written to both files, so a row works whichever of the two its setting is
    // read from.
    test::SetCommandLine({"-config", folder.Write("morvant.cfg", row.line), "-extraconfig",
                          folder.Write("twmorvant.cfg", row.line)});
    D_LoadGameSettings();
    EXPECT_EQ(*row.setting, row.expected) << row.line;
  }
}

TEST(Settings, KeepThePlayersNameThatTheSetupStored) {
  const test::TempFolder folder;
  // ReadText below asks for extra.cfg without a folder, so the process has to stand in the
  // temporary one.
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  test::SetCommandLine({"-config", folder.Write("main.cfg", "screenblocks 9\n"), "-extraconfig",
                        folder.Write("extra.cfg", "player_name \"Ansel Brook\"\n")});
  D_LoadGameSettings();
  EXPECT_EQ(player_name, "Ansel Brook");
  M_WriteDefaults();
  // The quotes are part of the search, so a name cut at its space on the way out would not match.
  EXPECT_NE(test::ReadText("extra.cfg").find("\"Ansel Brook\""), std::string::npos);
}

// Two bytes make a cell: the even ones become dots and the odd ones stay 0. A full screen is 80 x
// 25 x 2 = 4000 bytes.
std::vector<uint8_t> LoadingScreen(size_t size) {
  std::vector<uint8_t> cells(size);
  for (size_t i = 0; i < size; i += 2) cells[i] = '.';
  return cells;
}

// Gives the character byte of a cell, so (46, 2) reads offset (2 * 80 + 46) * 2 = 412. Nothing
// checks the range: x must stay within 0 to 79 and y within 0 to 24.
char CellAt(int x, int y) { return static_cast<char>(TS_GetScreenData()[(y * 80 + x) * 2]); }

class StartupScreen : public testing::Test {
 protected:
  // These globals outlive a test, so each one starts from the values that let the screen open.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    graphical_startup = 1;
    startup_debug = false;
    flow.test_controls = false;
  }
  void TearDown() override { D_StartupScreenClose(); }
};

TEST_F(StartupScreen, KeepsItsTextInsideTheScreen) {
  test::LoadLumps({{"LOADING", LoadingScreen(4000)}});
  D_StartupScreenInit("Morvant");
  ASSERT_TRUE(D_StartupScreenActive());
  EXPECT_EQ(CellAt(46, 2), 'v');
  EXPECT_EQ(CellAt(49, 2), '3');

  // Rows 7 to 24 take the first eighteen lines; the rest fall below the screen.
  for (int line = 0; line < 30; ++line) D_StartupStatusLine(std::string(70, 'a' + line % 26));
  // From column 17, 70 characters would run to column 86, seven past the last one.
  EXPECT_EQ(CellAt(17, 7), 'a');
  EXPECT_EQ(CellAt(79, 7), 'a');  // Cut at the right edge, not wrapped.
  EXPECT_EQ(CellAt(0, 8), '.');
  EXPECT_EQ(CellAt(17, 24), 'r');

  // 14 + 90 = 104 characters, more than the 79 columns from 1 to 79 can take.
  const std::string message = "No Monsters..." + std::string(90, 'm');
  D_StartupMessage(message);
  D_StartupMessage("Respawning...");  // The line is full.
  EXPECT_EQ(CellAt(0, 24), '.');
  EXPECT_EQ(CellAt(1, 24), 'N');
  EXPECT_EQ(CellAt(79, 24), 'm');
}

TEST_F(StartupScreen, TheBarGrowsWithTheStepsAndEscapeEndsTheProgram) {
  test::LoadLumps({{"LOADING", LoadingScreen(4000)}});
  D_StartupScreenInit("Morvant");
  ASSERT_TRUE(D_StartupScreenActive());
  D_StartupProgressTotal(10);
  for (int step = 0; step < 5; ++step) D_StartupProgressStep();
  // Without the cast, a signed char would hold 219 as -37 and the comparison would never be true.
  const auto block = [](int column) { return static_cast<uint8_t>(CellAt(column, 14)) == 219; };
  EXPECT_FALSE(block(13));
  EXPECT_TRUE(block(14));
  EXPECT_TRUE(block(14 + 26));  // 5 x 50 / 10 + 2
  EXPECT_FALSE(block(14 + 27));

  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_ESCAPE;
  // The block runs in a child process, so the exit does not end the test run and the Escape key is
  // queued only there.
  EXPECT_EXIT(
      {
        SDL_PushEvent(&event);
        D_StartupProgressStep();
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(StartupScreen, StaysClosedForDebuggingAndTheControlsTest) {
  test::LoadLumps({{"LOADING", LoadingScreen(4000)}});
  // One flag is raised at a time and lowered again, so each must keep the screen closed by itself.
  for (bool* flag : {&startup_debug, &flow.test_controls}) {
    *flag = true;
    D_StartupScreenInit("Morvant");
    EXPECT_FALSE(D_StartupScreenActive());
    *flag = false;
  }
  // Both flags are down again here, which leaves this setting as the only reason to stay closed.
  graphical_startup = 0;
  D_StartupScreenInit("Morvant");
  EXPECT_FALSE(D_StartupScreenActive());
}

TEST_F(StartupScreen, RefusesAShortPicture) {
  // Short by a single cell of two bytes.
  test::LoadLumps({{"LOADING", LoadingScreen(3998)}});
  EXPECT_FATAL(D_StartupScreenInit("Morvant"), "LOADING has 3998 bytes where 4000 are needed");
}

}  // namespace
}  // namespace tw::morvant
