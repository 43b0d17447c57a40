/*
 * Finds the lines and things that a straight path crosses and shows them to a visitor, nearest
 * first. P_TraversePath sets the path, walks the block map from start to end to collect
 * intercepts, and only then hands them out. A callback that returns false ends its stage, and the
 * whole trace returns false. Path and intercepts live in one global trace, so a trace begun inside
 * a visitor replaces those of the outer one.
 */
#include "world/p_trace.h"

#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_rules.h"

namespace tw {
namespace {

constexpr int kMaxTraceBlocks = 64;
constexpr Fixed kWithinBlock = (1 << kBlockShift) - 1;
constexpr int kBlockToFraction = kBlockShift - kFracBits;

// How a trace advances along one axis of the block map. `crossing` is where on the other axis, in
// blocks, it leaves the current block in this direction.
struct AxisWalk {
  int32_t block = 0;
  int32_t last_block = 0;
  int32_t step = 0;
  Fixed crossing = 0;
  // In blocks. An axis that stays within one block keeps this step, which puts its crossing 256
  // blocks away, out of reach of a walk of 64 rounds, so that only the other axis advances.
  Fixed crossing_step = 256_units;

  AxisWalk(Fixed from, Fixed to, Fixed other_from, Fixed other_to)
      : block(from >> kBlockShift), last_block(to >> kBlockShift) {
    Fixed to_edge = kFracUnit;
    if (last_block != block) {
      const Fixed inside = (from >> kBlockToFraction) & (kFracUnit - 1);
      step = last_block > block ? 1 : -1;
      to_edge = step > 0 ? kFracUnit - inside : inside;
      crossing_step = M_FixedDivide(other_to - other_from, Abs(to - from));
    }
    // Going up from a quarter of the way into a block, the edge is 0.75 blocks off. If the other
    // axis moves half as fast, the crossing lies 0.375 blocks on from where that axis started.
    crossing = (other_from >> kBlockToFraction) + M_FixedMultiply(to_edge, crossing_step);
  }

  bool LeavesThrough(int32_t other_block) const { return crossing >> kFracBits == other_block; }

  void Advance() {
    crossing += crossing_step;
    block += step;
  }
};

bool AddIntercept(const Intercept& intercept) {
  if (intercept.fraction < 0) return true;  // Behind the start.
  const size_t index = trace.intercepts.size();
  // Stored in any case; from the first overflowing index on, the game's rule decides whether
  // collecting continues.
  trace.intercepts.Add(intercept);
  return index < world_rules.first_overflowing_intercept ||
         world_rules.intercept_overflow(index, intercept);
}

bool TraceCrosses(const Line& line) {
  const Divline& path = trace.path;
  // The divline test is too coarse for a short trace.
  constexpr Fixed kShort = 16_units;
  if (path.dx > kShort || path.dy > kShort || path.dx < -kShort || path.dy < -kShort) {
    // The path counts as endless here, so a line beyond its end is collected too, with a fraction
    // above one that P_WalkIntercepts later cuts off.
    return P_SideOfDivline(line.v1->x, line.v1->y, path) !=
           P_SideOfDivline(line.v2->x, line.v2->y, path);
  }
  return P_SideOfLine(path.x, path.y, line) !=
         P_SideOfLine(path.x + path.dx, path.y + path.dy, line);
}

bool P_AddLineIntercept(Line& line) {
  if (!TraceCrosses(line)) return true;
  const Fixed fraction = P_DivlineIntercept(trace.path, line.divline());
  if (trace.stops_at_walls && fraction >= 0 && fraction < kFracUnit && !line.back_sector) {
    // One such wall within the path ends the collecting, and P_TraversePath then returns false
    // without calling its visitor.
    return false;
  }
  return AddIntercept({.fraction = fraction, .line = &line});
}

// A thing is hit where the trace meets the diagonal of its square that lies across the trace.
bool P_AddThingIntercept(Actor& thing) {
  const Divline& path = trace.path;
  // For a path that rises to the right, a thing at (100, 100) with radius 20 gets the diagonal
  // from (80, 120) to (120, 80).
  const Fixed rise = (path.dx ^ path.dy) > 0 ? -thing.radius : thing.radius;
  const Divline diagonal{thing.x - thing.radius, thing.y - rise, 2 * thing.radius, 2 * rise};
  if (P_SideOfDivline(diagonal.x, diagonal.y, path) ==
      P_SideOfDivline(diagonal.x + diagonal.dx, diagonal.y + diagonal.dy, path)) {
    return true;
  }
  return AddIntercept({.fraction = P_DivlineIntercept(path, diagonal), .thing = &thing});
}

}  // namespace

Trace trace;

void P_BeginTrace(Fixed x1, Fixed y1, Fixed x2, Fixed y2) {
  ++checkcount;
  trace.intercepts.Clear();
  // Never start exactly on the edge of a block.
  if (((x1 - level.block_map.origin_x) & kWithinBlock) == 0) x1 += 1_units;
  if (((y1 - level.block_map.origin_y) & kWithinBlock) == 0) y1 += 1_units;
  // The lengths are taken after the nudge, so the path still ends at x2, y2.
  trace.path = {x1, y1, x2 - x1, y2 - y1};
}

bool P_WalkTraceBlocks(FunctionRef<bool(int32_t column, int32_t row)> visit) {
  const Fixed x = trace.path.x - level.block_map.origin_x;
  const Fixed y = trace.path.y - level.block_map.origin_y;
  AxisWalk columns(x, x + trace.path.dx, y, y + trace.path.dy);
  AxisWalk rows(y, y + trace.path.dy, x, x + trace.path.dx);

  // When rounding lets neither axis advance, the same block is visited until the rounds run out.
  for (int round = 0; round < kMaxTraceBlocks; ++round) {
    // Visited before the test for the last block, so that a path within a single block still gets
    // one visit.
    if (!visit(columns.block, rows.block)) return false;
    if (columns.block == columns.last_block && rows.block == rows.last_block) break;
    if (columns.LeavesThrough(rows.block)) {
      columns.Advance();
    } else if (rows.LeavesThrough(columns.block)) {
      rows.Advance();
    }
  }
  return true;
}

bool P_WalkIntercepts(InterceptVisitor visit, Fixed max_fraction) {
  ReusedList<Intercept>& intercepts = trace.intercepts;
  size_t nearest = 0;
  for (size_t rounds = intercepts.size(); rounds > 0; --rounds) {
    Fixed fraction = INT32_MAX;
    for (size_t i = 0; i < intercepts.size(); ++i) {
      // Strictly less, so of equal fractions the one collected first is shown first.
      if (intercepts[i].fraction < fraction) {
        fraction = intercepts[i].fraction;
        nearest = i;
      }
    }
    if (fraction > max_fraction) break;
    // A copy, because the visitor may trace again and so move the list.
    if (!visit(Intercept(intercepts[nearest]))) return false;
    // Marks the entry as done without moving the others. With a limit of INT32_MAX, only the count
    // of rounds ends the loop.
    intercepts[nearest].fraction = INT32_MAX;
  }
  return true;
}

bool P_TraversePath(Fixed x1, Fixed y1, Fixed x2, Fixed y2, TraceFor what, InterceptVisitor visit,
                    AtWalls at_walls) {
  P_BeginTrace(x1, y1, x2, y2);
  trace.stops_at_walls = at_walls == AtWalls::Stop;
  const bool collected = P_WalkTraceBlocks([what](int32_t column, int32_t row) {
    // A block's lines are collected before its things, which also settles their order when
    // fractions are equal.
    return P_VisitBlockLines(column, row, P_AddLineIntercept) &&
           (what == TraceFor::Lines || P_VisitBlockThings(column, row, P_AddThingIntercept));
  });
  return collected && P_WalkIntercepts(visit, kFracUnit);
}

bool P_TraceAhead(const Position& from, Angle angle, Fixed range, TraceFor what,
                  InterceptVisitor visit) {
  // The range loses its fraction: 64.5 units trace as 64. Whole units times a fixed-point cosine
  // give a fixed-point distance with a plain multiplication.
  const int32_t units = range >> kFracBits;
  return P_TraversePath(from.x, from.y, from.x + units * Cosine(angle),
                        from.y + units * Sine(angle), what, visit);
}

}  // namespace tw
