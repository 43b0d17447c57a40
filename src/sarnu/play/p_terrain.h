// What the floor is made of, and the splashes that liquids make.
#pragma once

#include <vector>

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

enum class Terrain : int32_t { Solid, Ice, Water = 3, Lava, Sludge };

constexpr bool IsLiquid(Terrain terrain) { return terrain > Terrain::Ice; }

// By flat number; flats beyond its end are solid.
inline std::vector<Terrain> flat_terrain;

// Fills `flat_terrain` once the flats are known.
void P_TerrainTableInit();

Terrain P_TerrainUnderMobj(const MapObject& self);

inline constexpr Fixed kLiquidDepth = 10_units;

// Sinks the picture of an object that wades, if it stands in a liquid.
void P_UpdateFloorClip(MapObject& self);

// Returns the liquid that splashed, or Solid.
Terrain P_SplashOnFloor(MapObject& self);

}  // namespace tw::sarnu
