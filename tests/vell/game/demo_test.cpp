/*
 * Tests what a game leaves behind: recorded demos with their footer, the statistics files, the box
 * of statistics on the console and the timer drawn over the view. Recordings are made in one
 * process and played back in others, with files in the test's folder carrying the expected results
 * between them. The footer and the statistics report are also built directly from made-up results,
 * without a game. Times are in tics, 35 to the second.
 */
#include "engine/config/m_settings.h"
#include "engine/video/v_frame.h"
#include "render/r_colormaps.h"
#include "render/r_main.h"
#include "support/process.h"
#include "vell/game/fixture.h"
#include "vell/game/g_demo.h"
#include "vell/game/statdump.h"
#include "vell/game/tw_stats.h"
#include "vell/game/tw_timer.h"

namespace tw::vell {
namespace {

using namespace std::string_literals;

// Shoots the rifleman, looks about and runs through the exit, then does the same on the next level.
const test::Script kLevelRun = {
    {140, kFire},
    {3, {.turn = 300}},
    {2, {.side = 24, .turn = -200}},
    {60, kForward},
    {5, kFire},
    {5},
    {5, kFire},
    {5},
    {5, kFire},
    {20},
};

// The parameter chooses long tics, which take five bytes in the demo instead of four.
class Recording : public VellGame, public testing::WithParamInterface<bool> {
 protected:
  // Puts the digest of the world and the player's own numbers in one string, so that two runs can
  // be compared through a file.
  static std::string Result() {
    const Player& player = ConsolePlayer();
    return M_Format("%s map %i health %i ammo %i", test::WorldDigest().c_str(), game.map,
                    player.health, player.ammo[Ammo::Bullets]);
  }

  // Does not return, because quitting is what finishes the demo and ends the process. The result
  // and the number of tics are therefore written to files before that.
  void Record() {
    Start(Options{"-record", "run", "-statdump", "recorded.txt"} +
          (GetParam() ? Options{"-longtics"} : Options{}));
    Play(kLevelRun);
    Play(kLevelRun);
    folder_.Write("result", Result());
    folder_.Write("tics", std::to_string(gametic));
    I_QuitProgram();
  }

  // Runs the real program in the test's folder, where it finds the levels and the demo. The dummy
  // video driver spares it a display, and its statistics go to a second file, to be compared with
  // those of the recording.
  test::Outcome Watch(const std::string& option) {
    return test::RunToEnd(
        {.command = {test::ProgramPath("twvell"), "-iwad", iwad_, "-file", "levels.wad", "-nosound",
                     "-window", "-quickstart", "0", "-statdump", "watched.txt", option, "run"},
         .folder = folder_.path(),
         .environment = {"SDL_VIDEODRIVER=dummy"}});
  }
};

TEST_P(Recording, PlaysBackToTheSameWorldAndStatistics) {
  test::InAFreshProcess([&] {
    EXPECT_FATAL(Record(), "Demo run.lmp recorded");
    const int tics = std::stoi(test::ReadText("tics"));
    const std::string demo = test::ReadText("run.lmp");
    // The header has 13 bytes: the version, 109 or 111 for long tics, then skill, episode, map,
    // five more settings that end with the player whose view is shown, and a flag for each of four
    // players. The string suffix keeps the zero bytes.
    EXPECT_EQ(demo.substr(0, 13), (GetParam() ? "\x6f" : "\x6d") + "\2\1\1\0\0\0\0\0\1\0\0\0"s);
    // Header, commands and the end marker 0x80 come before the footer. Its own offset is stored in
    // the last four bytes of the file.
    const size_t footer = 13 + tics * (GetParam() ? 5 : 4) + 1;
    EXPECT_EQ(demo.substr(footer - 1, 6), "\x80*TWDM");
    EXPECT_EQ(ByteReader(AsBytes(demo).last(4)).U32(), footer);
    EXPECT_NE(demo.find("#00#1#113#00#D#S#3#00010001#00010001#00010001#00:00:"), demo.npos) << demo;

    const test::Outcome timed = Watch("-timedemo");
    EXPECT_EQ(timed.status, 255);
    EXPECT_NE(timed.output.find(M_Format("timed %i gametics", tics)), timed.output.npos)
        << timed.output;
    EXPECT_NE(test::ReadText("recorded.txt").find("E1M2"), std::string::npos);
    EXPECT_EQ(test::ReadText("watched.txt"), test::ReadText("recorded.txt"));

    Start({"-playdemo", "RUN.LMP"});
    // The commands given here run backward on purpose: playback must ignore them and still reach
    // the recorded result. One tic more meets the end marker and leaves the program with status 0.
    Play({{tics, kBackward}});
    EXPECT_EQ(Result(), test::ReadText("result"));
    EXPECT_EXIT(Play({{1}}), testing::ExitedWithCode(0), "");
  });
}

INSTANTIATE_TEST_SUITE_P(LongTics, Recording, testing::Bool());

TEST_F(VellGame, AMissingMapDoesNotCostAnOlderDemo) {
  folder_.Write("run.lmp", "older");
  // The level file covers four episodes, so the start fails. The older demo survives only if the
  // map is looked up before the file is opened for writing.
  EXPECT_FATAL(Start({"-record", "run.lmp", "-warp", "5", "1"}), "E5M1 not found");
  EXPECT_EQ(test::ReadText("run.lmp"), "older");
}

TEST_F(VellGame, BadDemosAreRefused) {
  test::InAFreshProcess([&] {
    // The first byte is judged before the length, so a single byte is enough for the version
    // messages: 0x6a is 106, and 0xca is 202, which reads as 2.2. The second case has 12 bytes,
    // one short of a header. Players count from 0 in the file and from 1 in the messages.
    const struct {
      std::string bytes;
      const char* message;
    } cases[] = {
        {"", "too short"},
        {"\x6d\2\1\1\0\0\0\0\0\1\0\0"s, "too short"},
        {"\x6d\2\1\1\0\0\0\0\4\1\1\1\1"s, "player 5, who is not in the game"},
        {"\x6d\2\1\1\0\0\0\0\1\1\0\0\0"s, "player 2, who is not in the game"},
        {"\x6a", "read 106, should be 109.*appears to be v1.6/v1.666\\."},
        {"\3", "appears to be v1.0/v1.1/v1.2\\."},
        {"\xca", "appears to be 2.2 \\(unknown\\)\\."},
    };
    // The demo is not looked for until the first tic, so one start serves all the cases.
    Start({"-playdemo", "bad"});
    EXPECT_FATAL(Play({{1}}), "No file or lump found for demo \"bad\"");
    for (const auto& c : cases) {
      folder_.Write("bad.lmp", c.bytes);
      EXPECT_FATAL(Play({{1}}), c.message);
    }
  });
}

TEST_F(VellGame, ADemoOfTwoPlayersFollowsNetworkRules) {
  test::InAFreshProcess([&] {
    // One tic of two players: 0x32 is 50 forward, and 0xce is -50 as a signed byte. They start at
    // 1024 and 960, so each must have left its start in its own direction.
    folder_.Write("two.lmp", "\x6d\2\1\1\0\0\0\1\1\1\1\0\0"s + "\x32\0\0\0\xce\0\0\0"s);
    Start({"-playdemo", "two"});
    Play({{1}});
    EXPECT_TRUE(game.netgame && game.no_monsters);
    EXPECT_EQ(game.console_player, 1);
    EXPECT_GT(players[0].body->x, 1024_units);
    EXPECT_LT(players[1].body->x, 960_units);
  });
}

TEST_F(VellGame, ADemoCanBeRecordedFromAnother) {
  test::InAFreshProcess([&] {
    // The header is followed by a single command and the end marker. The second tic reaches the
    // marker, which closes the copy as well, and the settings in the header must come through
    // unchanged.
    const std::string original = "\x6d\3\2\4\0\0\1\0\0\1\0\0\0\x32\1\2\3\x80"s;
    folder_.Write("original.lmp", original);
    Start({"-playdemo", "original", "-record", "copy"});
    EXPECT_FATAL(Play({{2}}), "Demo copy.lmp recorded");
    EXPECT_TRUE(test::ReadText("copy.lmp").starts_with(original + "*TWDM"));
  });
}

// Writes the footer behind 0x10203 bytes of padding and cuts the padding off again. That offset
// has a different value in each byte, so the "\3\2\1\0" at the end of the footer also proves the
// byte order.
std::string Footer(const Options& options, const ContestRun& run) {
  test::SetCommandLine(options);
  ByteWriter demo;
  demo.Zeros(0x10203);
  TW_WriteDemoFooter(demo, run);
  return std::string(AsText(demo.bytes().subspan(0x10203)));
}

TEST(ContestFooter, HoldsEveryField) {
  EXPECT_EQ(Footer({}, {.skill = 2, .possible = {20, 3, 1}}),
            "*TWDM#0002#2.0.3.2#0\0\0\0#0000#0000#0000#01#1#111#00#D#S#3#"
            "00000020#00000003#00000001#XX:XX:XX.XX#*\3\2\1\0"s);
  // The identifier takes exactly four bytes: the default "0" is filled up with zeros above, and
  // this one is cut to "1234". Skills are written one higher than they are stored, and a total
  // time of zero becomes a row of X. Below, 126000 tics are an hour, 3780 are 1:48, and the one
  // left over rounds to .03.
  tw_meta_id = "123456";
  EXPECT_EQ(Footer({"-max", "-movie", "-connect", "host"}, {.mission = GameMission::Mirthane,
                                                            .map = 7,
                                                            .skill = 4,
                                                            .achieved = {1234, 5, 0},
                                                            .possible = {1200, 6, 2},
                                                            .total_time = 126000 + 3780 + 1}),
            "*TWDM#0002#2.0.3.2#1234#0000#0000#0000#04#1#07\0#03#M#C#5#"
            "12341200#00050006#00000002#01:01:48.03#*\3\2\1\0"s);
}

TEST(ContestFooter, NamesTheDataLevelAndCategory) {
  constexpr GameMission kSequel = GameMission::Vell2;
  // A level with a secret exit takes two numbers, which moves the later ones up by one: in the
  // sequel map 15 is 15, or 16 by its secret exit, map 31 is 32 or 33, and map 32 is 34. Levels
  // without a number give 000. Added files contribute two digits each, and 00 stands for the name
  // with a folder in front.
  const struct {
    Options options;
    ContestRun run;
    std::string fields;  // From the data sets to the play type.
  } cases[] = {
      {{"-speed"}, {.map = 3}, "01#1#113#01#D#S"},
      {{"-nmare"}, {.map = 3, .secret_exit = true}, "01#1#114#02#D#S"},
      {{"-nm100s"}, {.map = 9}, "01#1#120#04#D#S"},
      {{"-melee"}, {.episode = 2, .map = 5, .secret_exit = true}, "01#2#126#05#D#S"},
      {{"-pacifist"}, {.episode = 2, .map = 6, .fast_monsters = true}, "01#2#127#06#D#S"},
      {{}, {.episode = 3, .map = 6, .fast_monsters = true}, "01#3#136#07#D#S"},
      {{}, {.episode = 4, .map = 3, .respawn_monsters = true}, "01#4#144#08#D#S"},
      {{"-speed"}, {.map = 9, .secret_exit = true, .no_monsters = true}, "01#1#000#31#D#S"},
      {{"-episode", "-movie"}, {.episode = 5, .map = 2}, "01#0#02\0#00#E#S"s},
      {{"-connect", "-deathmatch"}, {.mission = kSequel, .map = 15}, "02#1#15\0#00#D#D"s},
      {{}, {.mission = kSequel, .map = 15, .secret_exit = true}, "02#1#16\0#00#D#S"s},
      {{}, {.mission = GameMission::Qrx, .map = 31}, "03#1#32\0#00#D#S"s},
      {{}, {.mission = kSequel, .map = 31, .secret_exit = true}, "02#1#33\0#00#D#S"s},
      {{}, {.mission = GameMission::Tibz, .map = 32}, "00#1#34\0#00#D#S"s},
      {{}, {.mission = kSequel, .map = 33}, "02#1#000#00#D#S"},
      {{"-file", "PACK10.wad", "d/pack05.wad", "pack05.wad", "-max"}, {}, "100005#1#111#03#D#S"},
      {{"-file", "-max"}, {}, "#1#111#03#D#S"},
      {{"-file"}, {}, "01#1#111#00#D#S"},
  };
  for (const auto& c : cases) {
    // The fields before these take 39 bytes whatever the identifier is. The closing "#" catches a
    // last field that is too long.
    EXPECT_EQ(Footer(c.options, c.run).substr(39, c.fields.size() + 1), c.fields + "#");
  }
}

TEST_F(VellGame, TheStatisticsBoxAddsUpTheLevels) {
  test::InAFreshProcess([&] {
    Start({"-printstats", "-warp", "2", "1"});
    const auto finish_after = [](int tics) {
      level.time = tics;
      testing::internal::CaptureStdout();
      G_LevelCompleted();
      return testing::internal::GetCapturedStdout();
    };
    // 73499 tics are 2099.97 seconds. The second level's 73500 bring the total to 146999, or
    // 1:09:59.97, and its kills are added up over the players, 1 + 11.
    EXPECT_NE(finish_after(73499).find("#   Time:  34:59.97  "), std::string::npos);
    game.map = 2;
    players[0].kill_count = 1;
    players[3].kill_count = 11;
    EXPECT_EQ(finish_after(73500),
              "\n### E2M2 ######################################\n"
              "#                                             #\n"
              "#   Time: 035:00.00       Kills:    12/1      #\n"
              "#  Items:     0/1       Secrets:     0/1      #\n"
              "#                                             #\n"
              "################### Total time: 01:09:59.97 ###\n");
    game.episode = 6;  // Has no place in the table of times.
    game.map = 3;
    // The level's time is still 73500, so an unchanged total shows that nothing was added.
    TW_NoteLevelCompleted();
    EXPECT_EQ(TW_CurrentRun().total_time, 146999);
  });
}

class Timer : public VellGame {
 protected:
  static constexpr uint8_t kBackground = 100;

  // The view has to have its size before the timer's box is placed in it.
  void StartTimer() {
    Start({"-warp", "1", "1"});
    R_ApplyViewSize();
    TW_ResetTimerBox();
  }

  // The frame pixels that drawing the timer changes, as "left,top-right,bottom".
  static std::string Draw(int tics) {
    std::fill_n(frame_buffer, kFrameSize, kBackground);
    level.time = tics;
    TW_DrawTimerCharacter();
    std::vector<int> changed;
    for (int i = 0; i < kFrameSize; ++i) {
      if (frame_buffer[i] != kBackground) changed.push_back(i);
    }
    // Takes the first and last changed pixels as corners, which needs at least one change and
    // holds as long as the box alters its own corners.
    return M_Format("%i,%i-%i,%i", changed.front() % kFrameWidth, changed.front() / kFrameWidth,
                    changed.back() % kFrameWidth, changed.back() / kFrameWidth);
  }
};

TEST_F(Timer, StaysInsideTheViewAsItGrows) {
  test::InAFreshProcess([&] {
    StartTimer();
    // Otherwise the shaded box could not be told from the background, and Draw would find wrong
    // corners.
    ASSERT_NE(R_Colormap(16)[kBackground], kBackground);
    // 210000 tics are 100 minutes, and the extra digit widens the box by five pixels. The second
    // round shows that a reset makes it narrow again.
    for (int level_number = 0; level_number < 2; ++level_number) {
      TW_ResetTimerBox();
      EXPECT_EQ(Draw(209999), "595,0-639,8");
      EXPECT_EQ(Draw(210000), "590,0-639,8");
    }
    // A negative offset and one that is far too large both end in the bottom right corner of the
    // view.
    const int cases[][2] = {{-1, -1}, {1000, 1000}};
    for (const auto& offsets : cases) {
      tw_timer_offset_x = offsets[0];
      tw_timer_offset_y = offsets[1];
      TW_ResetTimerBox();
      EXPECT_EQ(Draw(0), "595,327-639,335");
    }
  });
}

TEST_F(Timer, WritesItsDigitsOnATransparentBoxWhenTheShadeIsUnknown) {
  test::InAFreshProcess([&] {
    StartTimer();
    tw_timer_bg_colormap = 999;
    // 3780 tics are 1:48.00. The span below is row 6 of the box, all 45 pixels from 595 to 639.
    Draw(3780);
    std::string row;
    for (const uint8_t pixel : std::span(frame_buffer + 6 * kFrameWidth + 595, 45)) {
      row += pixel == 168 ? '#' : pixel == 0 ? '+' : ' ';
    }
    //             0    1    :    4    8    .    0    0
    EXPECT_EQ(row, "   ####+####+   +  +#++####+  #  ####+####+  ");
  });
}

TEST(StatDump, ReportsInTheOldToolsLayout) {
  // The percentage wraps at 16 bits as in the old tool: 700 * 100 is 70000, which leaves 4464, and
  // 4464 / 600 is 7. The time of 2170 tics is 62 seconds.
  IntermissionInfo first{.max_kills = 600, .max_items = 3, .par_time = 30 * 35};
  first.players[0] = {.in_game = true, .kills = 700, .items = 1, .time = 2170};
  const std::string rule = "===========================================\n";
  const std::string body =
      "\nTime: 1:02 (par: 0:30)\n\nPlayer 1 (Green):\n"
      "\tKills: 700 / 600 (7%)\n\tItems: 1 / 3 (33%)\n\tSecrets: 0\n\n";
  EXPECT_EQ(StatDump_Report(std::vector{first}), rule + "E1M1 / MAP01\n" + rule + body);

  // A first level alone fits both ways of naming maps. The par time of the second decides for the
  // whole report: 90 seconds mean MAP01, and 75 mean E1M1.
  IntermissionInfo second{.last = 1, .par_time = 90 * 35};
  second.players[0] = {.in_game = true, .frags = {1, 0, 2, 0}};
  second.players[2] = {.in_game = true, .frags = {3, 0, 0, 0}};
  const std::string report = StatDump_Report(std::vector{first, second});
  EXPECT_TRUE(report.starts_with(rule + "MAP01\n"));
  EXPECT_TRUE(
      report.ends_with("Frags:\n\t\tGreen\tBrown\t\n\t\t-------------------------------- VICTIMS\n"
                       "\tGreen\t|1\t2\t\n\tBrown\t|3\t0\t\n\t\t|\n\t     KILLERS\n\n"))
      << report;
  second.par_time = 75 * 35;
  EXPECT_TRUE(StatDump_Report(std::vector{first, second}).starts_with(rule + "E1M1\n"));
}

TEST(StatDump, GoesToTheConsoleOrWarnsWithoutAFile) {
  test::SetCommandLine({"-statdump", "/absent/stats.txt"});
  // One more than is kept: the report below counts 32.
  for (int i = 0; i < 33; ++i) StatDump_Capture({});
  // Reaching the exit with status 0 shows that a file that cannot be opened costs a warning and
  // not the program.
  EXPECT_EXIT((StatDump_Write(), _exit(0)), testing::ExitedWithCode(0), "cannot write statistics");
  test::SetCommandLine({"-statdump", "-"});
  testing::internal::CaptureStdout();
  StatDump_Write();
  EXPECT_TRUE(testing::internal::GetCapturedStdout().starts_with(
      "Statistics captured for 32 level(s)\n==="));
}

}  // namespace
}  // namespace tw::vell
