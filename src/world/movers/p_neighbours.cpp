/*
 * Folds one height or light level over the sectors across a sector's two-sided lines. The two
 * templates take the field as a member pointer, and the simple searches supply just that field and
 * a starting value. The starting value is also the answer when there is no neighbour, so it limits
 * the result. P_FindNextHighestFloor does its own walk, because it has to reproduce a list of
 * limited size.
 */
#include "world/movers/p_neighbours.h"

#include <algorithm>

namespace tw {
namespace {

template <auto kField>
int32_t Lowest(const Sector& sector, int32_t least) {
  P_ForEachNeighbour(sector,
                     [&](Sector& other) { least = std::min<int32_t>(least, other.*kField); });
  return least;
}

template <auto kField>
int32_t Highest(const Sector& sector, int32_t most) {
  P_ForEachNeighbour(sector, [&](Sector& other) { most = std::max<int32_t>(most, other.*kField); });
  return most;
}

}  // namespace

Fixed P_LowestNeighbourFloor(const Sector& sector) {
  return Lowest<&Sector::floor_height>(sector, sector.floor_height);
}

Fixed P_HighestNeighbourFloor(const Sector& sector) {
  return Highest<&Sector::floor_height>(sector, -500_units);
}

Fixed P_LowestNeighbourCeiling(const Sector& sector) {
  return Lowest<&Sector::ceiling_height>(sector, INT32_MAX);
}

Fixed P_HighestNeighbourCeiling(const Sector& sector) {
  return Highest<&Sector::ceiling_height>(sector, 0);
}

int32_t P_DimmestNeighbourLight(const Sector& sector) {
  return Lowest<&Sector::light>(sector, sector.light);
}

int32_t P_BrightestNeighbourLight(const Sector& sector) {
  return Highest<&Sector::light>(sector, 0);
}

Fixed P_FindNextHighestFloor(const Sector& sector, void (*overflow)()) {
  Fixed bound = sector.floor_height;
  Fixed lowest = INT32_MAX;
  int found = 0;
  P_ForEachNeighbour(sector, [&](Sector& other) {
    if (other.floor_height <= bound) return;
    ++found;
    // From here on a floor counts only when it lies above this one. With an own floor of 0 and a
    // 22nd find at 64, a later neighbour at 32 is passed over, though it may be the lowest.
    if (found == 22) bound = other.floor_height;  // The list's 22nd entry lay on the bound.
    if (found == 23) overflow();
    lowest = std::min(lowest, other.floor_height);
  });
  return found > 0 ? lowest : sector.floor_height;
}

}  // namespace tw
