// Builds `level` from a map's lumps. Spawning its things and specials is each game's own.
#pragma once

#include <cstdint>

namespace tw {

// The lumps of a map, by their distance from its marker.
enum class MapLump {
  Things = 1,
  Lines,
  Sides,
  Vertices,
  Segs,
  Subsectors,
  Nodes,
  Sectors,
  Reject,
  BlockMap,
  Scripts,
};

// Drops the old level with all its thinkers, and leaves an empty one with zeroed counters.
void P_UnloadLevel();

// Unloads, then reads the map up to its block map. A malformed record is fatal.
void P_ReadMap(int32_t marker_lump);

}  // namespace tw
