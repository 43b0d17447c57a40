// The keyboard, mouse and joystick settings, which the games and the setup program both edit.
// Members are named after their configuration keys.
#pragma once

#include <array>

namespace tw {

struct InputSettings {
  int use_mouse = 1;
  int grabmouse = 1;
  int novert = 1;
  int mouse_threshold = 10;
  float mouse_acceleration = 2.0f;
  int mouse_threshold_y = 0;
  float mouse_acceleration_y = 1.0f;
  int vanilla_keyboard_mapping = 0;
};

inline InputSettings input_settings;

// The "-nomouse" option, which is never saved.
inline bool ignore_mouse = false;

// An axis setting is negative (no axis), the number of a stick axis, or one of these.
inline constexpr int kButtonAxisBit = 0x10000;
inline constexpr int kHatAxisBit = 0x20000;

enum class HatDirection { Horizontal = 1, Vertical = 2 };

constexpr int ButtonAxis(int negative_button, int positive_button) {
  return kButtonAxisBit | positive_button << 8 | negative_button;
}
constexpr int HatAxis(int hat, HatDirection direction) {
  return kHatAxisBit | static_cast<int>(direction) << 8 | hat;
}

constexpr bool IsButtonAxis(int axis) { return axis >= 0 && (axis & kButtonAxisBit) != 0; }
constexpr bool IsHatAxis(int axis) { return axis >= 0 && (axis & kHatAxisBit) != 0; }
constexpr int NegativeButton(int axis) { return axis & 0xff; }
constexpr int PositiveButton(int axis) { return axis >> 8 & 0xff; }
constexpr int HatNumber(int axis) { return axis & 0xff; }
constexpr HatDirection DirectionOfHat(int axis) { return HatDirection{axis >> 8 & 0xff}; }

inline constexpr int kMappedJoystickButtons = 10;

struct JoystickSettings {
  int use_joystick = 0;
  int joystick_index = -1;
  int joystick_x_axis = 0;
  int joystick_y_axis = 1;
  int joystick_strafe_axis = -1;
  int joystick_x_invert = 0;
  int joystick_y_invert = 0;
  int joystick_strafe_invert = 0;
  std::array<int, kMappedJoystickButtons> joystick_physical_button{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

inline JoystickSettings joystick_settings;

// I_BindVideoVariables includes the first.
void I_BindInputVariables();
void I_BindJoystickVariables();

}  // namespace tw
