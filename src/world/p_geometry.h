// Sides, distances and openings. Every shift here is part of the rules: demos replay only if each
// comparison comes out the same.
#pragma once

#include "world/p_angles.h"
#include "world/p_level.h"

namespace tw {

// Too long by up to an eighth.
constexpr Fixed P_QuickDistance(Fixed dx, Fixed dy) {
  dx = Abs(dx);
  dy = Abs(dy);
  return dx + dy - ((dx < dy ? dx : dy) >> 1);
}

// Both ignore height.
constexpr Fixed P_QuickDistance(const Position& from, const Position& to) {
  return P_QuickDistance(to.x - from.x, to.y - from.y);
}
inline Angle R_AngleFromPoint(const Position& from, const Position& to) {
  return AngleOf(to.x - from.x, to.y - from.y);
}

// Three tests of the same thing that round differently, and so are not interchangeable.
LineSide P_SideOfLine(Fixed x, Fixed y, const Line& line);
LineSide P_SideOfDivline(Fixed x, Fixed y, const Divline& line);
LineSide R_SideOfPartition(Fixed x, Fixed y, const Divline& line);

inline LineSide R_SideOfNode(Fixed x, Fixed y, const Node& node) {
  return R_SideOfPartition(x, y, node.partition);
}
inline LineSide R_SideOfSeg(Fixed x, Fixed y, const Seg& seg) {
  return R_SideOfPartition(x, y,
                           {seg.v1->x, seg.v1->y, seg.v2->x - seg.v1->x, seg.v2->y - seg.v1->y});
}

enum class BoxSide { Front, Back, Both };
// The line counts as endless.
BoxSide P_SideOfLineForBox(const BoundingBox& box, const Line& line);
// Whether the line itself runs through the box.
bool P_LineCrossesBox(const BoundingBox& box, const Line& line);

constexpr BoundingBox BoxAround(Fixed x, Fixed y, Fixed radius) {
  return {.top = y + radius, .bottom = y - radius, .left = x - radius, .right = x + radius};
}

// How far along the trace it meets the line, where 1.0 is its end; 0 when they are parallel.
Fixed P_DivlineIntercept(const Divline& trace, const Divline& line);

// Sets the slope type and box from the line's vertices and deltas.
void P_UpdateLineBounds(Line& line);

Subsector& R_SubsectorAt(Fixed x, Fixed y);
inline Sector& SectorAt(Fixed x, Fixed y) { return *R_SubsectorAt(x, y).sector; }
inline Sector& SectorOf(const Actor& actor) { return *actor.subsector->sector; }

// The gap between the floors and ceilings on the two sides of a line.
struct Opening {
  Fixed top = 0;
  Fixed bottom = 0;
  Fixed range = 0;
  Fixed low_floor = 0;
  int16_t floor_flat = 0;  // Of the higher floor.
};

// A line without a back side sets only the range, and shots can read the rest as it was left.
extern Opening opening;
const Opening& P_ComputeLineOpening(const Line& line);

}  // namespace tw
