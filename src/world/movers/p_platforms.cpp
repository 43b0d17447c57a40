/*
 * Runs floors up and down between two stops. EV_StartPlats gives each idle sector with the tag a
 * mover, PlanTravel sets its stops, and Think then advances it by its status. Rise and Sink move
 * the floor and call Arrive at a stop, which loads the countdown that Think runs off before it
 * sends the floor on. Halting parks the status in old_status, from which P_ResumePlats takes it
 * back.
 */
#include "world/movers/p_platforms.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "world/m_random.h"
#include "world/movers/p_neighbours.h"

namespace tw {
namespace {

using Travel = PlatformKind::Travel;
using End = PlatformKind::End;

constexpr int kMaxPlatforms = 7680;
constexpr int32_t kHumInterval = 32;

void SetOff(PlatformMover& platform, PlatformStatus status) {
  platform.status = status;
  platform.PlaySound(mover_rules.platform_start_sound);
}

void Arrive(PlatformMover& platform, bool last_stop) {
  platform.count = platform.wait;
  platform.status = PlatformStatus::Waiting;
  platform.PlaySound(mover_rules.platform_stop_sound);
  // Finish comes after the status and the sound, as the last use made of the platform here.
  if (last_stop) platform.Finish();
}

void Rise(PlatformMover& platform, const PlatformKind& kind) {
  const PlaneResult result = T_MoveSectorPlane(*platform.sector, platform.speed, platform.high,
                                               platform.crush, Plane::Floor, kMoveUp);
  platform.RepeatSound(mover_rules.platform_hum_sound, kHumInterval);
  platform.RepeatSound(kind.rise_sound);
  // A blocked floor that does not crush turns back at once, without waiting. One that crushes
  // stays Up and pushes again at the next Think.
  if (result == PlaneResult::Blocked && !platform.crush) {
    platform.count = platform.wait;
    SetOff(platform, PlatformStatus::Down);
  } else if (result == PlaneResult::Arrived) {
    Arrive(platform, kind.end == End::AtTop);
  }
}

void Sink(PlatformMover& platform, const PlatformKind& kind) {
  const PlaneResult result =
      T_MoveSectorPlane(*platform.sector, platform.speed, platform.low, 0, Plane::Floor, kMoveDown);
  platform.RepeatSound(kind.sink_sound);
  // There is no case for a blocked descent: whatever is not an arrival leaves the status Down, and
  // the next Think tries again.
  if (result == PlaneResult::Arrived) {
    Arrive(platform, kind.end == End::AtBottom);
  } else {
    platform.RepeatSound(mover_rules.platform_hum_sound, kHumInterval);
  }
}

void PlanTravel(PlatformMover& platform, Travel travel, const Line& line, Fixed amount) {
  Sector& sector = *platform.sector;
  // Both stops start at the present floor, so a case sets only what differs. Where a case sets no
  // status, the mover keeps its initial Up.
  platform.low = platform.high = sector.floor_height;
  switch (travel) {
    case Travel::Perpetual:
      platform.low = P_LowestNeighbourFloor(sector);
      // The highest neighbour search leaves out the sector's own floor. Without the max, a
      // platform standing above all its neighbours would get a high stop below itself.
      platform.high = std::max(P_HighestNeighbourFloor(sector), sector.floor_height);
      platform.status = P_GameRandom() & 1 ? PlatformStatus::Down : PlatformStatus::Up;
      break;
    case Travel::DownAndBack:
      platform.low = P_LowestNeighbourFloor(sector);
      platform.status = PlatformStatus::Down;
      break;
    case Travel::UpAndBack:
      platform.high = mover_rules.next_higher_floor(sector);
      break;
    case Travel::RaiseByAmount:
      // A floor at 8 units with an amount of 24 gets a low stop of 8 and a high stop of 32.
      platform.high += amount;
      sector.floor_flat = line.front_sector->floor_flat;
      break;
    case Travel::RaiseToNext:
      platform.high = mover_rules.next_higher_floor(sector);
      sector.floor_flat = line.front_sector->floor_flat;
      sector.special = 0;
      break;
  }
}

void P_ResumePlats(int32_t tag) {
  for (PlatformMover& platform : Thinkers<PlatformMover>()) {
    if (platform.tag == tag && platform.halted()) platform.status = platform.old_status;
  }
}

void CheckPlatformLimit() {
  int count = 0;
  // The new movers are already in the list when it is counted, so 7680 platforms pass and 7681 end
  // in the error.
  for ([[maybe_unused]] const PlatformMover& platform : Thinkers<PlatformMover>()) ++count;
  if (count > kMaxPlatforms) I_Error("P_AddActivePlat: no more plats!");
}

}  // namespace

void PlatformMover::Think() {
  switch (status) {
    case PlatformStatus::Up:
      return Rise(*this, KindOf(mover_rules.platforms, kind));
    case PlatformStatus::Down:
      return Sink(*this, KindOf(mover_rules.platforms, kind));
    case PlatformStatus::Waiting:
      // Counts down before the test: a wait of 35 ends at the 35th Think after the arrival.
      if (--count != 0) return;
      // The way on follows from where the floor stands, not from how it came: exactly at the low
      // stop it goes up, from any other height down.
      return SetOff(*this, sector->floor_height == low ? PlatformStatus::Up : PlatformStatus::Down);
    case PlatformStatus::Halted:
      return;
  }
}

bool EV_StartPlats(const Line& line, MoverKind kind, Fixed amount) {
  const PlatformKind& rules = mover_rules.platforms[kind.number];
  // Restarted platforms do not count in the result, so this can set floors moving again and still
  // return false.
  if (rules.travel == Travel::Perpetual) P_ResumePlats(line.tag);
  const bool started = P_ForIdleTaggedSectors(line.tag, [&](Sector& sector) {
    PlatformMover& platform = P_NewMover<PlatformMover>(sector);
    platform.kind = kind.number;
    platform.tag = line.tag;
    platform.speed = rules.speed;
    platform.wait = rules.wait;
    PlanTravel(platform, rules.travel, line, amount);
    platform.PlaySound(rules.start_sound);
  });
  if (started) CheckPlatformLimit();
  return started;
}

void EV_HaltPlats(const Line& line) {
  for (PlatformMover& platform : Thinkers<PlatformMover>()) {
    // Skipping halted platforms protects old_status. A second halt would store Halted there, and
    // resuming would then change nothing.
    if (platform.tag != line.tag || platform.halted()) continue;
    platform.old_status = platform.status;
    platform.status = PlatformStatus::Halted;
  }
}

}  // namespace tw
