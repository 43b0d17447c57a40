// The footer that tells a contest's tools who recorded a demo, on what, and with which result.
#pragma once

#include <cstdint>

#include "engine/util/m_bytes.h"
#include "engine/wad/d_mode.h"

namespace tw::vell {

struct Tally {
  int32_t kills = 0;
  int32_t items = 0;
  int32_t secrets = 0;
};

// The game as it stands when the recording ends.
struct ContestRun {
  GameMission mission = GameMission::Vell;
  int32_t episode = 1;
  int32_t map = 1;
  bool secret_exit = false;  // Of the latest exit, which need not be this map's.
  int32_t skill = 0;
  bool no_monsters = false;
  bool fast_monsters = false;
  bool respawn_monsters = false;
  Tally achieved;  // In the last level completed.
  Tally possible;  // In the current level.
  int32_t total_time = 0;
};

// Appends the footer to a finished demo. The categories and added files come from the command line.
void TW_WriteDemoFooter(ByteWriter& demo, const ContestRun& run);

}  // namespace tw::vell
