/*
 * Keeps the fixed lists of running ceilings and platforms, through which they are stopped by tag,
 * and finds the next higher floor around a sector. An empty slot is free, and a stopped mover
 * gives its slot back, so the lists may have gaps.
 */
#include "engine/system/i_system.h"
#include "sarnu/level/movers/p_mover_parts.h"
#include "world/movers/p_neighbours.h"

namespace tw::sarnu {
namespace {

struct {
  std::array<Ref<CeilingMover>, kMaxActiveCeilings> ceilings;
  std::array<Ref<Platform>, kMaxActivePlatforms> platforms;
} active;

}  // namespace

const MoverRules kMoverRules{
    .crush_one_presses_on = false,
};

Fixed P_NextHigherFloorAround(const Sector& sector, Fixed height) {
  bool found = false;
  Fixed lowest = 0;
  P_ForEachNeighbour(sector, [&](const Sector& other) {
    if (other.floor_height <= height) return;
    // The found flag is needed because lowest starts at 0, which a floor at 24 would never
    // undercut. From height 0, neighbours at 16, 8 and -8 give 8.
    if (!found || other.floor_height < lowest) lowest = other.floor_height;
    found = true;
  });
  return lowest;
}

void P_ClearActiveMovers() { active = {}; }

void P_AddActivePlat(Platform& platform) {
  for (Ref<Platform>& slot : active.platforms) {
    if (!slot) {
      slot = &platform;
      return;
    }
  }
  I_Error("P_AddActivePlat: no more plats!");
}

void P_RemoveActivePlat(Platform& platform) {
  for (Ref<Platform>& slot : active.platforms) {
    if (slot != &platform) continue;
    EndMover(platform);
    slot = nullptr;
    return;
  }
  I_Error("P_RemoveActivePlat: can't find plat!");
}

// Only the first listed platform with the tag stops, and the result is 0 whether or not one was
// found.
int32_t P_StopPlatformByTag(const SpecialArgs& args) {
  for (Ref<Platform>& slot : active.platforms) {
    if (slot && slot->tag == args[0]) {
      EndMover(*slot);
      slot = nullptr;
      break;
    }
  }
  return 0;
}

// Listed where there is room; otherwise it never ends.
void ListCeiling(CeilingMover& ceiling) {
  for (Ref<CeilingMover>& slot : active.ceilings) {
    if (!slot) {
      slot = &ceiling;
      return;
    }
  }
}

void P_UnlistCeiling(CeilingMover& ceiling) {
  for (Ref<CeilingMover>& slot : active.ceilings) {
    if (slot != &ceiling) continue;
    ceiling.Finish();
    P_ScriptTagIdle(ceiling.tag);
    slot = nullptr;
    return;
  }
}

// One call stops one ceiling, the first listed with the tag, and 1 tells the caller that it found
// one.
int32_t P_StopCeilingByTag(const SpecialArgs& args) {
  for (Ref<CeilingMover>& slot : active.ceilings) {
    if (!slot || slot->tag != args[0]) continue;
    StopSequence(*slot->sector);
    slot->Finish();
    P_ScriptTagIdle(slot->tag);
    slot = nullptr;
    return 1;
  }
  return 0;
}

}  // namespace tw::sarnu
