// What the menus, messages and slideshows ask of the program's sound and of its title pages. The
// program fills these in at start-up; until then each does nothing, so that a screen can be tried
// on its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace tw::quarle {

struct ScreensHost {
  // Volumes from 0 to 127.
  void (*set_sfx_level)(int level) = [](int) {};
  void (*set_music_level)(int level) = [](int) {};
  void (*set_voice_level)(int level) = [](int) {};
  // The lump names have been through DEH_LookupString.
  void (*play_voice)(std::string_view lump) = [](std::string_view) {};
  void (*play_music_once)(int32_t number) = [](int32_t) {};
  void (*switch_music)(int32_t number) = [](int32_t) {};  // It loops.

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
