// The main loop and its frame: the screen of the game state, the view's border, the pop-ups, the
// pause picture and the menu, and a cross-fade whenever the state changes.
#include "net/d_loop.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/game/g_screens.h"
#include "quarle/render/r_quarle.h"
#include "shell/d_frame.h"
#include "shell/f_wipe.h"

namespace tw::quarle {
namespace {

// A wipe's steps come at least this many tics apart.
constexpr int kWipeStepTics = 3;

FrameHistory history;
// Remembers a pop-up from the last frame, so that its disappearance is noticed once.
bool popup_shown = false;

void DrawLevelScreen(bool wipe) {
  screens.erase_hud();
  if (flow.automap_active) screens.draw_automap();
  // The last argument asks for a full refresh, needed when a wipe, a larger view or a menu has
  // disturbed the bar.
  screens.draw_status_bar(D_ViewIsFullHeight(),
                          wipe || history.StatusBarUncovered() || history.menu_was_active);
  history.NoteStatusBarDrawn();
}

void DrawView() {
  const Player& player = players[game.display_player];
  if (!player.body) return;
  R_DrawPlayerView(player, *player.body, player.powers[Power::Invisibility], view_flip);
}

// Before the first tic has run there is no level picture to draw.
bool LevelInView() { return flow.state == GameState::Level && gametic > 0; }

void DrawScreen(bool wipe) {
  switch (flow.state) {
    case GameState::Level:
      if (gametic > 0) DrawLevelScreen(wipe);
      return;
    case GameState::Finale:
      return screens.draw_finale();
    case GameState::DemoScreen:
      return D_DrawTitlePage();
    case GameState::Intermission:
    case GameState::None:
      return;
  }
}

void DrawOverView() {
  if (!LevelInView()) return;
  screens.draw_hud();
  if (screens.draw_popups()) {
    popup_shown = true;
  } else if (popup_shown) {
    // What the pop-up covered is drawn again next frame.
    popup_shown = false;
    // Borrows the menu's flag, which DrawLevelScreen reads as a reason to refresh the status bar.
    history.menu_was_active = true;
  }
}

bool RunWipeStep(int tics) { return WIPE_RunWipe(kBlendFade, tics); }

void DrawMenu() { screens.draw_menu(); }

}  // namespace

// The menu sees each event first; the game gets only those that it does not take.
void D_DispatchEvents() {
  while (const InputEvent* event = D_NextEvent()) {
    if (!screens.menu_responder(*event)) G_GameResponder(*event);
  }
}

bool D_MouseGrabAllowed() {
  if (drone_mode || flow.menu_active || game.paused || flow.state != GameState::Level) {
    return false;
  }
  return !game.demo_playback;
}

void D_DrawFrame() {
  history.ApplyViewSize();
  // The old picture must be saved before anything of the new state is drawn.
  const bool wipe = flow.state != flow.wipe_state;
  if (wipe) WIPE_SaveStartScreen();

  DrawScreen(wipe);
  I_PrepareUpdate();
  // The automap replaces the player's view, so only one of them is drawn.
  if (LevelInView() && !flow.automap_active) DrawView();
  history.RestoreSurroundings();
  if (flow.test_controls) V_ShowMouseSpeedBar(G_MouseSpeed());
  history.NoteFrameDrawn();
  // The pop-ups, the pause picture and the menu go over the finished view, in that order.
  DrawOverView();
  if (game.paused) D_DrawPausePicture();
  DrawMenu();
  D_UpdateNet();

  if (!wipe) {
    I_PresentFrame();
    return;
  }
  WIPE_SaveEndScreen();
  // The menu is passed along so that it can be drawn over the steps of the fade.
  D_PresentWipe(RunWipeStep, DrawMenu, kWipeStepTics);
}

void D_RunMainLoop() {
  flow.main_loop_started = true;
  if (game.demo_recording) G_WriteDemoHeader();
  // Runs before the graphics are set up.
  TryRunTics();
  if (!startup_screen_active) {
    I_SetWindowTitle(game_title);
    I_InitGraphics(D_DispatchEvents);
  }
  I_InitDiskIcon();
  I_SetGrabMouseCallback(D_MouseGrabAllowed);
  V_ResetDestBuffer();
  R_ApplyViewSize();
  D_StartTicClock();
  // Makes both states equal, so the first frame of a controls test has no wipe.
  if (flow.test_controls) flow.wipe_state = flow.state;

  // Never ends by itself. Tics and sounds go on even when nothing is drawn.
  for (;;) {
    I_BeginFrame();
    TryRunTics();
    S_UpdateSounds();
    if (screen_visible && !no_drawing) D_DrawFrame();
  }
}

}  // namespace tw::quarle
