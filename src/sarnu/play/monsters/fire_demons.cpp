// The FireDemon hovers above the floor, darts from side to side and shoots fire; it dies in a
// burst of burning rocks.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "world/p_angles.h"
#include "world/p_chase.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kLowestHover = 64_units;
constexpr Fixed kHoverLift = 2_units;
constexpr Fixed kStrafeReach = 512_units;
constexpr Fixed kStrafeSpeed = 8_units;
constexpr int32_t kStrafeSteps = 3;
constexpr int32_t kRockBounces = 2;

// `scratch1` holds its hover index, `scratch2` how many more tics it darts sideways.
void P_FireDemonRock(MapObject& self) {
  // Relies on the five rock types following one another in the enumeration.
  const Thing type = Thing::FireRock1 + P_GameRandom() % 5;
  const Fixed x = self.x + RandomOffset(12);
  const Fixed y = self.y + RandomOffset(12);
  const Fixed z = self.z + (P_GameRandom() << 11);
  MapObject& rock = P_CreateMobj(x, y, z, type);
  rock.target = &self;
  rock.vx = RandomOffset(10);
  rock.vy = RandomOffset(10);
  rock.vz = P_GameRandom() << 10;
  rock.scratch1 = kRockBounces;
  // Also ends any dart and the pause after a shot, so the dying demon keeps neither.
  self.scratch2 = 0;
  self.flags.Clear(Flag::JustAttacked);
}

void Splotch(MapObject& self, Thing type) {
  MapObject& splotch = P_CreateMobj(self, type);
  splotch.vx = RandomOffset(11);
  splotch.vy = RandomOffset(11);
  splotch.vz = 3_units + (P_GameRandom() << 10);
}

}  // namespace

void A_FireDemonRocks(MapObject& self) {
  for (int i = 0; i < 5; ++i) P_FireDemonRock(self);
}

void A_FireDemonShoot(MapObject& self) {
  if (!self.target) return;
  // The launch may yield no missile, and then there is no sound.
  if (P_LaunchMissile(self, self.target, Thing::FireDemonMissile)) {
    P_Sound(self, Sound::FireDemonAttack);
  }
}

void A_RockBounce(MapObject& self) {
  // Lifted just clear of the floor, then thrown up at 2 to just under 6 units a tic.
  self.z = self.floor_z + 1_units;
  self.vz = 2_units + (P_GameRandom() << 10);
  self.vx = (P_GameRandom() % 3) << 16;
  self.vy = (P_GameRandom() % 3) << 16;
}

// Does its own chase instead of using P_BeginChase, because it has to hover on every call and
// darts sideways between steps.
void A_FireDemonPursue(MapObject& self) {
  if (self.reaction_time != 0) --self.reaction_time;
  if (self.threshold != 0) --self.threshold;
  self.z += FloatBob(self.scratch1);
  // Wraps within 0 to 63, so a full bob takes 32 calls.
  self.scratch1 = (self.scratch1 + 2) & 63;
  // Rises gently, 2 units a call, while less than 64 above the floor.
  if (self.z < self.floor_z + kLowestHover) self.z += kHoverLift;

  if (!self.target || !self.target->flags.Has(Flag::Shootable)) {
    // Unlike P_BeginChase, finding no one doesn't send it back to its spawn state; it hovers here
    // and looks again on the next call.
    P_SeekPlayerTarget(self, true);
    return;
  }

  if (self.scratch2 > 0) {
    --self.scratch2;
  } else {
    // The last dart is over, so its speed is cancelled before the choice of a new one. Within
    // reach, 30 draws in 256 start one, to either side of the target's direction.
    self.scratch2 = 0;
    self.vx = self.vy = 0;
    if (P_QuickDistance(self, *self.target) < kStrafeReach && P_GameRandom() < 30) {
      const Angle toward = R_AngleFromPoint(self, *self.target);
      const Angle angle = P_GameRandom() < 128 ? toward + kAngle90 : toward - kAngle90;
      P_SetVelocity(self, angle, kStrafeSpeed);
      self.scratch2 = kStrafeSteps;
    }
  }

  P_FaceMoveDir(self);
  // Walking waits until the dart has counted down, or the two movements would mix.
  if (self.scratch2 == 0) P_ChaseStep(self);

  // Skips one chance to fire after a shot. Otherwise it must both want to fire and draw below 20
  // in 256.
  if (self.flags.Has(Flag::JustAttacked)) {
    self.flags.Clear(Flag::JustAttacked);
  } else if (P_WantsMissile(self) && P_GameRandom() < 20) {
    P_ChangeMobjState(self, self.info().missile_state);
    self.flags.Set(Flag::JustAttacked);
    return;
  }

  const Sound active = self.info().active_sound;
  if (active != Sound::None && P_GameRandom() < 3) P_Sound(self, active);
}

void A_FireDemonSplotch(MapObject& self) {
  Splotch(self, Thing::Splotch1);
  Splotch(self, Thing::Splotch2);
}

}  // namespace tw::sarnu
