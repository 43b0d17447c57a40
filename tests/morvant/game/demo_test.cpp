/*
 * Checks demos in both directions: tic commands become six-byte records behind a seven-byte
 * header, and such bytes become commands again. Recording has to be prepared before a command is
 * written, and playback is requested before it is started. Finishing a recording stops the program
 * with a message, so the tests catch that with EXPECT_FATAL and then read the file left behind.
 * The last test joins the two halves by comparing the worlds they lead to.
 */
#include "morvant/game/level.h"
#include "net/d_loop.h"
#include "shell/d_title_cycle.h"
#include "shell/g_input.h"
#include "support/files.h"
#include "support/replay.h"

namespace tw::morvant {
namespace {

using namespace std::string_literals;

// Differs in each field, so that swapped bytes would show, and has a low byte in its turn that a
// record cannot hold.
constexpr TicCommand kCommand{
    .forward = 25, .side = -10, .turn = 0x1234, .buttons = 3, .look_fly = 0x21, .artifact = 7};

class Demos : public MorvantLevel {
 protected:
  void SetUp() override {
    MorvantLevel::SetUp();
    G_InitDemoRules();
  }

  void TearDown() override {
    game.demo_recording = game.demo_playback = false;
    MorvantLevel::TearDown();
  }

  static void Play(const std::vector<uint8_t>& demo) {
    test::LoadLumps({{"DEMOLUMP", demo}});
    G_RequestDemoPlayback("DEMOLUMP");
    EXPECT_EQ(game_action, GameAction::PlayDemo);
    G_StartDemoPlayback();
  }
};

TEST_F(Demos, RecordAHeaderAndSixBytesForEachPlayerAndTic) {
  game.player_in_game[2] = true;
  G_PrepareDemoRecording(Skill::Hard, 2, 3, "take.lmp");
  EXPECT_TRUE(game.demo_recording);
  EXPECT_FALSE(flow.user_game);
  for (int player : {0, 2}) {
    TicCommand command = kCommand;
    command.side = static_cast<int8_t>(player);
    G_WriteDemoCommand(command);
    // As it will be played back: the turn keeps its high byte.
    EXPECT_EQ(command.turn, 0x1200);
    EXPECT_EQ(command.look_fly, 0x21);
  }
  EXPECT_FATAL(G_FinishDemo(), "^Demo take.lmp.lmp recorded");
  // Skill, episode and map, then a flag for each of the four players, then the records. Forward 25
  // is 0x19, the side tells the players apart, and 0x12 is what remains of the turn 0x1234.
  EXPECT_EQ(test::ReadText("take.lmp.lmp"),
            "\3\2\3\1\0\1\0"s + "\x19\0\x12\3\x21\7"s + "\x19\2\x12\3\x21\7"s + "\x80");
}

TEST_F(Demos, AFullBufferEndsTheRecordingWithAValidFile) {
  G_PrepareDemoRecording(Skill::Medium, 1, 1, "long");
  const auto record_forever = [] {
    for (;;) {
      TicCommand command = kCommand;
      G_WriteDemoCommand(command);
    }
  };
  EXPECT_FATAL(record_forever(), "^Demo long.lmp recorded");
  // The header, then as many records as leave room for the end marker.
  const std::string demo = test::ReadText("long.lmp");
  // 7 header bytes, 21844 records of 6 and the end marker make exactly 131072, so the last record
  // starts at 131072 - 1 - 6 = 131065.
  ASSERT_EQ(demo.size(), 131072u);
  EXPECT_EQ(demo.substr(0, 7), "\2\1\1\1\0\0\0"s);
  EXPECT_EQ(demo.substr(131065, 6), "\x19\xf6\x12\3\x21\7"s);
  EXPECT_EQ(demo.back(), '\x80');
}

// Under its whole name, however long.
TEST_F(Demos, TheQuitKeyEndsARecording) {
  const std::string name = "a-name-of-more-than-thirty-two-characters";
  G_PrepareDemoRecording(Skill::Medium, 1, 1, name);
  // The key takes effect when the next command is written, and that command is dropped: the file
  // holds the header and the end marker alone.
  G_RecordInput({.type = EventType::KeyDown, .data1 = 'q'}, {});
  TicCommand command = kCommand;
  EXPECT_FATAL(G_WriteDemoCommand(command), "^Demo " + name + ".lmp recorded");
  EXPECT_EQ(test::ReadText(name + ".lmp"), "\2\1\1\1\0\0\0\x80"s);
  // A quit key left down would end the next recording at its first command.
  G_ClearInput();
}

TEST_F(Demos, ARecordingThatCannotBeWrittenIsAnError) {
  G_PrepareDemoRecording(Skill::Medium, 1, 1, "absent/take");
  EXPECT_FATAL(G_FinishDemo(), "^Demo absent/take.lmp could not be written");
}

TEST_F(Demos, PlayBackUntilTheLastWholeRecord) {
  Play({0, 1, 2, 1, 1, 0, 0,                                // Skill, episode, map; players 1 and 2.
        1, 2, 3, 4, 5, 6, 0xF0, 0xFE, 0x80, 0, 0x11, 0xFF,  // A tic of each.
        9, 9, 9});                                          // Part of a record.
  EXPECT_TRUE(game.demo_playback);
  EXPECT_FALSE(flow.user_game);
  EXPECT_TRUE(precache_level);
  EXPECT_EQ(game.skill, Skill::Easiest);
  EXPECT_EQ(game.map, 2);
  EXPECT_TRUE(game.player_in_game[1]);

  TicCommand first, second, third;
  G_ReadDemoCommand(first);
  G_ReadDemoCommand(second);
  EXPECT_EQ(
      first,
      (TicCommand{
          .forward = 1, .side = 2, .turn = 0x0300, .buttons = 4, .look_fly = 5, .artifact = 6}));
  // Forward and side are signed bytes: 0xF0 is 240 - 256 = -16. The turn byte 0x80 becomes the
  // high half, giving -0x8000.
  EXPECT_EQ(second, (TicCommand{.forward = -16,
                                .side = -2,
                                .turn = -0x8000,
                                .buttons = 0,
                                .look_fly = 0x11,
                                .artifact = 0xFF}));
  // Three bytes remain where a record needs six, so this read ends the playback instead of going
  // past the lump, and the title cycle is asked to move on.
  G_ReadDemoCommand(third);
  EXPECT_FALSE(game.demo_playback);
  EXPECT_TRUE(D_TitleAdvanceRequested());
}

TEST_F(Demos, AShortOrMissingLumpIsFatal) {
  EXPECT_FATAL(Play({2, 1, 1, 1, 0}), "DEMOLUMP is only 5 bytes long");
  EXPECT_FATAL(Play({2, 1, 1, 0, 0, 0, 0, 0x80}), "DEMOLUMP has no players");
  G_RequestDemoPlayback("NODEMO");
  EXPECT_FATAL(G_StartDemoPlayback(), "W_GetNumForName: NODEMO not found");
}

TEST_F(Demos, ATimedDemoEndsWithItsSpeed) {
  test::LoadLumps({{"TIMED", {2, 1, 1, 1, 0, 0, 0, 0x80}}});
  const auto time_demo = [] {
    G_StartTimeDemo("TIMED");
    if (!game.demo_playback) return;
    TicCommand command;
    G_ReadDemoCommand(command);
  };
  EXPECT_FATAL(time_demo(), "^timed [0-9]+ gametics in [0-9-]+ realtics");
}

TEST_F(Demos, ARecordedGamePlaysBackToTheSameWorld) {
  G_PrepareDemoRecording(Skill::Medium, 1, 1, "replay");
  ASSERT_NE(players[0].body, nullptr);
  const test::Script script{{20, {.forward = 50}},
                            {10, {.side = 40, .turn = 0x400}},
                            {5, {.buttons = kButtonFire, .look_fly = 0x01}},
                            {15, {.forward = -25, .look_fly = 0x50}}};
  const auto run = [](const test::Script& steps, bool recording) {
    for (const test::ScriptStep& step : steps) {
      for (int tic = 0; tic < step.tics; ++tic) {
        TicCommand command = step.command;
        // Both calls change the command, one cutting its turn and the other filling it in, so the
        // player gets it only afterwards. Otherwise the recorded game would run on values the file
        // does not hold.
        recording ? G_WriteDemoCommand(command) : G_ReadDemoCommand(command);
        players[0].cmd = command;
        P_RunPlayTick();
        ++gametic;
      }
    }
  };
  run(script, true);
  const std::string recorded = test::WorldDigest();
  EXPECT_FATAL(G_FinishDemo(), "^Demo replay.lmp recorded");

  const std::string demo = test::ReadText("replay.lmp");
  Play({demo.begin(), demo.end()});
  // 20 + 10 + 5 + 15 = 50 tics were recorded; each command here starts empty and is filled from
  // the demo.
  run({{50}}, false);
  EXPECT_EQ(test::WorldDigest(), recorded);
}

}  // namespace
}  // namespace tw::morvant
