// What a saved game holds after its header: the players and the level in play.
#pragma once

#include "shell/sv_archive.h"

namespace tw::vell {

// Loading overwrites a level that has just been set up.
void SV_SyncLevel(Archive& ar);

}  // namespace tw::vell
