// The poison bag's cloud, the mushrooms that puff it, and the fuse of a thrown bomb.
#include "sarnu/play/scenery/scenery.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kCloudRise = 28_units;
constexpr Fixed kCloudRadius = 20_units;
constexpr Fixed kCloudHeight = 30_units;
constexpr Fixed kRestingSpeed = 0x18000;  // 1.5
constexpr Fixed kRestingClimb = 2_units;

bool Slower(Fixed speed, Fixed limit) { return speed > -limit && speed < limit; }

}  // namespace

void A_CloudStart(MapObject& self) {
  MapObject& cloud = P_CreateMobj(Above(self, kCloudRise), Thing::PoisonCloud);
  // The least momentum there is, so that its thinker moves it and it touches what is there.
  cloud.vx = 1;
  cloud.scratch1 = 24 + (P_GameRandom() & 7);
  cloud.scratch2 = 0;
  cloud.target = self.target;
  cloud.radius = kCloudRadius;
  cloud.height = kCloudHeight;
  cloud.flags.Clear(Flag::PassesWalls);
}

void A_CloudTimer(MapObject& self) {
  if (--self.scratch1 <= 0) P_ChangeMobjState(self, State::CloudFade);
}

void A_CloudHurt(MapObject& self) {
  A_RepelNearby(self);
  self.z += Bob(self.scratch2) >> 4;
  self.scratch2 = (self.scratch2 + 1) & 63;
}

// Once a bouncing bomb has all but stopped it lies where it is until it goes off.
void A_BombFuse(MapObject& self) {
  if (Slower(self.vx, kRestingSpeed) && Slower(self.vy, kRestingSpeed) && self.vz < kRestingClimb &&
      self.state == State::BombLanding) {
    P_ChangeMobjState(self, State::BombResting);
    self.z = self.floor_z;
    self.vz = 0;
    self.flags2.Clear(Flag2::BouncesOnFloor);
    self.flags.Clear(Flag::Missile);
  }
  if (--self.health <= 0) P_ChangeMobjState(self, self.info().death_state);
}

}  // namespace tw::sarnu
