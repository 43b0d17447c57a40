/*
 * Walks a small texture in 16.16 fixed point and maps each texel through a colour table.
 */
#include "bench/support/fill_floor.h"

#include <array>

#include "engine/video/v_frame.h"

namespace tw::bench {
namespace {

constexpr int kTextureSize = 128;

struct Tables {
  std::array<uint8_t, kTextureSize> texture;
  std::array<uint8_t, kPaletteColours> colour_map;
  uint32_t step = 0xb000;
};

Tables MakeTables() {
  Tables tables;
  for (int i = 0; i < kTextureSize; ++i) tables.texture[i] = static_cast<uint8_t>(i * i / 3);
  for (int i = 0; i < kPaletteColours; ++i) tables.colour_map[i] = static_cast<uint8_t>(i * 7);
  return tables;
}

}  // namespace

void FillFloor(uint8_t* frame) {
  static Tables tables = MakeTables();
  // With the address escaped, the compiler cannot fold the step or the tables into constants.
  benchmark::DoNotOptimize(&tables);
  const uint32_t step = tables.step;
  uint32_t position = 0;
  // The position overflows 32 bits within a frame, but seamlessly, because 65536 texels are a
  // whole number of 128-texel repeats.
  for (int i = 0; i < kFrameSize; ++i, position += step) {
    frame[i] = tables.colour_map[tables.texture[(position >> 16) % kTextureSize]];
  }
  benchmark::ClobberMemory();
}

}  // namespace tw::bench
