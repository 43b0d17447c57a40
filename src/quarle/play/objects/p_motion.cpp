// One tic of a map object's momentum: sliding, bouncing, friction, gravity and landing.
#include "world/p_motion.h"

#include "quarle/audio/s_sound.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_move.h"
#include "quarle/play/p_player.h"
#include "quarle/play/specials/p_spec.h"
#include "world/p_geometry.h"
#include "world/p_probe.h"
#include "world/p_slide.h"
#include "world/p_surfaces.h"
#include "world/p_view.h"

namespace tw::quarle {
namespace {

constexpr Fixed kAirFriction = 0xFFF0;
constexpr Fixed kFloatStep = 5_units;
constexpr Fixed kFallingHurts = 20_units;
// Negative, so that a falling speed, itself negative, yields positive damage.
constexpr int32_t kFallDamageDivisor = -25000;

bool IsPlainMissile(const MapObject& self) {
  return self.flags.Has(Flag::Missile) && !self.flags.Has({Flag::Bounces, Flag::PassesWalls});
}

bool HasSkyCeiling(const MapObject& self) {
  return SectorOf(self).ceiling_flat == surfaces.sky_flat;
}

// Loses most of its speed and turns back along whichever axis the wall lies across.
void Rebound(MapObject& self, Vector2 rest) {
  self.vx >>= 3;
  self.vy >>= 3;
  if (P_AttemptMove(self, self.x - rest.x, self.y + rest.y)) {
    self.vy = -self.vy;
  } else {
    self.vx = -self.vx;
  }
}

// Works from what the last refused move left in the shared probe, so it has to run before another
// move is tried. The blocking line is struck first, then the last special line crossed.
void StrikeLines(MapObject& missile) {
  if (Line* wall = probe.blocking_line; wall && wall->special != 0) P_ShootLine(missile, *wall);
  if (!probe.spechit.empty()) P_ShootLine(missile, *probe.spechit[probe.spechit.size() - 1]);
}

// True when the rest of the move is still to be tried.
bool HitObstacle(MapObject& self, Vector2 rest) {
  // The order of these tests decides the outcome: a missile that also bounces rebounds and never
  // gets as far as bursting.
  if (self.player) {
    P_SlidingMove(self);
  } else if (self.flags.Has(Flag::Bounces)) {
    Rebound(self, rest);
    return false;
  } else if (self.flags.Has(Flag::Missile)) {
    StrikeLines(self);
    if (self.removed()) return false;
    // A missile that meets the sky vanishes without a burst or a death sound.
    if (P_BlockedBySky()) {
      P_DeleteMobj(self);
      return false;
    }
    P_BurstMissile(self);
  } else {
    self.vx = self.vy = 0;
  }
  return true;
}

// Compares state numbers, so the running states must stay together between PlayerRun and
// PlayerAttack, the latter excluded.
bool InRunningState(const MapObject& body) {
  return Number(body.state) >= Number(State::PlayerRun) &&
         Number(body.state) < Number(State::PlayerAttack);
}

void ApplyFriction(MapObject& self) {
  Player* player = self.player;
  if (player && player->cheats.Has(Cheat::NoMomentum)) {
    self.vx = self.vy = 0;
    return;
  }
  // Missiles and bouncing things keep their speed. Past this point, things in the air are slowed
  // only if they are players, and only by 16 parts in 65536 per tic.
  if (self.flags.Has({Flag::Missile, Flag::Bounces})) return;
  if (self.z > self.floor_z) {
    if (player) P_ScaleMomentum(self, kAirFriction);
    return;
  }
  if (P_IsSlidingOffStep(self)) return;

  // Walking is judged by the player's command, not by the speed, so someone pushed along with no
  // key held does not count as walking.
  const bool walking = player && (player->cmd.forward != 0 || player->cmd.side != 0);
  if (P_RubAgainstFloor(self, walking) && player && player->body && InRunningState(*player->body)) {
    P_ChangeMobjState(*player->body, State::PlayerStand);
  }
}

void HitCeiling(MapObject& self) {
  if (self.top() <= self.ceiling_z) return;
  if (self.flags.Has(Flag::Bounces)) {
    // Each bounce halves the reaction time as well as the speed: a rise of 8 units per tic turns
    // into a fall of 4.
    self.reaction_time >>= 1;
    self.vz = (-self.vz) >> 1;
  }
  if (self.vz > 0) self.vz = 0;
  self.z = self.ceiling_z - self.height;
  if (!IsPlainMissile(self)) return;
  if (HasSkyCeiling(self)) {
    P_DeleteMobj(self);
  } else {
    P_BurstMissile(self);
  }
}

void HardLanding(MapObject& self, Player& player) {
  // An eighth of the falling speed goes into the view, so landing at 16 units per tic starts a dip
  // of 2.
  player.view_delta = self.vz >> 3;
  // A fall at 24 units per tic is -1572864 in fixed point, and divided by -25000 it does 62
  // damage. At exactly 20 units there is none.
  if (self.vz < -kFallingHurts) P_DamageMobj(self, nullptr, &self, self.vz / kFallDamageDivisor);
  player.centring_view = true;
  S_PlaySound(&self, Sound::Oof);
}

void Land(MapObject& self) {
  if (self.flags.Has(Flag::Bounces)) {
    // The speed is now upward, so the block for falling things below is passed over and the bounce
    // survives.
    self.vz = (-self.vz) >> 1;
    self.reaction_time >>= 1;
    // Liquid ends the bouncing. A missile without PassesWalls then counts as plain in the last
    // line here and bursts on this same landing.
    if (P_TerrainUnder(self) != Terrain::Solid) self.flags.Clear(Flag::Bounces);
  }
  if (self.vz < 0) {
    if (self.player && self.vz < -kHardLandingSpeed) HardLanding(self, *self.player);
    self.vz = 0;
  }
  self.z = self.floor_z;
  if (IsPlainMissile(self)) P_BurstMissile(self);
}

}  // namespace

void P_MoveMobjXY(MapObject& self) {
  P_TravelHorizontally(self, [&](Vector2 rest) { return HitObstacle(self, rest); });
  // The move may have deleted self, by way of HitObstacle.
  if (!self.removed()) ApplyFriction(self);
}

void P_MoveMobjZ(MapObject& self) {
  // Has to come before the landing code lifts the body to the floor, since the size of the step is
  // lost after that.
  if (self.player && self.z < self.floor_z) P_SmoothStepUp(*self.player, self.floor_z - self.z);

  // When the move is refused, the thing's own position stands in for the surface it met. A sinking
  // thing takes its z as the floor, which sends it to Land below, and a rising one takes its top
  // as the ceiling.
  if (!P_TestZPosition(self, self.z + self.vz)) {
    if (self.vz < 0) {
      self.floor_z = self.z;
    } else {
      self.ceiling_z = self.top();
    }
  }
  // Things already on their way to a set height are left out, or the pull towards the target would
  // work against it.
  if (self.flags.Has(Flag::Floats) && self.target && !self.flags.Has(Flag::FloatingToHeight)) {
    P_FloatToward(self, *self.target, kFloatStep);
  }

  if (self.floor_z < self.z) {
    if (!self.flags.Has(Flag::NoGravity)) P_Fall(self);
    HitCeiling(self);
  } else {
    Land(self);
  }
}

}  // namespace tw::quarle
