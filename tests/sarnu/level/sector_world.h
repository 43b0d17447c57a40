// A small Sarnu level for the movers and lights: a hall, the tagged yard beside it and two
// neighbours of the yard. Sound sequences and sounds are only written down.
#pragma once

#include <string>
#include <vector>

#include "sarnu/level/movers/p_movers.h"
#include "world/small_world.h"

namespace tw::sarnu::test {

using sample::Box;
using sample::MapBuilder;

inline constexpr int kTag = 5;

// "begin 10", "end" and "sound 55", in the order asked.
extern std::vector<std::string> heard;

// The hall from -512 to 512, floor 0 and ceiling 256; the yard from x = 512 to 640 (sector 1)
// with the tag; east of it floor 40 and ceiling 192 (sector 2), north of it 64 and 160 (sector 3).
MapBuilder YardMap(sample::SectorSpec yard = {});

// Loads the map with Sarnu's mover rules, and things that either fit or hold a plane up.
void Start(const MapBuilder& map);

inline Sector& Yard() { return level.sectors[1]; }

// The thinkers and the surface animation of one tic.
void RunTics(int count);

std::string Journey(Sector& sector = Yard());

inline SpecialArgs Args(int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0) {
  return {kTag, static_cast<uint8_t>(a1), static_cast<uint8_t>(a2), static_cast<uint8_t>(a3),
          static_cast<uint8_t>(a4)};
}

}  // namespace tw::sarnu::test
