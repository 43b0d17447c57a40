// The colours that the frame's indexes stand for.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/util/m_bytes.h"
#include "engine/video/v_frame.h"

namespace tw {

// Red, green and blue of each colour in turn.
using Palette = std::array<uint8_t, kPaletteSize>;

// A copy of one of a lump's palettes; fatal when the lump is too short. The name is used as given.
Palette V_LoadPalette(std::string_view lump_name, int number = 0);
// The same from "PLAYPAL", or the lump that a patch file has put in its place.
Palette V_GamePalette(int number = 0);

// Takes effect, through the gamma table, with the next frame presented.
void I_ApplyPalette(const Palette& palette);

// The nearest colour of the applied palette.
int I_GetPaletteIndex(int red, int green, int blue);

// Rebuilds the colour blends used in scaling, for a picture that has a palette of its own.
void I_ResetScaleTables(const Palette& palette);

// For the window's use.
const Palette& I_AppliedPalette();
bool I_TakePaletteChange();
void I_MarkPaletteChanged();

// Finds colours in one palette, fast enough to fill a table of all the blends of two colours.
class NearestColours {
 public:
  explicit NearestColours(const Palette& palette);

  // The first of the palette's colours at the least distance; each component is 0-255.
  uint8_t Of(int red, int green, int blue) const;

 private:
  // Apart and in 16 bits, so that the distances are found many at once.
  std::array<int16_t, kPaletteColours> red_;
  std::array<int16_t, kPaletteColours> green_;
  std::array<int16_t, kPaletteColours> blue_;
};

}  // namespace tw
