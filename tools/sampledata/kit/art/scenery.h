// Skies, and whole pages that show a landscape under them.
#pragma once

#include "sampledata/kit/art/canvas.h"

namespace tw::sample {

inline constexpr int kPageWidth = 320;
inline constexpr int kPageHeight = 200;

struct Climate {
  Color zenith, horizon, cloud, land;
  int seed = 0;
};

// 256 pixels wide and seamless, with mountains that stand on the row `horizon`.
Canvas PaintSky(const Climate& climate, int height = 128, int horizon = 100);

// A page: a keep on a mountain lake.
Canvas PaintLandscape(const Climate& climate, int width = kPageWidth);

// A page: an island in the sea, from above.
Canvas PaintChart(const Climate& climate);

// Old paper for an automap to scroll over in both directions: it repeats after its width and
// height.
Canvas PaintParchment(int width, int height, Color light, Color dark);

}  // namespace tw::sample
