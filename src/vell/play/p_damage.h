// Being hurt and dying.
#pragma once

#include "vell/play/p_mobj.h"
#include "world/p_harm.h"

namespace tw::vell {

// The inflictor is what hit, and pushes the target away from itself; the source gets the blame.
// Floors and crushers have neither.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage);

}  // namespace tw::vell
