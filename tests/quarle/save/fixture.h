// Maps 2 and 3 of a small hub in a temporary save folder, with stand-ins for the game flow that
// start a map the simple way: the players' bodies and one guard at a known place.
#pragma once

#include <string>
#include <vector>

#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "support/files.h"

namespace tw::quarle::test {

struct FlowCalls {
  std::vector<int32_t> entered;  // The maps that started afresh.
  int games_started = 0;
  int placed = 0;
};

// Emptied by StartGame.
extern FlowCalls flow_calls;

// Where each fresh map has its guard.
inline constexpr int kGuardX = 200;
inline constexpr int kGuardY = 64;

// Sectors 0-6 from west to east: rooms 0, 2, 4 and 6, 128 wide, joined by passages 1, 3 and 5,
// 16 wide. Each room has four lines of its own along its outer walls.
void LoadHub();

// Save folders in `root`, which ends in a separator; a new game of player 0 (and `more` players)
// on map 2.
void StartGame(const std::string& root, std::vector<int> more = {});

MapObject& Spawn(Thing type, int x, int y);

// The first object of the type, or null.
MapObject* Find(Thing type);

std::vector<std::string> FolderNames(const std::string& folder);
std::vector<uint8_t> FileBytes(const std::string& path);

}  // namespace tw::quarle::test
