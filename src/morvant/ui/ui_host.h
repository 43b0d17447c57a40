// What the screens between and after levels ask of the status bar, the automap and the menus.
// The start-up fills it in; until then each request does nothing.
#pragma once

namespace tw::morvant {

struct ScreenHost {
  void (*close_automap)() = [] {};
  // The status bar draws every field afresh on its next frame.
  void (*redraw_status_bar)() = [] {};
  // Takes down the menus' yes-or-no question without an answer.
  void (*clear_question)() = [] {};
};

inline ScreenHost screen_host;

}  // namespace tw::morvant
