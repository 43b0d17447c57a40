/*
 * Opens and closes doors by moving a sector's ceiling. Doors start either by tag or from the line
 * in front of them, and both ways go through one helper that sets the type, speed, wait and
 * opening height. Each step then follows the direction: rising, waiting at the top, or falling to
 * the floor.
 */
#include "sarnu/level/movers/p_mover_parts.h"
#include "sarnu/level/specials/p_special_names.h"
#include "world/movers/p_neighbours.h"

namespace tw::sarnu {
namespace {

DoorMover& NewDoor(Sector& sector, DoorType type, Fixed speed, int32_t wait) {
  DoorMover& door = P_NewMover<DoorMover>(sector);
  door.type = type;
  door.speed = speed;
  door.wait = wait;
  // An open door stops 4 units short of the lowest ceiling around it: 124 if that ceiling is at
  // 128.
  door.top_height = P_LowestNeighbourCeiling(sector) - 4_units;
  door.direction = type == DoorType::Close ? kMoveDown : kMoveUp;
  StartDoorSequence(sector);
  return door;
}

}  // namespace

int32_t P_StartDoors(const SpecialArgs& args, DoorType type) {
  int32_t result = 0;
  ForIdleSectorsWithTag(args[0], [&](Sector& sector) {
    NewDoor(sector, type, ArgSpeed(args[1]), args[2]);
    result = 1;
  });
  return result;
}

// Returns 0, starting nothing, without a line or a sector behind it, or while that sector has a
// mover. An opening door's special is cleared so the line works once; `open` keeps the answer,
// since the special is gone by then.
int32_t P_OpenDoorBehindLine(Line* line) {
  if (!line || !line->back_sector || line->back_sector->mover) return 0;
  const bool open = line->special == static_cast<int16_t>(Special::DoorOpen);
  if (open) line->special = 0;
  NewDoor(*line->back_sector, open ? DoorType::Open : DoorType::Raise, ArgSpeed(line->args[1]),
          line->args[2]);
  return 1;
}

void DoorMover::Think() { T_DoorMover(*this); }

void T_DoorMover(DoorMover& door) {
  Sector& sector = *door.sector;
  switch (door.direction) {
    case kMoveNone:
      // Only a Raise door comes down again: with a countdown of 3 it starts falling on the third
      // call.
      if (--door.countdown == 0 && door.type == DoorType::Raise) {
        door.direction = kMoveDown;
        StartDoorSequence(sector);
      }
      break;
    case kMoveUp:
      if (T_MoveSectorPlane(sector, door.speed, door.top_height, 0, Plane::Ceiling, kMoveUp) !=
          PlaneResult::Arrived) {
        break;
      }
      StopSequence(sector);
      if (door.type == DoorType::Raise) {
        door.direction = kMoveNone;
        door.countdown = door.wait;
      } else if (door.type == DoorType::Open) {
        EndMover(door);
      }
      break;
    case kMoveDown:
      // The floor height is read afresh on each call, so the door closes onto the floor as it
      // stands now.
      switch (T_MoveSectorPlane(sector, door.speed, sector.floor_height, 0, Plane::Ceiling,
                                kMoveDown)) {
        case PlaneResult::Arrived:
          StopSequence(sector);
          if (door.type == DoorType::Raise || door.type == DoorType::Close) EndMover(door);
          break;
        case PlaneResult::Blocked:
          // A closing door keeps pressing; the others open again, without a new sound.
          if (door.type != DoorType::Close) door.direction = kMoveUp;
          break;
        case PlaneResult::Moved:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace tw::sarnu
