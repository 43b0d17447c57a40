/*
 * Computes its pictures pixel by pixel from noise and the colours of a climate. The sky and the
 * landscape share one function for the scene above the horizon; the landscape stores that scene
 * first, draws towers into it, then reads it back both directly and as a reflection. Dithering
 * comes last, at a pixel's final place, so the stored scene stays free of it.
 */
#include "sampledata/kit/art/scenery.h"

#include <algorithm>

#include "sampledata/kit/art/noise.h"

namespace tw::sample {
namespace {

// Hides the steps of the palette in smooth gradients.
float Dither(int x, int y) {
  // The four factors average 1, so the overall brightness stays the same. Coordinates must not be
  // negative, as they index the table.
  constexpr float kSteps[2][2] = {{0.96f, 1.013f}, {1.04f, 0.987f}};
  return kSteps[y % 2][x % 2];
}

// `period` is the width after which the scene repeats, in units of 64 pixels.
Color SkyAt(const Climate& climate, int x, int y, int horizon, int period) {
  // 1 on the top row, 0 on the horizon and negative below it. Peaks are above 0, so rows under the
  // horizon always show the nearest range.
  const float altitude = 1 - 1.0f * y / horizon;
  for (int range = 0; range < 3; ++range) {  // Nearest first.
    const int seed = climate.seed + 10 * range;
    // Folds the noise: 1 where it is 0.5, less on either side, which gives sharp crests.
    const float ridge = 1 - std::abs(2 * Clouds(x / 64.f, 0, period, seed) - 1);
    const float peak = (0.12f + 0.14f * range) * (0.3f + ridge * ridge);
    if (altitude > peak) continue;
    // The noise runs eight times as fast here as for the ridge, so its period is eight times as
    // long and both wrap at the same column.
    const float crags = Clouds((x + y / 2.f) / 8, y / 16.f, 8 * period, seed);
    const Color rock = climate.land * (0.35f + 0.5f * crags);
    return Mix(rock, Mix(climate.zenith, climate.horizon, 0.4f), 0.25f * range);
  }
  const Color clear = Mix(climate.horizon, climate.zenith, altitude * 1.5f - 0.3f);
  const float cloud = Clouds(x / 64.f, y / 11.f, period, climate.seed + 5);
  return Mix(clear, climate.cloud * (1.1f - 0.45f * altitude), (cloud - 0.5f) * 4);
}

void DrawTower(Canvas& page, int left, int width, int top, int base, Color stone) {
  for (int y = top; y < base; ++y) {
    for (int x = 0; x < width; ++x) {
      if (y < top + 3 && x / 3 % 2) continue;
      const bool window = std::abs(x - width / 2) < 2 && (y - top) % 17 > 11;
      const float light = 0.55f - 0.3f * x / width + 0.1f * Hash(x / 3, y / 2, left);
      page.Set(left + x, y, window ? kYellow : stone * light);
    }
  }
}

}  // namespace

Canvas PaintSky(const Climate& climate, int height, int horizon) {
  return Canvas::Paint(
      256, height, [&](int x, int y) { return SkyAt(climate, x, y, horizon, 4) * Dither(x, y); });
}

Canvas PaintLandscape(const Climate& climate, int width) {
  constexpr int kShore = 135;
  Canvas far =
      Canvas::Paint(width, kShore, [&](int x, int y) { return SkyAt(climate, x, y, kShore, 16); });
  const int keep = width / 2;
  // The wide wall goes first, since the towers overlap it.
  DrawTower(far, keep - 37, 75, 118, kShore, climate.land * 0.8f);
  DrawTower(far, keep - 46, 15, 102, kShore, climate.land);
  DrawTower(far, keep + 28, 15, 97, kShore, climate.land);
  DrawTower(far, keep - 13, 21, 80, kShore, climate.land);

  return Canvas::Paint(width, kPageHeight, [&](int x, int y) {
    if (y < kShore) return *far.at(x, y) * Dither(x, y);
    // In the middle column the bank starts below row 192; at the edges, noise of 0.5 lifts it to
    // row 162.
    const float bank =
        kPageHeight - 8 - 30 * std::abs(2.f * x / width - 1) * Clouds(x / 40.f, 0, 32) * 2;
    if (y > bank) return climate.land * (0.15f + 0.25f * Clouds(x / 7.f, y / 3.f, 128));
    const int depth = y - kShore;
    const float ripple = Noise(x / 14.f, y, 64) - 0.5f;
    const int mirror_x = std::clamp(x + Floor(ripple * (2 + depth / 4.f)), 0, width - 1);
    // The reflection is squeezed by a third: 40 rows below the shore it shows row 134 - 60 = 74.
    const Color mirrored = *far.at(mirror_x, std::max(kShore - 1 - depth * 3 / 2, 0));
    return Mix(mirrored, climate.zenith, 0.25f) * (0.75f + 0.2f * ripple) * Dither(x, y);
  });
}

Canvas PaintChart(const Climate& climate) {
  const auto height = [&](float x, float y) {
    // The fourth power leaves the middle nearly level and sinks the rim: 0.6 is lost halfway along
    // an edge, 2.4 in a corner.
    const float out = std::hypot(x / 160 - 1, y / 100 - 1);
    return Clouds(x / 40, y / 40, 16, climate.seed) + 0.25f - 0.6f * out * out * out * out;
  };
  return Canvas::Paint(kPageWidth, kPageHeight, [&](int x, int y) {
    const float here = height(x, y);
    if (here < 0.3f) return kTeal * (0.3f + 0.6f * std::max(here, 0.f)) * Dither(x, y);
    // Ground that rises towards the lower right is brighter, as if lit from the upper left.
    const float light = 0.6f + 7 * (height(x + 1, y + 1) - here);
    return Mix(climate.land, kSand, std::abs(here - 0.6f) * 5 - 0.7f) * light * Dither(x, y);
  });
}

Canvas PaintParchment(int width, int height, Color light, Color dark) {
  constexpr int kFeatures = 8;
  return Canvas::Paint(width, height, [&](int x, int y) {
    // Both run from 0 to 8 at any size, so the noise completes whole periods across the page.
    const float u = 1.f * kFeatures * x / width, v = 1.f * kFeatures * y / height;
    const float stain = Clouds(u, v, kFeatures, 7);
    const float fibre = Noise(4 * u, 16 * v, 4 * kFeatures, 8);
    return Mix(light, dark, stain * stain + 0.15f * fibre);
  });
}

}  // namespace tw::sample
