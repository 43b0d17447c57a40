// Reads a picture lump's header the way the games' drawing does, for checks on where it lands.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tw::test {

struct PictureSize {
  int width = 0, height = 0, left = 0, top = 0;
};

// The header, after checking that every column's posts end inside the lump.
inline std::optional<PictureSize> ReadPicture(std::span<const uint8_t> data) {
  const auto at16 = [&](size_t i) { return static_cast<int16_t>(data[i] | data[i + 1] << 8); };
  if (data.size() < 8) return {};
  const PictureSize size{at16(0), at16(2), at16(4), at16(6)};
  if (size.width <= 0 || size.height <= 0 || data.size() < 8 + 4 * size_t(size.width)) return {};
  for (int x = 0; x < size.width; ++x) {
    size_t post = data[8 + 4 * x] | data[9 + 4 * x] << 8 | data[10 + 4 * x] << 16;
    while (post < data.size() && data[post] != 0xFF) {
      if (post + 1 >= data.size() || data[post] + data[post + 1] > size.height) return {};
      post += data[post + 1] + 4;
    }
    if (post >= data.size()) return {};
  }
  return size;
}

// Whether the picture, drawn at x, y of the 320 by 200 screen, stays on it.
inline bool LiesOnTheScreen(const PictureSize& size, int x, int y) {
  const int left = x - size.left, top = y - size.top;
  return left >= 0 && top >= 0 && left + size.width <= 320 && top + size.height <= 200;
}

}  // namespace tw::test
