// The game ticker's special commands and actions, and the title cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/patch/deh_str.h"
#include "engine/video/video_settings.h"
#include "flow_fixture.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_screens.h"
#include "quarle/save/sv_save.h"
#include "support/files.h"

namespace tw::quarle::test {
namespace {

class QuarleTicker : public testing::Test {
 protected:
  void SetUp() override {
    ResetFlow();
    flow.state = GameState::Finale;  // Nothing to run but the commands.
  }

  // One tic in which player 0 sends these buttons.
  static void Tic(uint8_t buttons, int player = 0) {
    TicSet set;
    set.in_game = game.player_in_game;
    set.commands[player].buttons = buttons;
    G_GameTicker(set);
  }
};

TEST_F(QuarleTicker, EachPauseCommandTogglesThePauseOnce) {
  Tic(kPauseButtons);
  EXPECT_TRUE(game.paused);
  Tic(0);
  EXPECT_TRUE(game.paused);
  Tic(kPauseButtons);
  EXPECT_FALSE(game.paused);
}

TEST_F(QuarleTicker, OnlyThisProgramsOwnSaveRequestWritesFiles) {
  const std::vector<std::string> saved = {"save game"};
  struct Case {
    const char* what;
    bool own;
    int sender;
    bool writes;
  };
  const Case cases[] = {
      {"own request", true, 0, true},
      {"a peer's command", false, 1, false},
      {"a peer's command, while this program waits for its own", true, 1, false},
      {"the console player's, unasked", false, 0, false},
  };
  for (const Case& c : cases) {
    ResetFlow();
    flow.state = GameState::Finale;
    game.player_in_game[1] = true;
    own_save_pending = c.own;
    save_slot = 5;
    Tic(SaveButtons(2), c.sender);
    // The action runs at the start of the next tic.
    Tic(0);
    EXPECT_EQ(calls.save_steps, c.writes ? saved : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(save_slot, c.writes ? 2 : 5) << c.what;
    EXPECT_EQ(game_action, GameAction::None) << c.what;
  }
}

// The menu asks for the new game and its save at once. Whether the tic that starts the game was
// built before or after the request, the save reaches the game's first command that follows.
TEST_F(QuarleTicker, ANewGamesSaveSurvivesTheLevelsEntry) {
  for (const bool built_before : {true, false}) {
    ResetFlow();
    flow.state = GameState::Finale;
    TicCommand early;
    if (built_before) G_MakeTicCommand(early, 0);
    G_RequestSave(3);
    G_RequestNewGame(Skill::Medium, 2);
    if (!built_before) G_MakeTicCommand(early, 0);

    TicSet set;
    set.in_game = game.player_in_game;
    set.commands[0] = early;
    G_GameTicker(set);  // The new game, and the command built alongside it.
    players[0].player_state = PlayerState::Alive;  // As the level's spawn leaves the player.
    TicCommand next;
    G_MakeTicCommand(next, 1);
    set.commands[0] = next;
    G_GameTicker(set);
    G_GameTicker({.in_game = game.player_in_game});

    EXPECT_EQ(calls.save_steps.back(), "save game") << built_before;
    EXPECT_EQ(save_slot, 3) << built_before;
    EXPECT_EQ(std::count(calls.save_steps.begin(), calls.save_steps.end(), "save game"), 1)
        << "saved once";
  }
}

// A request that no command carried before a level's entry is dropped with the rest of the input.
TEST_F(QuarleTicker, OtherLevelEntriesDropAnUnsentSave) {
  G_RequestSave(3);
  G_EnterLevel();
  TicCommand command;
  G_MakeTicCommand(command, 0);
  EXPECT_FALSE(AsksToSave(command.buttons));
  EXPECT_FALSE(unsent_save_slot);
}

TEST_F(QuarleTicker, ANetworkSaveKeepsADescriptionItAlreadyHas) {
  own_save_pending = true;
  Tic(SaveButtons(1));
  EXPECT_EQ(save_description, "NET GAME");
  own_save_pending = true;
  save_description = "Before the gate";
  Tic(SaveButtons(1));
  EXPECT_EQ(save_description, "Before the gate");
}

TEST_F(QuarleTicker, AnActionThatLeavesItselfPendingRunsOnce) {
  game_action = GameAction::SaveGame;
  Tic(0);
  EXPECT_EQ(game_action, GameAction::None);
  EXPECT_EQ(calls.save_steps, std::vector<std::string>{"save game"});
}

TEST_F(QuarleTicker, ActionsRunInTurnUntilNoneIsLeft) {
  game_action = GameAction::FinishLevel;
  destination.map = 3;
  Tic(0);
  EXPECT_EQ(calls.save_steps,
            (std::vector<std::string>{"level to " + savepath_current, "next map"}));
  EXPECT_EQ(game_action, GameAction::None);

  calls.save_steps.clear();
  game_action = GameAction::LoadLevelState;
  Tic(0);
  EXPECT_EQ(calls.save_steps, std::vector<std::string>{"load game"});
}

TEST_F(QuarleTicker, AScreenshotTakesAPatchedNameOnlyWhenItFitsTheNumberAndExtension) {
  AddLump("PLAYPAL", std::vector<uint8_t>(768));
  video_settings.png_screenshots = 0;
  const tw::test::TempFolder folder;
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  const char* format = "QUARLE%02i.%s";
  const std::pair<const char*, const char*> cases[] = {
      {"WRAITH%02i.%s", "WRAITH00.pcx"},
      {"%s%02i", "QUARLE00.pcx"},  // Refused: the number would be read as text.
      {format, "QUARLE01.pcx"},
  };
  for (const auto& [replacement, file] : cases) {
    DEH_AddStringReplacement(format, replacement);
    game_action = GameAction::Screenshot;
    Tic(0);
    EXPECT_TRUE(std::filesystem::exists(file)) << replacement;
  }
  std::filesystem::current_path(was);
}

TEST_F(QuarleTicker, TurboIsReportedOnThePlayersOwnTic) {
  game.player_in_game[1] = true;
  TicSet set;
  set.in_game = game.player_in_game;
  set.commands[1].forward = 60;
  gametic = 32;  // Player 1's turn.
  G_GameTicker(set);
  EXPECT_EQ(players[0].message, "2:  is turbo!");
  players[0].message.clear();
  set.commands[1].forward = 0;
  gametic = 32 + 256;
  G_GameTicker(set);
  EXPECT_TRUE(players[0].message.empty());  // Once for each time it was seen.
  gametic = 0;
}

// The songs that the title cycle plays once.
void AddTitleSongs() {
  static const bool added = [] {
    for (const char* song : {"d_logo", "d_fast", "d_intro"}) AddLump(song, {0});
    return true;
  }();
  static_cast<void>(added);
}

TEST_F(QuarleTicker, TheTitleCycleRunsItsPagesAndTheDemoInOrder) {
  AddTitleSongs();
  D_StartTitleCycle();
  std::vector<std::string> pages;
  std::vector<int> steps;
  for (int turn = 0; turn < 13; ++turn) {
    ASSERT_TRUE(D_TitleAdvanceRequested());
    steps.push_back(D_TitleStep());
    D_NextTitlePage();
    pages.push_back(game_action == GameAction::PlayDemo ? "demo" : D_TitlePageLump());
    game_action = GameAction::None;
    D_RequestTitleAdvance();
  }
  EXPECT_EQ(steps, (std::vector<int>{-2, -1, 0, 1, 2, 3, 4, 5, 6, 8, 10, 11, -2}));
  EXPECT_EQ(pages, (std::vector<std::string>{"TITLEPIC", "PANEL0", "KRVLOGO", "PANEL1", "PANEL2",
                                             "PANEL3", "PANEL4", "PANEL5", "PANEL6", "demo",
                                             "CREDIT", "CREDIT", "TITLEPIC"}));
  EXPECT_EQ(flow.state, GameState::DemoScreen);
}

TEST_F(QuarleTicker, APageLastsItsTicsAndThenAsksForTheNext) {
  AddTitleSongs();
  D_StartTitleCycle();
  D_NextTitlePage();  // The title, for 210 tics.
  for (int tic = 0; tic <= 210; ++tic) {
    EXPECT_FALSE(D_TitleAdvanceRequested()) << tic;
    D_TickTitlePage();
  }
  EXPECT_TRUE(D_TitleAdvanceRequested());
}

}  // namespace
}  // namespace tw::quarle::test
