// Earthquakes: a focus at each thing with the special's ID shakes the views of the players near it
// and throws about those who stand on the ground close by.
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/play/scenery/scenery.h"
#include "world/p_game.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

enum QuakeArg { kIntensity, kDuration, kDamageRadius, kTremorRadius, kFocusID };

constexpr int kCellShift = 22;  // Distances count in cells of 64 units.
constexpr int32_t kDamageChance = 50;

void ShakePlayer(const MapObject& focus, Player& player) {
  MapObject& body = *player.body;
  const int32_t cells = P_QuickDistance(focus, body) >> kCellShift;
  const int32_t intensity = focus.args[kIntensity];
  if (cells < focus.args[kTremorRadius]) local_quakes[player.number()] = intensity;
  if (cells >= focus.args[kDamageRadius] || body.z > body.floor_z) return;
  if (P_GameRandom() < kDamageChance) {
    const int32_t damage = (P_GameRandom() & 7) + 1;
    P_ApplyDamage(body, nullptr, nullptr, damage);
  }
  const auto turn = static_cast<Angle>(P_GameRandom());
  P_PushMobj(body, body.angle + turn * kDegree, intensity << 15);
}

}  // namespace

bool P_StartLocalQuake(const SpecialArgs& args) {
  bool started = false;
  P_ForEachMobjWithTID(args[kFocusID], [&](MapObject& centre) {
    MapObject& focus = P_CreateMobj(centre, Thing::QuakeFocus);
    focus.args = args;
    focus.args[kDuration] = args[kDuration] / 2;
    started = true;
  });
  return started;
}

void A_QuakeShake(MapObject& self) {
  if (self.args[kDuration] == 0) {
    local_quakes.fill(0);
    P_ChangeMobjState(self, State::Null);
    return;
  }
  --self.args[kDuration];
  for (int i = 0; i < kMaxPlayerSlots; ++i) {
    if (game.player_in_game[i] && players[i].body) ShakePlayer(self, players[i]);
  }
}

}  // namespace tw::sarnu
