// The pieces that each game builds a tic of a thing's momentum from.
#pragma once

#include "world/p_actor.h"
#include "world/p_angles.h"

namespace tw {

inline constexpr Fixed kMaxSpeed = 30_units;
inline constexpr Fixed kStopSpeed = kFracUnit / 16;
inline constexpr Fixed kFriction = 0xE800;
inline constexpr Fixed kGravity = 1_units;
inline constexpr Fixed kFloatSpeed = 4_units;
inline constexpr Fixed kHardLandingSpeed = 8_units;

inline void P_Halt(Actor& self) { self.vx = self.vy = self.vz = 0; }

// Adds to the horizontal momentum.
inline void P_Push(Actor& self, Angle angle, Fixed speed) {
  const Vector2 push = Polar(angle, speed);
  self.vx += push.x;
  self.vy += push.y;
}

// Faces along the angle and replaces the horizontal momentum.
inline void P_SetCourse(Actor& self, Angle angle, Fixed speed) {
  self.angle = angle;
  self.vx = self.vy = 0;
  P_Push(self, angle, speed);
}

inline void P_ScaleMomentum(Actor& self, Fixed factor) {
  self.vx = M_FixedMultiply(self.vx, factor);
  self.vy = M_FixedMultiply(self.vy, factor);
}

inline void P_Fall(Actor& self, Fixed gravity = kGravity) {
  self.vz -= self.vz == 0 ? 2 * gravity : gravity;
}

// Limits the horizontal momentum and moves by it, in steps. `blocked` is called for each step that
// fails, with what is left of the move, and returns false to give that up.
void P_TravelHorizontally(Actor& self, FunctionRef<bool(Vector2 rest)> blocked);

// After a blocked move: whether the thing met nothing but the edge of the sky.
bool P_BlockedBySky();

// Such a corpse feels no friction.
bool P_IsSlidingOffStep(const Actor& self);

// Slows the thing down, or stops it when it is slow and not being driven. True when it stopped.
bool P_RubAgainstFloor(Actor& self, bool driven, Fixed friction = kFriction);

// Rises or sinks towards a target that is near enough.
void P_FloatToward(Actor& self, const Position& target, Fixed speed);

// The push of a hit, before the damage is taken off. A target without mass stays put.
void P_KnockBack(Actor& target, const Position& inflictor, int32_t damage, int32_t mass,
                 Fixed thrust_per_damage = 100_units / 8);
// Its direction and strength alone, for a game that pushes some victims its own way. Makes the
// same draw.
struct KnockBack {
  Angle angle = 0;
  Fixed thrust = 0;
};
KnockBack P_AimKnockBack(const Actor& target, const Position& inflictor, int32_t damage,
                         int32_t mass, Fixed thrust_per_damage);

// Puts a thing that reaches into the ceiling back under it. False when it did not.
bool P_BumpCeiling(Actor& self, bool rebounds);

// One tic of rising and falling as the object thinker does it, floating toward the target and
// with a flying player's bob, but with no other thing in the way. A corpse that `crashes` on
// landing stops on the floor.
void P_ProjectHeight(Actor& self, const Actor* target, bool is_player, bool crashes);

// Where a tic of momentum, of floating toward the target and of a flying player's hover takes the
// thing, before its floor and ceiling have their say.
Fixed P_NextHeight(const Actor& self, const Actor* target, bool is_player);

// The first solid thing whose square overlaps the thing's and whose height overlaps its own.
Actor* P_FindSolidAround(const Actor& self);

// Gives a new missile half a tic of flight, so that one fired into a wall bursts in front of its
// shooter. False when it is blocked.
bool P_NudgeMissile(Actor& missile);

// Tics from one place to another; at least 1, also for a speed of 0.
int32_t P_TravelTime(const Position& from, const Position& to, Fixed speed);

}  // namespace tw
