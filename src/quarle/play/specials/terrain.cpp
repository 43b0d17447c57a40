// The liquids: which flats are water and which sludge. Every other floor is solid ground.
#include <iterator>
#include <vector>

#include "quarle/data/surfaces.h"
#include "quarle/play/specials/p_spec.h"
#include "world/p_geometry.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

struct LiquidFlat {
  int32_t flat;
  Terrain terrain;
};

// The flats of this data set; a name that it lacks is left out.
std::vector<LiquidFlat> liquid_flats;

}  // namespace

void P_LoadTerrainTable() {
  liquid_flats.clear();
  for (int i = 0; i < std::ssize(kLiquidFlats); ++i) {
    const int32_t flat = surfaces.find_flat ? surfaces.find_flat(kLiquidFlats[i]) : -1;
    if (flat >= 0)
      liquid_flats.push_back({flat, i < kWaterFlats ? Terrain::Water : Terrain::Sludge});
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
