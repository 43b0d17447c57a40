// Runs a program's benchmarks and reports each as a ratio to the fill floor.
#include <time.h>

#include <array>
#include <vector>

#include "bench/support/fill_floor.h"
#include "engine/video/v_frame.h"

namespace tw::bench {
namespace {

std::array<uint8_t, kFrameSize> frame;

double ProcessorSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MeasureFillFloor() {
  constexpr int kPasses = 1000;
  const double start = ProcessorSeconds();
  for (int pass = 0; pass < kPasses; ++pass) FillFloor(frame.data());
  return (ProcessorSeconds() - start) / kPasses;
}

// Measures the floor anew after each benchmark, because a busy machine's speed drifts.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  FloorReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& measured) override {
    const double floor = MeasureFillFloor();
    std::vector<Run> runs = measured;
    for (Run& run : runs) {
      if (run.aggregate_name != "stddev" && run.aggregate_name != "cv") AddRatios(run, floor);
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  static void AddRatios(Run& run, double floor) {
    const double seconds = run.GetAdjustedCPUTime() / GetTimeUnitMultiplier(run.time_unit);
    run.counters["floors"] = seconds / floor;
    if (const auto pixels = run.counters.extract(kPixelCounter)) {
      run.counters["floors/frame"] = seconds / floor * kFrameSize / pixels.mapped();
    }
  }
};

void BM_FillFloor(benchmark::State& state) {
  for (auto _ : state) FillFloor(frame.data());
}
BENCHMARK(BM_FillFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tw::bench::FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
