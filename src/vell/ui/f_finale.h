// The story texts, the closing pictures and the cast.
#pragma once

#include "engine/input/d_event.h"

namespace tw::vell {

// Also clears the game action and enters the finale state.
void F_StartFinale();
bool F_FinaleResponder(const InputEvent& event);
void F_FinaleTicker();
void F_FinaleDrawer();

}  // namespace tw::vell
