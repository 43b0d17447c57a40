// The specials that run by themselves: lights, timed doors, scrolling walls and animations.
#include "morvant/play/specials/p_spec.h"

#include "morvant/data/surfaces.h"
#include "morvant/play/specials/mover_kinds.h"
#include "world/movers/p_animation.h"
#include "world/movers/p_specials.h"
#include "world/movers/p_switches.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

constexpr ScrollDefinition kScrollers[] = {{.special = 48, .dx = 1_units},
                                           {.special = 99, .dx = -1_units}};

void SpawnSectorSpecial(Sector& sector) {
  switch (sector.special) {
    case sector_special::kDoorClosesLater:
      return P_SpawnDelayedClose(sector);
    case sector_special::kDoorOpensLater:
      return P_SpawnDelayedRaise(sector, Door::OpenAfterFiveMinutes);
    // Has its own case so that the common code does not get to see it.
    case sector_special::kFlicker:
      return;  // No light flickers here; the special stays.
    default:
      return P_SpawnCommonSectorSpecial(sector);
  }
}

}  // namespace

void P_InitSwitchTextures() {
  // Shareware takes the switch rows of episode 1 only, and the other modes those up to episode 2.
  const int32_t last_episode = game.mode == GameMode::Shareware ? 1 : 2;
  // Pairs are added one by one, so the old ones go first, or a second call would add them again.
  P_ClearSwitchPairs();
  for (const SwitchDefinition& row : kSwitches) {
    if (row.episode <= last_episode) P_AddSwitchPair(row.off, row.on);
  }
}

// The tw:: is needed because this function has the same name as the outer one that takes the
// table, and hides it.
void P_InitPicAnims() { tw::P_InitPicAnims(kAnimations); }

void P_SpawnSpecials() {
  for (Sector& sector : level.sectors) SpawnSectorSpecial(sector);
  P_CollectScrollingWalls(kScrollers);
  P_ClearButtons();
}

void P_UpdateSurfaceAnims() {
  P_AnimateSurfaces();
  P_UpdateButtons();
}

}  // namespace tw::morvant
