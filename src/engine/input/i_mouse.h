// Turns SDL's mouse buttons and motion into the game's events.
#pragma once

struct SDL_MouseButtonEvent;

namespace tw {

// While it is not, the two below do nothing.
bool I_MouseEnabled();

void I_HandleMouseButton(const SDL_MouseButtonEvent& event);

// Takes SDL's relative motion, in which y grows downwards.
void I_HandleMouseMotion(int dx, int dy);

}  // namespace tw
