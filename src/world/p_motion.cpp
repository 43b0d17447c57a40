/*
 * Moves things by their momentum and works out the pushes, falls and floats that change it.
 * Horizontal travel goes through world_rules.attempt_move, which may refuse it. The vertical
 * functions only set z and vz against the floor_z and ceiling_z stored in the actor, so those must
 * be current beforehand. P_BlockedBySky reads the shared probe and has meaning only until the next
 * probe begins.
 */
#include "world/p_motion.h"

#include <algorithm>

#include "engine/util/m_divide.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_common_flags.h"
#include "world/p_geometry.h"
#include "world/p_level.h"
#include "world/p_probe.h"
#include "world/p_rules.h"
#include "world/p_surfaces.h"

namespace tw {

void P_TravelHorizontally(Actor& self, FunctionRef<bool(Vector2 rest)> blocked) {
  // Each axis is limited by itself, so a diagonal move can be faster than kMaxSpeed.
  self.vx = std::clamp(self.vx, -kMaxSpeed, kMaxSpeed);
  self.vy = std::clamp(self.vy, -kMaxSpeed, kMaxSpeed);
  Vector2 rest{self.vx, self.vy};
  do {
    Vector2 step = rest;
    // Only fast moves east or north are split, so those west or south can pass through thin
    // walls. Demos depend on it.
    if (rest.x > kMaxSpeed / 2 || rest.y > kMaxSpeed / 2) {
      // At the limit of 30 units this makes two steps of 15, since 15 is not above half the limit.
      // Division rounds toward zero and the shift rounds down, so -3 splits into -1 and -2.
      step = {rest.x / 2, rest.y / 2};
      rest = {rest.x >> 1, rest.y >> 1};
    } else {
      rest = {};
    }
    if (!world_rules.attempt_move(self, self.x + step.x, self.y + step.y) && !blocked(rest)) return;
  } while ((rest.x != 0 || rest.y != 0) && !self.removed());
}

bool P_BlockedBySky() {
  const Line* line = probe.ceiling_line;
  // The line is null when none that was touched lowered the ceiling, and a one-sided line has no
  // back sector.
  return line && line->back_sector && line->back_sector->ceiling_flat == surfaces.sky_flat;
}

bool P_IsSlidingOffStep(const Actor& self) {
  constexpr Fixed kSlideSpeed = kFracUnit / 4;
  // The floor_z of a corpse can come from a higher floor under its edge, and then differs from
  // that of its own sector.
  return self.flags.Has(ActorFlag::Corpse) &&
         (Abs(self.vx) > kSlideSpeed || Abs(self.vy) > kSlideSpeed) &&
         self.floor_z != SectorOf(self).floor_height;
}

bool P_RubAgainstFloor(Actor& self, bool driven, Fixed friction) {
  const bool stops = Abs(self.vx) < kStopSpeed && Abs(self.vy) < kStopSpeed && !driven;
  // The default friction keeps 29/32 of the speed, so 8 units become 7.25.
  P_ScaleMomentum(self, stops ? 0 : friction);
  return stops;
}

void P_FloatToward(Actor& self, const Position& target, Fixed speed) {
  const Fixed distance = P_QuickDistance(self, target);
  const Fixed rise = target.z + (self.height >> 1) - self.z;
  // Floats only when the height difference is more than a third of the distance: a target 32 units
  // higher is followed from less than 96 units away.
  if (rise < 0 && distance < -(rise * 3)) self.z -= speed;
  if (rise > 0 && distance < rise * 3) self.z += speed;
}

void P_KnockBack(Actor& target, const Position& inflictor, int32_t damage, int32_t mass,
                 Fixed thrust_per_damage) {
  const KnockBack push = P_AimKnockBack(target, inflictor, damage, mass, thrust_per_damage);
  P_Push(target, push.angle, push.thrust);
}

KnockBack P_AimKnockBack(const Actor& target, const Position& inflictor, int32_t damage,
                         int32_t mass, Fixed thrust_per_damage) {
  Angle angle = R_AngleFromPoint(inflictor, target);
  // The product wraps for a few thousand points of damage. Demos depend on it.
  Fixed thrust = DivideOr(damage * thrust_per_damage, mass, 0);

  // Killed by a light hit from below, it may topple towards the shooter and off its ledge.
  const bool may_topple =
      damage < 40 && damage > target.health && target.z - inflictor.z > 64_units;
  if (may_topple && P_GameRandom() % 2 == 1) {
    angle += kAngle180;
    thrust *= 4;
  }
  return {angle, thrust};
}

bool P_BumpCeiling(Actor& self, bool rebounds) {
  if (self.top() <= self.ceiling_z) return false;
  self.vz = std::min(self.vz, 0);
  self.z = self.ceiling_z - self.height;
  if (rebounds) self.vz = -self.vz;
  return true;
}

Fixed P_NextHeight(const Actor& self, const Actor* target, bool is_player) {
  Fixed z = self.z + self.vz;
  if (self.flags.Has(ActorFlag::Floats) && target &&
      !self.flags.Has({common_flag::Charging, ActorFlag::FloatingToHeight})) {
    const Fixed distance = P_QuickDistance(self, *target);
    const Fixed rise = target->z + (self.height >> 1) - z;
    if (rise < 0 && distance < -(rise * 3)) {
      z -= kFloatSpeed;
    } else if (rise > 0 && distance < rise * 3) {
      z += kFloatSpeed;
    }
  }
  if (is_player && self.flags2.Has(ActorFlag2::Flies) && z > self.floor_z && (level.time & 2)) {
    // One wave lasts about 80 tics: a twentieth of a circle per tic, quartered by the shift. It is
    // added in two tics out of every four.
    z += FineSine(static_cast<uint32_t>(kFineAngles / 20 * level.time) >> 2);
  }
  return z;
}

void P_ProjectHeight(Actor& self, const Actor* target, bool is_player, bool crashes) {
  self.z = P_NextHeight(self, target, is_player);

  const bool charging = self.flags.Has(common_flag::Charging);
  if (self.z <= self.floor_z) {
    self.z = self.floor_z;
    if (self.vz < 0) self.vz = 0;
    if (charging) self.vz = -self.vz;
    if (crashes) return;
  } else if (self.flags2.Has(ActorFlag2::LowGravity)) {
    // A fall from rest starts with a double pull: here vz goes from 0 to -1/4 and then -3/8, and
    // under full gravity from 0 to -2 and then -3. As z has already moved, the change counts from
    // the next tic.
    self.vz = self.vz == 0 ? -(kGravity >> 3) * 2 : self.vz - (kGravity >> 3);
  } else if (!self.flags.Has(ActorFlag::NoGravity)) {
    self.vz = self.vz == 0 ? -kGravity * 2 : self.vz - kGravity;
  }
  if (self.top() > self.ceiling_z) {
    if (self.vz > 0) self.vz = 0;
    self.z = self.ceiling_z - self.height;
    if (charging) self.vz = -self.vz;
  }
}

Actor* P_FindSolidAround(const Actor& self) {
  Actor* found = nullptr;
  // The margin takes in things whose centre lies outside the box but whose own radius reaches into
  // it.
  const BlockBox blocks = P_BlocksUnder(BoxAround(self.x, self.y, self.radius), kMaxRadius);
  P_VisitThingsIn(blocks, [&](Actor& other) {
    if (!other.flags.Has({ActorFlag::Solid, ActorFlag::Shootable, ActorFlag::Pickup}) ||
        &other == &self) {
      return true;
    }
    const Fixed reach = other.radius + self.radius;
    if (Abs(other.x - self.x) >= reach || Abs(other.y - self.y) >= reach) return true;
    // Heights that just touch count as overlapping, while squares that just touch do not.
    if (other.top() < self.z || other.z > self.top() || !other.flags.Has(ActorFlag::Solid)) {
      return true;
    }
    found = &other;
    return false;
  });
  return found;
}

bool P_NudgeMissile(Actor& missile) {
  missile.x += missile.vx >> 1;
  missile.y += missile.vy >> 1;
  missile.z += missile.vz >> 1;
  // The missile already stands at the tested spot, so a blocked one stays there, half a tic ahead,
  // and is not put back.
  return world_rules.attempt_move(missile, missile.x, missile.y);
}

int32_t P_TravelTime(const Position& from, const Position& to, Fixed speed) {
  return std::max(DivideOr(P_QuickDistance(from, to), speed, 1), 1);
}

}  // namespace tw
