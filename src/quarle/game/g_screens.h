// The screens around the simulation: menus, messages and chat, status bar, cheats, automap and
// finale. The game flow calls them through this table, which they fill in at
// start-up; until then each entry does nothing, so the flow runs without them.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"

namespace tw::quarle {

struct GameScreens {
  // Start-up, in the order of the start-up lines.
  void (*init_menus)() = [] {};
  void (*init_hud)() = [] {};
  void (*init_status_bar)() = [] {};

  // Events the menu leaves go to the game's responder, which asks chat, the status bar (and its
  // cheats) and the automap in turn while a level is shown, and the finale during one.
  bool (*menu_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*chat_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*status_bar_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*automap_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*finale_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  void (*open_menu)() = [] {};  // A key on the title pages or during a title demo.

  // Once a tic.
  void (*menu_ticker)() = [] {};
  void (*status_bar_ticker)() = [] {};
  void (*automap_ticker)() = [] {};
  void (*hud_ticker)() = [] {};
  void (*finale_ticker)() = [] {};

  // Once a frame. The menus, the help screens and the automap say in `flow` whether they are up.
  void (*erase_hud)() = [] {};
  void (*draw_automap)() = [] {};
  void (*draw_status_bar)(bool full_screen, bool redraw) = [](bool, bool) {};
  // True when a pop-up was drawn over the view.
  bool (*draw_popups)() = [] { return false; };
  void (*draw_hud)() = [] {};
  void (*draw_finale)() = [] {};
  void (*draw_menu)() = [] {};

  // While true the world stands still in single play.
  bool (*menu_pauses_game)() = [] { return false; };

  // The next byte that chat sends, 0 for none.
  uint8_t (*next_chat_char)() = [] { return uint8_t{0}; };

  // The flow's news for the screens.
  void (*begin_slideshow)() = [] {};
  void (*close_automap)() = [] {};
  void (*console_player_spawned)() = [] {};
};

inline GameScreens screens;

}  // namespace tw::quarle
