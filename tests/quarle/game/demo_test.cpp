// Demos as bytes: the header, the records, the end, and what playback refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/util/m_file.h"
#include "flow_fixture.h"
#include "quarle/game/d_main.h"
#include "quarle/play/p_world.h"
#include "quarle/save/sv_save.h"
#include "shell/g_demo.h"
#include "support/engine.h"
#include "support/files.h"

namespace tw::quarle::test {
namespace {

// Flow and command line are put back before each test. The demo rules need setting once in a
// process, which the static's initialiser does on the first SetUp to run.
class QuarleDemo : public testing::Test {
 protected:
  void SetUp() override {
    ResetFlow();
    tw::test::SetCommandLine({});
    static const bool rules_set = (G_InitDemoRules(), true);
    static_cast<void>(rules_set);
  }

  tw::test::TempFolder folder_;
};

// The header, and two players' records for two tics.
const std::vector<uint8_t> kTwoPlayers = {101,  3,    4,    1, 0,    1,   0, 1,
                                          1,    1,    0,    0, 0,    0,   0, 0,  //
                                          25,   0xe8, 2,    1, 0x08, 137,        // Player 0, tic 0.
                                          0xce, 24,   0xfe, 0, 0x20, 0,          // Player 1, tic 0.
                                          0,    0,    0,    2, 0,    0,          //
                                          1,    2,    3,    4, 5,    6,          //
                                          0x80};

// The header takes 16 bytes, with the recording player in the eighth and a flag for each of the
// eight players after it. A command takes six: forward, side, the high byte of the turn, two
// button bytes and the inventory value. So a side of -24 is written as 0xe8, and a turn of -0x0200
// as 0xfe.
TEST_F(QuarleDemo, RecordingWritesTheHeaderAndSixBytesAPlayer) {
  const std::string name = folder_ / "run";
  game.skill = Skill::Hard;
  game.map = 4;
  game.deathmatch = 1;
  game.fast_option = true;
  game.player_in_game[1] = true;
  game.console_player = 1;
  G_PrepareDemoRecording(name);
  G_WriteDemoHeader();
  EXPECT_TRUE(flow.lowres_turn);

  TicCommand command{.forward = 25,
                     .side = -24,
                     .turn = 0x0200,
                     .buttons = 1,
                     .extra_buttons = 0x08,
                     .inventory = 0x189};
  // The command is changed in place as it is written, cutting 0x189 to 0x89, so that the recorded
  // game and its playback cannot drift apart.
  quarle::G_WriteDemoCommand(command);
  // What the game runs is what a playback will read: eight bits of the inventory value.
  EXPECT_EQ(command.inventory, 0x89);
  TicCommand second{.forward = -50, .turn = -0x0200};
  quarle::G_WriteDemoCommand(second);
  // The call ends the process, so it runs in a child; the file on disk is what the test can read
  // afterwards.
  EXPECT_EXIT(G_FinishDemo(), testing::ExitedWithCode(255), "Demo .*run.lmp recorded");

  const std::vector<uint8_t> expected = {101,  3,    4,    1, 0,    1,    0, 1,
                                         1,    1,    0,    0, 0,    0,    0, 0,  //
                                         25,   0xe8, 2,    1, 0x08, 0x89,        //
                                         0xce, 0,    0xfe, 0, 0,    0,           //
                                         0x80};
  EXPECT_EQ(M_ReadWholeFile(name + ".lmp"), expected);
}

// The responder only notes the key, and the next ticker acts on it. The 17 bytes are the header
// and the end marker, so the recording ends before that tic's command is written.
TEST_F(QuarleDemo, TheDemoQuitKeyEndsARecordingInTheTicker) {
  const std::string name = folder_ / "quit";
  G_PrepareDemoRecording(name);
  G_WriteDemoHeader();
  flow.state = GameState::Finale;
  G_GameResponder({.type = EventType::KeyDown, .data1 = key_demo_quit});
  TicSet set;
  set.in_game = game.player_in_game;
  EXPECT_EXIT(G_GameTicker(set), testing::ExitedWithCode(255), "Demo .*quit.lmp recorded");
  EXPECT_EQ(tw::test::ReadBytes(name + ".lmp").size(), 17u);
}

// The request only sets the action; the header is read when playback starts. Commands then come in
// player order within a tic, six bytes a call, and the turn byte is widened again: 0xfe is -2,
// which gives -0x0200.
TEST_F(QuarleDemo, PlaybackSetsTheGameUpFromTheHeaderAndReadsEveryPlayer) {
  AddLump("QDEMO1", kTwoPlayers);
  G_RequestDemo("QDEMO1");
  EXPECT_EQ(game_action, GameAction::PlayDemo);
  G_StartDemoPlayback();
  EXPECT_EQ(game.skill, Skill::Hard);
  EXPECT_EQ(game.map, 4);
  EXPECT_EQ(game.deathmatch, 1);
  EXPECT_TRUE(game.fast_option);
  EXPECT_FALSE(game.respawn_option);
  EXPECT_EQ(game.console_player, 1);
  EXPECT_TRUE(game.netgame && flow.net_demo);  // The second player is in the game.
  EXPECT_TRUE(game.demo_playback);
  EXPECT_FALSE(flow.user_game);
  EXPECT_EQ(calls.levels_loaded, std::vector<int32_t>{4});
  // A playback reads no pictures ahead, and the next game does again.
  EXPECT_EQ(calls.levels_precached, std::vector<bool>{false});
  EXPECT_TRUE(precache_level);

  TicCommand first;
  quarle::G_ReadDemoCommand(first);
  EXPECT_EQ(first, (TicCommand{.forward = 25,
                               .side = -24,
                               .turn = 0x0200,
                               .buttons = 1,
                               .extra_buttons = 0x08,
                               .inventory = 137}));
  TicCommand second;
  quarle::G_ReadDemoCommand(second);
  EXPECT_EQ(second,
            (TicCommand{.forward = -50, .side = 24, .turn = -0x0200, .extra_buttons = 0x20}));
  TicCommand skipped;
  // These two calls use up both players' records for the second tic, which leaves the end marker
  // as the next byte.
  quarle::G_ReadDemoCommand(skipped);
  quarle::G_ReadDemoCommand(skipped);
  // The end marker ends the demo and brings the title cycle back for one player.
  TicCommand after;
  quarle::G_ReadDemoCommand(after);
  EXPECT_FALSE(game.demo_playback);
  EXPECT_FALSE(game.netgame || flow.net_demo);
  EXPECT_EQ(game.player_in_game, (std::array<bool, 8>{true}));
  EXPECT_EQ(game.console_player, 0);
  EXPECT_TRUE(D_TitleAdvanceRequested());
}

// Keeps the header, one whole record and three bytes of the next. The second player is taken out
// of the header, and the console player becomes 0 because a demo seen by an absent player is
// refused. The first read succeeds; the second finds too few bytes and ends the playback.
TEST_F(QuarleDemo, DataThatStopsShortEndsLikeTheMarker) {
  std::vector<uint8_t> cut(kTwoPlayers.begin(), kTwoPlayers.begin() + 16 + 6 + 3);
  cut[8] = 1;
  cut[9] = 0;
  cut[7] = 0;
  AddLump("QDEMO2", cut);
  G_RequestDemo("QDEMO2");
  G_StartDemoPlayback();
  TicCommand command;
  quarle::G_ReadDemoCommand(command);
  EXPECT_TRUE(game.demo_playback);
  quarle::G_ReadDemoCommand(command);
  EXPECT_FALSE(game.demo_playback);
}

// The messages count players from 1: a console player of 9 is out of range and reported as player
// 10, while 2 is in range but not in the game and reported as player 3.
TEST_F(QuarleDemo, PlaybackRefusesWhatItCannotPlay) {
  struct Case {
    const char* lump;
    std::vector<uint8_t> data;
    const char* message;
  };
  const Case cases[] = {
      {"QBAD1", {101, 3, 4}, "too short"},
      {"QBAD2", {101, 3, 4, 0, 0, 0, 0, 9, 1, 0, 0, 0, 0, 0, 0, 0}, "player 10"},
      {"QBAD3", {101, 3, 4, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0}, "player 3"},
      {"QBAD4", {100, 3, 4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "read 100.*v1\\.0"},
      {"QBAD5", {107, 3, 4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "1\\.7 \\(unknown\\)"},
  };
  for (const Case& c : cases) {
    AddLump(c.lump, c.data);
    G_RequestDemo(c.lump);
    EXPECT_FATAL(G_StartDemoPlayback(), c.message);
  }
}

// A demo cannot reach the save slots, even while this program waits for a save of its own.
TEST_F(QuarleDemo, ASaveCommandInADemoWritesNothing) {
  // One player and two tics: the first presses the save button for slot 2, the second is empty.
  AddLump("QSAVE", {101, 1, 2, 0,
                    0,   0, 0, 0,
                    1,   0, 0, 0,
                    0,   0, 0, 0,  //
                    0,   0, 0, SaveButtons(2),
                    0,   0, 0, 0,
                    0,   0, 0, 0,
                    0x80});
  G_RequestDemo("QSAVE");
  G_StartDemoPlayback();
  flow.state = GameState::Finale;
  players[0].player_state = PlayerState::Alive;  // No level here gives it a body.
  own_save_pending = true;
  save_slot = 5;
  // Cleared after the start, so that what setting up the level recorded is not taken for a save.
  // Two tics are run so that an action set in the first could be carried out in the second.
  calls.save_steps.clear();
  for (int tic = 0; tic < 2; ++tic) {
    TicSet set;
    set.in_game = game.player_in_game;
    G_GameTicker(set);
  }
  EXPECT_EQ(calls.save_steps, std::vector<std::string>{});
  EXPECT_EQ(save_slot, 5);
  EXPECT_EQ(game_action, GameAction::None);
}

// Quitting before a single tic gives 0 gametics; the real time varies, so the pattern takes any
// number.
TEST_F(QuarleDemo, QuittingATimedDemoStillReportsItsSpeed) {
  AddLump("QTIMED", kTwoPlayers);
  EXPECT_EXIT(
      {
        G_StartTimedDemo("QTIMED");
        G_StartDemoPlayback();
        I_QuitProgram();
      },
      testing::ExitedWithCode(255), "timed 0 gametics in [0-9]+ realtics");
}

// Zero and negative limits are both raised to 1024. ResetFlow does not touch vanilla_demo_limit,
// so it is put back at the end.
TEST_F(QuarleDemo, ASmallLimitStillHoldsTheHeader) {
  vanilla_demo_limit = 1;
  tw::test::SetCommandLine({"-maxdemo", "0"});
  EXPECT_EQ(G_DemoSizeLimit(), 1024);
  tw::test::SetCommandLine({"-maxdemo", "-3"});
  EXPECT_EQ(G_DemoSizeLimit(), 1024);
  vanilla_demo_limit = 0;
}

// Recording starts without complaint although the folder does not exist; the failure shows when
// the file is written at the end. The exit code is the same as for success, so the message is what
// tells them apart.
TEST_F(QuarleDemo, AFailedWriteNamesTheFile) {
  const std::string name = folder_ / "no/such/folder";
  G_PrepareDemoRecording(name);
  G_WriteDemoHeader();
  EXPECT_EXIT(G_FinishDemo(), testing::ExitedWithCode(255), "folder.lmp could not be written");
}

}  // namespace
}  // namespace tw::quarle::test
