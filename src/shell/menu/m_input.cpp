/*
 * Turns device events into the key presses that a menu understands. Key presses pass straight
 * through, while mouse and joystick events become gestures, each followed by a pause for that
 * device alone. Mouse motion is summed across events until it makes a step.
 */
#include "shell/menu/m_input.h"

#include <cstdlib>

#include "engine/config/m_controls.h"
#include "engine/system/i_system.h"

namespace tw {
namespace {

constexpr int kMouseStep = 30;
constexpr int kSlidePause = 2;
constexpr int kStepPause = 5;
constexpr int kClickPause = 15;
constexpr int kForwardButton = 0;
constexpr int kBackButton = 1;

bool IsDown(const InputEvent& event, int button) {
  // The range check comes before the shift, because a binding outside it would shift by an invalid
  // amount.
  return button >= 0 && button < kMaxJoystickButtons && (event.buttons() >> button & 1);
}

// The sign of the step that the motion completes, or 0.
int TakeStep(int& travelled, int motion) {
  travelled += motion;
  // The sum has to go past 30, and what is left over is dropped: motions of 20 and 15 make 35,
  // which gives one step and starts again from 0.
  if (std::abs(travelled) <= kMouseStep) return 0;
  const int sign = travelled < 0 ? -1 : 1;
  travelled = 0;
  return sign;
}

}  // namespace

std::optional<MenuPress> MenuInput::Translate(const InputEvent& event, int now) {
  if (event.type == EventType::KeyDown) return MenuPress{event.key(), event.typed()};
  const bool is_mouse = event.type == EventType::Mouse;
  if (!is_mouse && event.type != EventType::Joystick) return std::nullopt;

  int& deadline = is_mouse ? mouse_deadline_ : joystick_deadline_;
  // Events inside the pause are dropped whole, so mouse motion does not add up there. A pause of 5
  // begun at tic 100 ends with the event at tic 106.
  if (now <= deadline) return std::nullopt;
  const std::optional<Gesture> gesture = is_mouse ? ReadMouse(event) : ReadJoystick(event);
  if (!gesture) return std::nullopt;
  deadline = now + gesture->pause;
  return MenuPress{gesture->key};
}

std::optional<MenuInput::Gesture> MenuInput::ReadMouse(const InputEvent& event) {
  // Both axes are summed before the buttons are looked at. A step completed along with a button
  // press, or upwards along with a sideways one, is used up without effect.
  const int up = TakeStep(mouse_y_, event.y());
  const int right = TakeStep(mouse_x_, event.x());
  if (wheel_scrolls_ && IsDown(event, mouseb_nextweapon)) return Gesture{key_menu_up, kStepPause};
  if (wheel_scrolls_ && IsDown(event, mouseb_prevweapon)) return Gesture{key_menu_down, kStepPause};
  if (IsDown(event, kBackButton)) return Gesture{key_menu_back, kClickPause};
  if (IsDown(event, kForwardButton)) return Gesture{key_menu_forward, kClickPause};
  if (right != 0) return Gesture{right > 0 ? key_menu_right : key_menu_left, kStepPause};
  if (up != 0) return Gesture{up > 0 ? key_menu_up : key_menu_down, kStepPause};
  return std::nullopt;
}

std::optional<MenuInput::Gesture> MenuInput::ReadJoystick(const InputEvent& event) {
  if (IsDown(event, joyb_menu_activate)) return Gesture{key_menu_activate, kStepPause};
  if (IsDown(event, kBackButton)) return Gesture{key_menu_back, kStepPause};
  if (IsDown(event, kForwardButton)) return Gesture{key_menu_forward, kStepPause};
  // The shorter pause lets a held stick work a slider faster than it moves the cursor.
  if (event.x() != 0) return Gesture{event.x() > 0 ? key_menu_right : key_menu_left, kSlidePause};
  // Positive y means down here, but up for the mouse.
  if (event.y() != 0) return Gesture{event.y() > 0 ? key_menu_down : key_menu_up, kStepPause};
  return std::nullopt;
}

void M_QuitTestOnRequest(const InputEvent& event) {
  const bool quit_key = event.type == EventType::KeyDown &&
                        (event.key() == key_menu_activate || event.key() == key_menu_quit);
  if (quit_key || event.type == EventType::Quit) I_QuitProgram();
}

}  // namespace tw
