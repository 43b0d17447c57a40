// What standing on the floor of a special sector does to a player: lava, currents and secrets.
#include <array>

#include "engine/system/i_system.h"
#include "morvant/play/p_mobj.h"
#include "morvant/play/p_player.h"
#include "morvant/play/specials/p_spec.h"
#include "world/p_geometry.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

constexpr int16_t kScrollingLava = 4;
constexpr int16_t kLava = 5;
constexpr int16_t kDamagingFloor = 7;
constexpr int16_t kSecret = 9;
constexpr int16_t kHotLava = 16;
constexpr int16_t kFirstCurrent = 20;
constexpr int16_t kLastCurrent = 39;
constexpr int16_t kUnused = 11;
constexpr int16_t kIce = 15;
constexpr int16_t kFirstWind = 40;
constexpr int16_t kLastWind = 51;

constexpr std::array<Fixed, 5> kCurrentPush{10240, 20480, 51200, 61440, 71680};
// East, north, south, west: five strengths each.
constexpr std::array<Angle, 4> kCurrentHeadings{0, kAngle90, kAngle270, kAngle180};
constexpr Fixed kLavaCurrent = 57344;

// Lava hurts as if something on fire did it, though nothing is there.
struct LavaInflictor final : MapObject {
  LavaInflictor() {
    type = Thing::Flame;
    flags2 = {Flag2::FireDamage, Flag2::NoDamageThrust};
  }
  void Think() override {}
};

MapObject& Lava() {
  static LavaInflictor inflictor;
  return inflictor;
}

void Burn(MapObject& body, int32_t damage) {
  if (level.time % 16 != 0) return;
  P_ApplyDamage(body, &Lava(), nullptr, damage);
  P_SplashOnFloor(body);
}

}  // namespace

void P_PlayerInSpecialSector(Player& player) {
  MapObject& body = *player.body;
  Sector& sector = SectorOf(body);
  if (body.z != sector.floor_height) return;
  const int16_t special = sector.special;
  if (special >= kFirstCurrent && special <= kLastCurrent) {
    const int32_t current = special - kFirstCurrent;
    P_Push(body, kCurrentHeadings[current / 5], kCurrentPush[current % 5]);
    return;
  }
  switch (special) {
    case kScrollingLava:
      P_Push(body, 0, kLavaCurrent);
      Burn(body, 5);
      return;
    case kLava:
      return Burn(body, 5);
    case kHotLava:
      return Burn(body, 8);
    case kDamagingFloor:
      if (level.time % 32 == 0) P_ApplyDamage(body, nullptr, nullptr, 4);
      return;
    case kSecret:
      ++player.secret_count;
      sector.special = 0;
      return;
    case kUnused:
    case kIce:  // Ice and the winds act on the movement itself.
      return;
    default:
      if (special >= kFirstWind && special <= kLastWind) return;
      I_Error("P_PlayerInSpecialSector: unknown special %i", special);
  }
}

}  // namespace tw::morvant
