/*
 * Runs the game once start-up is done: each pass runs the tics that are due, updates the sound
 * and, if the screen can be seen, draws one frame. What is drawn depends on `flow.state`, and a
 * difference between that and `flow.wipe_state` turns the frame into a wipe. Input arrives through
 * D_DispatchEvents, which is handed to the video code here and to the tic loop as a callback.
 * `history` carries from one frame to the next what decides how much has to be redrawn.
 */
#include "vell/game/d_loop.h"

#include <cstdio>

#include "engine/config/m_settings.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "net/d_loop.h"
#include "shell/d_frame.h"
#include "vell/game/d_edition.h"
#include "vell/game/d_title.h"
#include "vell/game/g_game.h"
#include "vell/game/g_input.h"
#include "vell/game/s_sound.h"
#include "vell/game/tw_timer.h"
#include "vell/play/p_player.h"
#include "vell/render/r_vell.h"
#include "vell/ui/am_map.h"
#include "vell/ui/f_finale.h"
#include "vell/ui/f_wipe.h"
#include "vell/ui/hu_hud.h"
#include "vell/ui/in_intermission.h"
#include "vell/ui/m_menu.h"
#include "vell/ui/st_bar.h"

namespace tw::vell {
namespace {

FrameHistory history;

// Runs before the first tic, so a demo asked for on the command line is still a pending action and
// is recognised by `game_action`.
void WarnAboutRerelease() {
  const bool must_stay_in_step =
      game.demo_recording || game_action == GameAction::PlayDemo || game.netgame;
  if (!edition.is_rerelease || !must_stay_in_step) return;
  std::puts(
      " WARNING: You are playing using one of the Vell Classic\n"
      " IWAD files shipped with the Vell 3: Cindral Edition. These are\n"
      " known to be incompatible with the regular IWAD files and\n"
      " may cause demos and network games to get out of sync.");
}

void OpenWindow() {
  I_SetWindowTitle(edition.title);
  I_CheckVideoCommandLine();
  I_SetGrabMouseCallback(D_MouseGrabAllowed);
  I_InitGraphics(D_DispatchEvents);
  I_InitDiskIcon();
}

void DrawLevel(bool wipe) {
  HU_EraseHud();
  if (flow.automap_active) AM_DrawMap();
  // StatusBarUncovered has to be asked before NoteStatusBarDrawn records this drawing. A wipe also
  // asks for a refresh of the bar.
  ST_DrawStatusBar(D_ViewIsFullHeight(), wipe || history.StatusBarUncovered());
  history.NoteStatusBarDrawn();
  I_PrepareUpdate();
  if (!flow.automap_active) {
    const Player& player = players[game.display_player];
    R_DrawPlayerView(player, *player.body, player.powers[Power::Invisibility]);
  }
  HU_DrawHud();
}

void DrawScreen(bool wipe) {
  switch (flow.state) {
    case GameState::Level:
      // A level has no view before its first tic.
      if (gametic > 0) DrawLevel(wipe);
      return;
    case GameState::Intermission:
      return IN_DrawIntermission();
    case GameState::Finale:
      return F_FinaleDrawer();
    case GameState::DemoScreen:
      return D_DrawTitlePage();
    case GameState::None:
      return;
  }
}

bool TimerIsShown() {
  return tw_timer_enabled && flow.state == GameState::Level && !flow.help_screen_shown &&
         !flow.automap_active;
}

}  // namespace

// A kiosk edition returns before taking anything from the queue. Otherwise an event that the menu
// accepts does not reach the game.
void D_DispatchEvents() {
  if (edition.is_kiosk) return;
  while (const InputEvent* event = D_NextEvent()) {
    if (!M_MenuResponder(*event)) G_HandleEvent(*event);
  }
}

bool D_MouseGrabAllowed() {
  return !drone_mode && !flow.menu_active && !game.paused && flow.state == GameState::Level &&
         !game.demo_playback && !D_DemoAdvanceRequested();
}

void D_DrawFrame() {
  if (history.ApplyViewSize()) TW_PlaceTimer();
  const bool wipe = flow.state != flow.wipe_state;
  // The old picture must be saved before DrawScreen draws over it. The end screen is saved further
  // down, once the pause picture and the menu are in place.
  if (wipe) WIPE_SaveStartScreen();

  DrawScreen(wipe);
  history.RestoreSurroundings();
  if (flow.test_controls) V_ShowMouseSpeedBar(G_MouseSpeed());
  history.NoteFrameDrawn();
  if (game.paused) D_DrawPausePicture();
  M_DrawMenu();
  D_UpdateNet();

  if (wipe) {
    WIPE_SaveEndScreen();
    // The wipe presents its own frames, so I_PresentFrame is left to the other branch. The menu is
    // passed along as a callback for those frames.
    D_PresentWipe(WIPE_RunWipe, M_DrawMenu);
  } else {
    if (TimerIsShown()) TW_DrawTimerCharacter();
    I_PresentFrame();
  }
}

void D_RunMainLoop() {
  WarnAboutRerelease();
  flow.main_loop_started = true;
  OpenWindow();
  TryRunTics();

  V_ResetDestBuffer();
  R_ApplyViewSize();
  TW_ResetTimerBox();
  D_StartTicClock();
  // Making the two states equal keeps the first frame of a controls test from starting a wipe.
  if (flow.test_controls) flow.wipe_state = flow.state;

  for (;;) {
    I_BeginFrame();
    TryRunTics();
    S_UpdateChannels(ConsolePlayer().body);
    // Tics and sound go on while the screen is hidden; just the drawing is left out.
    if (screen_visible) D_DrawFrame();
  }
}

}  // namespace tw::vell
