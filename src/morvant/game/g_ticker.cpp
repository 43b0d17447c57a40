/*
 * Runs one tic in a fixed order. Players waiting to be reborn come first, then the queued game
 * actions, then each player's command, the pause and save requests in those commands, and last the
 * screen that flow.state names. The variable game_action links these steps: whatever sets it after
 * the actions have run, such as a save command, waits for the next tic. D_RunOneTic puts the
 * departure of players and the title sequence in front of this.
 */
#include "morvant/game/g_ticker.h"

#include "engine/patch/deh_str.h"
#include "engine/video/v_video.h"
#include "morvant/game/d_title.h"
#include "morvant/game/g_game.h"
#include "morvant/game/g_input.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_world.h"
#include "morvant/ui/am_map.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/f_finale.h"
#include "morvant/ui/in_lude.h"
#include "morvant/ui/sb_bar.h"
#include "shell/d_net.h"
#include "shell/d_title_cycle.h"
#include "shell/g_flow.h"
#include "shell/g_ticker.h"
#include "world/m_random.h"

namespace tw::morvant {
namespace {

void TakeScreenshot() {
  V_ScreenShot("MRVT%02i.%s");
  game_action = GameAction::Nothing;
}

// The action is cleared after G_EnterLevel, so one queued in there would be dropped.
void ReturnToLevel() {
  flow.state = GameState::Level;
  G_EnterLevel();
  game_action = GameAction::Nothing;
  flow.view_active = true;
}

// Each clears the action or queues another.
void Perform(GameAction action) {
  switch (action) {
    case GameAction::Nothing:
      return;
    case GameAction::LoadLevel:
      return G_EnterLevel();
    case GameAction::NewGame:
      return G_StartRequestedGame();
    case GameAction::LoadGame:
      return G_ReadSaveGame();
    case GameAction::SaveGame:
      return G_WriteSaveGame();
    case GameAction::PlayDemo:
      return G_StartDemoPlayback();
    case GameAction::Completed:
      return G_LevelCompleted();
    case GameAction::Victory:
      return F_StartEpisodeFinale();
    case GameAction::WorldDone:
      return ReturnToLevel();
    case GameAction::Screenshot:
      return TakeScreenshot();
  }
}

void PerformGameActions() {
  while (game_action != GameAction::Nothing) {
    // Kept in a copy, because performing the action changes game_action.
    const GameAction action = game_action;
    Perform(action);
    // The level that the intermission led to starts in this very tic.
    if (action == GameAction::WorldDone) return;
  }
}

void HandOutCommand(int number, const TicCommand& command) {
  Player& player = players[number];
  player.cmd = command;
  // A playing demo replaces the command before it is recorded or checked, so both steps see what
  // the player is really given.
  if (game.demo_playback) morvant::G_ReadDemoCommand(player.cmd);
  if (game.demo_recording) morvant::G_WriteDemoCommand(player.cmd);
  if (game.netgame) G_CheckConsistency(number, player.cmd, player.body, random_streams.play_index);
}

void AcceptSaveCommand(uint8_t buttons) {
  // The description is empty unless G_RequestSaveGame has set one since the last save, because
  // G_WriteSaveGame takes it out of the request.
  if (save_request.description.empty()) {
    save_request.description = DEH_LookupString(game.netgame ? "NET GAME" : "SAVE GAME");
  }
  save_request.slot = SaveSlotOf(buttons);
  game_action = GameAction::SaveGame;
}

void ObeySpecialCommand(uint8_t buttons) {
  if (AsksToPause(buttons)) {
    // Each request flips the state, so two players who ask in the same tic cancel each other out.
    game.paused = !game.paused;
    game.paused ? S_PauseMusic() : S_ResumeMusic();
  } else if (AsksToSave(buttons)) {
    AcceptSaveCommand(buttons);
  }
}

// The bar is this node's own, so its closing changes no command that the peers or a demo see.
void CountDownInventoryBar() {
  // The count falls only while the bar is open: from 175 it closes the bar at the 175th tic,
  // unless a browse key starts the count again.
  if (inventory_cursor.bar_open && --inventory_cursor.bar_tics <= 0) G_CloseInventoryBar();
}

void TickScreen() {
  switch (flow.state) {
    case GameState::Level:
      P_RunPlayTick();
      SB_StatusBarTicker();
      AM_AutomapTicker();
      return CT_ChatTicker();
    case GameState::Intermission:
      return IN_TickIntermission();
    case GameState::Finale:
      return F_FinaleTicker();
    case GameState::DemoScreen:
      return D_TitlePageTicker();
    case GameState::None:
      return;
  }
}

}  // namespace

void D_RunOneTic(TicSet& set) {
  D_DropDepartedPlayers(
      set, "PLAYER 1 LEFT THE GAME",
      [](const char* text) { P_ShowMessage(ConsolePlayer(), text, true); }, G_FinishDemo);
  if (D_TitleAdvanceRequested()) D_NextTitlePage();
  G_GameTicker(set);
}

void G_GameTicker(const TicSet& set) {
  // This comes before the actions, because a rebirth outside a net game queues LoadLevel, which
  // then runs in this same tic.
  for (int i = 0; i < kMaxPlayers; ++i) {
    if (game.player_in_game[i] && players[i].player_state == PlayerState::Reborn) {
      G_RespawnPlayer(players[i]);
    }
  }
  PerformGameActions();

  for (int i = 0; i < kMaxPlayers; ++i) {
    if (game.player_in_game[i]) HandOutCommand(i, set.commands[i]);
  }
  // A separate pass, so that every player in the game has the new command before any request is
  // obeyed.
  for (int i = 0; i < kMaxPlayers; ++i) {
    const uint8_t buttons = players[i].cmd.buttons;
    if (game.player_in_game[i] && (buttons & kButtonSpecial)) ObeySpecialCommand(buttons);
  }
  CountDownInventoryBar();
  TickScreen();
}

}  // namespace tw::morvant
