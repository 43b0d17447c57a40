// The Ettin clubs, and drops its mace when it dies.
#include "sarnu/play/monsters/monster.h"

namespace tw::sarnu {

void A_EttinStrike(MapObject& self) {
  if (P_InMeleeReach(self)) P_StrikeTarget(self, HitDice(2));
}

void A_EttinDropMace(MapObject& self) {
  MapObject& mace = SpawnPiece(self, Above(self, self.height >> 1), Thing::EttinMace);
  mace.vx = RandomOffset(11);
  mace.vy = RandomOffset(11);
  mace.vz = 10_units + (P_GameRandom() << 10);
}

}  // namespace tw::sarnu
