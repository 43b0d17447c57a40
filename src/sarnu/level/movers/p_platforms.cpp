/*
 * Runs platforms, whose floors travel between a low and a high point. P_StartPlatforms sets the
 * two heights and the first direction by type and lists each platform as active. T_PlatformMover
 * then switches between going up, going down and waiting. A perpetual platform goes on until it is
 * stopped, while the other types end when they are back where they began.
 */
#include <algorithm>

#include "sarnu/level/movers/p_mover_parts.h"
#include "world/m_random.h"
#include "world/movers/p_neighbours.h"

namespace tw::sarnu {

int32_t P_StartPlatforms(const SpecialArgs& args, PlatformType type) {
  int32_t result = 0;
  ForIdleSectorsWithTag(args[0], [&](Sector& sector) {
    Platform& platform = P_NewMover<Platform>(sector);
    platform.type = type;
    platform.speed = ArgSpeed(args[1]);
    platform.wait = args[2];
    platform.tag = args[0];
    platform.crush = 0;
    const Fixed floor = sector.floor_height;
    switch (type) {
      case PlatformType::Perpetual:
        // The low point is 8 units above the lowest neighbour, but never above the floor itself:
        // 128 beside a neighbour at 0 gives 8, while a floor already at 0 stays at 0.
        platform.low = std::min(floor, P_LowestNeighbourFloor(sector) + 8_units);
        platform.high = std::max(floor, P_HighestNeighbourFloor(sector));
        platform.status = (P_GameRandom() & 1) ? PlatformStatus::Down : PlatformStatus::Up;
        break;
      case PlatformType::DownWaitUpStay:
        platform.low = std::min(floor, P_LowestNeighbourFloor(sector) + 8_units);
        platform.high = floor;
        platform.status = PlatformStatus::Down;
        break;
      case PlatformType::DownByValue:
        // The byte counts blocks of eight units, so 4 sends the platform down 32.
        platform.low = std::min(floor, floor - Units(8 * args[3]));
        platform.high = floor;
        platform.status = PlatformStatus::Down;
        break;
      case PlatformType::UpWaitDownStay:
        platform.low = floor;
        platform.high = std::max(floor, P_HighestNeighbourFloor(sector));
        platform.status = PlatformStatus::Up;
        break;
      case PlatformType::UpByValue:
        platform.low = floor;
        platform.high = std::max(floor, floor + Units(8 * args[3]));
        platform.status = PlatformStatus::Up;
        break;
    }
    P_AddActivePlat(platform);
    StartPlatformSequence(sector);
    result = 1;
  });
  return result;
}

void Platform::Think() { T_PlatformMover(*this); }

void T_PlatformMover(Platform& platform) {
  Sector& sector = *platform.sector;
  switch (platform.status) {
    case PlatformStatus::Up: {
      const PlaneResult result = T_MoveSectorPlane(sector, platform.speed, platform.high,
                                                   platform.crush, Plane::Floor, kMoveUp);
      // Without crush damage a blocked platform turns back at once, without waiting. With it, the
      // status stays Up and the next tic pushes again.
      if (result == PlaneResult::Blocked && !platform.crush) {
        platform.countdown = platform.wait;
        platform.status = PlatformStatus::Down;
        StartPlatformSequence(sector);
      } else if (result == PlaneResult::Arrived) {
        platform.countdown = platform.wait;
        platform.status = PlatformStatus::Waiting;
        StopSequence(sector);
        // These types began at the high point, so arriving there completes their trip. The removal
        // ends the mover, and nothing after it uses the platform.
        if (platform.type == PlatformType::DownWaitUpStay ||
            platform.type == PlatformType::DownByValue) {
          P_RemoveActivePlat(platform);
        }
      }
      break;
    }
    case PlatformStatus::Down:
      if (T_MoveSectorPlane(sector, platform.speed, platform.low, 0, Plane::Floor, kMoveDown) ==
          PlaneResult::Arrived) {
        platform.countdown = platform.wait;
        platform.status = PlatformStatus::Waiting;
        // The mirror case: these types began at the low point and are done when they come back to
        // it.
        if (platform.type == PlatformType::UpWaitDownStay ||
            platform.type == PlatformType::UpByValue) {
          P_RemoveActivePlat(platform);
        }
        StopSequence(sector);
      }
      break;
    case PlatformStatus::Waiting:
      // A wait of 35 leaves on the 35th call. The way on is read from the floor alone, so it
      // depends on the floor standing exactly at low after a descent.
      if (--platform.countdown == 0) {
        platform.status =
            sector.floor_height == platform.low ? PlatformStatus::Up : PlatformStatus::Down;
        StartPlatformSequence(sector);
      }
      break;
  }
}

}  // namespace tw::sarnu
