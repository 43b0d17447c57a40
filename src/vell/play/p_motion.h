// One tic of a map object's momentum: friction, gravity, floating and landing.
#pragma once

#include "vell/play/p_mobj.h"
#include "world/p_motion.h"

namespace tw::vell {

// Either may remove the object.
void P_MobjHorizontalMove(MapObject& self);
void P_MobjVerticalMove(MapObject& self);

// Stops a charging monster dead and leaves it looking around.
void P_EndCharge(MapObject& self);

}  // namespace tw::vell
