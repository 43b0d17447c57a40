// The text screen that a game shows when it quits.
#pragma once

#include "engine/util/m_bytes.h"

namespace tw {

// Shows 80x25 pairs of character and attribute until a key is pressed. Missing cells are blank.
void I_DisplayExitScreen(Bytes screen);

}  // namespace tw
