/*
 * Advances the game by one tic. D_RunOneTic drops departed players and steps the title sequence,
 * then G_GameTicker respawns players, works off the queued actions, hands the tic's commands to
 * the players and ticks the screen in flow.state. game_action is the shared queue of one: whoever
 * sets it gets its work done at the next pass through the loop.
 */
#include "vell/game/g_ticker.h"

#include "engine/config/m_controls.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "shell/d_net.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"
#include "shell/g_ticker.h"
#include "vell/data/d_text.h"
#include "vell/game/d_title.h"
#include "vell/game/g_demo.h"
#include "vell/game/g_game.h"
#include "vell/game/g_respawn.h"
#include "vell/game/g_save.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"
#include "vell/play/p_world.h"
#include "vell/ui/am_map.h"
#include "vell/ui/f_finale.h"
#include "vell/ui/hu_hud.h"
#include "vell/ui/in_intermission.h"
#include "vell/ui/st_bar.h"
#include "world/m_random.h"

namespace tw::vell {
namespace {

// The state at the last call of TickScreen, kept so that leaving the intermission is noticed
// whichever code changed flow.state.
GameState previous_state = GameState::None;

void Tell(const char* message) { ConsolePlayer().message = message; }

void TakeScreenshot() {
  if (V_ScreenShot("VELL%02i.%s")) ConsolePlayer().Tell("screen shot");
  // Cleared even when no picture was written, because the loop in G_GameTicker runs until the
  // action is Nothing.
  game_action = GameAction::Nothing;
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
      return G_DoPlayDemo();
    case GameAction::LevelCompleted:
      return G_LevelCompleted();
    case GameAction::IntermissionDone:
      return G_NextLevel();
    case GameAction::Screenshot:
      return TakeScreenshot();
  }
}

void HandOutCommand(int number, const TicCommand& command) {
  Player& player = players[number];
  player.cmd = command;
  // The demo code works on the player's own copy, as the tic's set is const. The turbo and
  // consistency checks read that copy afterwards.
  G_PassThroughDemo(player.cmd);
  if (G_CaughtUsingTurbo(number, player.cmd, kMaxPlayers)) {
    // Static because the player keeps only a pointer to the text, which must outlive this call.
    static std::string message;
    message = M_Format("%s is turbo!", DEH_LookupString(text::kPlayerNames[number]));
    Tell(message.c_str());
  }
  if (game.netgame && !flow.net_demo) {
    G_CheckConsistency(number, player.cmd, player.body, random_streams.play_index);
  }
}

void ObeySpecialCommand(uint8_t buttons) {
  if (AsksToPause(buttons)) {
    // A toggle, so two players who pause in the same tic cancel each other out.
    game.paused = !game.paused;
    game.paused ? S_PauseMusic() : S_ResumeMusic();
  } else if (AsksToSave(buttons)) {
    G_AcceptSaveCommand(SaveSlotOf(buttons));
  }
}

void TickScreen() {
  if (previous_state == GameState::Intermission && flow.state != previous_state) {
    IN_EndIntermission();
  }
  // Noted before the switch, so a change made by the screen's own ticker is seen in the next tic.
  previous_state = flow.state;

  switch (flow.state) {
    case GameState::Level:
      // A title demo without the first player has just ended, and left us that player's seat.
      if (!ConsolePlayer().body) return;
      P_RunPlayTick();
      ST_StatusBarTicker();
      AM_AutomapTicker();
      return HU_HudTicker();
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
  D_DropDepartedPlayers(set, DEH_LookupString("Player 1 left the game"), Tell);
  if (D_DemoAdvanceRequested()) D_NextDemoStep();
  G_GameTicker(set);
}

void G_GameTicker(const TicSet& set) {
  if (G_KeyHeld(key_demo_quit)) G_FinishDemo();
  for (int i = 0; i < kMaxPlayers; ++i) {
    if (game.player_in_game[i] && players[i].player_state == PlayerState::Reborn) {
      G_RespawnPlayer(i);
    }
  }
  while (game_action != GameAction::Nothing) Perform(game_action);

  for (int i = 0; i < kMaxPlayers; ++i) {
    if (game.player_in_game[i]) HandOutCommand(i, set.commands[i]);
  }
  // A second pass, so that every player has this tic's command before a pause or a save is obeyed.
  for (int i = 0; i < kMaxPlayers; ++i) {
    if (game.player_in_game[i]) ObeySpecialCommand(players[i].cmd.buttons);
  }
  TickScreen();
}

}  // namespace tw::vell
