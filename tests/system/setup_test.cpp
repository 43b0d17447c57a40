// The setup program in a real window, driven by key presses, with a real game to start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "support/display.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/udp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

using Settings = std::map<std::string, std::string>;

Settings ReadSettings(const std::string& path) {
  Settings settings;
  std::istringstream lines(ReadText(path));
  for (std::string name, value; lines >> name && std::getline(lines >> std::ws, value);) {
    settings[name] = value;
  }
  return settings;
}

constexpr char kSetupTitle[] = "Setup ver";
constexpr char kGameTitle[] = " - Tarnwick Vell";

// A folder to play in, a temporary folder and the programs, all with blanks in their paths.
class SetupProgram : public testing::Test {
 protected:
  SetupProgram() {
    fs::create_directories(programs_);
    fs::create_directories(temp_);
    fs::create_directories(play_);
    for (const char* program : {"twsetup", "twvell"}) {
      fs::copy_file(ProgramPath(program), programs_ + "/" + program);
      fs::permissions(programs_ + "/" + program, fs::perms::owner_all);
    }
    // The size that the display can show in a window, so that the game keeps it.
    Write("twvell.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n");
  }

  std::string Write(const std::string& name, const std::string& text) const {
    return work_.Write("play folder/" + name, text);
  }
  std::string InPlay(const std::string& name) const { return play_ + "/" + name; }

  Launch Run(const std::string& program, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), programs_ + "/" + program);
    return display_.On(
        {.command = arguments,
         .folder = play_,
         .environment = {"TEMP=" + temp_, "USER=tester",
                         "VELLWADPATH=" + fs::path(DataPath("vell.wad")).parent_path().string()}});
  }

  std::unique_ptr<Process> StartSetup(std::vector<std::string> arguments = {"-game", "vell"}) {
    auto setup = std::make_unique<Process>(Run("twsetup", arguments));
    EXPECT_TRUE(display_.FocusWindow(kSetupTitle)) << setup->Output();
    Settle();
    return setup;
  }

  // Lets the screen catch up with the keys.
  void Settle() const { usleep(400 * 1000); }

  void Keys(const std::vector<std::string>& keys) {
    display_.Press(keys);
    Settle();
  }

  void QuitSetup(Process& setup, bool save) {
    Keys({"Escape"});
    Keys(save ? std::vector<std::string>{"Return"} : std::vector<std::string>{"Down", "Return"});
    EXPECT_EQ(setup.Wait(30), 0) << setup.Output();
  }

  // Plays until the game has saved its settings, starting from its own defaults.
  void RunGameToItsEnd() {
    Process game(Run("twvell", {"-testcontrols", "-nosound"}));
    ASSERT_TRUE(display_.FocusWindow(kGameTitle)) << game.Output();
    EXPECT_TRUE(EscapeFromGame()) << game.Output();
    EXPECT_EQ(game.Wait(30), 0) << game.Output();
  }

  // A game's window may open well before it reads keys, above all in a slow build, so Escape is
  // pressed again until the window goes; a game that reads keys goes within a few seconds.
  bool EscapeFromGame() {
    const auto window_gone = [&] { return !display_.HasWindow(kGameTitle); };
    for (int press = 0; press < 10; ++press) {
      display_.Press({"Escape"});
      if (WaitUntil(window_gone, 5)) return true;
    }
    return false;
  }

  TempFolder work_;
  const std::string programs_ = work_ / "my programs";
  const std::string temp_ = work_ / "temp files";
  const std::string play_ = work_ / "play folder";
  Display display_;
};

TEST_F(SetupProgram, KeysChangeSettingsThatReachTheFiles) {
  auto setup = StartSetup();
  Keys({"Down", "Down", "Return"});              // Keyboard
  Keys({"Return", "w"});                         // Move Forward
  Keys({"Escape", "Down", "Return"});            // Mouse
  Keys({"Down", "Down", "Down", "space"});       // Double click acts as "use"
  Keys({"Escape", "Up", "Up", "Up", "Return"});  // Display
  Keys({"a", "Down", "Down", "space"});          // PNG screenshots off
  Keys({"Escape", "Escape"});
  QuitSetup(*setup, true);

  Settings saved = ReadSettings(InPlay("default.cfg"));
  saved.merge(ReadSettings(InPlay("twvell.cfg")));
  EXPECT_EQ(saved["key_up"], "17");  // The scan code of W.
  EXPECT_EQ(saved["dclick_use"], "1");
  EXPECT_EQ(saved["png_screenshots"], "0");
  EXPECT_EQ(saved["fullscreen"], "0");
  EXPECT_EQ(saved["chatmacro0"], "\"No\"");
  EXPECT_EQ(saved["player_name"], "\"tester\"");

  // Leaving without saving writes nothing.
  fs::remove(InPlay("default.cfg"));
  auto again = StartSetup();
  QuitSetup(*again, false);
  EXPECT_FALSE(Exists(InPlay("default.cfg")));
}

TEST_F(SetupProgram, TheGamesFilesPassThroughUnchanged) {
  RunGameToItsEnd();
  const std::string main = ReadText(InPlay("default.cfg"));
  const std::string extra = ReadText(InPlay("twvell.cfg"));
  ASSERT_NE(main, "");
  auto setup = StartSetup();
  QuitSetup(*setup, true);
  EXPECT_EQ(ReadText(InPlay("default.cfg")), main);
  EXPECT_EQ(ReadText(InPlay("twvell.cfg")), extra);
}

TEST_F(SetupProgram, TheSetupsFilesPassThroughTheGameUnchanged) {
  auto setup = StartSetup();
  Keys({"Down", "Down", "Return", "Return", "e", "Escape"});  // Move Forward on E
  QuitSetup(*setup, true);
  const std::string main = ReadText(InPlay("default.cfg"));
  const std::string extra = ReadText(InPlay("twvell.cfg"));
  RunGameToItsEnd();
  EXPECT_EQ(ReadText(InPlay("default.cfg")), main);
  // The game records the colour depth that it chose for the setup's "any".
  const std::string chosen_depth = "screen_bpp                    32\n";
  EXPECT_EQ(ReadText(InPlay("twvell.cfg")),
            std::regex_replace(extra, std::regex("screen_bpp +0\n"), chosen_depth));
}

TEST_F(SetupProgram, StartsTheGameWithTheOptionsAndWaitsForIt) {
  const std::string extra_config = Write("my settings.cfg", ReadText(InPlay("twvell.cfg")));
  // The game passes the setup's own arguments on; here one lets Escape end the game.
  auto setup = StartSetup({"-game", "vell", "-extraconfig", extra_config, "-testcontrols"});
  Keys({"F2"});                      // Level Warp
  Keys({"Down", "Down", "Return"});  // Level warp button
  Keys({"Down", "Return"});          // MAP02
  Keys({"Down", "space", "F10"});    // Monsters off, start
  ASSERT_TRUE(display_.FocusWindow(kGameTitle)) << setup->Output();

  const std::string response_file = temp_ + "/dorvanel.rsp";
  EXPECT_EQ(ReadText(response_file),
            "-iwad vell2.wad\n-skill 3\n-nomonsters\n-warp 2\n-game\nvell\n-extraconfig\n\"" +
                extra_config + "\"\n-testcontrols\n");
  EXPECT_TRUE(Exists(extra_config));
  EXPECT_TRUE(setup->Running());
  EXPECT_TRUE(EscapeFromGame());
  EXPECT_EQ(setup->Wait(30), 0) << setup->Output();
  EXPECT_FALSE(Exists(response_file));
}

TEST_F(SetupProgram, AGameThatCannotStartIsNamed) {
  fs::remove(programs_ + "/twvell");
  auto setup = StartSetup();
  Keys({"F2", "F10"});
  EXPECT_EQ(setup->Wait(30), 255);
  EXPECT_NE(setup->Output().find("Failed to start " + programs_ + "/twvell"), std::string::npos);
  EXPECT_FALSE(Exists(temp_ + "/dorvanel.rsp"));

  // A game that started and then crashed is not a failure to start.
  work_.Write("my programs/twvell", "#!/bin/sh\nkill -SEGV $$\n");
  fs::permissions(programs_ + "/twvell", fs::perms::owner_all);
  auto again = StartSetup();
  Keys({"F2", "F10"});
  EXPECT_EQ(again->Wait(30), 0) << again->Output();
  EXPECT_EQ(again->Output().find("Failed to start"), std::string::npos);
}

TEST_F(SetupProgram, TheControlsTestComesBackToTheSetup) {
  auto setup = StartSetup();
  Keys({"Down", "Down", "Return", "t"});
  ASSERT_TRUE(display_.FocusWindow(kGameTitle)) << setup->Output();
  EXPECT_TRUE(Exists(temp_ + "/tmp.cfg"));
  EXPECT_NE(
      ReadText(temp_ + "/dorvanel.rsp").find("-testcontrols\n-config \"" + temp_ + "/tmp.cfg\"\n"),
      std::string::npos);
  ASSERT_TRUE(EscapeFromGame());
  ASSERT_TRUE(display_.FocusWindow(kSetupTitle));
  // The setup removes its three files one after another once the game has gone.
  EXPECT_TRUE(WaitUntil(
      [&] {
        return !Exists(temp_ + "/tmp.cfg") && !Exists(temp_ + "/extratmp.cfg") &&
               !Exists(temp_ + "/dorvanel.rsp");
      },
      30));
  EXPECT_TRUE(setup->Running());

  // Without the game there is a message instead, and the setup stays.
  fs::remove(programs_ + "/twvell");
  Keys({"t"});
  Keys({"Escape"});  // The message.
  EXPECT_TRUE(setup->Running());
  Keys({"Escape"});  // The keyboard page.
  QuitSetup(*setup, false);
}

// Every value that the setup writes for a game, changed, comes back as it was changed.
std::string ChangeEveryValue(const std::string& text) {
  std::string changed;
  std::istringstream lines(text);
  const std::regex number("-?[0-9]+");
  for (std::string name, value; lines >> name && std::getline(lines >> std::ws, value);) {
    if (name.starts_with("key_")) {
      // Not every scan code is a key.
    } else if (std::regex_match(value, number)) {
      value = std::to_string(std::stoi(value) + 1);
    } else if (value.size() >= 2 && value.front() == '"') {
      value.insert(value.size() - 1, "x y");
    }
    changed += name + std::string(std::max<size_t>(30 - name.size(), 1), ' ') + value + "\n";
  }
  return changed;
}

TEST_F(SetupProgram, EachGamesSettingsSurviveTheSetup) {
  const struct {
    const char* game;
    const char* main;
    const char* extra;
  } games[] = {{"morvant", "morvant.cfg", "twmorvant.cfg"},
               {"sarnu", "sarnu.cfg", "twsarnu.cfg"},
               {"quarle", "quarle.cfg", "twquarle.cfg"}};
  for (const auto& game : games) {
    QuitSetup(*StartSetup({"-game", game.game}), true);
    Settings fresh = ReadSettings(InPlay(game.main));
    fresh.merge(ReadSettings(InPlay(game.extra)));
    // The setup's own defaults, within what its pages can show.
    EXPECT_EQ(fresh["snd_channels"], "8") << game.game;
    EXPECT_EQ(fresh["mouse_sensitivity"], "5") << game.game;
    if (game.game == std::string("quarle")) {
      // Its chat keys are kept, and its unset nickname is written empty.
      EXPECT_EQ(fresh["key_multi_msgplayer8"], "9");  // The scan code of 8.
      EXPECT_EQ(fresh["nickname"], "\"\"");
    }
    const std::string main = ChangeEveryValue(ReadText(InPlay(game.main)));
    const std::string extra = ChangeEveryValue(ReadText(InPlay(game.extra)));
    ASSERT_NE(main, "");
    Write(game.main, main);
    Write(game.extra, extra);
    QuitSetup(*StartSetup({"-game", game.game}), true);
    EXPECT_EQ(ReadText(InPlay(game.main)), main) << game.game;
    EXPECT_EQ(ReadText(InPlay(game.extra)), extra) << game.game;
  }
}

TEST_F(SetupProgram, TheJoinPageFindsALocalServerAndItsGame) {
  if (!EnterPrivateNetwork()) GTEST_SKIP() << "A network namespace cannot be made here.";
  Process server(Run("twvell", {"-iwad", "vell2.wad", "-server", "-nosound"}));
  ASSERT_TRUE(server.WaitForOutput("D_InitNetGame: Connected to")) << server.Output();

  auto setup = StartSetup();
  for (int i = 0; i < 9; ++i) display_.Press({"Down"});
  Keys({"Return"});                  // Join a Network Game
  Keys({"Down", "Down", "Return"});  // Find server on local network
  sleep(3);
  Keys({"Return"});  // The server found
  Keys({"F10"});     // Connect
  const std::string response_file = temp_ + "/dorvanel.rsp";
  ASSERT_TRUE(WaitUntil([&] { return Exists(response_file); }, 30)) << setup->Output();
  const std::string lines = ReadText(response_file);
  EXPECT_TRUE(std::regex_search(lines, std::regex("^-connect [^ \n]+\n"))) << lines;
  EXPECT_NE(lines.find("-iwad vell2.wad\n"), std::string::npos) << lines;
}

}  // namespace
}  // namespace tw::test
