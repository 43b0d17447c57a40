// One tic of a map object's momentum: wind, friction, gravity, flight, landing and splashing.
#include "world/p_motion.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_mobj.h"
#include "morvant/play/p_player.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"
#include "world/p_slide.h"
#include "world/p_surfaces.h"
#include "world/p_view.h"

namespace tw::morvant {
namespace {

constexpr int16_t kLowFrictionSector = 15;

// A dead player's skull is a missile, but drops where others would vanish into the sky.
void StopAndDrop(MapObject& skull) {
  skull.vx = skull.vy = 0;
  skull.vz = -1_units;
}

// True when the rest of the move is still to be tried.
bool HitObstacle(MapObject& self) {
  // Slides is tested first, so a missile that has it slides along the obstacle instead of
  // detonating. Only the skull gives up the rest of the move, since it is to drop from where it
  // stopped.
  if (self.flags2.Has(Flag2::Slides)) {
    P_SlidingMove(self);
  } else if (!self.flags.Has(Flag::Missile)) {
    self.vx = self.vy = 0;
  } else if (!P_BlockedBySky()) {
    P_DetonateMissile(self);
  } else if (self.type == Thing::Skull) {
    StopAndDrop(self);
    return false;
  } else {
    P_DeleteMobj(self);
  }
  return true;
}

void EndCharge(MapObject& self) {
  // The flag goes first, so that the spawn state's action already sees an object that is no longer
  // charging.
  self.flags.Clear(Flag::Charging);
  P_Halt(self);
  P_ChangeMobjState(self, self.info().spawn_state);
}

// Relies on the states of a run cycle having consecutive numbers. A count of 4 covers the first
// state and the three after it.
bool InRange(State state, State first, int count) {
  return Number(state) >= Number(first) && Number(state) < Number(first) + count;
}

void StopRunning(const Player& player) {
  MapObject& body = *player.body;
  // Only a run state is replaced by the standing one, so a body in any other state, such as an
  // attack, keeps it. A morphed player has run states of its own.
  if (player.morph_tics != 0) {
    if (InRange(body.state, State::ChickenPlayerRun, 4)) {
      P_ChangeMobjState(body, State::ChickenPlayerStand);
    }
  } else if (InRange(body.state, State::PlayerRun, 4)) {
    P_ChangeMobjState(body, State::PlayerStand);
  }
}

Fixed FrictionFor(const MapObject& self) {
  if (self.flags2.Has(Flag2::Flies) && self.z > self.floor_z && !self.flags2.Has(Flag2::OnThing)) {
    return kAirFriction;
  }
  return SectorOf(self).special == kLowFrictionSector ? kIceFriction : kFriction;
}

void ApplyFriction(MapObject& self) {
  const Player* player = self.player;
  if (player && player->cheats.Has(Cheat::NoMomentum)) {
    self.vx = self.vy = 0;
    return;
  }
  if (self.flags.Has({Flag::Missile, Flag::Charging})) return;
  const bool held_up = self.flags2.Has({Flag2::Flies, Flag2::OnThing});
  // In the air there is nothing to rub against, so momentum is kept, unless the object flies or
  // stands on another thing.
  if (self.z > self.floor_z && !held_up) return;
  if (P_IsSlidingOffStep(self)) return;

  const bool walking = player && (player->cmd.forward != 0 || player->cmd.side != 0);
  if (P_RubAgainstFloor(self, walking, FrictionFor(self)) && player && player->body) {
    StopRunning(*player);
  }
}

void Land(MapObject& self) {
  // The tic's vz has been added to z by now, so z - vz is roughly the height before the fall. With
  // the floor at 0, a z of -6 and a vz of -10 give 4, which splashes; an object already resting
  // there gives 0 and does not. The test has to come before z is set to the floor.
  if (self.z - self.vz > self.floor_z) P_SplashOnFloor(self);
  self.z = self.floor_z;
  if (self.vz < 0) {
    Player* player = self.player;
    if (player && self.vz < -kHardLandingSpeed && !self.flags2.Has(Flag2::Flies)) {
      // An eighth of the falling speed dips the view: a vz of -16 units gives -2 units.
      player->view_delta = self.vz >> 3;
      S_PlaySound(&self, Sound::PlayerLand);
      player->recentring = true;
    }
    self.vz = 0;
  }
  if (self.flags.Has(Flag::Charging)) self.vz = -self.vz;
}

void MissileLands(MapObject& missile) {
  missile.z = missile.floor_z;
  // A bouncing missile enters its death state here without P_DetonateMissile, and goes on with its
  // vertical speed reversed.
  if (missile.flags2.Has(Flag2::BouncesOnFloor)) {
    missile.vz = -missile.vz;
    P_ChangeMobjState(missile, missile.info().death_state);
  } else if (missile.type != Thing::FloorFire) {  // The minotaur's floor fire climbs steps.
    P_DetonateMissile(missile);
  }
}

void Fall(MapObject& self) {
  constexpr Fixed kLowGravity = kGravity >> 3;
  // LowGravity wins over NoGravity: an object with both still falls, at an eighth of the usual
  // pull.
  if (self.flags2.Has(Flag2::LowGravity)) {
    P_Fall(self, kLowGravity);
  } else if (!self.flags.Has(Flag::NoGravity)) {
    P_Fall(self);
  }
}

void HitCeiling(MapObject& self) {
  if (!P_BumpCeiling(self, self.flags.Has(Flag::Charging))) return;
  if (!self.flags.Has(Flag::Missile)) return;
  // Under a sky ceiling a missile disappears without an explosion, apart from the skull, which
  // falls back down.
  if (SectorOf(self).ceiling_flat != surfaces.sky_flat) {
    P_DetonateMissile(self);
  } else if (self.type == Thing::Skull) {
    StopAndDrop(self);
  } else {
    P_DeleteMobj(self);
  }
}

}  // namespace

void P_MobjHorizontalMove(MapObject& self) {
  // Wind comes before the test for rest, so its push counts as part of this tic's speed.
  if (self.flags2.Has(Flag2::WindPushed)) P_ApplyWind(self);
  if (self.vx == 0 && self.vy == 0) {
    if (self.flags.Has(Flag::Charging)) EndCharge(self);
    return;
  }
  P_TravelHorizontally(self, [&](Vector2) { return HitObstacle(self); });
  // HitObstacle can delete the object during the move, and friction may then no longer touch it.
  if (!self.removed()) ApplyFriction(self);
}

void P_MobjVerticalMove(MapObject& self) {
  // A player below the floor is about to be lifted onto it by Land. The height of the step has to
  // be taken before z changes, so that the view can rise smoothly.
  if (self.player && self.z < self.floor_z) P_SmoothStepUp(*self.player, self.floor_z - self.z);

  self.z += self.vz;
  if (self.flags.Has(Flag::Floats) && self.target &&
      !self.flags.Has({Flag::Charging, Flag::FloatingToHeight})) {
    P_FloatToward(self, *self.target, kFloatSpeed);
  }
  if (self.player && self.flags2.Has(Flag2::Flies) && self.z > self.floor_z) {
    self.z += P_HoverWobble();
  }

  if (self.z <= self.floor_z) {
    // A missile leaves here at once, because landing may have deleted it.
    if (self.flags.Has(Flag::Missile)) {
      MissileLands(self);
      return;
    }
    Land(self);
    const State crash = self.info().crash_state;
    if (self.flags.Has(Flag::Corpse) && crash != State::Null) {
      // The crash state may delete the corpse too, so the ceiling check is skipped.
      P_ChangeMobjState(self, crash);
      return;
    }
  } else {
    Fall(self);
  }
  HitCeiling(self);
}

void P_ThrustThing(MapObject& self, Angle angle, Fixed move) { P_Push(self, angle, move); }

}  // namespace tw::morvant
