// Colour maps, which darken a palette index, and the tables that pick one by light and distance.
#pragma once

#include <array>
#include <cstdint>

#include "engine/util/m_fixed.h"

namespace tw {

inline constexpr int kColormapSize = 256;

// Maps 0 to 31 go from full brightness to darkest; those after them are special effects.
inline constexpr int kLightColormaps = 32;

using Colormap = const uint8_t*;

void R_LoadColormaps();

// Reads another lump over the colour maps, for fog. "COLORMAP" brings the usual ones back.
void R_LoadFadeTable(int lump);

int R_ColormapCount();

// Fatal when the data has no such map.
Colormap R_Colormap(int number);

// The colour maps of one light level: by scale for walls and sprites, by distance for planes.
using ScaleLights = std::array<Colormap, 48>;
using DistanceLights = std::array<Colormap, 128>;

void R_BuildPlaneLights();
void R_BuildScaleLights(int scaled_view_width);

// A sector's light level (0-255), made brighter by `extra` steps of 16.
const ScaleLights& R_ScaleLights(int light_level, int extra);
const DistanceLights& R_DistanceLights(int light_level, int extra);

}  // namespace tw
