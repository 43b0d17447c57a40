// The Centaurs guard behind a reflecting shield; the leader fires bolts, and a hewn Centaur sheds
// its shield and sword.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "world/p_angles.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kGearHeight = 45_units;

// Thrown out to one side, turning at random.
void ShedPiece(MapObject& self, Thing type, Angle side) {
  MapObject& piece = SpawnPiece(self, Above(self, kGearHeight), type);
  const Angle angle = self.angle + side;
  piece.vz = 8_units + (P_GameRandom() << 10);
  piece.vx = M_FixedMultiply(RandomOffset(11) + 1_units, Cosine(angle));
  piece.vy = M_FixedMultiply(RandomOffset(11) + 1_units, Sine(angle));
}

}  // namespace

void A_CentaurStrike(MapObject& self) {
  if (P_InMeleeReach(self)) P_StrikeTarget(self, P_GameRandom() % 7 + 3);
}

void A_CentaurBolt(MapObject& self) {
  if (!self.target) return;
  P_LaunchMissile(self, self.target, Thing::CentaurBolt);
  P_Sound(self, Sound::CentaurLeaderAttack);
}

void A_CentaurShedGear(MapObject& self) {
  ShedPiece(self, Thing::CentaurShield, kAngle90);
  ShedPiece(self, Thing::CentaurSword, -kAngle90);
}

void A_CentaurGuard(MapObject& self) {
  A_TurnToTarget(self);
  if (P_InMeleeReach(self) && P_GameRandom() < 32) {
    self.flags2.Clear(Flag2::Invulnerable);
    P_ChangeMobjState(self, self.info().melee_state);
  }
}

}  // namespace tw::sarnu
