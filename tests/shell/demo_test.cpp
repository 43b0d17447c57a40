/*
 * Records and plays back demos through a temporary folder, then checks the helpers that keep
 * network players in step. A recording needs G_BeginRecording, then G_RecordHeader, then one
 * command per tic. It is saved on the way out of the program, so the tests wrap the ending in
 * EXPECT_FATAL and afterwards compare the file's bytes: the header, the records and the end marker
 * 0x80.
 */
#include <gtest/gtest.h>

#include "engine/config/m_settings.h"
#include "shell/d_net.h"
#include "shell/g_demo.h"
#include "shell/g_flow.h"
#include "shell/g_ticker.h"
#include "shell/sv_archive.h"
#include "support/engine.h"

namespace tw {
namespace {

using Data = std::vector<uint8_t>;

class Demo : public testing::Test {
 protected:
  // The header is filled with the byte 7, which is why the expected files begin with it.
  void Record(DemoFormat format = {}, size_t header_size = 1) {
    G_InitDemos({});
    G_BeginRecording(path_, G_DemoSizeLimit());
    G_RecordHeader(Data(header_size, 7), format);
  }

  // G_WriteDemoCommand changes its argument to what playback will read back, and the changed copy
  // is returned for comparison.
  static TicCommand Write(TicCommand command) {
    G_WriteDemoCommand(command);
    return command;
  }

  test::TempFolder folder_;
  // The file already has contents, so a test can tell whether a recording replaced them. It needs
  // folder_, which must therefore be declared first.
  std::string path_ = folder_.Write("run.lmp", "older");
};

TEST_F(Demo, TheGameRunsOnWhatWasStored) {
  Record();
  EXPECT_EQ(Write({.forward = -3, .turn = 300, .chat_char = 'a', .buttons = 2}),
            (TicCommand{.forward = -3, .turn = 256, .chat_char = 'a', .buttons = 2}));
  // A stored turn keeps only its high byte, which rounds down: 300 becomes 1 * 256, and -1 becomes
  // -256, stored as 0xFF.
  EXPECT_EQ(Write({.turn = -1}).turn, -256);
  EXPECT_FATAL(G_FinishDemo(), "Demo .*run.lmp recorded");
  EXPECT_EQ(test::ReadBytes(path_), (Data{7, 0xFD, 0, 1, 2, 0, 0, 0xFF, 0, 0x80}));
}

TEST_F(Demo, AFormatCanKeepTheWholeTurnAndMore) {
  Record({.full_turn = true,
          .sync_extras = [](Archive& ar, TicCommand& command) { ar.Byte(command.inventory); }});
  EXPECT_EQ(Write({.turn = 300, .inventory = 0x1FE}), (TicCommand{.turn = 300, .inventory = 0xFE}));
  EXPECT_FATAL(I_QuitProgram(), "recorded");
  // A full turn takes two bytes, low byte first: 300 is 0x012C. The extra byte follows the
  // buttons, and 0x1FE is cut to 0xFE both in the file and in the command.
  EXPECT_EQ(test::ReadBytes(path_), (Data{7, 0, 0, 0x2C, 1, 0, 0xFE, 0x80}));
}

TEST_F(Demo, AFatalErrorKeepsItsMessageAndTheRecording) {
  Record();
  Write({.forward = 1});
  EXPECT_FATAL(I_Error("out of luck"), "^out of luck\n+Demo .* recorded\n$");
  EXPECT_EQ(test::ReadBytes(path_), (Data{7, 1, 0, 0, 0, 0x80}));
}

TEST_F(Demo, AFatalErrorDuringPlaybackStaysOne) {
  G_InitDemos({});
  flow.single_demo = true;
  G_BeginPlayback(Data(8), {});
  // The end of the pattern allows only newlines after the message, so the playback under way may
  // add no text of its own.
  EXPECT_FATAL(I_Error("out of luck"), "^out of luck\n+$");
}

TEST_F(Demo, ARecordingThatNeverRanLeavesTheOlderFile) {
  G_BeginRecording(path_);
  EXPECT_FATAL(G_FinishDemo(), "was not started");
  Record();
  // The header is recorded but no tic is, so a fatal error neither saves nor mentions the
  // recording.
  EXPECT_FATAL(I_Error("no window"), "^no window\n+$");
  EXPECT_EQ(test::ReadText(path_), "older");
}

TEST_F(Demo, AFailedWriteIsReportedAsOne) {
  path_ = folder_ / "absent/run.lmp";
  Record();
  // G_FinishDemo, unlike a fatal error, tries to save even when no tic was recorded.
  EXPECT_FATAL(G_FinishDemo(), "^Demo .* could not be written: No such file or directory\n+$");
}

TEST_F(Demo, TheSizeLimitHoldsOnlyWhenAskedFor) {
  test::SetCommandLine({"-maxdemo", "2147483647"});
  // The option alone sets no limit; vanilla_demo_limit must be on as well. The value counts units
  // of 1024 bytes, and the product needs 64 bits.
  EXPECT_EQ(G_DemoSizeLimit(), std::nullopt);
  vanilla_demo_limit = 1;
  EXPECT_EQ(G_DemoSizeLimit(), 2147483647LL * 1024);

  test::SetCommandLine({"-maxdemo", "-5"});
  Record({}, 13);
  for (int tic = 0; tic < 249; ++tic) Write({});
  // The 250th command ends the recording before its own bytes are stored, which leaves 13 + 249 *
  // 4 bytes and the marker. A negative option thus still gives a usable limit.
  EXPECT_FATAL(Write({}), "recorded");
  EXPECT_EQ(test::ReadBytes(path_).size(), 13 + 996 + 1);
}

TEST_F(Demo, PlaybackEndsAtTheMarkerOrWithTheData) {
  for (const Data& records : {Data{1, 2, 3, 4, 0x80, 9, 9, 9}, Data{1, 2, 3, 4, 5, 6, 7}}) {
    G_BeginPlayback(records, {});
    TicCommand command;
    for (const bool goes_on : {true, false}) {
      // The second read meets the marker, or three bytes that are too few for a record. It ends
      // playback and leaves the command as it was.
      G_ReadDemoCommand(command);
      EXPECT_EQ(command, (TicCommand{.forward = 1, .side = 2, .turn = 0x300, .buttons = 4}));
      EXPECT_EQ(game.demo_playback, goes_on);
    }
  }
}

TEST_F(Demo, APlayerWhoLeavesEndsTheRecording) {
  static std::string told;
  const auto tell = [](const char* message) { told = message; };
  game.player_in_game = {true, true, true};
  D_DropDepartedPlayers({.in_game = {true, true}}, "Player 1 left", tell);
  // The digit in the message is replaced by the number of the player who left, counted from one:
  // index 2 gives 3.
  EXPECT_EQ(told, "Player 3 left");
  EXPECT_FALSE(game.player_in_game[2]);
  Record();
  EXPECT_FATAL(D_DropDepartedPlayers({.in_game = {true}}, "gone", tell), "recorded");
}

TEST(NetGlue, PlayersMustFitTheGame) {
  // Pairs of player count and own index, for a game of at most 4. The index counts from zero, so 2
  // of 2 is already too high.
  const int cases[][2] = {{0, 0}, {5, 0}, {2, 2}, {2, -1}};
  for (const auto& c : cases) {
    EXPECT_FATAL(D_AdoptSettings({.num_players = c[0], .consoleplayer = c[1]}, 4), "Cannot be");
  }
  D_AdoptSettings({.num_players = 4, .consoleplayer = 3}, 4);
  EXPECT_EQ(game.player_in_game, (std::array{true, true, true, true, false, false, false, false}));
}

TEST(NetGlue, ADeathmatchAnnouncesItsTimeLimit) {
  const struct {
    int minutes;
    int deathmatch;
    std::vector<std::string> options;
    std::string line;
  } cases[] = {
      {1, 1, {}, "Levels will end after 1 minute.\n"},
      {20, 2, {}, "Levels will end after 20 minutes.\n"},
      {20, 1, {"-dvg"}, "Dunmere Virtual Gaming: Levels will end after 20 minutes\n"},
      {21, 1, {"-dvg"}, "Levels will end after 21 minutes.\n"},
      {20, 0, {}, ""},
      {0, 1, {}, ""},
  };
  for (const auto& c : cases) {
    test::SetCommandLine(c.options);
    game.time_limit = c.minutes;
    game.deathmatch = c.deathmatch;
    testing::internal::CaptureStdout();
    D_PrintNetSummary({.num_players = 3, .consoleplayer = 1});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "player 2 of 3 (3 nodes)\n" + c.line);
  }
  game.time_limit = game.deathmatch = 0;
}

TEST(NetGlue, ACommandFromAnotherWorldIsFatal) {
  struct : Actor {
    void Think() override {}
  } body;
  body.x = 0x12345;
  gametic = 5;
  G_CheckConsistency(0, {.consistency = 99}, &body, 0);
  // Tics 128 apart share an entry, so 133 finds what tic 5 stored: the low byte of the body's x.
  // Tic 5 itself accepted 99 without comparing it.
  EXPECT_EQ(G_ConsistencyFor(133), 0x45);
  gametic = 133;
  EXPECT_FATAL(G_CheckConsistency(0, {.consistency = 99}, &body, 0),
               "consistency failure .99 should be 69");
  G_CheckConsistency(0, {.consistency = 0x45}, nullptr, 17);
  // Without a body, the last argument is stored instead.
  EXPECT_EQ(G_ConsistencyFor(261), 17);
}

TEST(NetGlue, TurboIsNamedOnceInThePlayersTurn) {
  std::vector<int> named;
  for (gametic = 0; gametic < 400; ++gametic) {
    const int8_t forward = gametic == 40 ? 51 : 50;
    if (G_CaughtUsingTurbo(1, {.forward = forward}, 4)) named.push_back(gametic);
  }
  // The result fits turns of 32 tics shared by 4 players, which gives player 1 the tics 32, 160
  // and 288. The excess at tic 40 is named at 160 and then forgotten, so 288 stays quiet.
  EXPECT_EQ(named, std::vector{160});
}

}  // namespace
}  // namespace tw
