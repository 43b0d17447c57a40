// Whether one thing can see another.
#pragma once

#include "world/p_actor.h"

namespace tw {

// From three quarters of the viewer's height to any part of the target, by the game's method.
bool P_CanSee(const Actor& viewer, const Actor& target);

}  // namespace tw
