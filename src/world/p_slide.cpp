/*
 * Moves a blocked thing up to the nearest wall in its path and then turns the rest of the move
 * along it. Traces from the thing's corners note the nearest blocking line and its fraction in one
 * shared record, which the slide and the bounce search both read. Each search resets the fraction
 * but leaves the line, so an older line stays there when nothing is hit.
 */
#include "world/p_slide.h"

#include <algorithm>

#include "world/p_geometry.h"
#include "world/p_rules.h"
#include "world/p_trace.h"

namespace tw {
namespace {

// Above the largest fraction that a trace shows its visitor, so that any hit counts as nearer.
constexpr Fixed kNoWall = kFracUnit + 1;
constexpr Fixed kWallClearance = 0x800;  // The share of the move kept between thing and wall.
constexpr int kSlideAttempts = 2;

struct {
  Fixed fraction = kNoWall;
  Line* line = nullptr;
} nearest;

bool Blocks(const Line& line, const Actor& actor, Fixed step_height) {
  if (!line.two_sided()) return P_SideOfLine(actor.x, actor.y, line) == LineSide::Front;
  const Opening& gap = P_ComputeLineOpening(line);
  return gap.range < actor.height || gap.top - actor.z < actor.height ||
         gap.bottom - actor.z > step_height;
}

// Traces the thing's momentum from one of its corners and notes the wall if it is the nearest yet.
void TraceCorner(const Actor& actor, Fixed x, Fixed y, Fixed step_height) {
  P_TraversePath(x, y, x + actor.vx, y + actor.vy, TraceFor::Lines, [&](const Intercept& hit) {
    if (!Blocks(*hit.line, actor, step_height)) return true;
    if (hit.fraction < nearest.fraction) nearest = {hit.fraction, hit.line};
    // Hits come nearest first, so the first that blocks ends this corner's trace.
    return false;
  });
}

// From the centre to the corner that leads the move.
Vector2 LeadingCorner(const Actor& actor) {
  return {actor.vx > 0 ? actor.radius : -actor.radius, actor.vy > 0 ? actor.radius : -actor.radius};
}

bool FindWall(const Actor& actor) {
  const Vector2 lead = LeadingCorner(actor);
  const Fixed step_height = world_rules.slide_step_height;
  nearest.fraction = kNoWall;
  TraceCorner(actor, actor.x + lead.x, actor.y + lead.y, step_height);
  TraceCorner(actor, actor.x - lead.x, actor.y + lead.y, step_height);
  // The fourth corner trails behind the move and is not traced.
  TraceCorner(actor, actor.x + lead.x, actor.y - lead.y, step_height);
  return nearest.fraction != kNoWall;
}

// The share of the move that runs along the line.
Vector2 P_SlideAlongLine(const Actor& actor, const Line& line, Vector2 move) {
  if (line.slope_type == SlopeType::Horizontal) return {move.x, 0};
  if (line.slope_type == SlopeType::Vertical) return {0, move.y};

  Angle line_angle = AngleOf(line.dx, line.dy);
  if (P_SideOfLine(actor.x, actor.y, line) == LineSide::Back) line_angle += kAngle180;
  Angle between = AngleOf(move.x, move.y) - line_angle;
  if (between > kAngle180) between += kAngle180;
  // A move at 60 degrees to the line keeps half its length, the cosine being one half.
  return Polar(line_angle, M_FixedMultiply(P_QuickDistance(move.x, move.y), Cosine(between)));
}

Vector2 ShareOfMomentum(const Actor& actor, Fixed share) {
  return {M_FixedMultiply(actor.vx, share), M_FixedMultiply(actor.vy, share)};
}

bool MoveBy(Actor& actor, Vector2 move) {
  return world_rules.attempt_move(actor, actor.x + move.x, actor.y + move.y);
}

}  // namespace

void P_SlidingMove(Actor& actor) {
  for (int attempt = 0; attempt < kSlideAttempts && FindWall(actor); ++attempt) {
    const Fixed approach = nearest.fraction - kWallClearance;
    if (approach > 0 && !MoveBy(actor, ShareOfMomentum(actor, approach))) break;

    const Fixed rest = std::min(kFracUnit - nearest.fraction, kFracUnit);
    // A wall exactly at the end of the move leaves nothing to turn, and the momentum stays as it
    // was.
    if (rest <= 0) return;
    const Vector2 move = P_SlideAlongLine(actor, *nearest.line, ShareOfMomentum(actor, rest));
    // Set before the move is tried, so that if it fails the next attempt traces in the new
    // direction.
    actor.vx = move.x;
    actor.vy = move.y;
    if (MoveBy(actor, move)) return;
  }
  // No wall to follow: try one axis at a time.
  if (!MoveBy(actor, {0, actor.vy})) MoveBy(actor, {actor.vx, 0});
}

Line* P_FindBounceLine(Actor& actor) {
  const Vector2 lead = LeadingCorner(actor);
  nearest.fraction = kNoWall;
  // With this step height no ledge counts as a wall, but one-sided lines faced from the front and
  // openings too low for the thing still do.
  TraceCorner(actor, actor.x + lead.x, actor.y + lead.y, INT32_MAX);
  return nearest.line;
}

void P_ForgetSlideLine() { nearest = {}; }

}  // namespace tw
