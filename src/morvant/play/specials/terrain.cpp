/*
 * Fills a table with one terrain for each flat, solid unless kTerrains names it, and answers
 * lookups from it.
 */
#include "morvant/play/specials/terrain.h"

#include <vector>

#include "engine/patch/deh_str.h"
#include "engine/wad/w_wad.h"
#include "world/p_surfaces.h"

namespace tw::morvant {
namespace {

std::vector<Terrain> terrains;  // By flat number.

}  // namespace

void P_InitTerrainTypes() {
  terrains.assign(surfaces.flat_count(), Terrain::Solid);
  const int first_flat = W_GetNumForName(DEH_LookupString("F_START")) + 1;
  for (const TerrainDefinition& row : kTerrains) {
    const int lump = W_FindNumForName(row.flat);
    const int flat = lump - first_flat;
    if (lump >= 0 && flat >= 0 && flat < surfaces.flat_count()) terrains[flat] = row.terrain;
  }
}

Terrain P_FlatTerrain(int32_t flat) {
  // The cast turns a negative flat into a huge index, so one comparison catches both ends, and an
  // empty table too.
  return static_cast<size_t>(flat) < terrains.size() ? terrains[flat] : Terrain::Solid;
}

}  // namespace tw::morvant
