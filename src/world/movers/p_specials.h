// The form of a game's tables of line specials, and the specials that the tagged-map games share.
#pragma once

#include "world/movers/p_ceilings.h"
#include "world/movers/p_doors.h"
#include "world/movers/p_floors.h"
#include "world/movers/p_lights.h"
#include "world/movers/p_platforms.h"

namespace tw {

struct Trigger {
  Line& line;
  Actor& thing;
  LineSide side = LineSide::Front;  // The one that the thing acts from.
};

// One action, and the numbers under which maps ask for it.
struct LineSpecial {
  int16_t once;
  int16_t repeatable;
  bool (*action)(const Trigger& trigger);  // True when it did something, which flips a switch.
};

inline constexpr int16_t kNoSpecial = 0;

// Null when the table has no such special.
const LineSpecial* P_FindLineSpecial(std::span<const LineSpecial> table, int32_t special);

// Walking over a line uses up a special that works once, even when it found nothing to do.
void P_RunWalkSpecial(std::span<const LineSpecial> table, const Trigger& trigger);
// A switch flips, and is used up, only when its action did something.
void P_RunSwitchSpecial(std::span<const LineSpecial> table, const Trigger& trigger, SoundId sound);
// A switch that is shot flips whatever came of it.
void P_RunGunSpecial(std::span<const LineSpecial> table, const Trigger& trigger, SoundId sound);

// Actions for those tables.
namespace action {

template <auto kKind, Fixed kSpeed = 0>
bool Doors(const Trigger& trigger) {
  return EV_OperateDoors(trigger.line, kKind, kSpeed);
}

template <auto kKind>
bool Floors(const Trigger& trigger) {
  return EV_MoveFloors(trigger.line, kKind);
}

template <const Stairs& kStairs>
bool BuildStairs(const Trigger& trigger) {
  return EV_BuildStairSteps(trigger.line, kStairs);
}

template <auto kKind>
bool Ceilings(const Trigger& trigger) {
  return EV_MoveCeilings(trigger.line, kKind);
}

template <auto kKind, Fixed kAmount = 0>
bool Platforms(const Trigger& trigger) {
  return EV_StartPlats(trigger.line, kKind, kAmount);
}

template <int32_t kLight>
bool Lights(const Trigger& trigger) {
  EV_LightsOn(trigger.line, kLight);
  return true;
}

bool LightsToBrightest(const Trigger& trigger);
bool LightsToDimmest(const Trigger& trigger);
bool StartStrobing(const Trigger& trigger);
bool Donut(const Trigger& trigger);
bool HaltCrushers(const Trigger& trigger);
bool HaltPlatforms(const Trigger& trigger);

}  // namespace action

// A game names its other sector specials as constants beside these.
namespace sector_special {
inline constexpr int16_t kFlash = 1;
inline constexpr int16_t kFastStrobe = 2;
inline constexpr int16_t kSlowStrobe = 3;
inline constexpr int16_t kHarmfulStrobe = 4;
inline constexpr int16_t kGlow = 8;
inline constexpr int16_t kSecret = 9;
inline constexpr int16_t kDoorClosesLater = 10;
inline constexpr int16_t kSlowStrobeInStep = 12;
inline constexpr int16_t kFastStrobeInStep = 13;
inline constexpr int16_t kDoorOpensLater = 14;
inline constexpr int16_t kFlicker = 17;
}  // namespace sector_special

// At level start: the flashes, strobes and glows, and the count of secrets. The timed doors and the
// flicker are left to the game.
void P_SpawnCommonSectorSpecial(Sector& sector);

// The first thing that `is_destination` in the first sector with the line's tag that has one.
template <typename T, typename Predicate>
T* P_FindTeleportDestination(const Line& line, Predicate is_destination) {
  for (const Sector& sector : level.sectors) {
    if (sector.tag != line.tag) continue;
    for (T& thing : Thinkers<T>()) {
      if (is_destination(thing) && thing.subsector->sector == &sector) return &thing;
    }
  }
  return nullptr;
}

}  // namespace tw
