// The IceGuy glides about in a cloud of wisps and fires ice that bursts into splinters.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "world/p_angles.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kWispHeight = 60_units;
constexpr Fixed kShotHeight = 40_units;
constexpr Fixed kPuffHeight = 2_units;
// In 16.16 fixed point, where 65536 is one unit.
constexpr Fixed kSplinterFall = -19660;  // -0.3

// A wisp somewhere across its width.
MapObject& SpawnWisp(MapObject& self) {
  const Fixed across = (RandomOffset(0) * self.radius) >> 7;
  // A quarter turn from its facing, so the wisps spread from side to side and not in front or
  // behind.
  const Vector2 offset = Polar(self.angle + kAngle90, across);
  // Needs the second wisp type to follow the first directly.
  const Thing type = Thing::Wisp1 + (P_GameRandom() & 1);
  return P_CreateMobj(self.x + offset.x, self.y + offset.y, self.z + kWispHeight, type);
}

// Starts the shot half a radius out to the given side. The caller checks the target.
void ShootFromSide(MapObject& self, Angle side) {
  const Vector2 offset = Polar(self.angle + side, self.radius >> 1);
  const Position from{self.x + offset.x, self.y + offset.y, self.z + kShotHeight};
  P_LaunchMissileFromPoint(from, self, self.target, Thing::IceShot);
}

}  // namespace

void A_IceGuyWatch(MapObject& self) {
  A_WatchForEnemy(self);
  if (P_GameRandom() < 64) SpawnWisp(self);
}

void A_IceGuyPursue(MapObject& self) {
  // The pursuit runs first, so the wisp takes the speed and position that the IceGuy has after it.
  A_Pursue(self);
  if (P_GameRandom() >= 128) return;
  MapObject& wisp = SpawnWisp(self);
  wisp.vx = self.vx;
  wisp.vy = self.vy;
  wisp.vz = self.vz;
  wisp.target = &self;
}

void A_IceGuyShoot(MapObject& self) {
  if (!self.target) return;
  ShootFromSide(self, kAngle90);
  // Angles wrap, so the negative quarter turn is the right-hand side.
  ShootFromSide(self, -kAngle90);
  if (self.info().attack_sound != Sound::None) P_Sound(self, self.info().attack_sound);
}

void A_IceShotPuff(MapObject& self) { P_CreateMobj(Above(self, kPuffHeight), Thing::IceShotPuff); }

// Eight splinters, 45 degrees apart, make a full ring.
void A_IceShotBurst(MapObject& self) {
  for (int i = 0; i < 8; ++i) {
    const Angle angle = static_cast<Angle>(i) * kAngle45;
    if (MapObject* splinter =
            P_LaunchMissileAtAngle(self, Thing::IceSplinter, angle, kSplinterFall)) {
      // Hands on the target that the shot carried, so the splinters refer to the same object and
      // not to the shot that is bursting.
      splinter->target = self.target;
    }
  }
}

}  // namespace tw::sarnu
