#include "vell/play/p_motion.h"

#include <algorithm>

#include "vell/game/s_sound.h"
#include "vell/play/p_missile.h"
#include "vell/play/p_move.h"
#include "vell/play/p_player.h"
#include "world/p_game.h"
#include "world/p_probe.h"
#include "world/p_slide.h"
#include "world/p_surfaces.h"

namespace tw::vell {
namespace {

constexpr Fixed kMaxSpeed = 30_units;
constexpr Fixed kStopSpeed = kFracUnit / 16;
constexpr Fixed kFriction = 0xE800;
constexpr Fixed kGravity = 1_units;
constexpr Fixed kHardLandingSpeed = 8_units;

bool BlockedBySky() {
  const Line* line = probe.ceiling_line;
  return line && line->back_sector && line->back_sector->ceiling_flat == surfaces.sky_flat;
}

void HitObstacle(MapObject& self) {
  if (self.player) {
    P_SlidingMove(self);
  } else if (!self.flags.Has(Flag::Missile)) {
    self.vx = self.vy = 0;
  } else if (BlockedBySky()) {
    P_DeleteMobj(self);
  } else {
    P_DetonateMissile(self);
  }
}

void TravelHorizontally(MapObject& self) {
  Vector2 rest{self.vx, self.vy};
  do {
    Vector2 step = rest;
    // Only fast moves east or north are split, so those west or south can pass through thin
    // walls. Demos depend on it.
    if (rest.x > kMaxSpeed / 2 || rest.y > kMaxSpeed / 2) {
      step = {rest.x / 2, rest.y / 2};
      rest = {rest.x >> 1, rest.y >> 1};
    } else {
      rest = {};
    }
    if (!P_AttemptMove(self, self.x + step.x, self.y + step.y)) HitObstacle(self);
  } while ((rest.x != 0 || rest.y != 0) && !self.removed());
}

bool IsSlidingOffStep(const MapObject& self) {
  constexpr Fixed kSlideSpeed = kFracUnit / 4;
  return self.flags.Has(Flag::Corpse) &&
         (Abs(self.vx) > kSlideSpeed || Abs(self.vy) > kSlideSpeed) &&
         self.floor_z != SectorOf(self).floor_height;
}

void StopRunning(MapObject& body) {
  if (body.state >= State::PlayerRun && body.state < State::PlayerAttack) {
    P_ChangeMobjState(body, State::PlayerStand);
  }
}

void ApplyFriction(MapObject& self) {
  const Player* player = self.player;
  if (player && player->cheats.Has(Cheat::NoMomentum)) {
    self.vx = self.vy = 0;
    return;
  }
  if (self.flags.Has({Flag::Missile, Flag::Charging}) || self.z > self.floor_z) return;
  if (IsSlidingOffStep(self)) return;

  const bool walking = player && (player->cmd.forward != 0 || player->cmd.side != 0);
  if (Abs(self.vx) < kStopSpeed && Abs(self.vy) < kStopSpeed && !walking) {
    if (player) StopRunning(*player->body);
    self.vx = self.vy = 0;
  } else {
    self.vx = M_FixedMultiply(self.vx, kFriction);
    self.vy = M_FixedMultiply(self.vy, kFriction);
  }
}

// The eyes stay where they were and catch up over the next tics.
void SmoothStepUp(Player& player, Fixed step) {
  player.view_height -= step;
  player.view_delta = (kViewHeight - player.view_height) >> 3;
}

void FloatTowardTarget(MapObject& self) {
  const Fixed distance = P_QuickDistance(self, *self.target);
  const Fixed rise = self.target->z + (self.height >> 1) - self.z;
  if (rise < 0 && distance < -(rise * 3)) self.z -= kFloatSpeed;
  if (rise > 0 && distance < rise * 3) self.z += kFloatSpeed;
}

void Land(MapObject& self) {
  // Older versions turn a charge round only after the floor has stopped it.
  const bool charging = self.flags.Has(Flag::Charging);
  const bool bounces = game.version >= GameVersion::Ostrevan;
  if (charging && bounces) self.vz = -self.vz;
  if (self.vz < 0) {
    if (self.player && self.vz < -kHardLandingSpeed) {
      self.player->view_delta = self.vz >> 3;
      S_PlaySound(self, Sound::Oof);
    }
    self.vz = 0;
  }
  self.z = self.floor_z;
  if (charging && !bounces) self.vz = -self.vz;
}

bool BurstsOnPlanes(const MapObject& self) {
  return self.flags.Has(Flag::Missile) && !self.flags.Has(Flag::PassesWalls);
}

}  // namespace

void P_EndCharge(MapObject& self) {
  self.flags.Clear(Flag::Charging);
  P_Halt(self);
  P_ChangeMobjState(self, self.info().spawn_state);
}

void P_MobjHorizontalMove(MapObject& self) {
  if (self.vx == 0 && self.vy == 0) {
    if (self.flags.Has(Flag::Charging)) P_EndCharge(self);
    return;
  }
  self.vx = std::clamp(self.vx, -kMaxSpeed, kMaxSpeed);
  self.vy = std::clamp(self.vy, -kMaxSpeed, kMaxSpeed);
  TravelHorizontally(self);
  if (!self.removed()) ApplyFriction(self);
}

void P_MobjVerticalMove(MapObject& self) {
  if (self.player && self.z < self.floor_z) SmoothStepUp(*self.player, self.floor_z - self.z);

  self.z += self.vz;
  if (self.flags.Has(Flag::Floats) && self.target &&
      !self.flags.Has({Flag::Charging, Flag::FloatingToHeight})) {
    FloatTowardTarget(self);
  }

  if (self.z <= self.floor_z) {
    Land(self);
    if (BurstsOnPlanes(self)) {
      P_DetonateMissile(self);
      return;
    }
  } else if (!self.flags.Has(Flag::NoGravity)) {
    self.vz -= self.vz == 0 ? 2 * kGravity : kGravity;
  }

  if (self.top() > self.ceiling_z) {
    self.vz = std::min(self.vz, 0);
    self.z = self.ceiling_z - self.height;
    if (self.flags.Has(Flag::Charging)) self.vz = -self.vz;
    if (BurstsOnPlanes(self)) P_DetonateMissile(self);
  }
}

}  // namespace tw::vell
