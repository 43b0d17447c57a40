// What the players achieved in a level, for the intermission and the statistics.
#pragma once

#include <array>
#include <cstdint>

namespace tw::vell {

struct IntermissionPlayer {
  bool in_game = false;
  int32_t kills = 0;
  int32_t items = 0;
  int32_t secrets = 0;
  int32_t time = 0;  // Tics.
  std::array<int32_t, 4> frags{};
};

// Episodes and maps count from 0 here. None of them need lie inside any table.
struct IntermissionInfo {
  int32_t episode = 0;
  bool did_secret = false;
  int32_t last = 0;
  int32_t next = 0;
  int32_t max_kills = 0;
  int32_t max_items = 0;
  int32_t max_secrets = 0;
  int32_t par_time = 0;  // Tics.
  int32_t console_player = 0;
  std::array<IntermissionPlayer, 4> players{};
};

// In tics, for episodes and maps that count from 1; 0 for a level that has none.
int32_t G_EpisodeParTime(int episode, int map);
int32_t G_CommercialParTime(int map);

}  // namespace tw::vell
