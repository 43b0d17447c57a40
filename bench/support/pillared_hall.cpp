#include "bench/support/pillared_hall.h"

#include <cmath>

namespace tw::bench {
namespace {

// A pillar stands in every fourth row and column of the crowd.
constexpr int kPillarSpacing = 4 * kCrowdSpacing;
constexpr int kPillarHalfWidth = 24;

int Rows(int monsters) { return static_cast<int>(std::ceil(std::sqrt(monsters))); }

}  // namespace

sample::MapBuilder PillaredHall(int monsters, const HallSurfaces& surfaces) {
  const int size = (Rows(monsters) + 1) * kCrowdSpacing;
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, size, size), surfaces.hall);
  for (int x = kCrowdSpacing * 3 / 2; x < size - kCrowdSpacing; x += kPillarSpacing) {
    for (int y = kCrowdSpacing * 3 / 2; y < size - kCrowdSpacing; y += kPillarSpacing) {
      map.AddPillar(sample::Box(x - kPillarHalfWidth, y - kPillarHalfWidth, x + kPillarHalfWidth,
                                y + kPillarHalfWidth),
                    surfaces.pillar_wall);
    }
  }
  // Between pillars, so that the player stands in the open.
  const int middle = size / 2 / kPillarSpacing * kPillarSpacing + kCrowdSpacing * 7 / 2;
  map.AddThing({.x = middle, .y = middle, .type = 1});
  return map;
}

sample::Point CrowdSpot(int index, int monsters) {
  const int rows = Rows(monsters);
  return {(index % rows + 1) * kCrowdSpacing, (index / rows + 1) * kCrowdSpacing};
}

}  // namespace tw::bench
