// One tic of a map object's momentum: friction, gravity, floating and landing.
#pragma once

#include "vell/play/p_mobj.h"
#include "world/p_angles.h"

namespace tw::vell {

inline constexpr Fixed kFloatSpeed = 4_units;

// Either may remove the object.
void P_MobjHorizontalMove(MapObject& self);
void P_MobjVerticalMove(MapObject& self);

// Stops a charging monster dead and leaves it looking around.
void P_EndCharge(MapObject& self);

inline void P_Halt(MapObject& self) { self.vx = self.vy = self.vz = 0; }

// Adds to the horizontal momentum.
inline void P_Push(MapObject& self, Angle angle, Fixed speed) {
  const Vector2 push = Polar(angle, speed);
  self.vx += push.x;
  self.vy += push.y;
}

// Faces along the angle and replaces the horizontal momentum.
inline void P_SetCourse(MapObject& self, Angle angle, Fixed speed) {
  self.angle = angle;
  self.vx = self.vy = 0;
  P_Push(self, angle, speed);
}

}  // namespace tw::vell
