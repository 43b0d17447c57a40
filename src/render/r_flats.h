// Flats, the 64x64 pictures of floors and ceilings, numbered from the lump after F_START.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tw {

inline constexpr int kFlatSide = 64;
inline constexpr int kFlatSize = kFlatSide * kFlatSide;

using FlatPixels = std::span<const uint8_t, kFlatSize>;

// Fills in the flats' half of `surfaces`, but for the sky flat.
void R_LoadFlatRange();

int R_FlatLump(int flat);

// Only lumps between the markers are flats.
int R_FlatNumIfPresent(std::string_view name);  // -1 when there is none.
int R_FlatNumForName(std::string_view name);    // Fatal when there is none.

// Any lump as a flat. The pixels last until the next call or zone allocation.
FlatPixels R_CacheFlatLump(int lump);

}  // namespace tw
