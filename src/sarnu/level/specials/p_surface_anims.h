// What changes the look of a level every tic without moving it: the flats and wall textures that
// ANIMDEFS animates, scrolling walls, the drifting skies, and lightning.
#pragma once

#include <cstdint>
#include <span>

#include "sarnu/level/p_mapinfo.h"
#include "world/p_level.h"

namespace tw::sarnu {

enum class SurfaceType : int32_t { Flat, Texture };

struct AnimFrame {
  int32_t picture = 0;
  // A tic count below 256, or a random range packed as (min << 16) + ((max - min + 1) << 8).
  int32_t duration = 0;
};

struct SurfaceAnim {
  SurfaceType type = SurfaceType::Flat;
  int32_t base = 0;  // Whose translation entry shows the frames.
  int32_t countdown = 0;
  int32_t current = 0;  // Indices into the frame list.
  int32_t first = 0;
  int32_t last = 0;
};

// Reads ANIMDEFS and starts every animation over: at start-up and at every level load.
void P_InitFTAnims();
std::span<const SurfaceAnim> P_SurfaceAnims();
std::span<const AnimFrame> P_AnimFrames();

// At level load: the lines whose specials scroll their front walls.
void P_CollectScrollingLines();

// Once per tic, after the thinkers.
void P_UpdateSurfaceAnims();

// Lightning flashes the sky sectors and those with a lightning special, and shows the second sky
// while it lasts.
struct Lightning {
  bool active = false;  // Whether the level has lightning at all.
  int32_t flash_tics = 0;
  int32_t next_flash = 0;
  int16_t sky1 = 0;  // The map's skies.
  int16_t sky2 = 0;
};

inline Lightning lightning;

// At level load, after the sectors.
void P_SetupLightning(const MapInfoEntry& map);
// Line special 109: a flash on the next tic, if the level has lightning.
void P_TriggerLightning();

}  // namespace tw::sarnu
