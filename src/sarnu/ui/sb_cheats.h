// The cheats typed during a single-player game, below the hardest skill, while alive; and the two
// that work the CD player, also in network games.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"

namespace tw::sarnu {

// 1 only when this key completed the last row of the table; every other key is passed on.
int32_t SB_HandleCheatKey(const InputEvent& event);

// The four-level data set has words of its own (the CD rows and the map restart keep theirs).
void SB_SetCheatWords(bool four_level_set);

}  // namespace tw::sarnu
