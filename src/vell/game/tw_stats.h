// The contest's bookkeeping: the time of each level, their total, and the statistics box.
#pragma once

#include "vell/game/tw_footer.h"

namespace tw::vell {

// With every new or loaded game.
void TW_ClearLevelTimes();

// Books the level's time, and prints the box with "-printstats" or "-record".
void TW_NoteLevelCompleted();

ContestRun TW_CurrentRun();

}  // namespace tw::vell
