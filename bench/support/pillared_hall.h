// The hall of the world-tic benchmarks: a square room with pillars, which grows with the crowd of
// monsters that it holds, so that the crowd is always equally dense.
#pragma once

#include <string>

#include "sampledata/format/map_builder.h"

namespace tw::bench {

// Between two monsters of the crowd, in map units, along a row or a column.
inline constexpr int kCrowdSpacing = 128;

struct HallSurfaces {
  sample::SectorSpec hall{.ceiling = 256};
  std::string pillar_wall = "WALL";
};

// The hall for a crowd of this many monsters, with the player's start near its middle.
sample::MapBuilder PillaredHall(int monsters, const HallSurfaces& surfaces = {});

// Where monster number `index` of a crowd of `monsters` stands.
sample::Point CrowdSpot(int index, int monsters);

}  // namespace tw::bench
