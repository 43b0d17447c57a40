// The game flow without a level or save folders: stand-ins that record what the flow asks of the
// level set-up, the conversations and the save folders.
#pragma once

#include <string>
#include <vector>

#include "quarle/game/g_game.h"

namespace tw::quarle::test {

struct FlowCalls {
  std::vector<int32_t> levels_loaded;  // By map.
  std::vector<bool> levels_precached;  // Whether each of them read its pictures ahead.
  std::vector<std::string> save_steps;
};

// Emptied by ResetFlow, which also puts the game, the players and the input back to a fresh
// start: one player in the game, the title pages on the screen.
extern FlowCalls calls;
void ResetFlow();

// A lump in a file of its own, added to the directory.
void AddLump(const std::string& name, const std::vector<uint8_t>& data);

}  // namespace tw::quarle::test
