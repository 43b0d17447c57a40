// Bat emitters and the bats that flutter out of them, bobbing at the emitter's height.
#include "sarnu/play/p_missile.h"
#include "sarnu/play/scenery/scenery.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kScreamChance = 14;

}  // namespace

// The emitter's arguments: how often, the spread of angles, -, how long a bat lives (in eighths of
// its tics), and how far a bat swerves.
void A_BatRelease(MapObject& self) {
  if (!RanOut(self.scratch1)) return;
  self.scratch1 = self.args[0];
  const int32_t spread = self.args[1];
  const int32_t divisor = spread != 0 ? spread : 1;
  const int32_t turn = (P_GameRandom() % divisor) - spread / 2;
  const Angle angle = self.angle + (static_cast<Angle>(turn) << 24);
  MapObject* bat = P_LaunchMissileAtAngle(self, Thing::Bat, angle, 0);
  if (!bat) return;
  bat->args[0] = static_cast<uint8_t>(P_GameRandom() & 63);
  bat->args[4] = self.args[4];
  bat->scratch2 = self.args[3] << 3;
  bat->target = &self;
}

void A_BatFlap(MapObject& self) {
  if (self.scratch2 < 0) {
    P_ChangeMobjState(self, self.info().death_state);
    return;
  }
  self.scratch2 -= 2;
  const Angle swerve = Degrees(self.args[4]);
  const Angle direction = P_GameRandom() < 128 ? self.angle + swerve : self.angle - swerve;
  const Fixed speed = M_FixedMultiply(self.info().speed, P_GameRandom() << 10);
  P_SetVelocity(self, direction, speed);
  if (P_GameRandom() <= kScreamChance) S_PlaySound(&self, Sound::BatScream);
  // Without its emitter, which a saved game can lose, a bat keeps its height.
  if (self.target) self.z = self.target->z + 2 * Bob(self.args[0]);
  self.args[0] = (self.args[0] + 3) & 63;
}

}  // namespace tw::sarnu
