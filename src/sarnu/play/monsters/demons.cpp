// The two Demons bite and spit fire, and break up into flying pieces when they are hewn apart.
#include <array>

#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "world/p_angles.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kPieceHeight = 45_units;
constexpr Fixed kFireballRise = 30_units;

// The first piece flies to the left, the rest to the right.
void BreakUp(MapObject& self, Thing first_piece) {
  for (int32_t i = 0; i < 5; ++i) {
    MapObject& piece = SpawnPiece(self, Above(self, kPieceHeight), first_piece + i);
    const Angle angle = i == 0 ? self.angle + kAngle90 : self.angle - kAngle90;
    piece.vz = 8_units;
    piece.vx = M_FixedMultiply((P_GameRandom() << 10) + 1_units, Cosine(angle));
    piece.vy = M_FixedMultiply((P_GameRandom() << 10) + 1_units, Sine(angle));
  }
}

}  // namespace

void A_DemonBite(MapObject& self) {
  if (P_InMeleeReach(self)) P_StrikeTarget(self, HitDice(2));
}

void A_DemonFireball(MapObject& self) {
  if (!self.target) return;
  const Thing type = self.type == Thing::Demon ? Thing::DemonFireball : Thing::AshDemonFireball;
  MapObject* fireball = P_LaunchMissile(self, self.target, type);
  if (!fireball) return;
  fireball->z += kFireballRise;
  P_Sound(self, Sound::DemonMissileFire);
}

void A_DemonBreakUp(MapObject& self) { BreakUp(self, Thing::DemonPiece1); }
void A_Demon2BreakUp(MapObject& self) { BreakUp(self, Thing::AshDemonPiece1); }

}  // namespace tw::sarnu
