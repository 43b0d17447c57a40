// Sliding along walls, and finding the wall to bounce off.
#pragma once

#include "world/p_level.h"

namespace tw {

// For a thing whose move was blocked: goes up to the wall, then turns its momentum along it.
void P_SlidingMove(Actor& actor);

// The wall ahead of the thing's leading corner. When there is none, it is the wall of the last
// slide or bounce in this level, or null.
Line* P_FindBounceLine(Actor& actor);

void P_ForgetSlideLine();

}  // namespace tw
