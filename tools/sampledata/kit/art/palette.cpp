/*
 * Builds 256 colours from ramps and maps true colours onto them. Nearest does the matching for
 * pictures, light maps and blend tables, and remembers its answers in a table. It compares the
 * colours as painted; the darkening for the screen is applied only when Palettes writes them out,
 * so the two must not be mixed.
 */
#include "sampledata/kit/art/palette.h"

#include <cmath>

namespace tw::sample {
namespace {

constexpr int kUnknown = -1;

int Channel(float value) { return value < 0 ? 0 : value > 255 ? 255 : static_cast<int>(value); }

// The games start at their brightest gamma level, which would wash the colours out. The palette is
// stored darker, by most of the way, so that the other levels remain of use.
int StoredChannel(float value) { return Channel(255 * std::pow(value / 255, 1.7f) + 0.5f); }

// An error of hue counts for more than one of brightness, so that a fading colour keeps to its
// ramp.
float Difference(Color a, Color b) {
  // A grey error of 10 in every channel costs 2 * 100 = 200, while red 10 too high and green 10
  // too low costs 12.5 + 400 + 70 = 482.5.
  const float r = a.r - b.r, g = a.g - b.g, blue = a.b - b.b;
  const float brightness = 0.3f * r + 0.55f * g + 0.15f * blue;
  return 2 * brightness * brightness + (r - g) * (r - g) + 0.7f * (g - blue) * (g - blue);
}

}  // namespace

Palette::Palette(std::span<const Ramp> ramps) : nearest_(1 << 18, kUnknown) {
  for (const Ramp& ramp : ramps) {
    for (int i = 0; i < ramp.count; ++i) {
      // Both ends are included: four shades take shares 0, 1/3, 2/3 and 1. The test for 0 also
      // keeps a ramp of one colour from dividing by zero.
      colors_.push_back(Mix(ramp.from, ramp.to, i == 0 ? 0 : 1.0f * i / (ramp.count - 1)));
    }
  }
  if (colors_.size() != 256) Fail("the ramps hold " + std::to_string(colors_.size()) + " colours");
}

uint8_t Palette::Nearest(Color color) const {
  const int r = Channel(color.r) / 4, g = Channel(color.g) / 4, b = Channel(color.b) / 4;
  // A reference into the mutable table, so the assignment below fills it. Even const calls write
  // here, so threads must not share a Palette without a lock.
  int16_t& nearest = nearest_[r << 12 | g << 6 | b];
  if (nearest == kUnknown) {
    // Matches the colour that stands for the whole slot, not the one passed in, so the answer
    // doesn't depend on which colour came first. A channel of 200 falls in step 50 and is compared
    // as about 202.
    const Color wanted = Color{1.0f * r, 1.0f * g, 1.0f * b} * (255.0f / 63);
    float least = 1e9;
    for (int i = 0; i < 256; ++i) {
      // On a tie the lower index wins.
      if (const float difference = Difference(colors_[i], wanted); difference < least) {
        least = difference;
        nearest = i;
      }
    }
  }
  return nearest;
}

Image Palette::Reduce(const Canvas& canvas) const {
  Image image(canvas.width(), canvas.height());
  image.left_offset = canvas.origin_x;
  image.top_offset = canvas.origin_y;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Transparent pixels keep the value kTransparent with which the image was filled.
      if (const Pixel pixel = canvas.at(x, y)) image.at(x, y) = Nearest(*pixel);
    }
  }
  return image;
}

Lump Palette::Picture(const Canvas& canvas) const { return EncodePicture(Reduce(canvas)); }

Lump Palette::Raw(const Canvas& canvas) const { return EncodeRaw(Reduce(canvas)); }

Lump Palette::Palettes(std::span<const Tint> tints) const {
  ByteWriter out;
  const auto add = [&](Color tint, float share) {
    for (const Color plain : colors_) {
      const Color color = Mix(plain, tint, share);
      for (const float channel : {color.r, color.g, color.b}) out.U8(StoredChannel(channel));
    }
  };
  add(kBlack, 0);
  for (const Tint& tint : tints) {
    // Starts at 1 because the plain palette is already written. Four steps of strength 0.8 use
    // shares 0.2, 0.4, 0.6 and 0.8.
    for (int i = 1; i <= tint.count; ++i) add(tint.color, tint.strength * i / tint.count);
  }
  return out.Release();
}

Lump Palette::ColorMaps(Color distance) const {
  Lump maps;
  // Full light maps each index to itself. Nearest could pick another index where two colours are
  // alike.
  for (int i = 0; i < 256; ++i) maps.push_back(i);
  for (int level = 1; level < 32; ++level) {
    for (const Color color : colors_) maps.push_back(Nearest(Mix(color, distance, level / 32.0f)));
  }
  for (const Color color : colors_) {
    maps.push_back(
        Nearest(kWhite * (1 - (0.3f * color.r + 0.6f * color.g + 0.1f * color.b) / 255)));
  }
  maps.insert(maps.end(), 256, Nearest(distance));
  return maps;
}

Lump Palette::BlendTable(float share) const {
  Lump table;
  for (const Color a : colors_) {
    for (const Color b : colors_) table.push_back(Nearest(Mix(a, b, share)));
  }
  return table;
}

}  // namespace tw::sample
