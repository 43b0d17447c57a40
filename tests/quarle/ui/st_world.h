// The console player with a body, over the sample set's status-bar pictures, and recording
// stand-ins for the gifts, level exits and view changes that the bar and the cheats ask for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "quarle/play/p_player.h"

namespace tw::quarle::test {

struct BarCalls {
  std::vector<std::pair<Sprite, Thing>> items;
  std::vector<Ammo> ammo;
  std::vector<Power> powers;
  std::vector<std::pair<int32_t, int32_t>> exits;  // Map, spot.
  std::vector<int32_t> spots;
  std::vector<int32_t> songs;
  std::vector<int> view_changes;  // 0 smaller, 1 larger.
};
extern BarCalls calls;

// A fresh single-player game on the sample set with player 0 alive in it; the bar is started.
Player& StartBar();

}  // namespace tw::quarle::test
