#include "vell/game/g_results.h"

#include <span>

#include "engine/system/i_timer.h"

namespace tw::vell {
namespace {

// clang-format off
constexpr int kEpisodeParSeconds[][9] = {
    {30, 75, 120,  90, 165, 180, 180, 30, 165},
    {90, 90,  90, 120,  90, 360, 240, 30, 170},
    {90, 45,  90, 150,  90,  90, 165, 30, 135},
};

constexpr int kCommercialParSeconds[] = {
     30,  90, 120, 120,  90, 150, 120, 120, 270,  90,
    210, 150, 150, 150, 210, 150, 420, 150, 210, 150,
    240, 150, 180, 150, 150, 300, 330, 420, 300, 180,
    120,  30,
};
// clang-format on

int32_t ParTime(std::span<const int> seconds, int map) {
  return map >= 1 && map <= std::ssize(seconds) ? seconds[map - 1] * kTicRate : 0;
}

}  // namespace

int32_t G_EpisodeParTime(int episode, int map) {
  if (episode >= 1 && episode <= 3) return ParTime(kEpisodeParSeconds[episode - 1], map);
  // Later episodes read on into the commercial table, as the statistics tools expect.
  return G_CommercialParTime(map + 1);
}

int32_t G_CommercialParTime(int map) { return ParTime(kCommercialParSeconds, map); }

}  // namespace tw::vell
