// The change from one whole frame to the next. How it looks is up to the game.
#pragma once

#include <cstdint>
#include <span>

#include "engine/util/m_bytes.h"

namespace tw {

// Each takes the frame as it is now. The second puts the start screen back in its place.
void WIPE_SaveStartScreen();
void WIPE_SaveEndScreen();

struct WipeScreens {
  Bytes start;
  Bytes end;
  // What the wipe shows, which each step takes on from the last and which then fills the frame.
  std::span<uint8_t> work;
};

struct WipeKind {
  // Fills the work screen.
  void (*set_up)(const WipeScreens& screens) = nullptr;
  // Works on the work screen; true when there was nothing left to change.
  bool (*step)(const WipeScreens& screens, int tics);
};

// Every pixel that still differs takes one blend step through `xla_table` towards its new colour.
// It ends when nothing differs, when a step changes nothing, or after 256 steps, so that a table
// that never reaches a colour cannot hold the screen; the time between steps plays no part.
extern const WipeKind kBlendFade;

// Goes on for that many tics. True when the wipe is over, which frees both screens.
bool WIPE_RunWipe(const WipeKind& kind, int tics);

}  // namespace tw
