#pragma once

#include <SDL.h>

#include <ostream>
#include <vector>

#include "engine/input/d_event.h"
#include "engine/input/i_keyboard.h"
#include "engine/input/i_mouse.h"
#include "engine/input/input_settings.h"
#include "support/fresh_start.h"

namespace tw {

using Events = std::vector<InputEvent>;

inline Events TakeEvents() {
  Events events;
  while (const InputEvent* event = D_NextEvent()) events.push_back(*event);
  return events;
}

// Each test starts as a program that has read no settings and holds nothing: every mouse button and
// shift key is let go, and what an earlier test left in the queue is dropped.
inline void LetGoOfEverything() {
  input_settings = {};
  ignore_mouse = false;
  for (int button = 1; button <= kMaxMouseButtons; ++button) {
    I_HandleMouseButton({.type = SDL_MOUSEBUTTONUP, .button = static_cast<Uint8>(button)});
  }
  for (const SDLKey shift : {SDLK_LSHIFT, SDLK_RSHIFT}) {
    I_HandleKeyEvent({.type = SDL_KEYUP, .keysym = {.sym = shift}});
  }
  TakeEvents();
}

inline const test::FreshStart kNothingHeld(LetGoOfEverything);

inline void PrintTo(const InputEvent& event, std::ostream* out) {
  *out << "{" << static_cast<int>(event.type) << " " << event.data1 << " " << event.data2 << " "
       << event.data3 << " " << event.data4 << "}";
}

}  // namespace tw
