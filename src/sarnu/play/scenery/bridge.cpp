// The bridge that is held up by three balls circling it.
#include "sarnu/play/scenery/scenery.h"

#include <array>

namespace tw::sarnu {
namespace {

constexpr int kBalls = 3;
constexpr uint8_t kBallSpacing[kBalls] = {0, 85, static_cast<uint8_t>(-86)};
constexpr uint8_t kOrbitStep = 3;
constexpr int32_t kOrbitRadius = 15;

// Fifteen units along each 256th of a turn.
struct OrbitTable {
  std::array<Fixed, 256> x;
  std::array<Fixed, 256> y;
};

const OrbitTable& Orbit() {
  static const OrbitTable table = [] {
    OrbitTable made{};
    for (uint32_t i = 0; i < 256; ++i) {
      const uint32_t fine = i * (kFineAngles / 256);
      made.x[i] = kOrbitRadius * FineCosine(fine);
      made.y[i] = kOrbitRadius * FineSine(fine);
    }
    return made;
  }();
  return table;
}

}  // namespace

Fixed P_BridgeOrbitX(uint8_t place) { return Orbit().x[place]; }
Fixed P_BridgeOrbitY(uint8_t place) { return Orbit().y[place]; }

void A_OrbitStart(MapObject& self) {
  const auto start = static_cast<uint8_t>(P_GameRandom());
  self.scratch1 = 0;
  for (const uint8_t spacing : kBallSpacing) {
    MapObject& ball = P_CreateMobj(self, Thing::BridgeBall);
    ball.target = &self;
    ball.args[0] = static_cast<uint8_t>(start + spacing);
    A_OrbitBall(ball);
  }
}

// A ball whose bridge has gone, or that a saved game left without one, goes too.
void A_OrbitBall(MapObject& self) {
  const MapObject* bridge = self.target;
  if (!bridge || bridge->removed() || bridge->scratch1 != 0) {
    P_DeleteMobj(self);
    return;
  }
  self.args[0] = static_cast<uint8_t>(self.args[0] + kOrbitStep);
  self.x = bridge->x + P_BridgeOrbitX(self.args[0]);
  self.y = bridge->y + P_BridgeOrbitY(self.args[0]);
  self.z = bridge->z;
}

void P_RemoveBridge(MapObject& bridge) {
  bridge.flags.Clear(Flag::Solid);
  bridge.scratch1 = 1;
  P_ChangeMobjState(bridge, State::BridgeGone);
}

}  // namespace tw::sarnu
