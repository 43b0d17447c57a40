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

struct Game {
  const char* name;  // As "-game" takes it.
  const char* program;
  const char* main;  // Its two files of settings.
  const char* extra;
  int launch_button;  // Counted from the top of the main menu.
};

constexpr Game kVell{"vell", "twvell", "default.cfg", "twvell.cfg", 7};
constexpr Game kGames[] = {kVell,
                           {"morvant", "twmorvant", "morvant.cfg", "twmorvant.cfg", 6},
                           {"sarnu", "twsarnu", "sarnu.cfg", "twsarnu.cfg", 6},
                           {"quarle", "twquarle", "quarle.cfg", "twquarle.cfg", 7}};

// A folder to play in, a temporary folder and the programs, all with blanks in their paths.
class SetupProgram : public testing::Test {
 protected:
  explicit SetupProgram(const Game& game = kVell) : game_(game) {
    fs::create_directories(programs_);
    fs::create_directories(temp_);
    fs::create_directories(play_);
    for (const char* program : {"twsetup", game.program}) {
      fs::copy_file(ProgramPath(program), programs_ + "/" + program);
      fs::permissions(programs_ + "/" + program, fs::perms::owner_all);
    }
    // The size that the display can show in a window, so that the game keeps it.
    Write(game.extra, "fullscreen 0\nscreen_width 640\nscreen_height 480\n");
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

  // With "-game" and the fixture's game before the arguments.
  std::unique_ptr<Process> StartSetup(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), {"-game", game_.name});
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

  // Moves down the main menu to a button and presses it.
  void PressMenuButton(int index) {
    std::vector<std::string> keys(index, "Down");
    keys.push_back("Return");
    Keys(keys);
  }

  Settings SavedSettings() const {
    Settings saved = ReadSettings(InPlay(game_.main));
    saved.merge(ReadSettings(InPlay(game_.extra)));
    return saved;
  }

  void QuitSetup(Process& setup, bool save) {
    Keys({"Escape"});
    Keys(save ? std::vector<std::string>{"Return"} : std::vector<std::string>{"Down", "Return"});
    EXPECT_EQ(setup.Wait(30), 0) << setup.Output();
  }

  // Plays until the game has saved its settings, starting from its own defaults.
  void RunGameToItsEnd() {
    Process game(Run(game_.program, {"-testcontrols", "-nosound"}));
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

  const Game game_;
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

  Settings saved = SavedSettings();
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

TEST_F(SetupProgram, StartsTheGameWithTheOptionsAndWaitsForIt) {
  const std::string extra_config = Write("my settings.cfg", ReadText(InPlay("twvell.cfg")));
  // The game passes the setup's own arguments on; here one lets Escape end the game.
  auto setup = StartSetup({"-extraconfig", extra_config, "-testcontrols"});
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

// Each number one higher, each text longer and with a blank in it, each key another.
std::string ChangeEveryValue(const std::string& text) {
  std::string changed;
  std::istringstream lines(text);
  const std::regex number("-?[0-9]+");
  for (std::string name, value; lines >> name && std::getline(lines >> std::ws, value);) {
    if (name.starts_with("key_")) {
      // Not every scan code is a key, but those of Q and W are.
      value = value == "16" ? "17" : "16";
    } else if (std::regex_match(value, number)) {
      value = std::to_string(std::stoi(value) + 1);
    } else if (value.size() >= 2 && value.front() == '"') {
      value.insert(value.size() - 1, "x y");
    }
    changed += name + std::string(std::max<size_t>(30 - name.size(), 1), ' ') + value + "\n";
  }
  return changed;
}

// The same for each of the four games.
class EachGame : public SetupProgram, public testing::WithParamInterface<Game> {
 protected:
  EachGame() : SetupProgram(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Games, EachGame, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<Game>& game) {
                           return std::string(game.param.name);
                         });

TEST_P(EachGame, ItsFilesPassThroughTheSetupUnchanged) {
  RunGameToItsEnd();
  const std::string main = ReadText(InPlay(game_.main));
  const std::string extra = ReadText(InPlay(game_.extra));
  ASSERT_NE(main, "");
  QuitSetup(*StartSetup(), true);
  EXPECT_EQ(ReadText(InPlay(game_.main)), main);
  EXPECT_EQ(ReadText(InPlay(game_.extra)), extra);
}

TEST_P(EachGame, TheSetupsFilesPassThroughTheGameUnchanged) {
  auto setup = StartSetup();
  Keys({"Down", "Down", "Return", "Return", "e", "Escape"});  // Move Forward on E
  QuitSetup(*setup, true);
  EXPECT_EQ(SavedSettings()["key_up"], "18");  // The scan code of E.
  const std::string main = ReadText(InPlay(game_.main));
  const std::string extra = ReadText(InPlay(game_.extra));
  RunGameToItsEnd();
  // The game records the colour depth that it chose for the setup's "any".
  const auto chosen_depth = [](const std::string& text) {
    return std::regex_replace(text, std::regex("screen_bpp +0\n"),
                              "screen_bpp                    32\n");
  };
  EXPECT_EQ(ReadText(InPlay(game_.main)), chosen_depth(main));
  EXPECT_EQ(ReadText(InPlay(game_.extra)), chosen_depth(extra));
}

// Every value that the setup writes for a game, changed, comes back as it was changed.
TEST_P(EachGame, EveryValueItWritesSurvivesTheSetup) {
  QuitSetup(*StartSetup(), true);
  Settings fresh = SavedSettings();
  // The setup's own defaults, within what its pages can show.
  EXPECT_EQ(fresh["snd_channels"], "8");
  EXPECT_EQ(fresh["mouse_sensitivity"], "5");
  if (game_.name == std::string("quarle")) {
    // Its chat keys are kept, and its unset nickname is written empty.
    EXPECT_EQ(fresh["key_multi_msgplayer8"], "9");  // The scan code of 8.
    EXPECT_EQ(fresh["nickname"], "\"\"");
  }
  const std::string main = ChangeEveryValue(ReadText(InPlay(game_.main)));
  const std::string extra = ChangeEveryValue(ReadText(InPlay(game_.extra)));
  ASSERT_NE(main, "");
  Write(game_.main, main);
  Write(game_.extra, extra);
  QuitSetup(*StartSetup(), true);
  EXPECT_EQ(ReadText(InPlay(game_.main)), main);
  EXPECT_EQ(ReadText(InPlay(game_.extra)), extra);
}

TEST_P(EachGame, TheControlsTestComesBackToTheSetup) {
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
  fs::remove(programs_ + "/" + game_.program);
  Keys({"t"});
  Keys({"Escape"});  // The message.
  EXPECT_TRUE(setup->Running());
  Keys({"Escape"});  // The keyboard page.
  QuitSetup(*setup, false);
}

// A size chosen with keys on the display page is the size of the window that the game opens.
TEST_P(EachGame, TheGameOpensTheWindowChosenWithKeys) {
  // The game passes the setup's own arguments on; here one lets Escape end the game.
  auto setup = StartSetup({"-testcontrols", "-nosound"});
  Keys({"Return"});                            // Configure Display
  Keys({"Down", "Right", "space", "Escape"});  // From 640x480 to 800x600
  PressMenuButton(game_.launch_button);
  ASSERT_TRUE(display_.FocusWindow(kGameTitle)) << setup->Output();
  const std::string geometry = display_.Xdotool({"getwindowgeometry", display_.window()});
  EXPECT_NE(geometry.find("Geometry: 800x600\n"), std::string::npos) << geometry;
  EXPECT_TRUE(EscapeFromGame());
  EXPECT_EQ(setup->Wait(30), 0) << setup->Output();
  EXPECT_EQ(SavedSettings()["screen_width"], "800");
}

TEST_F(SetupProgram, TheJoinPageFindsALocalServerAndItsGame) {
  if (!EnterPrivateNetwork()) GTEST_SKIP() << "A network namespace cannot be made here.";
  // Not the data set that the join page offers first, so that taking the server's shows.
  Process server(Run("twvell", {"-iwad", "vell.wad", "-server", "-nosound"}));
  ASSERT_TRUE(server.WaitForOutput("D_InitNetGame: Connected to")) << server.Output();

  auto setup = StartSetup();
  PressMenuButton(game_.launch_button + 2);  // Join a Network Game
  Keys({"Down", "Down", "Return"});          // Find server on local network
  sleep(3);
  Keys({"Return"});  // The server found
  Keys({"F10"});     // Connect
  const std::string response_file = temp_ + "/dorvanel.rsp";
  ASSERT_TRUE(WaitUntil([&] { return Exists(response_file); }, 30)) << setup->Output();
  const std::string lines = ReadText(response_file);
  EXPECT_TRUE(std::regex_search(lines, std::regex("^-connect [^ \n]+\n"))) << lines;
  EXPECT_NE(lines.find("-iwad vell.wad\n"), std::string::npos) << lines;
}

}  // namespace
}  // namespace tw::test
