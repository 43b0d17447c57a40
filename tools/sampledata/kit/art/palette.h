// A game's 256 colours, the tables derived from them, and the reduction of pictures to them.
#pragma once

#include <span>
#include <vector>

#include "sampledata/format/picture.h"
#include "sampledata/kit/art/canvas.h"

namespace tw::sample {

struct Ramp {
  int count;
  Color from, to;
};

// The shades of one hue, brightest first.
constexpr Ramp Shades(int count, Color brightest) { return {count, brightest, brightest * 0.09f}; }

// `count` palettes that lean more and more towards a colour, the last by `strength`.
struct Tint {
  int count;
  Color color;
  float strength;
};

class Palette {
 public:
  // The ramps follow each other from index 0, and fill the palette exactly.
  explicit Palette(std::span<const Ramp> ramps);

  Color operator[](int index) const { return colors_[index]; }
  uint8_t Nearest(Color color) const;

  Lump Picture(const Canvas& canvas) const;
  Lump Raw(const Canvas& canvas) const;

  // The plain palette, then the tinted ones.
  Lump Palettes(std::span<const Tint> tints) const;

  // 32 light levels that fade into `distance`, an inverted grey map, and an all-dark one.
  Lump ColorMaps(Color distance = kBlack) const;

  // Entry a * 256 + b is colour a mixed with `share` of colour b.
  Lump BlendTable(float share) const;

 private:
  Image Reduce(const Canvas& canvas) const;

  std::vector<Color> colors_;
  mutable std::vector<int16_t> nearest_;  // By six bits of each channel; filled on demand.
};

}  // namespace tw::sample
