/*
 * Checks the lines that the setup writes for a game to read as its arguments, and how the setup
 * picks its game. ResponseLines gathers lines and remembers a refusal; StartGameLines and
 * ConnectLines fill one from the global game_options, and SelectGame reads the global
 * program_argv. These globals are shared by the whole program, so the tests that change them put
 * back plain values and Quarle at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/system/m_argv.h"
#include "setup/s_exec.h"
#include "setup/s_multiplayer.h"
#include "setup/s_setup.h"
#include "setup/s_start.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// The games read these back with their own response-file reader, which groups words in quotes.
TEST(ResponseLines, WriteWhatTheGameReadsBackOrRefuse) {
  struct Case {
    std::string argument;
    std::string line;  // Empty: refused.
  };
  // An empty argument or one with blanks is put in quotes. A quote inside a word is kept as it is,
  // but one at the start or together with blanks cannot be written so that it reads back the same,
  // nor can a line break.
  const Case cases[] = {
      {"-warp", "-warp"},
      {"", "\"\""},
      {"/my games/x.wad", "\"/my games/x.wad\""},
      {"a\tb", "\"a\tb\""},
      {"say\"what", "say\"what"},
      {"\"quoted", ""},
      {"two words \"here\"", ""},
      {"line\nbreak", ""},
  };
  for (const Case& c : cases) {
    ResponseLines lines;
    lines.Argument(c.argument);
    if (c.line.empty()) {
      EXPECT_TRUE(lines.lines().empty()) << c.argument;
      EXPECT_NE(lines.refusal(), "") << c.argument;
    } else {
      EXPECT_EQ(lines.lines(), Lines{c.line}) << c.argument;
      EXPECT_EQ(lines.refusal(), "") << c.argument;
    }
  }

  // A refused entry adds no line and does not stop later ones: three of these six are kept. The
  // refusal still names the first bad path after two more have been refused.
  ResponseLines paths;
  paths.QuotedPath("plain.wad");
  paths.QuotedPath("bad\".wad");
  paths.Line("-file\n-nomonsters");
  paths.PathOption("-config", "/my folder/tmp.cfg");
  paths.Option("-connect", "host name");
  paths.Option("-connect", "\"host");
  EXPECT_EQ(paths.lines(),
            (Lines{"\"plain.wad\"", "-config \"/my folder/tmp.cfg\"", "-connect \"host name\""}));
  EXPECT_NE(paths.refusal().find("bad\".wad"), std::string::npos);
}

// Extra parameters go as typed; a quote left open would stop the game before it starts.
TEST(ResponseLines, TakeExtraParametersWhoseQuotesClose) {
  struct Case {
    const char* text;
    bool taken;
  };
  // Only a quote that begins a word opens a group, so the one inside say"what needs no partner.
  const Case cases[] = {
      {"-file \"my wads/a.wad\" b.wad", true},
      {"-name say\"what", true},
      {"\"\"", true},
      {"-file \"my wads/a.wad", false},
      {"\"", false},
  };
  for (const Case& c : cases) {
    ResponseLines lines;
    lines.Line(c.text);
    // The text stays one line, blanks and all, rather than one line for each word.
    EXPECT_EQ(lines.lines().size(), c.taken ? 1u : 0u) << c.text;
    EXPECT_EQ(lines.refusal().empty(), c.taken) << c.text;
  }
}

TEST(ResponseLines, PassOnTheSetupsOwnArgumentsOneALine) {
  // The program's own name is dropped, and the percent signs must come through as plain text.
  program_argv = {"twsetup", "-game", "vell", "-config", "/a folder/my.cfg", "%s%n"};
  ResponseLines lines;
  lines.OwnArguments();
  EXPECT_EQ(lines.lines(), (Lines{"-game", "vell", "-config", "\"/a folder/my.cfg\"", "%s%n"}));
  program_argv = {"twsetup"};
}

class StartLines : public testing::Test {
 protected:
  void SetUp() override { saved_ = game_options; }
  void TearDown() override {
    game_options = saved_;
    // The environment bound Quarle once for the whole run, so a test that chose another game has
    // to return to it.
    SetGame(SetupGames()[3]);
  }

  GameOptions saved_;
};

TEST_F(StartLines, FollowTheOrderOfThePage) {
  SetGame(SetupGames()[2]);  // Sarnu
  // Skill counts from 0 here and from 1 on the command line, so 4 is written as 5, while class 2
  // and map 13 go out unchanged. Empty parameters and files are skipped.
  game_options = {.iwad_file = "sarnu.wad",
                  .skill = 4,
                  .warp_map = 13,
                  .player_class = 2,
                  .fast = 1,
                  .game_type = 1,
                  .time_limit = 5,
                  .private_server = 1,
                  .udp_port = 2400,
                  .extra_parameters = {"", "-nosound -nomusic", "", "-ticdup"},
                  .wads = {"", "/my wads/one.wad", "two.wad"}};
  EXPECT_EQ(StartGameLines(true).lines(),
            (Lines{"-nosound -nomusic", "-ticdup", "-iwad sarnu.wad", "-skill 5", "-class 2",
                   "-fast", "-warp 13", "-server", "-port 2400", "-deathmatch", "-timer 5",
                   "-privateserver", "-file", "\"/my wads/one.wad\"", "\"two.wad\""}));
  // Joining leaves out skill, map, port and the rules of play, but keeps the class, the extra
  // parameters and the data files.
  game_options.connect_address = "127.0.0.1:2400";
  EXPECT_EQ(ConnectLines().lines(),
            (Lines{"-connect 127.0.0.1:2400", "-class 2", "-nosound -nomusic", "-ticdup",
                   "-iwad sarnu.wad", "-file", "\"/my wads/one.wad\"", "\"two.wad\""}));
}

TEST_F(StartLines, ChooseTheDeathmatchOptionByGameType) {
  struct Case {
    int game;
    int game_type;
    int item_respawn;
    const char* option;  // Null: neither.
  };
  const Case cases[] = {
      {0, 1, 0, "-deathmatch"}, {0, 2, 0, "-altdeath"}, {0, 0, 0, nullptr},
      {3, 0, 1, "-altdeath"},   {3, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SetGame(SetupGames()[c.game]);
    // Fields not named take their defaults, which give episode 1, map 1: warp style 0 writes both
    // numbers.
    game_options = {.warp_style = 0, .game_type = c.game_type, .item_respawn = c.item_respawn};
    const Lines lines = StartGameLines(true).lines();
    const bool deathmatch = std::ranges::count(lines, "-deathmatch") != 0;
    const bool altdeath = std::ranges::count(lines, "-altdeath") != 0;
    EXPECT_EQ(deathmatch, c.option && std::string(c.option) == "-deathmatch") << c.game;
    EXPECT_EQ(altdeath, c.option && std::string(c.option) == "-altdeath") << c.game;
    EXPECT_EQ(std::ranges::count(lines, "-warp 1 1"), 1);
  }
}

TEST(SelectGame, ByOptionOrByTheProgramsName) {
  struct Case {
    std::vector<std::string> argv;
    const char* chosen;
  };
  // The option wins over the name, and only the last part of the path counts as the name: the
  // folder "vell games" does not choose Vell.
  const Case cases[] = {
      {{"twsetup", "-game", "quarle"}, "Quarle"},
      {{"/opt/vell games/morvant-setup"}, "Morvant"},
      {{"/usr/games/sarnu/twsetup", "-game", "vell"}, "Vell"},
  };
  for (const Case& c : cases) {
    program_argv = c.argv;
    bool continued = false;
    SelectGame([&] { continued = true; });
    EXPECT_TRUE(continued);
    EXPECT_EQ(setup.game_name, c.chosen);
  }
  program_argv = {"twsetup", "-game", "Quarle"};
  // Game names are matched with their case. The death tests run in a child process, so this one
  // goes on.
  EXPECT_DEATH(SelectGame([] {}), "Invalid parameter - 'Quarle'");
  program_argv = {"twsetup", "-game"};
  EXPECT_DEATH(SelectGame([] {}), "Invalid parameter - ''");
  program_argv = {"twsetup"};
  SetGame(SetupGames()[3]);
}

}  // namespace
}  // namespace tw
