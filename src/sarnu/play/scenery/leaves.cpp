// Leaves that a tree lets go of: they drift along the wind of their emitter and flutter to the
// ground, and are gone after twenty flutters.
#include "sarnu/play/scenery/scenery.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kFlutters = 20;
constexpr int32_t kLiftChance = 96;
constexpr int32_t kBlownChance = 64;

// Without its emitter, which a saved game can lose, the leaf has no wind to follow.
void Blow(MapObject& leaf, Fixed base) {
  if (!leaf.target) return;
  P_PushMobj(leaf, leaf.target->angle, (P_GameRandom() << 9) + base);
}

}  // namespace

void A_LeafRelease(MapObject& self) {
  const int count = (P_GameRandom() & 3) + 1;
  for (int i = 0; i < count; ++i) {
    const Thing type = (P_GameRandom() & 1) != 0 ? Thing::Leaf2 : Thing::Leaf1;
    const Fixed z = self.z + (P_GameRandom() << 14);
    const Fixed y = self.y + Spread(14);
    const Fixed x = self.x + Spread(14);
    MapObject& leaf = P_CreateMobj(x, y, z, type);
    P_PushMobj(leaf, self.angle, (P_GameRandom() << 9) + 3);
    leaf.target = &self;
    leaf.scratch1 = 0;
  }
}

void A_LeafLift(MapObject& self) {
  if (P_GameRandom() <= kLiftChance) self.vz += (P_GameRandom() << 9) + 1;
}

void A_LeafFlutter(MapObject& self) {
  if (++self.scratch1 >= kFlutters) {
    P_ChangeMobjState(self, State::Null);
    return;
  }
  if (P_GameRandom() > kBlownChance) {
    if (self.vx == 0 && self.vy == 0) Blow(self, 1);
    return;
  }
  P_ChangeMobjState(self, State::LeafBlown);
  self.vz = (P_GameRandom() << 9) + 1;
  Blow(self, 2);
  self.flags.Set(Flag::Missile);
}

}  // namespace tw::sarnu
