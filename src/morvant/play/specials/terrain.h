// What the floor under a thing is made of.
#pragma once

#include "morvant/data/surfaces.h"

namespace tw::morvant {

// At start-up, once the flats are known. A name that the data lacks, or that names a lump outside
// the flats, is left out.
void P_InitTerrainTypes();

// Solid ground for any flat that the table does not name.
Terrain P_FlatTerrain(int32_t flat);

}  // namespace tw::morvant
