// The cost of a full-screen 3-D view: along the BENCH demo of the sample data, and for each game's
// renderer on a walk round a crowded yard.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/fill_floor.h"
#include "bench/support/frame_digest.h"
#include "engine/video/v_frame.h"
#include "render/r_flats.h"
#include "render/scene.h"
#include "support/engine.h"
#include "support/paths.h"
#include "vell/play/arena.h"
#include "vell/play/p_world.h"
#include "vell/render/r_vell.h"
#include "world/m_random.h"
#include "world/p_rules.h"
#include "world/p_surfaces.h"

namespace tw::bench {
namespace {

using test::Scene;

template <typename Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of a few tries, which leaves out what other programs did meanwhile.
template <typename Work>
double BestSeconds(int tries, Work work) {
  double best = 3600;
  for (int i = 0; i < tries; ++i) best = std::min(best, Seconds(work));
  return best;
}

void Fill() { FillFloor(frame_buffer); }

// show(n) sets up each view in turn, and is not timed. Each view is drawn once, as in play, and the
// fill floor is measured right after it: the machine's speed drifts over a run, and a floor
// measured only at the end would carry that drift into the ratio.
template <typename Show, typename Draw>
void DrawEachView(benchmark::State& state, int views, Show show, Draw draw) {
  bench::FrameDigest digest;
  double drawing = 0;
  double filling = 0;
  while (state.KeepRunningBatch(views)) {
    for (int n = 0; n < views; ++n) {
      state.PauseTiming();
      show(n);
      state.ResumeTiming();
      drawing += Seconds(draw);
      state.PauseTiming();
      digest.Add(frame_buffer);
      filling += Seconds(Fill);
      state.ResumeTiming();
    }
  }
  state.counters["floors_mean"] = drawing / filling;
  digest.Show(state);
}

template <typename Show, typename Draw>
double FloorsAt99thPercentile(int views, Show show, Draw draw) {
  std::vector<double> floors;
  for (int n = 0; n < views; ++n) {
    show(n);
    floors.push_back(BestSeconds(3, draw) / BestSeconds(3, Fill));
  }
  std::ranges::sort(floors);
  return floors[floors.size() * 99 / 100];
}

// Starts the demo's level and gives its commands.
std::vector<TicCommand> StartDemo() {
  constexpr int kCommandSize = 5;
  ByteReader demo(W_CacheLumpByName("BENCH", ZT_CACHE));
  demo.Skip(1);
  game = {.mode = GameMode::Retail, .player_in_game = {true}};
  game.skill = static_cast<Skill>(demo.U8());
  game.episode = demo.U8();
  game.map = demo.U8();
  demo.Skip(9);
  std::vector<TicCommand> commands(demo.remaining() / kCommandSize);
  for (TicCommand& command : commands) {
    command.forward = demo.I8();
    command.side = demo.I8();
    command.turn = demo.I16();
    command.buttons = demo.U8();
  }

  vell::P_Init({});
  vell::ConsolePlayer() = {};
  vell::ConsolePlayer().player_state = PlayerState::Reborn;
  M_ResetRandom();
  vell::P_LoadLevel(game.episode, game.map);
  R_PrecacheLevelGraphics();
  return commands;
}

void BM_BenchDemo(benchmark::State& state) {
  test::LoadWad(test::DataPath("vell.wad"));
  vell::R_Init(kMaxViewBlocks, 0, false);
  R_ApplyViewSize();
  render_rules.between_stages = nullptr;
  surfaces.sky_flat = R_FlatNumForName("F_SKY1");
  sky_texture = R_TextureNumForName("SKY1");

  const std::vector<TicCommand> commands = StartDemo();
  const int tics = static_cast<int>(commands.size());
  const auto run_tic = [&](int tic) { vell::arena::RunTics(1, commands[tic]); };
  const auto draw = [] {
    vell::R_DrawPlayerView(vell::ConsolePlayer(), *vell::ConsolePlayer().body, 0);
  };
  DrawEachView(state, tics, run_tic, draw);
  StartDemo();
  state.counters["floors_p99"] = FloorsAt99thPercentile(tics, run_tic, draw);
}
BENCHMARK(BM_BenchDemo)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_Yard(benchmark::State& state, test::Title title) {
  world_rules = {};
  Scene scene(title, test::YardMap());
  scene.FillYard();
  const auto walk = [&](int n) { scene.WalkYard(n); };
  const auto draw = [&] { scene.Draw(); };
  DrawEachView(state, Scene::kYardViews, walk, draw);
  state.counters["floors_p99"] = FloorsAt99thPercentile(Scene::kYardViews, walk, draw);
}

void Walk(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(5 * Scene::kYardViews)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(BM_Yard, vell, test::Title::Vell)->Apply(Walk);
BENCHMARK_CAPTURE(BM_Yard, morvant, test::Title::Morvant)->Apply(Walk);
BENCHMARK_CAPTURE(BM_Yard, sarnu, test::Title::Sarnu)->Apply(Walk);
BENCHMARK_CAPTURE(BM_Yard, quarle, test::Title::Quarle)->Apply(Walk);

}  // namespace
}  // namespace tw::bench
