// Turns SDL's key events into the game's.
#pragma once

struct SDL_KeyboardEvent;

namespace tw {

void I_HandleKeyEvent(const SDL_KeyboardEvent& event);

}  // namespace tw
