/*
 * Starts, steps, halts and restarts moving ceilings. EV_MoveCeilings gives each idle sector with
 * the line's tag a CeilingMover, whose Think then moves the plane until it finishes or, for a
 * crusher, turns round. EV_HaltCrushers only stops the motion: a halted ceiling still owns its
 * sector, and P_ResumeCeilings sets it going again in the direction kept in old_direction.
 */
#include "world/movers/p_ceilings.h"

#include "world/movers/p_neighbours.h"

namespace tw {
namespace {

using Travel = CeilingKind::Travel;

constexpr int kMaxActiveCeilings = 30;
constexpr Fixed kBlockedSpeed = kFracUnit / 8;

void P_ResumeCeilings(const Line& line) {
  for (CeilingMover& ceiling : Thinkers<CeilingMover>()) {
    if (ceiling.active && ceiling.tag == line.tag && ceiling.halted()) {
      ceiling.direction = ceiling.old_direction;
    }
  }
}

}  // namespace

void CeilingMover::Think() {
  if (direction != kMoveUp && direction != kMoveDown) return;
  const CeilingKind& rules = KindOf(mover_rules.ceilings, kind);
  const bool up = direction == kMoveUp;
  // Only the way down can crush; going up passes 0.
  const PlaneResult result = T_MoveSectorPlane(*sector, speed, up ? top_height : bottom_height,
                                               up ? 0 : crush, Plane::Ceiling, direction);
  RepeatSound(rules.move_sound);
  if (result == PlaneResult::Blocked && rules.slows_when_blocked) speed = kBlockedSpeed;
  if (result != PlaneResult::Arrived) return;

  if (rules.travel == Travel::DownAndUp) {
    PlaySound(rules.turn_sound);
    // A crusher slowed to an eighth of a unit by something under it gets its full speed back at
    // the bottom, before it rises.
    if (!up && rules.slows_when_blocked) speed = rules.speed;
    direction = -direction;
  } else if (active && rules.travel == (up ? Travel::UpToHighest : Travel::Down)) {
    Finish();
  }
}

void P_AddActiveCeiling(CeilingMover& ceiling) {
  int active = 0;
  for (const CeilingMover& other : Thinkers<CeilingMover>()) active += other.active;
  // A new ceiling is not active yet and so does not count itself: with 29 others active it becomes
  // the 30th, with 30 it stays inactive.
  ceiling.active = active < kMaxActiveCeilings;
}

bool EV_MoveCeilings(const Line& line, MoverKind kind) {
  // Read without KindOf, so the number must be within the game's table.
  const CeilingKind& rules = mover_rules.ceilings[kind.number];
  if (rules.travel == Travel::DownAndUp) P_ResumeCeilings(line);
  return P_ForIdleTaggedSectors(line.tag, [&](Sector& sector) {
    CeilingMover& ceiling = P_NewMover<CeilingMover>(sector);
    ceiling.kind = kind.number;
    ceiling.speed = rules.speed;
    ceiling.crush = rules.crush;
    ceiling.tag = sector.tag;
    if (rules.travel == Travel::UpToHighest) {
      ceiling.direction = kMoveUp;
      ceiling.top_height = P_HighestNeighbourCeiling(sector);
    } else {
      ceiling.direction = kMoveDown;
      ceiling.bottom_height = sector.floor_height + rules.gap;
      if (rules.travel == Travel::DownAndUp) ceiling.top_height = sector.ceiling_height;
    }
    P_AddActiveCeiling(ceiling);
  });
}

bool EV_HaltCrushers(const Line& line) {
  bool any = false;
  for (CeilingMover& ceiling : Thinkers<CeilingMover>()) {
    if (!ceiling.active || ceiling.tag != line.tag || ceiling.halted()) continue;
    ceiling.old_direction = ceiling.direction;
    ceiling.direction = kMoveNone;
    any = true;
  }
  return any;
}

}  // namespace tw
