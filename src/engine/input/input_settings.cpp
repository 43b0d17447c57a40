/*
 * Binds the members of `input_settings` and `joystick_settings` to their configuration keys, with
 * the joystick apart so that it can be bound separately.
 */
#include "engine/input/input_settings.h"

#include <string>

#include "engine/config/m_config.h"

namespace tw {

void I_BindInputVariables() {
  M_BIND_MEMBER(input_settings, use_mouse);
  M_BIND_MEMBER(input_settings, grabmouse);
  M_BIND_MEMBER(input_settings, novert);
  M_BIND_MEMBER(input_settings, mouse_threshold);
  M_BIND_MEMBER(input_settings, mouse_acceleration);
  M_BIND_MEMBER(input_settings, mouse_threshold_y);
  M_BIND_MEMBER(input_settings, mouse_acceleration_y);
  M_BIND_MEMBER(input_settings, vanilla_keyboard_mapping);
}

void I_BindJoystickVariables() {
  M_BIND_MEMBER(joystick_settings, use_joystick);
  M_BIND_MEMBER(joystick_settings, joystick_index);
  M_BIND_MEMBER(joystick_settings, joystick_x_axis);
  M_BIND_MEMBER(joystick_settings, joystick_y_axis);
  M_BIND_MEMBER(joystick_settings, joystick_strafe_axis);
  M_BIND_MEMBER(joystick_settings, joystick_x_invert);
  M_BIND_MEMBER(joystick_settings, joystick_y_invert);
  M_BIND_MEMBER(joystick_settings, joystick_strafe_invert);
  // Array elements have no member names to bind by, so their keys are built from the index,
  // joystick_physical_button0 to joystick_physical_button9. Changing kMappedJoystickButtons
  // therefore changes the set of keys as well.
  for (int i = 0; i < kMappedJoystickButtons; ++i) {
    M_BindInt("joystick_physical_button" + std::to_string(i),
              joystick_settings.joystick_physical_button[i]);
  }
}

}  // namespace tw
