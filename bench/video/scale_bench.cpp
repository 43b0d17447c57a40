// Every scaler should stay at or below one "floors/frame".
#include <string>
#include <vector>

#include "bench/support/fill_floor.h"
#include "engine/video/i_scale.h"

namespace tw::bench {
namespace {

void BM_Scale(benchmark::State& state, const ScreenMode* mode) {
  Palette palette;
  // Each run of three bytes gets one value: bytes 0 to 2 hold 0, bytes 3 to 5 hold 1.
  for (size_t i = 0; i < kPaletteSize; ++i) palette[i] = static_cast<uint8_t>(i / 3);
  if (mode->build_tables) mode->build_tables(palette);

  std::vector<uint8_t> frame(kFrameSize);
  FillFloor(frame.data());
  std::vector<uint8_t> picture(mode->width * mode->height);
  I_SetScaleTarget(frame.data(), picture.data(), mode->width);
  for (auto _ : state) mode->draw(0, 0, kFrameWidth, kFrameHeight);
  SetPixelsPerIteration(state, mode->width * mode->height);
}

// Initialising this constant registers the benchmarks before main starts; it is there for that
// side effect.
[[maybe_unused]] const bool kRegistered = [] {
  for (const bool corrected : {false, true}) {
    for (const ScreenMode& mode : I_ScreenModes(corrected)) {
      const std::string name =
          "BM_Scale/" + std::to_string(mode.width) + "x" + std::to_string(mode.height);
      // The benchmark runs after these loops have ended and still uses this pointer, so the modes
      // must outlive them.
      benchmark::RegisterBenchmark(name.c_str(), BM_Scale, &mode)->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace tw::bench
