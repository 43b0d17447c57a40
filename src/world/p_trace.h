// Walks a straight path across the block map and hands over what it crosses, nearest first.
#pragma once

#include "engine/util/m_function_ref.h"
#include "world/p_level.h"
#include "world/p_reused_list.h"

namespace tw {

// Exactly one of line and thing is set.
struct Intercept {
  Fixed fraction = 0;  // 0 at the start of the trace, 1.0 at its end.
  Line* line = nullptr;
  Actor* thing = nullptr;
};

// The latest trace, or block-map sight test.
struct Trace {
  Divline path;
  ReusedList<Intercept> intercepts;
  bool stops_at_walls = false;
};

extern Trace trace;

enum class TraceFor { Lines, LinesAndThings };

// Returns false to stop the trace.
using InterceptVisitor = FunctionRef<bool(const Intercept&)>;

enum class AtWalls { GoOn, Stop };

// True when it ran to its end. One that stops at walls gives up, before it visits anything, when
// it crosses a line without a back side short of its end.
bool P_TraversePath(Fixed x1, Fixed y1, Fixed x2, Fixed y2, TraceFor what, InterceptVisitor visit,
                    AtWalls at_walls = AtWalls::GoOn);

// From a thing along an angle, for the whole units of `range`.
bool P_TraceAhead(const Position& from, Angle angle, Fixed range, TraceFor what,
                  InterceptVisitor visit);

inline constexpr Fixed kUseRange = 64_units;

// The steps of a traversal, for the block-map sight test.
void P_BeginTrace(Fixed x1, Fixed y1, Fixed x2, Fixed y2);
bool P_WalkTraceBlocks(FunctionRef<bool(int32_t column, int32_t row)> visit);
bool P_WalkIntercepts(InterceptVisitor visit, Fixed max_fraction);

}  // namespace tw
