// The cheats that are typed during play. They are fed from the status bar's event handler, after
// its own keys.
#pragma once

#include "engine/input/d_event.h"
#include "quarle/patch/deh_cheats.h"

namespace tw::quarle {

// Which maps the warp cheat may lead to: the full data set has 34.
inline constexpr int kLastMap = 34;
inline constexpr int kLastMapOfOlderVersions = 40;

// Feeds one key-down event to the sequences. Never takes the event.
bool ST_CheatResponder(const InputEvent& event);

}  // namespace tw::quarle
