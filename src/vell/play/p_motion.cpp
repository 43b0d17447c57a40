/*
 * Moves an object by its momentum for one tic, sideways and then up or down as P_MobjTick calls
 * it. What stops the object depends on its kind: players slide along walls, missiles burst or
 * vanish, and the rest halt. Friction and landing then adjust the speed left for the next tic.
 */
#include "vell/play/p_motion.h"

#include "vell/game/s_sound.h"
#include "vell/play/p_missile.h"
#include "vell/play/p_move.h"
#include "vell/play/p_player.h"
#include "world/p_game.h"
#include "world/p_slide.h"

namespace tw::vell {
namespace {

void HitObstacle(MapObject& self) {
  if (self.player) {
    P_SlidingMove(self);
  } else if (!self.flags.Has(Flag::Missile)) {
    // A charging monster also stops here; its charge ends on the next tic, when
    // P_MobjHorizontalMove finds no momentum.
    self.vx = self.vy = 0;
  } else if (P_BlockedBySky()) {
    P_DeleteMobj(self);
  } else {
    P_DetonateMissile(self);
  }
}

void StopRunning(MapObject& body) {
  // Relies on the running states lying directly before PlayerAttack in the enumeration.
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
  // Missiles, charges and anything in the air keep their speed.
  if (self.flags.Has({Flag::Missile, Flag::Charging}) || self.z > self.floor_z) return;
  if (P_IsSlidingOffStep(self)) return;

  const bool walking = player && (player->cmd.forward != 0 || player->cmd.side != 0);
  if (P_RubAgainstFloor(self, walking) && player) StopRunning(*player->body);
}

void Land(MapObject& self) {
  // Older versions turn a charge round only after the floor has stopped it.
  const bool charging = self.flags.Has(Flag::Charging);
  const bool bounces = game.version >= GameVersion::Ostrevan;
  // Flipped here, a fall of -10 becomes 10, escapes the reset below and carries the charge up
  // again. Flipped at the end, it has already been set to 0 and the charge skims the floor.
  if (charging && bounces) self.vz = -self.vz;
  if (self.vz < 0) {
    if (self.player && self.vz < -kHardLandingSpeed) {
      // An eighth of the falling speed dips the view: -16 gives -2.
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
  P_TravelHorizontally(self, [&](Vector2) {
    HitObstacle(self);
    return true;
  });
  // Hitting an obstacle may have deleted the object.
  if (!self.removed()) ApplyFriction(self);
}

void P_MobjVerticalMove(MapObject& self) {
  // The floor has risen past the feet, so the view catches up smoothly.
  if (self.player && self.z < self.floor_z) P_SmoothStepUp(*self.player, self.floor_z - self.z);

  self.z += self.vz;
  if (self.flags.Has(Flag::Floats) && self.target &&
      !self.flags.Has({Flag::Charging, Flag::FloatingToHeight})) {
    P_FloatToward(self, *self.target, kFloatSpeed);
  }

  if (self.z <= self.floor_z) {
    Land(self);
    if (BurstsOnPlanes(self)) {
      P_DetonateMissile(self);
      // Leaving here keeps a burst missile from also being tested against the ceiling.
      return;
    }
  } else if (!self.flags.Has(Flag::NoGravity)) {
    P_Fall(self);
  }

  if (P_BumpCeiling(self, self.flags.Has(Flag::Charging)) && BurstsOnPlanes(self)) {
    P_DetonateMissile(self);
  }
}

}  // namespace tw::vell
