// The fifteen sizes at which the frame can be shown, and the scalers that produce them.
#pragma once

#include <cstdint>
#include <span>

#include "engine/video/i_palette.h"

namespace tw {

struct ScreenMode {
  int width;
  int height;
  // Must have run before the mode draws; null for the modes that blend no colours.
  void (*build_tables)(const Palette& palette);
  // Scales the frame pixels from (x1, y1) up to (x2, y2). A mode with tables refuses anything less
  // than the whole frame.
  bool (*draw)(int x1, int y1, int x2, int y2);
  bool poor_quality;
};

// The 4:3 modes, or the whole multiples of the frame.
std::span<const ScreenMode> I_ScreenModes(bool aspect_corrected);
const ScreenMode& I_UnscaledMode();

// The destination is the scaled picture's top-left pixel.
void I_SetScaleTarget(const uint8_t* frame, uint8_t* destination, int pitch);

// Each builds its pair of blend tables, unless they exist.
void I_InitStretchTables(const Palette& palette);
void I_InitSquashTable(const Palette& palette);

}  // namespace tw
