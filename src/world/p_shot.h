// The geometry of aiming, instant hits and blasts. What a hit does is each game's own.
#pragma once

#include <optional>

#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_trace.h"

namespace tw {

// The latest aim or shot. Puffs read its range, even those that no shot made.
struct Shot {
  const Actor* shooter = nullptr;
  Fixed z = 0;
  Fixed range = 0;
  Fixed slope = 0;
};

extern Shot shot;

inline constexpr Fixed kMeleeRange = 64_units;
inline constexpr Fixed kMissileRange = 2048_units;

// Where shots leave a thing that stands on dry ground.
inline Fixed P_ShotHeight(const Actor& shooter) {
  return shooter.z + (shooter.height >> 1) + 8_units;
}

struct Aim {
  Actor* target = nullptr;
  Fixed slope = 0;  // 0 without a target.
};

// The first shootable thing in view along the angle, other than those that `passes` lets through.
Aim P_AimAlong(const Actor& shooter, Angle angle, Fixed range);
Aim P_AimAlong(const Actor& shooter, Angle angle, Fixed range,
               FunctionRef<bool(const Actor&)> passes);

// Sets `shot` and traces it; the visitor uses the four tests below. True when nothing stopped it.
bool P_TraceShot(const Shot& fired, Angle angle, TraceFor what, InterceptVisitor visit);

bool P_ShotPassesLine(const Intercept& intercept);
// Just in front of the wall, or nothing when the shot flew into the sky.
std::optional<Position> P_ShotWallPoint(const Intercept& intercept);
// False for the shooter, for what cannot be shot, and for what the shot passes over or under.
bool P_ShotHitsThing(const Intercept& intercept);
Position P_ShotThingPoint(const Intercept& intercept);

// Every thing in the blocks within `radius` whole units of the spot, row by row.
template <typename T, typename Visitor>
void P_VisitBlastArea(const Position& spot, int32_t radius, Visitor&& visit) {
  const BlockBox blocks = P_BlocksUnder(BoxAround(spot.x, spot.y, Units(radius)));
  for (int32_t row = blocks.bottom; row <= blocks.top; ++row) {
    for (int32_t column = blocks.left; column <= blocks.right; ++column) {
      P_VisitBlockThings<T>(column, row, [&](T& thing) {
        visit(thing);
        return true;
      });
    }
  }
}

// Whole units from the spot to the edge of the thing's square, along the longer axis.
int32_t P_BlastDistance(const Position& spot, const Actor& thing);

}  // namespace tw
