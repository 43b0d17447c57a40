// Lets the keyboard, the mouse and the joystick all work a menu.
#pragma once

#include <optional>

#include "engine/input/d_event.h"

namespace tw {

struct MenuPress {
  KeyCode key = kKeyNone;
  int character = 0;  // Only the keyboard types.
};

class MenuInput {
 public:
  // `wheel_scrolls`: the mouse's previous-weapon and next-weapon buttons move the cursor.
  explicit MenuInput(bool wheel_scrolls) : wheel_scrolls_(wheel_scrolls) {}

  // `now` is the clock in tics, which paces a held stick or button.
  std::optional<MenuPress> Translate(const InputEvent& event, int now);

 private:
  struct Gesture {
    KeyCode key;
    int pause;  // Tics before the device is heard again.
  };

  std::optional<Gesture> ReadMouse(const InputEvent& event);
  static std::optional<Gesture> ReadJoystick(const InputEvent& event);

  bool wheel_scrolls_;
  int mouse_deadline_ = 0;
  int joystick_deadline_ = 0;
  int mouse_x_ = 0;  // Motion since the last step.
  int mouse_y_ = 0;
};

// In place of the menus during the controls test: quits on the keys that would lead there.
void M_QuitTestOnRequest(const InputEvent& event);

}  // namespace tw
