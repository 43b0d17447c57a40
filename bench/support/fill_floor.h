// The yardstick for all benchmarks: the least that filling a frame with textured, lit pixels can
// cost. Every result is printed with "floors", its time over the fill floor's just afterwards.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace tw::bench {

// Writes each pixel of a 640x400 frame once, through a texture and a colour map.
void FillFloor(uint8_t* frame);

// For work that comes in other sizes than a frame: the result gains "floors/frame", the ratio for
// every 256,000 of these pixels.
inline constexpr char kPixelCounter[] = "pixels";
inline void SetPixelsPerIteration(benchmark::State& state, int pixels) {
  state.counters[kPixelCounter] = pixels;
}

}  // namespace tw::bench
