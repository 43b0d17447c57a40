// What the menus ask of the program's title pages and of the next tic command. The program fills
// these in at start-up; until then each does nothing, so that a screen can be tried on its own.
#pragma once

namespace tw::quarle {

struct ScreensHost {
  // The title pages from their logo, as after a game is ended.
  void (*start_title_cycle)() = [] {};
  // The farewell pages that end the program.
  void (*start_quit_sequence)() = [] {};
  // The next tic command asks to save the game into the slot chosen last.
  void (*request_save)() = [] {};
  // A click that works the menu must not also fire once the menu is gone.
  void (*delay_mouse_fire)() = [] {};
};

inline ScreensHost screens_host;

}  // namespace tw::quarle
