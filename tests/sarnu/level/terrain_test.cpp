#include "sarnu/play/p_terrain.h"

#include <gtest/gtest.h>

#include "render/r_flats.h"
#include "support/engine.h"

namespace tw::sarnu {
namespace {

TEST(SarnuTerrain, OnlyFlatsBetweenTheMarkersGetATerrain) {
  // Water and ice are flats; the lava lump lies after the flats, and sludge is missing.
  test::LoadLumps({{"F_START", {}},
                   {"FLOOR", std::vector<uint8_t>(4096)},
                   {"X_005", std::vector<uint8_t>(4096)},
                   {"F_033", std::vector<uint8_t>(4096)},
                   {"F_END", {}},
                   {"X_001", std::vector<uint8_t>(4096)}});
  R_LoadFlatRange();
  P_TerrainTableInit();
  EXPECT_EQ(flat_terrain,
            (std::vector<Terrain>{Terrain::Solid, Terrain::Water, Terrain::Ice, Terrain::Solid}));
}

}  // namespace
}  // namespace tw::sarnu
