/*
 * Runs two kinds of mover: pillars, which move a sector's floor and ceiling together, and waggles,
 * which make a floor wave up and down. The starters fill in one mover for each idle sector with
 * the tag, and the T_ functions then advance it on each Think. A pillar ends once both planes have
 * arrived. A waggle swells, holds and fades before it puts the floor back at its first height.
 */
#include "sarnu/level/movers/p_mover_parts.h"
#include "world/movers/p_neighbours.h"
#include "world/p_flight.h"
#include "world/p_probe.h"

namespace tw::sarnu {
namespace {

// The part with the longer way gets the full speed, the other its share, so that both arrive on
// one tic.
void ShareSpeed(PillarMover& pillar, Fixed speed, Fixed floor_way, Fixed ceiling_way) {
  // With a speed of 4, a floor way of 128 and a ceiling way of 32, the ceiling gets 4 * 32 / 128 =
  // 1, and both need 32 tics. Dividing by the longer way keeps the share at or below the full
  // speed.
  if (floor_way > ceiling_way) {
    pillar.floor_speed = speed;
    pillar.ceiling_speed = M_FixedMultiply(speed, M_FixedDivide(ceiling_way, floor_way));
  } else {
    pillar.ceiling_speed = speed;
    pillar.floor_speed = M_FixedMultiply(speed, M_FixedDivide(floor_way, ceiling_way));
  }
}

}  // namespace

int32_t P_StartPillarClose(const SpecialArgs& args, bool crush) {
  int32_t result = 0;
  ForIdleSectorsWithTag(args[0], [&](Sector& sector) {
    // A sector that is already shut is passed over before a mover is made, so it stays idle and
    // does not count towards the result.
    if (sector.floor_height == sector.ceiling_height) return;
    PillarMover& pillar = P_NewMover<PillarMover>(sector);
    const Fixed speed = ArgSpeed(args[1]);
    Fixed meeting = 0;
    if (args[2] == 0) {
      // Halfway, both parts have the same way to go and need no sharing: a floor at 0 and a
      // ceiling at 128 meet at 64.
      meeting = sector.floor_height + (sector.ceiling_height - sector.floor_height) / 2;
      pillar.floor_speed = pillar.ceiling_speed = speed;
    } else {
      // The byte is the floor's climb. With 32 in the same sector they meet at 32, the ceiling
      // comes down 96 at full speed and the floor rises at a third of it.
      meeting = sector.floor_height + Units(args[2]);
      ShareSpeed(pillar, speed, meeting - sector.floor_height, sector.ceiling_height - meeting);
    }
    pillar.floor_destination = pillar.ceiling_destination = meeting;
    pillar.direction = 1;
    pillar.crush = crush ? args[3] : 0;
    StartPlatformSequence(sector);
    result = 1;
  });
  return result;
}

int32_t P_StartPillarOpen(const SpecialArgs& args) {
  int32_t result = 0;
  ForIdleSectorsWithTag(args[0], [&](Sector& sector) {
    if (sector.floor_height != sector.ceiling_height) return;
    PillarMover& pillar = P_NewMover<PillarMover>(sector);
    // A zero byte means as far as the neighbours go; otherwise it is the distance in units. The
    // same holds for the ceiling and args[3] below.
    pillar.floor_destination =
        args[2] ? sector.floor_height - Units(args[2]) : P_LowestNeighbourFloor(sector);
    pillar.ceiling_destination =
        args[3] ? sector.ceiling_height + Units(args[3]) : P_HighestNeighbourCeiling(sector);
    ShareSpeed(pillar, ArgSpeed(args[1]), sector.floor_height - pillar.floor_destination,
               pillar.ceiling_destination - sector.ceiling_height);
    pillar.direction = -1;
    StartPlatformSequence(sector);
    result = 1;
  });
  return result;
}

void PillarMover::Think() { T_PillarMover(*this); }

void T_PillarMover(PillarMover& pillar) {
  Sector& sector = *pillar.sector;
  // Both planes are moved on each tic, even when one is already there, since the pillar ends only
  // on a tic when both report arrival.
  const PlaneResult floor = T_MoveSectorPlane(sector, pillar.floor_speed, pillar.floor_destination,
                                              pillar.crush, Plane::Floor, pillar.direction);
  const PlaneResult ceiling =
      T_MoveSectorPlane(sector, pillar.ceiling_speed, pillar.ceiling_destination, pillar.crush,
                        Plane::Ceiling, -pillar.direction);
  if (floor != PlaneResult::Arrived || ceiling != PlaneResult::Arrived) return;
  pillar.Finish();
  StopSequence(sector);
  P_ScriptTagIdle(sector.tag);
}

int32_t P_StartFloorWaggle(int32_t tag, int32_t height, int32_t speed, int32_t offset,
                           int32_t seconds) {
  int32_t result = 0;
  ForIdleSectorsWithTag(tag, [&](Sector& sector) {
    WaggleMover& waggle = P_NewMover<WaggleMover>(sector);
    waggle.base_height = sector.floor_height;
    // The bits from 16 up choose the table entry, so offset counts whole entries. A speed of 32
    // adds half an entry per tic and goes through all 64 in 128 tics.
    waggle.phase = offset << 16;
    waggle.phase_step = speed << 10;
    waggle.target_scale = height * 1024;
    waggle.scale = 0;
    // The time to swell grows with the height. For 64 the target is 65536 and the divisor 35 + 26
    // = 61, so the step is 1074 and the target is reached on the 62nd tic, where the clamp takes
    // off the excess.
    waggle.scale_step = waggle.target_scale / (35 + 105 * height / 255);
    waggle.timer = seconds ? seconds * 35 : -1;
    waggle.state = WaggleState::Growing;
    result = 1;
  });
  return result;
}

void WaggleMover::Think() { T_WaggleMover(*this); }

void T_WaggleMover(WaggleMover& waggle) {
  Sector& sector = *waggle.sector;
  switch (waggle.state) {
    case WaggleState::Growing:
      waggle.scale += waggle.scale_step;
      if (waggle.scale >= waggle.target_scale) {
        waggle.scale = waggle.target_scale;
        waggle.state = WaggleState::Steady;
      }
      break;
    case WaggleState::Steady:
      // The test for -1 comes before the decrement, so an endless waggle never counts down.
      if (waggle.timer != -1 && --waggle.timer == 0) waggle.state = WaggleState::Shrinking;
      break;
    case WaggleState::Shrinking:
      waggle.scale -= waggle.scale_step;
      if (waggle.scale <= 0) {
        // The exact base height is restored, and the return skips the wave below, which would move
        // the floor again.
        sector.floor_height = waggle.base_height;
        P_SectorHeightChanged(sector, 1);
        EndMover(waggle);
        return;
      }
      break;
  }
  waggle.phase += waggle.phase_step;
  // Each height is worked out from the base and not from the last height, so rounding does not add
  // up. The mask wraps the phase around the table's 64 entries.
  sector.floor_height = waggle.base_height +
                        M_FixedMultiply(kFloatBobOffsets[(waggle.phase >> 16) & 63], waggle.scale);
  P_SectorHeightChanged(sector, 1);
}

}  // namespace tw::sarnu
