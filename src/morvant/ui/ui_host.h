// What the screens between and after levels ask of the status bar, the automap and the menus.
// The start-up fills it in; until then each request does nothing.
#pragma once

namespace tw::morvant {

struct ScreenHost {
  void (*close_automap)() = [] {};
  // The status bar draws every field afresh on its next frame.
  void (*redraw_status_bar)() = [] {};
  // Closes any menu and question, so that nothing is drawn over a picture.
  void (*hide_menus)() = [] {};
};

inline ScreenHost screen_host;

}  // namespace tw::morvant
