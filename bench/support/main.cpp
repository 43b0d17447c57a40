// Runs a program's benchmarks and reports each as a ratio to the fill floor. With "--table=FILE" it
// also adds to FILE one line a result, for ./benchmark to gather apart from whatever the code under
// test prints: the name, the mean and the 99th percentile in fill floors ("-" where the
// benchmark takes none) and the times faster than real time ("-" likewise), separated by tabs.
// With "--frame-digest" the view benchmarks also label their results with a digest of every frame
// that they drew along their demo.
#include <time.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/fill_floor.h"
#include "bench/support/frame_digest.h"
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

bool IsRatio(const benchmark::BenchmarkReporter::Run& run) {
  return run.aggregate_name != "stddev" && run.aggregate_name != "cv";
}

std::optional<double> Counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  const auto found = run.counters.find(name);
  if (found == run.counters.end()) return std::nullopt;
  return found->second.value;
}

// Measures the floor anew after each benchmark, because a busy machine's speed drifts.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  explicit FloorReporter(std::FILE* table) : ConsoleReporter(OO_None), table_(table) {}

  void ReportRuns(const std::vector<Run>& measured) override {
    const double floor = MeasureFillFloor();
    std::vector<Run> runs = measured;
    for (Run& run : runs) {
      if (IsRatio(run)) AddRatios(run, floor);
    }
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (table_ && IsRatio(run)) PrintRow(run, table_);
    }
  }

 private:
  static void AddRatios(Run& run, double floor) {
    const double seconds = run.GetAdjustedCPUTime() / GetTimeUnitMultiplier(run.time_unit);
    run.counters["floors"] = seconds / floor;
    if (const auto pixels = run.counters.extract(kPixelCounter)) {
      run.counters["floors/frame"] = seconds / floor * kFrameSize / pixels.mapped();
    }
  }

  // The view benchmarks give their own mean and 99th percentile; a benchmark of another size
  // than a frame is taken per frame.
  static void PrintRow(const Run& run, std::FILE* table) {
    auto mean = Counter(run, "floors_mean");
    if (!mean) mean = Counter(run, "floors/frame");
    if (!mean) mean = Counter(run, "floors");
    std::fprintf(table, "%s\t%s\t%s\t%s\n", run.benchmark_name().c_str(), Cell(mean).c_str(),
                 Cell(Counter(run, "floors_p99")).c_str(),
                 Cell(Counter(run, "x_real_time")).c_str());
    std::fflush(table);
  }

  static std::string Cell(std::optional<double> value) {
    if (!value) return "-";
    std::array<char, 32> text;
    std::snprintf(text.data(), text.size(), "%.3f", *value);
    return text.data();
  }

  std::FILE* table_;
};

void BM_FillFloor(benchmark::State& state) {
  for (auto _ : state) FillFloor(frame.data());
}
BENCHMARK(BM_FillFloor)->Unit(benchmark::kMicrosecond);

// Takes "--table=FILE" and "--frame-digest" out of the arguments, and opens the file to add to;
// null without it.
std::FILE* TakeOwnOptions(int& argc, char** argv) {
  constexpr std::string_view kOption = "--table=";
  std::FILE* table = nullptr;
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0 && argument == "--frame-digest") {
      frame_digest_wanted = true;
    } else if (i > 0 && argument.starts_with(kOption)) {
      const std::string path(argument.substr(kOption.size()));
      table = std::fopen(path.c_str(), "a");
      if (!table) {
        std::perror(path.c_str());
        std::exit(1);
      }
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return table;
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  std::FILE* const table = tw::bench::TakeOwnOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  tw::bench::FloorReporter reporter(table);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
