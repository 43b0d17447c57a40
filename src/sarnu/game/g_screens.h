// The screens around the simulation: menus, status bar, cheats, intermission, finale, chat and
// automap. The game flow calls them through this table, which they fill in at start-up; until
// then each entry does nothing, so the flow runs without them.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"

namespace tw::sarnu {

struct GameScreens {
  // Start-up, in the order of the start-up lines.
  void (*init_menus)() = [] {};
  void (*init_chat)() = [] {};
  void (*init_status_bar)() = [] {};

  // Each event goes first to the finale, then the menu, then the game's own responder, which
  // asks chat, cheats and automap in turn while a level is shown.
  bool (*finale_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*menu_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*chat_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*cheat_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };
  bool (*automap_responder)(const InputEvent& event) = [](const InputEvent&) { return false; };

  // Once a tic.
  void (*menu_ticker)() = [] {};
  void (*status_bar_ticker)() = [] {};
  void (*automap_ticker)() = [] {};
  void (*chat_ticker)() = [] {};
  void (*intermission_ticker)() = [] {};
  void (*finale_ticker)() = [] {};

  // Once a frame. The menus and the automap say in `flow` whether they are up.
  void (*draw_automap)() = [] {};
  void (*draw_chat)() = [] {};
  void (*draw_status_bar)() = [] {};
  void (*draw_intermission)() = [] {};
  void (*draw_finale)() = [] {};
  void (*draw_menu)() = [] {};
  bool (*question_up)() = [] { return false; };  // Such as the quit prompt.
  // The console player's message, centred at the top.
  void (*draw_message)(const char* text, bool yellow) = [](const char*, bool) {};

  // The next byte that chat sends, 0 for none.
  uint8_t (*next_chat_char)() = [] { return uint8_t{0}; };

  // The flow's news for the screens.
  void (*start_intermission)() = [] {};            // The level is left.
  void (*begin_finale)() = [] {};                  // The game is won.
  void (*show_disk_icon)(int which) = [](int) {};  // kSaveIcon, kLoadIcon or kTeleportIcon.
  void (*class_changed)() = [] {};
  void (*redraw_status_bar)() = [] {};
  // The console player's tint: from its damage, bonus and poison counts, or one palette outright.
  void (*update_palette)() = [] {};
  void (*show_palette)(int number) = [](int) {};
};

inline constexpr int kSaveIcon = 0;
inline constexpr int kLoadIcon = 1;
inline constexpr int kTeleportIcon = 2;

inline GameScreens screens;

}  // namespace tw::sarnu
