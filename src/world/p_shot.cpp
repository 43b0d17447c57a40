/*
 * Works out what an aim or a shot meets, in slopes: height gained per distance travelled from the
 * origin in `shot`. P_AimAlong narrows a view at the openings on its way and stops at the first
 * target left in it. P_TraceShot stores a shot and traces it, and the visitor can then test each
 * intercept against its slope. The helpers read `shot` and `trace`, so their answers hold only for
 * the latest trace.
 */
#include "world/p_shot.h"

#include <algorithm>

#include "world/p_rules.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

constexpr Fixed kAimSlopeLimit = 100_units / 160;  // Half the screen's height over half its width.
constexpr Fixed kWallPuffDistance = 4_units;
constexpr Fixed kThingPuffDistance = 10_units;

// A range of slopes seen from the shot's origin.
struct Slopes {
  Fixed top;
  Fixed bottom;
};

Fixed SlopeTo(Fixed z, const Intercept& intercept) {
  // With a range of 2048 and a fraction of 1/4 the distance is 512, so a z 64 above shot.z has a
  // slope of 1/8.
  return M_FixedDivide(z - shot.z, M_FixedMultiply(shot.range, intercept.fraction));
}

Slopes SlopesOfThing(const Intercept& intercept) {
  return {SlopeTo(intercept.thing->top(), intercept), SlopeTo(intercept.thing->z, intercept)};
}

bool HasOpening(const Line& line) {
  return line.two_sided() && (line.back_sector || world_rules.shots_use_stale_openings);
}

// What the line's opening lets through. Only a step in the floor or ceiling limits that.
Slopes SlopesOfOpening(const Intercept& intercept) {
  const Line& line = *intercept.line;
  const Sector& front = *line.front_sector;
  const Sector* back = line.back_sector;
  const Opening& gap = P_ComputeLineOpening(line);
  const bool floor_steps = !back || back->floor_height != front.floor_height;
  const bool ceiling_steps = !back || back->ceiling_height != front.ceiling_height;
  // INT32_MAX and INT32_MIN leave the other range as it is in Overlap.
  return {ceiling_steps ? SlopeTo(gap.top, intercept) : INT32_MAX,
          floor_steps ? SlopeTo(gap.bottom, intercept) : INT32_MIN};
}

Slopes Overlap(Slopes a, Slopes b) {
  return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

bool CanBeHit(const Actor& thing) {
  return &thing != shot.shooter && thing.flags.Has(ActorFlag::Shootable);
}

Position PointBefore(const Intercept& intercept, Fixed distance) {
  // Steps back along the path: at a range of 2048, 4 units are 1/512 of it, so a hit 512 away
  // yields a point at 508.
  const Fixed fraction = intercept.fraction - M_FixedDivide(distance, shot.range);
  return {trace.path.x + M_FixedMultiply(trace.path.dx, fraction),
          trace.path.y + M_FixedMultiply(trace.path.dy, fraction),
          shot.z + M_FixedMultiply(shot.slope, M_FixedMultiply(fraction, shot.range))};
}

bool UnderSky(const Sector* sector) { return sector && sector->ceiling_flat == surfaces.sky_flat; }

}  // namespace

Shot shot;

Aim P_AimAlong(const Actor& shooter, Angle angle, Fixed range) {
  return P_AimAlong(shooter, angle, range, [](const Actor&) { return false; });
}

Aim P_AimAlong(const Actor& shooter, Angle angle, Fixed range,
               FunctionRef<bool(const Actor&)> passes) {
  shot.shooter = &shooter;
  shot.z = P_ShotHeight(shooter);
  shot.range = range;
  Slopes view{kAimSlopeLimit, -kAimSlopeLimit};
  Aim aim;
  P_TraceAhead(shooter, angle, range, TraceFor::LinesAndThings, [&](const Intercept& intercept) {
    if (intercept.line) {
      if (!HasOpening(*intercept.line)) return false;
      view = Overlap(view, SlopesOfOpening(intercept));
      // SlopesOfOpening has just filled `opening`. It is tested too because equal heights on both
      // sides set no slope limit, even where floor and ceiling meet.
      return opening.bottom < opening.top && view.top > view.bottom;
    }
    if (!CanBeHit(*intercept.thing) || passes(*intercept.thing)) return true;
    const Slopes thing = SlopesOfThing(intercept);
    if (thing.top < view.bottom || thing.bottom > view.top) return true;
    const Slopes seen = Overlap(view, thing);
    // Aims at the middle of the visible part: a view from -0.1 to 0.5 and a thing from -0.3 to 0.3
    // give 0.1. Without a target shot.slope keeps its old value, while the returned slope is 0.
    shot.slope = (seen.top + seen.bottom) / 2;
    aim = {intercept.thing, shot.slope};
    return false;
  });
  return aim;
}

bool P_TraceShot(const Shot& fired, Angle angle, TraceFor what, InterceptVisitor visit) {
  // Set before tracing, because the visitor's tests read it. The shooter must not be null.
  shot = fired;
  return P_TraceAhead(*shot.shooter, angle, shot.range, what, visit);
}

bool P_ShotPassesLine(const Intercept& intercept) {
  if (!HasOpening(*intercept.line)) return false;
  const Slopes gap = SlopesOfOpening(intercept);
  return gap.bottom <= shot.slope && shot.slope <= gap.top;
}

std::optional<Position> P_ShotWallPoint(const Intercept& intercept) {
  const Line& line = *intercept.line;
  const Position point = PointBefore(intercept, kWallPuffDistance);
  // UnderSky is false for a null sector, so a one-sided wall under the sky gives no point only
  // above its ceiling.
  if (UnderSky(line.front_sector) &&
      (point.z > line.front_sector->ceiling_height || UnderSky(line.back_sector))) {
    return std::nullopt;
  }
  return point;
}

bool P_ShotHitsThing(const Intercept& intercept) {
  if (!CanBeHit(*intercept.thing)) return false;
  const Slopes thing = SlopesOfThing(intercept);
  return thing.bottom <= shot.slope && shot.slope <= thing.top;
}

Position P_ShotThingPoint(const Intercept& intercept) {
  return PointBefore(intercept, kThingPuffDistance);
}

int32_t P_BlastDistance(const Position& spot, const Actor& thing) {
  const Fixed apart = std::max(Abs(thing.x - spot.x), Abs(thing.y - spot.y));
  // A thing 100 units off on x and 30 on y, with a radius of 20, is 80 away; a spot inside its
  // square gives 0.
  return std::max((apart - thing.radius) >> kFracBits, 0);
}

}  // namespace tw
