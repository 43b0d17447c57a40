// One game tic: new lives, the requested actions, the players' commands and the screen's ticker.
#include "shell/g_ticker.h"
#include "net/d_loop.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/level/p_world.h"
#include "shell/d_net.h"
#include "shell/d_title_cycle.h"
#include "world/m_random.h"

namespace tw::sarnu {
namespace {

// A demo being played overwrites the command from the tic set before it is recorded or checked, so
// the recording and the consistency check both see the command the player will really obey.
void HandOutCommand(int number, const TicCommand& command) {
  Player& player = players[number];
  player.cmd = command;
  if (game.demo_playback) sarnu::G_ReadDemoCommand(player.cmd);
  if (game.demo_recording) sarnu::G_WriteDemoCommand(player.cmd);
  if (game.netgame) {
    G_CheckConsistency(number, player.cmd, player.body, random_streams.other_index);
  }
}

// Pausing is a toggle: two players who ask for it in the same tic cancel each other out. A save is
// only noted here. This tic's actions have already run, so the file is written at the start of the
// next tic, and if two players ask at once the later slot wins.
void ObeySpecialCommand(uint8_t buttons) {
  if (AsksToPause(buttons)) {
    game.paused = !game.paused;
    game.paused ? S_PauseMusic() : S_ResumeMusic();
  } else if (AsksToSave(buttons)) {
    if (requests.save_description.empty()) {
      requests.save_description = game.netgame ? "NET GAME" : "SAVE GAME";
    }
    requests.save_slot = SaveSlotOf(buttons);
    pending_action = PendingAction::SaveSlot;
  }
}

void TickScreen() {
  switch (flow.state) {
    case GameState::Level:
      P_RunPlayTick();
      screens.status_bar_ticker();
      screens.automap_ticker();
      return screens.chat_ticker();
    case GameState::Intermission:
      return screens.intermission_ticker();
    case GameState::Finale:
      return screens.finale_ticker();
    case GameState::DemoScreen:
      return D_TickTitlePage();
    case GameState::None:
      return;
  }
}

}  // namespace

void G_GameTicker(const TicSet& set) {
  for (int i = 0; i < max_players; ++i) {
    if (game.player_in_game[i] && players[i].player_state == PlayerState::Reborn) {
      // In a single-player game this only requests a reload or a new game, so it must come before
      // the actions below, which then carry it out in the same tic.
      G_RebornPlayer(i);
    }
  }
  G_RunPendingActions();

  int last = -1;
  for (int i = 0; i < max_players; ++i) {
    if (!game.player_in_game[i]) continue;
    HandOutCommand(i, set.commands[i]);
    last = i;
  }
  for (int i = 0; i < max_players; ++i) {
    // Read from the player, not from the set, because a demo may have replaced the command.
    const uint8_t buttons = players[i].cmd.buttons;
    if (game.player_in_game[i] && (buttons & kButtonSpecial)) ObeySpecialCommand(buttons);
  }
  // The bar is this machine's own, so its closing changes no command that the peers or a demo
  // see; only the highest player's, as it always has.
  if (inventory_bar_open && --inventory_bar_tics <= 0) {
    G_CloseInventoryBar();
    if (last >= 0) players[last].cmd.artifact = 0;
  }
  // Last, so that play runs with this tic's commands and pause state, and on the screen that the
  // actions may just have switched to.
  TickScreen();
}

void D_RunOneTic(TicSet& set) {
  D_DropDepartedPlayers(set, "PLAYER 1 LEFT THE GAME", [](const char* text) {
    P_ShowMessage(ConsolePlayer(), text, Priority::High);
    S_PlaySound(nullptr, Sound::Chat);
  });
  if (D_TitleAdvanceRequested()) D_AdvanceTitle();
  G_GameTicker(set);
}

}  // namespace tw::sarnu
