#include "sarnu/play/p_terrain.h"

#include <string_view>

#include "engine/wad/w_wad.h"
#include "render/r_flats.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

struct TerrainRow {
  std::string_view flat;
  Terrain terrain;
};

constexpr TerrainRow kTerrainRows[] = {
    {"X_005", Terrain::Water},
    {"X_001", Terrain::Lava},
    {"X_009", Terrain::Sludge},
    {"F_033", Terrain::Ice},
};

}  // namespace

void P_TerrainTableInit() {
  const int32_t flats = surfaces.flat_count();
  flat_terrain.assign(flats + 1, Terrain::Solid);
  for (const auto& [name, terrain] : kTerrainRows) {
    const int lump = W_FindNumForName(name);
    if (lump < 0) continue;
    // The name may belong to a lump outside the flats; such a row says nothing.
    const int flat = lump - R_FlatLump(0);
    if (flat >= 0 && flat < flats) flat_terrain[flat] = terrain;
  }
}

}  // namespace tw::sarnu
