// The specials that run by themselves: lights, timed doors, animations and the time limit.
#include "vell/play/specials/p_spec.h"

#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "vell/data/surfaces.h"
#include "vell/play/p_host.h"
#include "vell/play/specials/mover_kinds.h"
#include "world/movers/p_specials.h"
#include "world/movers/p_switches.h"
#include "world/p_game.h"

namespace tw::vell {
namespace {

constexpr ScrollDefinition kScrollers[] = {{.special = 48, .dx = 1_units}};
constexpr size_t kMaxScrollingWalls = 16384;

int32_t tics_to_time_limit = 0;  // 0 without a limit.

// The result is compared with <=, so SwitchSet must run from Shareware through Registered to
// Commercial.
SwitchSet LargestSwitchSet() {
  if (game.mode == GameMode::Commercial) return SwitchSet::Commercial;
  const bool registered = game.mode == GameMode::Registered || game.mode == GameMode::Retail;
  return registered ? SwitchSet::Registered : SwitchSet::Shareware;
}

void SpawnSectorSpecial(Sector& sector) {
  switch (sector.special) {
    case sector_special::kDoorClosesLater:
      return P_SpawnDelayedClose(sector);
    case sector_special::kDoorOpensLater:
      return P_SpawnDelayedRaise(sector, Door::OpenAfterFiveMinutes);
    case sector_special::kFlicker:
      return P_SpawnFlicker(sector);
    default:
      return P_SpawnCommonSectorSpecial(sector);
  }
}

}  // namespace

void P_InitSwitchTextures() {
  // Emptying the list first keeps a second call from adding the pairs twice.
  P_ClearSwitchPairs();
  for (const SwitchDefinition& row : kSwitches) {
    // A registered game takes the shareware and the registered rows and skips the commercial ones.
    if (row.set <= LargestSwitchSet()) P_AddSwitchPair(row.off, row.on);
  }
}

void P_InitPicAnims() { tw::P_InitPicAnims(kAnimations); }

void P_SpawnSpecials() {
  // The limit is given in minutes and counts in deathmatch alone. It is worked out anew for each
  // level, so what was left of the last countdown does not carry over.
  tics_to_time_limit =
      game.deathmatch && game.time_limit > 0 ? game.time_limit * kTicsPerMinute : 0;
  for (Sector& sector : level.sectors) SpawnSectorSpecial(sector);
  if (P_CollectScrollingWalls(kScrollers) > kMaxScrollingWalls) {
    I_Error("Too many scrolling wall linedefs! (Vanilla limit is 64)");
  }
}

void P_UpdateSurfaceAnims() {
  // Zero means no limit and must be tested before the decrement, or the count would run below
  // zero. The step from 1 to 0 ends the level once; after that the counter reads as no limit.
  if (tics_to_time_limit != 0 && --tics_to_time_limit == 0) play_host.leave_level();
  P_AnimateSurfaces();
  P_UpdateButtons();
}

}  // namespace tw::vell
