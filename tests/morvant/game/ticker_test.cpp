// The game tic: special commands, the inventory bar's own clock and the title sequence.
#include <gtest/gtest.h>

#include "morvant/game/d_title.h"
#include "morvant/game/g_game.h"
#include "morvant/game/g_ticker.h"
#include "morvant/play/p_player.h"
#include "shell/d_title_cycle.h"
#include "shell/g_flow.h"
#include "support/engine.h"

namespace tw::morvant {
namespace {

// The ticker works on globals, so each test starts from cleared ones with player 0 alone in the
// game.
class Ticker : public testing::Test {
 protected:
  void SetUp() override {
    game = {};
    game.player_in_game[0] = true;
    players = {};
    inventory_cursor = {};
    save_request = {};
    game_action = GameAction::Nothing;
    // The one screen whose ticker needs nothing set up.
    flow.state = GameState::DemoScreen;
  }

  static void Run(TicSet set) { G_GameTicker(set); }

  // Gives one command to each player from 0 upwards and marks them as in the game. The mark in the
  // global game stays for later tics: after three values, a following call with two still leaves
  // player 2 in.
  static TicSet Buttons(std::initializer_list<uint8_t> buttons) {
    TicSet set;
    int player = 0;
    for (uint8_t value : buttons) {
      set.in_game[player] = game.player_in_game[player] = true;
      set.commands[player++].buttons = value;
    }
    return set;
  }
};

TEST_F(Ticker, EveryPauseCommandOfATicTogglesThePause) {
  Run(Buttons({kPauseButtons}));
  EXPECT_TRUE(game.paused);
  // Player 0 lifts the pause and player 2 sets it again. Toggling just once a tic would end
  // unpaused here.
  Run(Buttons({kPauseButtons, 0, kPauseButtons}));
  EXPECT_TRUE(game.paused);
  Run(Buttons({0, kPauseButtons}));
  EXPECT_FALSE(game.paused);
}

TEST_F(Ticker, ASaveCommandWithoutADescriptionIsNamedForTheKindOfGame) {
  const struct {
    bool netgame;
    std::string description;
    std::string expected;
  } cases[] = {
      {false, "", "SAVE GAME"},
      {true, "", "NET GAME"},
      {true, "BY THE GATE", "BY THE GATE"},
  };
  for (const auto& row : cases) {
    // The fixture runs this once per test, but each row needs a fresh start, as the request and
    // the pending action keep what the previous row left.
    SetUp();
    game.netgame = row.netgame;
    save_request.description = row.description;
    // The save comes from player 1 while player 0 is idle, with slot 5 carried in the button byte.
    Run(Buttons({0, SaveButtons(5)}));
    EXPECT_EQ(save_request.description, row.expected);
    EXPECT_EQ(save_request.slot, 5);
    // Carried out at the start of the next tic.
    EXPECT_EQ(game_action, GameAction::SaveGame);
  }
}

TEST_F(Ticker, TheInventoryBarClosesByItselfWithoutTouchingTheCommand) {
  Player& player = players[0];
  player.inventory[0] = {Artifact::HealerFlask, 1};
  player.inventory[1] = {Artifact::ChangeEgg, 3};
  player.slot_count = 2;
  inventory_cursor = {.bar_slot = 1, .cursor = 1, .bar_open = true, .bar_tics = 3};

  // The command names the flask while the cursor is on the egg, so a bar that wrote its choice
  // into the command would be caught by the last check.
  TicSet set = Buttons({0});
  set.commands[0].artifact = Number(Artifact::HealerFlask);
  Run(set);
  Run(set);
  EXPECT_TRUE(inventory_cursor.bar_open);
  Run(set);
  EXPECT_FALSE(inventory_cursor.bar_open);
  // Closing the bar readies the item in slot 1, where the cursor stood.
  EXPECT_EQ(player.ready_artifact, Artifact::ChangeEgg);
  // What was sent and recorded is what the world acts on.
  EXPECT_EQ(player.cmd.artifact, Number(Artifact::HealerFlask));
}

TEST_F(Ticker, TheTitleSequenceShowsEachPageForItsTime) {
  test::LoadLumps({test::TextLump("MUS_TITL", "song")});
  flow.state = GameState::DemoScreen;
  D_StartTitleSequence();
  // Returns how many tics it took to reach the step, or 0 after 999 tics, so a sequence that
  // stalls fails the check instead of hanging.
  const auto tics_until_step = [](int step) {
    for (int tic = 1; tic < 1000; ++tic) {
      TicSet set;
      D_RunOneTic(set);
      if (D_TitleStepNumber() == step) return tic;
    }
    return 0;
  };
  EXPECT_EQ(tics_until_step(0), 1);
  // Counted from the tic after the one that brought up step 0.
  EXPECT_EQ(tics_until_step(1), 211);  // The page's time runs out below zero.
  EXPECT_EQ(flow.state, GameState::DemoScreen);
  EXPECT_EQ(game_action, GameAction::Nothing);
}

TEST_F(Ticker, AShortTitlePageIsFatal) {
  test::LoadLumps({test::TextLump("MUS_TITL", "song"), {"TITLE", std::vector<uint8_t>(63999)}});
  D_StartTitleSequence();
  TicSet set;
  // The first tic brings up the title page, which has to be current before it can be drawn.
  D_RunOneTic(set);
  EXPECT_FATAL(D_DrawTitlePage(), "TITLE has 63999 bytes where 64000 are needed");
}

}  // namespace
}  // namespace tw::morvant
