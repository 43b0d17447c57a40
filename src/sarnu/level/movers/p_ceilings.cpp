/*
 * Starts ceiling movers in the idle sectors that carry a tag and advances them one step per call.
 * The starter turns the arguments into a speed, a direction and the height to stop at; Think then
 * moves the plane until it arrives, when the mover either turns round or is taken off the list of
 * ceilings.
 */
#include "sarnu/level/movers/p_mover_parts.h"

namespace tw::sarnu {

int32_t P_StartCeilingMovers(const SpecialArgs& args, CeilingType type) {
  int32_t result = 0;
  ForIdleSectorsWithTag(args[0], [&](Sector& sector) {
    CeilingMover& ceiling = P_NewMover<CeilingMover>(sector);
    ceiling.type = type;
    ceiling.speed = ArgSpeed(args[1]);
    ceiling.tag = sector.tag;
    ceiling.direction = kMoveDown;
    result = 1;
    switch (type) {
      // The present ceiling becomes the upper end, so the crusher returns to where it began. The
      // fall through adds the lower end, 8 units above the floor.
      case CeilingType::CrushAndRaise:
      case CeilingType::CrushRaiseAndStay:
        ceiling.top_height = sector.ceiling_height;
        [[fallthrough]];
      case CeilingType::LowerAndCrush:
        ceiling.crush = args[2];
        ceiling.bottom_height = sector.floor_height + 8_units;
        break;
      case CeilingType::LowerByValue:
        ceiling.bottom_height = sector.ceiling_height - Units(args[2]);
        break;
      case CeilingType::RaiseByValue:
        ceiling.top_height = sector.ceiling_height + Units(args[2]);
        ceiling.direction = kMoveUp;
        break;
      case CeilingType::MoveToValueTimes8: {
        // The third argument counts steps of 8 units and a nonzero fourth makes it negative: 16
        // gives 128, or -128. A ceiling at 200 then goes down to 128, and one at 64 goes up.
        const Fixed target = Units(args[3] ? -8 * args[2] : 8 * args[2]);
        if (target < sector.ceiling_height) {
          ceiling.bottom_height = target;
        } else {
          ceiling.top_height = target;
          ceiling.direction = kMoveUp;
        }
        if (target == sector.ceiling_height) result = 0;
        break;
      }
    }
    ListCeiling(ceiling);
    if (result) StartPlatformSequence(sector);
  });
  return result;
}

void CeilingMover::Think() { T_CeilingMover(*this); }

void T_CeilingMover(CeilingMover& ceiling) {
  Sector& sector = *ceiling.sector;
  if (ceiling.direction == kMoveDown) {
    // A blocked ceiling also returns here, so it tries again on the next call.
    if (T_MoveSectorPlane(sector, ceiling.speed, ceiling.bottom_height, ceiling.crush,
                          Plane::Ceiling, kMoveDown) != PlaneResult::Arrived) {
      return;
    }
    StopSequence(sector);
    if (ceiling.type == CeilingType::CrushAndRaise ||
        ceiling.type == CeilingType::CrushRaiseAndStay) {
      ceiling.direction = kMoveUp;
      // Crushers rise at half speed, and a repeating one doubles it again before descending: 8, 4,
      // 8.
      ceiling.speed /= 2;
    } else {
      P_UnlistCeiling(ceiling);
    }
  } else if (ceiling.direction == kMoveUp) {
    if (T_MoveSectorPlane(sector, ceiling.speed, ceiling.top_height, 0, Plane::Ceiling, kMoveUp) !=
        PlaneResult::Arrived) {
      return;
    }
    StopSequence(sector);
    if (ceiling.type == CeilingType::CrushAndRaise) {
      ceiling.direction = kMoveDown;
      ceiling.speed *= 2;
    } else {
      P_UnlistCeiling(ceiling);
    }
  }
}

}  // namespace tw::sarnu
