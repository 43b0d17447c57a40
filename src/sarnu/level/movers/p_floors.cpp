/*
 * Lowers and raises the floors of tagged sectors. P_StartFloorMovers gives each idle sector a
 * FloorMover, and SetCourse turns the type and the argument bytes into a destination and a
 * direction. From then on Think calls T_FloorMover, which moves the plane one stretch per call and
 * ends the mover on arrival. The steps that BuildStairs makes run through the same function, which
 * is why it also handles pauses and a timed way back.
 */
#include <algorithm>

#include "sarnu/level/movers/p_mover_parts.h"
#include "world/movers/p_neighbours.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kAtOnce = 2000_units;

// Where the floor goes, and which way.
void SetCourse(FloorMover& floor, const Sector& sector, const SpecialArgs& args) {
  const Fixed here = sector.floor_height;
  const auto to = [&](Fixed destination, int32_t direction) {
    floor.destination = destination;
    floor.direction = direction;
  };
  switch (floor.type) {
    case FloorType::LowerToHighest:
      return to(P_HighestNeighbourFloor(sector), kMoveDown);
    case FloorType::LowerToLowest:
      return to(P_LowestNeighbourFloor(sector), kMoveDown);
    case FloorType::LowerByValue:
      return to(here - Units(args[2]), kMoveDown);
    case FloorType::RaiseToCeiling:
      return to(std::min(P_LowestNeighbourCeiling(sector), sector.ceiling_height), kMoveUp);
    case FloorType::RaiseToNext:
      return to(P_NextHigherFloorAround(sector, here), kMoveUp);
    case FloorType::RaiseByValue:
      return to(here + Units(args[2]), kMoveUp);
    case FloorType::RaiseAndCrush:
      floor.crush = args[2];
      return to(sector.ceiling_height - 8_units, kMoveUp);
    case FloorType::RaiseByValueTimes8:
    case FloorType::RaiseAtOnce:
      // The byte counts blocks of eight units, so an argument of 3 moves the floor 24 units.
      return to(here + Units(8 * args[2]), kMoveUp);
    case FloorType::LowerByValueTimes8:
    case FloorType::LowerAtOnce:
      return to(here - Units(8 * args[2]), kMoveDown);
    case FloorType::MoveToValueTimes8: {
      // The target is an absolute height, not a distance, and a nonzero args[3] makes it negative:
      // 16 gives 128, or -128 with the sign byte set.
      const Fixed target = Units(args[3] ? -8 * args[2] : 8 * args[2]);
      // Already there, it stays attached without moving, and never ends.
      return to(target, target > here ? kMoveUp : target < here ? kMoveDown : kMoveNone);
    }
    case FloorType::Stair:
      return;
  }
}

}  // namespace

int32_t P_StartFloorMovers(const SpecialArgs& args, FloorType type) {
  int32_t result = 0;
  Sector* last = nullptr;
  ForIdleSectorsWithTag(args[0], [&](Sector& sector) {
    FloorMover& floor = P_NewMover<FloorMover>(sector);
    floor.type = type;
    floor.speed = type == FloorType::LowerAtOnce || type == FloorType::RaiseAtOnce
                      ? kAtOnce
                      : ArgSpeed(args[1]);
    SetCourse(floor, sector, args);
    result = floor.direction != kMoveNone;
    last = &sector;
  });
  // A nonzero result implies that the visitor ran, so last is set whenever it is used here. The
  // last sector visited decides both the result and where the sound comes from.
  if (result) StartPlatformSequence(*last);
  return result;
}

int32_t P_StartFloorAndCeiling(const SpecialArgs& args, bool raise) {
  const int32_t floors =
      P_StartFloorMovers(args, raise ? FloorType::RaiseByValue : FloorType::LowerByValue);
  // The ceiling movers share the sectors: each sector then names its ceiling.
  for (Sector& sector : level.sectors) {
    // The floor movers just made keep running, because T_FloorMover finds its sector through the
    // mover and not through this pointer.
    if (sector.tag == args[0]) sector.mover = nullptr;
  }
  const int32_t ceilings =
      P_StartCeilingMovers(args, raise ? CeilingType::RaiseByValue : CeilingType::LowerByValue);
  return floors || ceilings;
}

int32_t P_StopCrushingFloors() {
  int32_t result = 0;
  for (FloorMover& floor : Thinkers<FloorMover>()) {
    if (floor.type != FloorType::RaiseAndCrush) continue;
    StopSequence(*floor.sector);
    EndMover(floor);
    result = 1;
  }
  return result;
}

void FloorMover::Think() { T_FloorMover(*this); }

void T_FloorMover(FloorMover& floor) {
  Sector& sector = *floor.sector;
  // The countdown runs from the mover's first tic, not from its arrival, so a short one turns the
  // floor back midway. While it runs, the branch for delay_count is not reached.
  if (floor.reset_countdown) {
    if (--floor.reset_countdown == 0) {
      floor.destination = floor.reset_height;
      floor.direction = -floor.direction;
      // With reset_delay cleared, the next arrival ends the mover instead of waiting again.
      floor.reset_delay = 0;
      floor.delay_count = 0;
      floor.delay_total = 0;
    }
  } else if (floor.delay_count > 0) {
    if (--floor.delay_count == 0 && floor.texture_change) sector.floor_flat += floor.texture_change;
    return;
  }

  const PlaneResult result = T_MoveSectorPlane(sector, floor.speed, floor.destination, floor.crush,
                                               Plane::Floor, floor.direction);
  if (floor.type == FloorType::Stair) {
    const bool reached =
        floor.direction == kMoveUp
            ? sector.floor_height >= floor.stair_delay_height
            : floor.direction == kMoveDown && sector.floor_height <= floor.stair_delay_height;
    if (reached) {
      // A floor at 0 bound for 24 with steps of 8 pauses on reaching 8 and again on reaching 16.
      // The step is negative for stairs that go down, so the same addition serves both ways.
      floor.delay_count = floor.delay_total;
      floor.stair_delay_height += floor.stair_delay_step;
    }
  }
  if (result != PlaneResult::Arrived) return;
  StopSequence(sector);
  floor.delay_total = 0;
  if (floor.reset_delay) return;  // It waits to go back.
  if (floor.texture_change) sector.floor_flat -= floor.texture_change;
  EndMover(floor);
}

}  // namespace tw::sarnu
