/*
 * Turns SDL's mouse input into Mouse events. Button events update `buttons_held`, and motion
 * events send it along with the accelerated distances, so each event carries the whole button
 * state.
 */
#include "engine/input/i_mouse.h"

#include <SDL.h>

#include <cmath>

#include "engine/input/d_event.h"
#include "engine/input/input_settings.h"

namespace tw {
namespace {

int buttons_held = 0;

// SDL counts middle as 2 and right as 3, the reverse of the game's bit order. Other buttons follow
// their number: button 4 gives 8.
int ButtonBit(int sdl_button) {
  if (sdl_button == SDL_BUTTON_MIDDLE) return kMouseMiddleBit;
  if (sdl_button == SDL_BUTTON_RIGHT) return kMouseRightBit;
  return 1 << (sdl_button - 1);
}

int Accelerate(int motion, int threshold, double acceleration) {
  const int distance = std::abs(motion);
  if (distance <= threshold) return motion;
  // Only the part beyond the threshold is scaled: with threshold 10 and acceleration 2, a motion
  // of 15 gives 20.
  const double accelerated = (distance - threshold) * acceleration + threshold;
  // Written as a negation so that NaN, which fails every comparison, is caught too.
  if (!(std::abs(accelerated) < INT32_MAX)) return motion;  // The settings are nonsense.
  return static_cast<int>(motion < 0 ? -accelerated : accelerated);
}

}  // namespace

bool I_MouseEnabled() { return input_settings.use_mouse && !ignore_mouse; }

void I_HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (!I_MouseEnabled() || event.button < 1 || event.button > kMaxMouseButtons) return;
  const int bit = ButtonBit(event.button);
  buttons_held = event.type == SDL_MOUSEBUTTONDOWN ? buttons_held | bit : buttons_held & ~bit;
  D_QueueEvent({EventType::Mouse, buttons_held});
}

void I_HandleMouseMotion(int dx, int dy) {
  if (!I_MouseEnabled() || (dx == 0 && dy == 0)) return;
  const InputSettings& settings = input_settings;
  const int right = Accelerate(dx, settings.mouse_threshold, settings.mouse_acceleration);
  const int down = Accelerate(dy, settings.mouse_threshold_y, settings.mouse_acceleration_y);
  D_QueueEvent({EventType::Mouse, buttons_held, right, settings.novert ? 0 : -down});
}

}  // namespace tw
