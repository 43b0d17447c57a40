// Searches over the sectors that lie across a sector's two-sided lines.
#pragma once

#include "world/p_level.h"

namespace tw {

// Null unless the line is two-sided and really has a second side.
inline Sector* P_OtherSector(const Line& line, const Sector& sector) {
  if (!line.two_sided()) return nullptr;
  return line.front_sector == &sector ? line.back_sector : line.front_sector;
}

// In line order, once for each line.
template <typename Visitor>
void P_ForEachNeighbour(const Sector& sector, Visitor&& visit) {
  for (const Line* line : sector.lines) {
    if (Sector* other = P_OtherSector(*line, sector)) visit(*other);
  }
}

Fixed P_LowestNeighbourFloor(const Sector& sector);       // Its own floor counts.
Fixed P_HighestNeighbourFloor(const Sector& sector);      // At least -500 units.
Fixed P_LowestNeighbourCeiling(const Sector& sector);     // INT32_MAX without a neighbour.
Fixed P_HighestNeighbourCeiling(const Sector& sector);    // At least 0.
int32_t P_DimmestNeighbourLight(const Sector& sector);    // Its own light counts.
int32_t P_BrightestNeighbourLight(const Sector& sector);  // At least 0.

// The lowest floor above the sector's own, or its own. It emulates a work list with room for 20
// heights; `overflow` is called when a 23rd is found.
Fixed P_FindNextHighestFloor(const Sector& sector, void (*overflow)());

}  // namespace tw
