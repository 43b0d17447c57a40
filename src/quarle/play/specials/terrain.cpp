// The liquids: which flats are water and which sludge. Every other floor is solid ground.
#include <array>
#include <vector>

#include "quarle/play/specials/p_spec.h"
#include "world/p_geometry.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

struct Liquid {
  const char* flat;
  Terrain terrain;
};

constexpr std::array kLiquids{
    Liquid{"F_WATR03", Terrain::Water},  Liquid{"F_WATR02", Terrain::Water},
    Liquid{"F_WATR01", Terrain::Water},  Liquid{"F_VWATR3", Terrain::Water},
    Liquid{"F_VWATR2", Terrain::Water},  Liquid{"P_VWATR1", Terrain::Water},
    Liquid{"F_HWATR3", Terrain::Water},  Liquid{"F_HWATR2", Terrain::Water},
    Liquid{"F_HWATR1", Terrain::Water},  Liquid{"F_PWATR3", Terrain::Sludge},
    Liquid{"F_PWATR2", Terrain::Sludge}, Liquid{"F_PWATR1", Terrain::Sludge},
};

struct LiquidFlat {
  int32_t flat;
  Terrain terrain;
};

// The flats of this data set; a name that it lacks is left out.
std::vector<LiquidFlat> liquid_flats;

}  // namespace

void P_LoadTerrainTable() {
  liquid_flats.clear();
  for (const Liquid& liquid : kLiquids) {
    const int32_t flat = surfaces.find_flat ? surfaces.find_flat(liquid.flat) : -1;
    if (flat >= 0) liquid_flats.push_back({flat, liquid.terrain});
  }
}

Terrain P_TerrainUnder(const MapObject& thing) {
  if (thing.z > thing.floor_z) return Terrain::Solid;  // One that lands is already on it.
  const int16_t floor = SectorOf(thing).floor_flat;
  for (const LiquidFlat& liquid : liquid_flats) {
    if (liquid.flat == floor) return liquid.terrain;
  }
  return Terrain::Solid;
}

}  // namespace tw::quarle
