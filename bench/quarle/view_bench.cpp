// The cost of a full-screen 3-D view of Quarle along the BENCH demo of its sample data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/support/fill_floor.h"
#include "bench/support/frame_digest.h"
#include "engine/video/v_frame.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/patch/deh_quarle.h"
#include "quarle/play/p_player.h"
#include "quarle/render/r_quarle.h"
#include "quarle/screens.h"
#include "render/r_main.h"
#include "render/r_rules.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/replay.h"

namespace tw::quarle {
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
  test::SetCommandLine(
      {"-iwad", test::DataPath("quarle1.wad"), "-nosound", "-nograph", "-playdemo", "BENCH"});
  DEH_UseQuarleSections(sound_table);
  D_InstallScreens();
  D_PrepareGame();
  flow.single_demo = false;             // So that the end of the demo leaves the program running.
  test::RunScript(D_RunOneTic, {{1}});  // Starts the demo's level.
  R_RequestViewSize(kMaxViewBlocks);
  R_ApplyViewSize();
  render_rules.between_stages = nullptr;
  R_PrecacheLevelGraphics();
}

// Each view is drawn once, as in play, and the fill floor is measured right after it, so that the
// machine's drift over the run stays out of the ratio.
void BM_QuarleBenchDemo(benchmark::State& state) {
  StartDemo();
  const auto draw = [] {
    const Player& player = players[game.console_player];
    R_DrawPlayerView(player, *player.body, player.powers[Power::Invisibility], false);
  };
  bench::FrameDigest digest;
  std::vector<double> floors;
  double drawing = 0;
  double filling = 0;
  for (auto _ : state) {
    while (game.demo_playback) {
      state.PauseTiming();
      const bool drawable = players[game.console_player].body;
      state.ResumeTiming();
      if (drawable) {
        const double drawn = Seconds(draw);
        state.PauseTiming();
        digest.Add(frame_buffer);
        const double filled = Seconds([] { bench::FillFloor(frame_buffer); });
        state.ResumeTiming();
        drawing += drawn;
        filling += filled;
        floors.push_back(drawn / filled);
      }
      state.PauseTiming();
      test::RunScript(D_RunOneTic, {{1}});
      state.ResumeTiming();
    }
  }
  digest.Show(state);
  std::ranges::sort(floors);
  state.counters["tics"] = static_cast<double>(floors.size());
  state.counters["floors_mean"] = drawing / filling;
  state.counters["floors_p99"] = floors[floors.size() * 99 / 100];
}
BENCHMARK(BM_QuarleBenchDemo)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::quarle
