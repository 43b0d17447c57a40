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
uint8_t I_NearestColour(const Palette& palette, int red, int green, int blue);

}  // namespace tw
