// The two indexes that a map carries over its lines: the node tree and the block map.
#pragma once

#include <span>

#include "sampledata/format/map_data.h"

namespace tw::sample {

Bounds BoundsOf(std::span<const Point> points);

// Positive when p is to the right of the line from a to b, zero when on it.
inline int64_t SideOf(Point a, Point b, Point p) {
  return int64_t{p.x - a.x} * (b.y - a.y) - int64_t{p.y - a.y} * (b.x - a.x);
}

// Fills in segs, subsectors and nodes, and adds a vertex wherever a seg is split.
void BuildNodes(MapData& map);

Lump BuildBlockMap(const MapData& map);

}  // namespace tw::sample
