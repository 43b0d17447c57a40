/*
 * Opens the configured joystick through SDL and turns its state into Joystick events.
 * I_InitJoystick keeps the device only if the configured axes exist on it; from then on a non-null
 * `joystick` marks it as on, and reading and shutdown return at once without it. An axis setting
 * may name a stick axis, a hat or a pair of buttons, and ReadAxis brings all three to one signed
 * scale.
 */
#include "engine/input/i_joystick.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/input/d_event.h"
#include "engine/system/i_system.h"

namespace tw {
namespace {

constexpr int kFullDeflection = 32767;
// Applies to stick axes only, and what lies beyond is not rescaled: 10921 reads as 0, 10922 as
// 10922.
constexpr int kDeadZone = 10921;

SDL_Joystick* joystick = nullptr;

std::array<int, 3> ConfiguredAxes() {
  return {joystick_settings.joystick_x_axis, joystick_settings.joystick_y_axis,
          joystick_settings.joystick_strafe_axis};
}

bool AxisExists(int axis) {
  // Button numbers go unchecked here, since Held reads a missing button as released.
  if (axis < 0 || IsButtonAxis(axis)) return true;
  if (IsHatAxis(axis)) return HatNumber(axis) < SDL_JoystickNumHats(joystick);
  return axis < SDL_JoystickNumAxes(joystick);
}

bool OpenJoystick(int index) {
  if (index < 0 || index >= SDL_NumJoysticks()) {
    std::printf("I_InitJoystick: Invalid joystick ID: %i\n", index);
    return false;
  }
  joystick = SDL_JoystickOpen(index);
  if (!joystick) {
    std::printf("I_InitJoystick: Failed to open joystick #%i\n", index);
    return false;
  }
  if (!std::ranges::all_of(ConfiguredAxes(), AxisExists)) {
    std::printf(
        "I_InitJoystick: Invalid joystick axis for joystick #%i (run joystick setup again)\n",
        index);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
  }
  return joystick != nullptr;
}

// SDL checks only the upper bound.
bool Held(int button) { return button >= 0 && SDL_JoystickGetButton(joystick, button); }

// A button that steers an axis is kept out of the button bits, so one press does not act twice. An
// axis of 0x10504 claims buttons 4 and 5.
bool ServesAsAxis(int button) {
  return std::ranges::any_of(ConfiguredAxes(), [button](int axis) {
    return IsButtonAxis(axis) && (button == NegativeButton(axis) || button == PositiveButton(axis));
  });
}

int ReadButtons() {
  int bits = 0;
  for (int i = 0; i < kMaxJoystickButtons; ++i) {
    // The first ten bits go through the mapping, the others read the physical button of their own
    // number. With entry 0 set to 3, physical button 3 sets bit 0.
    const bool mapped = i < kMappedJoystickButtons;
    const int button = mapped ? joystick_settings.joystick_physical_button[i] : i;
    if (!ServesAsAxis(button) && Held(button)) bits |= 1 << i;
  }
  return bits;
}

int ReadHat(int axis) {
  const int position = SDL_JoystickGetHat(joystick, HatNumber(axis));
  const auto between = [position](int negative, int positive) {
    // SDL reports a diagonal as two bits at once, so the bits are tested singly and both axes of
    // the hat respond.
    if (position & negative) return -kFullDeflection;
    return position & positive ? kFullDeflection : 0;
  };
  switch (DirectionOfHat(axis)) {
    case HatDirection::Horizontal:
      return between(SDL_HAT_LEFT, SDL_HAT_RIGHT);
    case HatDirection::Vertical:
      return between(SDL_HAT_UP, SDL_HAT_DOWN);
  }
  return 0;
}

int ReadAxis(int axis) {
  if (axis < 0) return 0;
  if (IsButtonAxis(axis)) {
    // Both buttons held together cancel out to 0.
    return (Held(PositiveButton(axis)) - Held(NegativeButton(axis))) * kFullDeflection;
  }
  if (IsHatAxis(axis)) return ReadHat(axis);
  const int position = SDL_JoystickGetAxis(joystick, axis);
  return std::abs(position) > kDeadZone ? position : 0;
}

int ReadAxis(int axis, bool invert) { return invert ? -ReadAxis(axis) : ReadAxis(axis); }

}  // namespace

void I_InitJoystick() {
  if (!joystick_settings.use_joystick || SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return;
  if (!OpenJoystick(joystick_settings.joystick_index)) {
    // No exit handler is registered yet, so the subsystem has to be closed here.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return;
  }
  // Lets SDL refresh the joystick state while it handles events; I_ReadJoystick makes no update
  // call of its own.
  SDL_JoystickEventState(SDL_ENABLE);
  std::printf("I_InitJoystick: %s\n", SDL_JoystickName(joystick_settings.joystick_index));
  I_AddExitHandler(I_ShutdownJoystick, true);
}

void I_ReadJoystick() {
  if (!joystick) return;
  const JoystickSettings& settings = joystick_settings;
  D_QueueEvent({EventType::Joystick, ReadButtons(),
                ReadAxis(settings.joystick_x_axis, settings.joystick_x_invert),
                ReadAxis(settings.joystick_y_axis, settings.joystick_y_invert),
                ReadAxis(settings.joystick_strafe_axis, settings.joystick_strafe_invert)});
}

void I_ShutdownJoystick() {
  if (!joystick) return;
  SDL_JoystickClose(joystick);
  joystick = nullptr;
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace tw
