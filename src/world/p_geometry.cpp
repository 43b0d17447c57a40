/*
 * Tells on which side of a line a point or box lies, where two lines meet, which subsector holds a
 * point and how wide a line's gap is. The point tests share one rule for lines along an axis and
 * differ in how they round the rest. The box tests read the slope type and box that
 * P_UpdateLineBounds stores, so it has to run first and again after a line's vertices or deltas
 * change. P_ComputeLineOpening returns the shared `opening`, which the next call overwrites.
 */
#include "world/p_geometry.h"

#include <algorithm>

namespace tw {
namespace {

constexpr LineSide BackIf(bool back) { return back ? LineSide::Back : LineSide::Front; }

// A point on such a line counts as lying west or south of it.
LineSide SideOfAxisLine(Fixed x, Fixed y, const Divline& line) {
  // A point on a line that runs north is thus behind it, and on one that runs south, in front. A
  // line of no length has everything in front.
  if (line.dx == 0) return BackIf(x <= line.x ? line.dy > 0 : line.dy < 0);
  return BackIf(y <= line.y ? line.dx < 0 : line.dx > 0);
}

bool AlongAxis(const Divline& line) { return line.dx == 0 || line.dy == 0; }

// Whether the two products of the cross product differ in sign, which settles the side.
bool SignsDecide(Fixed dx, Fixed dy, const Divline& line) {
  // The sign bit of the result is set when an odd number of the four values are negative; zero
  // counts as positive.
  return (line.dy ^ line.dx ^ dx ^ dy) < 0;
}

LineSide SideByWholeUnits(Fixed dx, Fixed dy, const Divline& line) {
  // For a line of (64, 64) and an offset of (10, 20) units, `left` is 640 and `right` 1280, so the
  // point is behind. A tie also counts as behind.
  const Fixed left = M_FixedMultiply(line.dy >> kFracBits, dx);
  const Fixed right = M_FixedMultiply(dy, line.dx >> kFracBits);
  return BackIf(right >= left);
}

}  // namespace

Opening opening;

LineSide P_SideOfLine(Fixed x, Fixed y, const Line& line) {
  const Divline divline = line.divline();
  if (AlongAxis(divline)) return SideOfAxisLine(x, y, divline);
  return SideByWholeUnits(x - divline.x, y - divline.y, divline);
}

LineSide P_SideOfDivline(Fixed x, Fixed y, const Divline& line) {
  if (AlongAxis(line)) return SideOfAxisLine(x, y, line);
  const Fixed dx = x - line.x;
  const Fixed dy = y - line.y;
  // This can differ from P_SideOfLine: at the first vertex of a line with `dx` < 0 and `dy` > 0 it
  // answers front, where the products would tie and give back.
  if (SignsDecide(dx, dy, line)) return BackIf((line.dy ^ dx) < 0);
  const Fixed left = M_FixedMultiply(line.dy >> 8, dx >> 8);
  const Fixed right = M_FixedMultiply(dy >> 8, line.dx >> 8);
  return BackIf(right >= left);
}

LineSide R_SideOfPartition(Fixed x, Fixed y, const Divline& line) {
  if (AlongAxis(line)) return SideOfAxisLine(x, y, line);
  const Fixed dx = x - line.x;
  const Fixed dy = y - line.y;
  if (SignsDecide(dx, dy, line)) return BackIf((line.dy ^ dx) < 0);
  return SideByWholeUnits(dx, dy, line);
}

BoxSide P_SideOfLineForBox(const BoundingBox& box, const Line& line) {
  LineSide first{};
  LineSide second{};
  // Two opposite corners are enough, chosen by slope so that the line passes between them if it
  // cuts the box at all.
  switch (line.slope_type) {
    case SlopeType::Horizontal:
      first = BackIf((box.top > line.v1->y) != (line.dx < 0));
      second = BackIf((box.bottom > line.v1->y) != (line.dx < 0));
      break;
    case SlopeType::Vertical:
      first = BackIf((box.right < line.v1->x) != (line.dy < 0));
      second = BackIf((box.left < line.v1->x) != (line.dy < 0));
      break;
    case SlopeType::Positive:
      first = P_SideOfLine(box.left, box.top, line);
      second = P_SideOfLine(box.right, box.bottom, line);
      break;
    case SlopeType::Negative:
      first = P_SideOfLine(box.right, box.top, line);
      second = P_SideOfLine(box.left, box.bottom, line);
      break;
  }
  if (first != second) return BoxSide::Both;
  return first == LineSide::Front ? BoxSide::Front : BoxSide::Back;
}

bool P_LineCrossesBox(const BoundingBox& box, const Line& line) {
  // The strict comparisons matter: a box whose bottom edge lies on a horizontal line gets Both
  // from the side test, and is rejected only here.
  return box.right > line.box.left && box.left < line.box.right && box.top > line.box.bottom &&
         box.bottom < line.box.top && P_SideOfLineForBox(box, line) == BoxSide::Both;
}

Fixed P_DivlineIntercept(const Divline& trace, const Divline& line) {
  const Fixed denominator =
      M_FixedMultiply(line.dy >> 8, trace.dx) - M_FixedMultiply(line.dx >> 8, trace.dy);
  if (denominator == 0) return 0;
  // Both sums carry the same shift by 8, which cancels in the quotient. A trace of (100, 0) from
  // the origin meets an upright line at x = 25 at 0.25. A line behind the start gives a negative
  // result.
  const Fixed numerator = M_FixedMultiply((line.x - trace.x) >> 8, line.dy) +
                          M_FixedMultiply((trace.y - line.y) >> 8, line.dx);
  return M_FixedDivide(numerator, denominator);
}

void P_UpdateLineBounds(Line& line) {
  if (line.dx == 0) {
    line.slope_type = SlopeType::Vertical;
  } else if (line.dy == 0) {
    line.slope_type = SlopeType::Horizontal;
  } else {
    const bool rises = M_FixedDivide(line.dy, line.dx) > 0;
    line.slope_type = rises ? SlopeType::Positive : SlopeType::Negative;
  }
  line.box = {.top = std::max(line.v1->y, line.v2->y),
              .bottom = std::min(line.v1->y, line.v2->y),
              .left = std::min(line.v1->x, line.v2->x),
              .right = std::max(line.v1->x, line.v2->x)};
}

Subsector& R_SubsectorAt(Fixed x, Fixed y) {
  // In a level without nodes the root already has the subsector bit, so the loop is skipped and
  // subsector 0 is returned.
  uint16_t child = level.root();
  while (!(child & kSubsectorBit)) {
    const Node& node = level.nodes[child];
    child = node.children[Number(R_SideOfNode(x, y, node))];
  }
  return level.subsectors[child & ~kSubsectorBit];
}

const Opening& P_ComputeLineOpening(const Line& line) {
  if (!line.back_sector) {
    opening.range = 0;
    return opening;
  }
  const Sector& front = *line.front_sector;
  const Sector& back = *line.back_sector;
  const Sector& higher = front.floor_height > back.floor_height ? front : back;
  opening.top = std::min(front.ceiling_height, back.ceiling_height);
  opening.bottom = higher.floor_height;
  // Floors at 0 and 24 with ceilings at 128 and 96 leave 96 - 24 = 72. The range is negative if
  // one side's ceiling is below the other's floor.
  opening.range = opening.top - opening.bottom;
  opening.low_floor = std::min(front.floor_height, back.floor_height);
  opening.floor_flat = higher.floor_flat;
  return opening;
}

}  // namespace tw
