// One game tic: players who left, the title cycle, the menu, the pending game actions, the
// players' commands and the ticker of the screen in view.
#include <string>
#include <utility>

#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/game/g_screens.h"
#include "quarle/play/p_world.h"
#include "quarle/save/sv_save.h"
#include "shell/d_net.h"
#include "shell/g_ticker.h"
#include "world/m_random.h"

namespace tw::quarle {
namespace {

// A patch file may rename the pictures, but only with a number and an extension to fill in.
std::string ScreenshotName(int number, const char* extension) {
  return DEH_FormatReplaced("QUARLE%02i.%s", number, extension);
}

void TakeScreenshot() {
  V_ScreenShot(ScreenshotName);
  ConsolePlayer().message = DEH_LookupString("screen shot");
}

// The action is taken off before it runs, so that a handler that fails cannot run again in the
// same tic; a handler may ask for the next one.
void Perform(GameAction action) {
  switch (action) {
    case GameAction::None:
      return;
    case GameAction::EnterLevel:
      return G_EnterLevel();
    case GameAction::NewGame:
      return G_BeginNewGame();
    case GameAction::LoadLevelState:
      return G_LoadGame();
    case GameAction::SaveGame:
      return G_SaveGame();
    case GameAction::PlayDemo:
      return G_StartDemoPlayback();
    case GameAction::FinishLevel:
      return G_FinishLevel();
    case GameAction::Finale:
      return screens.begin_slideshow();
    case GameAction::EnterNextMap:
      return G_EnterNextMap();
    case GameAction::Screenshot:
      return TakeScreenshot();
  }
}

void HandOutCommand(int number, const TicCommand& command) {
  Player& player = players[number];
  player.cmd = command;
  if (game.demo_playback) quarle::G_ReadDemoCommand(player.cmd);
  if (game.demo_recording) quarle::G_WriteDemoCommand(player.cmd);
  if (G_CaughtUsingTurbo(number, player.cmd, kMaxPlayers)) {
    static std::string message;
    message = M_Format("%s is turbo!", player_names[number].c_str());
    ConsolePlayer().message = message;
  }
  if (game.netgame && !flow.net_demo) {
    G_CheckConsistency(number, player.cmd, player.body, random_streams.other_index);
  }
}

void TickScreen() {
  switch (flow.state) {
    case GameState::Level:
      P_RunLevelTic();
      screens.status_bar_ticker();
      screens.automap_ticker();
      return screens.hud_ticker();
    case GameState::Finale:
      return screens.finale_ticker();
    case GameState::DemoScreen:
      return D_TickTitlePage();
    case GameState::Intermission:
    case GameState::None:
      return;
  }
}

}  // namespace

void G_ObeySpecialCommand(uint8_t buttons, bool own_save) {
  if (AsksToPause(buttons)) {
    game.paused = !game.paused;
    game.paused ? S_PauseMusic() : S_ResumeMusic();
  } else if (AsksToSave(buttons) && own_save) {
    // Saves come only from this program's menu: a demo's or a peer's would overwrite the slot
    // last chosen here.
    if (save_description.empty()) save_description = "NET GAME";
    save_slot = SaveSlotOf(buttons);
    game_action = GameAction::SaveGame;
  }
}

void G_GameTicker(const TicSet& set) {
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (game.player_in_game[number] && players[number].player_state == PlayerState::Reborn) {
      G_RebornPlayer(number);
    }
  }
  while (game_action != GameAction::None) Perform(std::exchange(game_action, GameAction::None));

  for (int number = 0; number < kMaxPlayers; ++number) {
    if (game.player_in_game[number]) HandOutCommand(number, set.commands[number]);
  }
  for (int number = 0; number < kMaxPlayers; ++number) {
    const uint8_t buttons = players[number].cmd.buttons;
    if (!game.player_in_game[number] || !(buttons & kButtonSpecial)) continue;
    const bool own = number == game.console_player && !game.demo_playback && AsksToSave(buttons) &&
                     std::exchange(own_save_pending, false);
    G_ObeySpecialCommand(buttons, own);
  }
  TickScreen();
}

void D_RunOneTic(TicSet& set) {
  D_DropDepartedPlayers(set, DEH_LookupString("Player 1 left the game"),
                        [](const char* text) { ConsolePlayer().message = text; });
  if (D_TitleAdvanceRequested()) D_NextTitlePage();
  screens.menu_ticker();
  G_GameTicker(set);
}

}  // namespace tw::quarle
