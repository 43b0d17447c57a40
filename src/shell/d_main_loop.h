// The main loop of the games that show no wipe between screens: each frame runs the tics that are
// due, updates the sound and draws what the game state shows, with the menus on top.
#pragma once

#include "engine/input/d_event.h"

namespace tw {

struct MainLoopRules {
  // Once the level has run a tic: the automap or the view, the chat line and the status bar.
  void (*draw_level)() = [] {};
  void (*draw_intermission)() = [] {};
  void (*draw_finale)() = [] {};
  void (*draw_title_page)() = [] {};
  // The console player's message, then the menus or their question.
  void (*draw_message)() = [] {};
  void (*draw_menu)() = [] {};
  // A question such as the quit prompt, which hides the pause picture as an open menu does.
  bool (*question_up)() = [] { return false; };

  // Each event goes to these in turn, until one uses it.
  bool (*finale_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*menu_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*game_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };

  void (*update_sound)() = [] {};          // Once a frame, after the tics.
  bool (*mouse_grab_allowed)() = nullptr;  // Asked by the window.
};

// "-debugfile" makes an empty file named for the console player, as the games always have.
// Then the window opens, the clock starts and frames follow for ever.
[[noreturn]] void D_RunFrameLoop(const MainLoopRules& rules);

// What a frame of the loop does, and what the tic loop calls for the events.
void D_DrawGameFrame();
void D_DispatchGameEvents();

// Without opening a window, as the tests need.
void D_SetMainLoopRules(const MainLoopRules& rules);

}  // namespace tw
