// One tic of an object's flight, walk or fall.
#pragma once

#include "sarnu/play/p_mobj.h"
#include "world/p_angles.h"

namespace tw::sarnu {

inline constexpr Fixed kFloatSpeed = 4_units;
inline constexpr Angle kDegree = 0xB60B60;

constexpr Angle Degrees(int32_t degrees) { return kDegree * static_cast<Angle>(degrees); }

// About 8 units times the sine of index/64 of a turn. Any index will do.
Fixed FloatBob(int32_t index);

inline void P_PushMobj(Actor& self, Angle angle, Fixed amount) {
  const Vector2 push = Polar(angle, amount);
  self.vx += push.x;
  self.vy += push.y;
}

// Leaves the facing and the climb as they are.
inline void P_SetVelocity(Actor& self, Angle angle, Fixed speed) {
  self.vx = self.vy = 0;
  P_PushMobj(self, angle, speed);
}

inline void P_Stop(Actor& self) { self.vx = self.vy = self.vz = 0; }

// Halts a charging monster and sends it after its target again.
void P_EndCharge(MapObject& self);

// The height that its momentum, floating and flying would take it to, before floor and ceiling.
Fixed P_NextHeight(const MapObject& self);

// The thinkers of an ordinary object and of a fast missile: a tic of movement, then of states.
void P_MobjTick(MapObject& self);
void P_FastMissileTick(MapObject& self);

// The movement of an ordinary object, and of a fast missile. Either may remove it.
void P_MoveMobj(MapObject& self);
void P_MoveFastMissile(MapObject& self);

}  // namespace tw::sarnu
