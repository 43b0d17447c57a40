// Fog emitters and the patches of fog that they send drifting.
#include "sarnu/play/scenery/scenery.h"

namespace tw::sarnu {
namespace {

constexpr Thing kFogPatches[] = {Thing::SmallFog, Thing::MediumFog, Thing::LargeFog};

}  // namespace

// The emitter's arguments: the most speed, the spread of angles, how often, and how long a patch
// lasts.
void A_FogEmit(MapObject& self) {
  if (!RanOut(self.scratch1)) return;
  self.scratch1 = self.args[2];
  MapObject& fog = P_CreateMobj(self, kFogPatches[P_GameRandom() % 3]);
  const int32_t spread = self.args[1] != 0 ? self.args[1] : 1;
  if (self.args[0] == 0) self.args[0] = 1;
  fog.target = &self;
  const int32_t turn = (P_GameRandom() % spread) - spread / 2;
  fog.angle = self.angle + (static_cast<Angle>(turn) << 24);
  fog.args[0] = static_cast<uint8_t>(P_GameRandom() % self.args[0] + 1);
  fog.args[3] = self.args[3];
  fog.args[4] = 1;
  fog.scratch2 = P_GameRandom() & 63;
}

void A_DriftFog(MapObject& self) {
  if (self.args[4] == 0) return;
  const uint8_t lifetime = self.args[3];
  if (lifetime == 0) {
    P_ChangeMobjStateQuiet(self, self.info().death_state);
    return;
  }
  self.args[3] = lifetime - 1;
  if ((lifetime & 3) == 1) {
    self.z += Bob(self.scratch2) >> 1;
    self.scratch2 = (self.scratch2 + 1) & 63;
  }
  P_SetVelocity(self, self.angle, Units(self.args[0]));
}

}  // namespace tw::sarnu
