/*
 * Connects the engine to one game through `loop_rules`, a table of callbacks whose defaults draw
 * nothing and refuse events. A frame is painted from back to front: the state's screen, the pause
 * picture, the message, then the menu. Input takes a separate path, through D_DispatchGameEvents,
 * which the window receives when it opens.
 */
#include "shell/d_main_loop.h"

#include <cstdio>

#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "engine/video/video_settings.h"
#include "net/d_loop.h"
#include "render/r_main.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"

namespace tw {
namespace {

constexpr int kPauseX = 160;
constexpr int kNetPauseY = 70;

MainLoopRules loop_rules;

void DrawScreen() {
  switch (flow.state) {
    case GameState::Level:
      // A level has no view before its first tic.
      if (gametic > 0) loop_rules.draw_level();
      return;
    case GameState::Intermission:
      return loop_rules.draw_intermission();
    case GameState::Finale:
      return loop_rules.draw_finale();
    case GameState::DemoScreen:
      return loop_rules.draw_title_page();
    case GameState::None:
      return;
  }
}

// Just below the top of the view, which a player alone can resize.
int PausePictureY() { return game.netgame ? kNetPauseY : view_window.y / kFrameScale + 5; }

void CreateDebugFile() {
  if (!M_HasArg("-debugfile")) return;
  // Player 0 gets "debug0.txt". Mode "w" empties a file that is already there, and a failure to
  // open it is passed over.
  const std::string name = M_Format("debug%i.txt", game.console_player);
  if (std::FILE* file = std::fopen(name.c_str(), "w")) std::fclose(file);
}

}  // namespace

void D_SetMainLoopRules(const MainLoopRules& rules) { loop_rules = rules; }

void D_DispatchGameEvents() {
  while (const InputEvent* event = D_NextEvent()) {
    // The order matters: the menu sees an event only when the finale has refused it, and the game
    // only when both have.
    if (loop_rules.finale_responder(*event) || loop_rules.menu_responder(*event)) continue;
    loop_rules.game_responder(*event);
  }
}

void D_DrawGameFrame() {
  // Must come before any drawing, since the pause picture's height is taken from `view_window`.
  if (R_ViewSizePending()) R_ApplyViewSize();
  DrawScreen();
  if (flow.test_controls) V_ShowMouseSpeedBar(G_MouseSpeed());
  if (game.paused && !flow.menu_active && !loop_rules.question_up()) {
    V_DrawPatch(kPauseX, PausePictureY(), "PAUSED");
  }
  loop_rules.draw_message();
  loop_rules.draw_menu();
  D_UpdateNet();
  I_PresentFrame();
}

void D_RunFrameLoop(const MainLoopRules& rules) {
  // The rules go in before I_InitGraphics is handed D_DispatchGameEvents, so that no event meets
  // the default responders.
  D_SetMainLoopRules(rules);
  CreateDebugFile();
  I_CheckVideoCommandLine();
  I_SetGrabMouseCallback(rules.mouse_grab_allowed);
  I_InitGraphics(D_DispatchGameEvents);
  // D_ShowExitText looks at this: a program that quits before this point shows no exit text.
  flow.main_loop_started = true;
  D_StartTicClock();

  for (;;) {
    I_BeginFrame();
    TryRunTics();
    loop_rules.update_sound();
    // Drawn even while the window is hidden, since a frame also keeps the network going.
    D_DrawGameFrame();
  }
}

}  // namespace tw
