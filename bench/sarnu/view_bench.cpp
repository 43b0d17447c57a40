// The cost of a full-screen 3-D view of Sarnu along the BENCH demo of its sample data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/support/fill_floor.h"
#include "bench/support/frame_digest.h"
#include "engine/video/v_frame.h"
#include "render/r_main.h"
#include "render/r_rules.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/play/p_player.h"
#include "sarnu/render/r_sarnu.h"
#include "sarnu/screens.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/replay.h"

namespace tw::sarnu {
namespace {

template <typename Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole game, playing the demo from its first tic, with the view filling the frame.
void StartDemo() {
  static const test::TempFolder folder;
  if (chdir(folder.path().c_str()) != 0) std::abort();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::SetCommandLine({"-iwad", test::DataPath("sarnu.wad"), "-nosound", "-playdemo", "BENCH"});
  D_InstallScreens();
  D_PrepareGame();
  flow.single_demo = false;  // So that the end of the demo leaves the program running.
  G_RunPendingActions();
  R_RequestViewSize(kMaxViewBlocks);
  R_ApplyViewSize();
  render_rules.between_stages = nullptr;
  R_CacheLevelGraphics();
}

// Each view is drawn once, as in play, and the fill floor is measured right after it, so that the
// machine's drift over the run stays out of the ratio.
void BM_SarnuBenchDemo(benchmark::State& state) {
  StartDemo();
  const auto draw = [] {
    const Player& player = players[game.display_player];
    R_DrawPlayerView(player, *player.body,
                     {.player_class = Number(player.player_class),
                      .ready_weapon = Number(player.ready_weapon),
                      .invulnerability = player.powers[Power::Invulnerability]});
  };
  bench::FrameDigest digest;
  std::vector<double> floors;
  double drawing = 0;
  double filling = 0;
  for (auto _ : state) {
    while (game.demo_playback) {
      state.PauseTiming();
      test::RunScript(D_RunOneTic, {{1}});
      const bool drawable = game.demo_playback && players[game.display_player].body;
      state.ResumeTiming();
      if (!drawable) continue;
      const double drawn = Seconds(draw);
      state.PauseTiming();
      digest.Add(frame_buffer);
      const double filled = Seconds([] { bench::FillFloor(frame_buffer); });
      state.ResumeTiming();
      drawing += drawn;
      filling += filled;
      floors.push_back(drawn / filled);
    }
  }
  digest.Show(state);
  std::ranges::sort(floors);
  state.counters["tics"] = static_cast<double>(floors.size());
  state.counters["floors_mean"] = drawing / filling;
  state.counters["floors_p99"] = floors[floors.size() * 99 / 100];
}
BENCHMARK(BM_SarnuBenchDemo)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::sarnu
