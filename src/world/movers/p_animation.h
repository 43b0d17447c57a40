// Flats and wall textures that cycle through a run of pictures, and walls that scroll.
#pragma once

#include <span>

#include "world/p_level.h"

namespace tw {

enum class SurfaceType { Flat, Texture };

// All the pictures from first to last, in the order of the data file.
struct AnimationDefinition {
  SurfaceType type;
  const char* first;
  const char* last;
  int32_t tics = 8;
};

// At start-up. An animation whose first picture the data lacks is left out.
void P_InitPicAnims(std::span<const AnimationDefinition> definitions);

// How far the front of a line with this special moves each tic.
struct ScrollDefinition {
  int16_t special;
  Fixed dx = 0;
  Fixed dy = 0;
};

// At the start of a level. Returns how many walls scroll.
size_t P_CollectScrollingWalls(std::span<const ScrollDefinition> definitions);

// Once per tic.
void P_AnimateSurfaces();

}  // namespace tw
