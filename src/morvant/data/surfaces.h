// The wall textures and flats that Morvant knows by name: switches, animations and liquids.
#pragma once

#include "world/movers/p_animation.h"

namespace tw::morvant {

struct SwitchDefinition {
  int32_t episode;  // The shareware data has only the first episode's.
  const char* off;
  const char* on;
};

inline constexpr SwitchDefinition kSwitches[] = {
    {1, "SW1OFF", "SW1ON"},
    {1, "SW2OFF", "SW2ON"},
};

inline constexpr AnimationDefinition kAnimations[] = {
    {SurfaceType::Flat, "FLTWAWA1", "FLTWAWA3", 8},
    {SurfaceType::Flat, "FLTSLUD1", "FLTSLUD3", 8},
    {SurfaceType::Flat, "FLTTELE1", "FLTTELE4", 6},
    {SurfaceType::Flat, "FLTFLWW1", "FLTFLWW3", 9},
    {SurfaceType::Flat, "FLTLAVA1", "FLTLAVA4", 8},
    {SurfaceType::Flat, "FLATHUH1", "FLATHUH4", 8},
    {SurfaceType::Texture, "LAVAFL1", "LAVAFL3", 6},
    {SurfaceType::Texture, "WATRWAL1", "WATRWAL3", 4},
};

// What a floor is made of. Feet sink into anything but solid ground.
enum class Terrain : int32_t { Solid, Water, Lava, Sludge };

struct TerrainDefinition {
  const char* flat;
  Terrain terrain;
};

inline constexpr TerrainDefinition kTerrains[] = {
    {"FLTWAWA1", Terrain::Water}, {"FLTFLWW1", Terrain::Water},  {"FLTLAVA1", Terrain::Lava},
    {"FLATHUH1", Terrain::Lava},  {"FLTSLUD1", Terrain::Sludge},
};

}  // namespace tw::morvant
