// The patterns of walls and flats. Each repeats after 64 pixels unless it says otherwise.
#pragma once

#include "sampledata/kit/art/canvas.h"

namespace tw::sample {

struct Texel {
  int x, y;
  Look look;
  float phase = 0;  // From 0 to 1 over an animation.
};

using Pattern = Pixel (*)(const Texel&);

Canvas PaintPattern(Pattern pattern, Look look, int width, int height, float phase = 0);

// A wall switch of 24 by 32 pixels.
Canvas PaintSwitch(Color plate, bool on);

namespace pattern {

Pixel Bricks(const Texel& at);   // Trim: mortar.
Pixel Ashlar(const Texel& at);   // Large dressed stones. Trim: what grows on them.
Pixel Cobbles(const Texel& at);  // Trim: the joints.
Pixel Rock(const Texel& at);     // Trim: veins.
Pixel Ground(const Texel& at);   // Trim: patches.
Pixel Tiles(const Texel& at);    // Trim: every other tile.
Pixel Planks(const Texel& at);   // Trim: a band across.
Pixel Plates(const Texel& at);   // Riveted metal. Trim: stains.
Pixel Pipes(const Texel& at);    // Trim: collars.
Pixel Console(const Texel& at);  // Trim: screens.
Pixel Lamps(const Texel& at);    // Trim: the lights.
Pixel Pad(const Texel& at);      // Trim: glowing rings.
Pixel Liquid(const Texel& at);   // Animated. Trim: crests.
Pixel Grating(const Texel& at);  // Masked.
Pixel Door(const Texel& at);     // 128 by 128. Trim: its stripe and emblem.

}  // namespace pattern
}  // namespace tw::sample
