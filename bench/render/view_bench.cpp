// The cost of a full-screen 3-D view, for each game's renderer, on a walk round a crowded yard.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/fill_floor.h"
#include "engine/video/v_frame.h"
#include "render/scene.h"

namespace tw::bench {
namespace {

using test::Scene;

// The best of a few tries, which leaves out what other programs did meanwhile.
template <typename Work>
double BestSeconds(int tries, Work work) {
  std::chrono::duration<double> best = std::chrono::hours(1);
  for (int i = 0; i < tries; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

double FloorsAt99thPercentile(Scene& scene) {
  std::vector<double> floors;
  for (int step = 0; step < Scene::kYardViews; ++step) {
    scene.WalkYard(step);
    floors.push_back(BestSeconds(3, [&] { scene.Draw(); }) /
                     BestSeconds(3, [] { FillFloor(frame_buffer); }));
  }
  std::ranges::sort(floors);
  return floors[floors.size() * 99 / 100];
}

void BM_View(benchmark::State& state, test::Title title) {
  Scene scene(title, test::YardMap());
  scene.FillYard();
  int step = 0;
  for (auto _ : state) {
    scene.WalkYard(step++ % Scene::kYardViews);
    scene.Draw();
  }
  state.counters["floors_p99"] = FloorsAt99thPercentile(scene);
}

void Walk(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(5 * Scene::kYardViews)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(BM_View, vell, test::Title::Vell)->Apply(Walk);
BENCHMARK_CAPTURE(BM_View, morvant, test::Title::Morvant)->Apply(Walk);
BENCHMARK_CAPTURE(BM_View, sarnu, test::Title::Sarnu)->Apply(Walk);
BENCHMARK_CAPTURE(BM_View, quarle, test::Title::Quarle)->Apply(Walk);

}  // namespace
}  // namespace tw::bench
