/*
 * Holds the step that ceilings, doors and floors take, and what they share for being started,
 * heard and finished. A mover's Think calls T_MoveSectorPlane, acts on the result and in the end
 * calls Finish, after which P_ForIdleTaggedSectors can pick the sector again.
 */
#include "world/movers/p_mover.h"

#include "world/p_probe.h"

namespace tw {

MoverRules mover_rules;

void Mover::PlaySound(SoundId sound) const {
  if (sound.number != 0) mover_rules.play_sound(sector->sound_origin, sound.number);
}

void Mover::RepeatSound(SoundId sound, int32_t tics) const {
  if (level.time % tics == 0) PlaySound(sound);
}

void Mover::Finish() {
  sector->mover = nullptr;
  P_MarkThinkerRemoved(*this);
}

bool P_ForIdleTaggedSectors(int32_t tag, FunctionRef<void(Sector&)> start) {
  bool started = false;
  for (Sector& sector : level.sectors) {
    if (sector.tag != tag || sector.mover) continue;
    start(sector);
    started = true;
  }
  return started;
}

PlaneResult T_MoveSectorPlane(Sector& sector, Fixed speed, Fixed destination, int32_t crush,
                              Plane plane, int32_t direction) {
  if (direction != kMoveUp && direction != kMoveDown) return PlaneResult::Moved;
  const bool up = direction == kMoveUp;
  // True for a sinking floor and a rising ceiling, which make room.
  const bool receding = up == (plane == Plane::Ceiling);

  Fixed& height = plane == Plane::Floor ? sector.floor_height : sector.ceiling_height;
  const Fixed before = height;
  height += up ? speed : -speed;
  // Landing exactly on the destination is not arriving yet: from 0 to 4 at speed 2, two steps give
  // Moved and the third gives Arrived.
  const bool arrived = up ? height > destination : height < destination;
  if (arrived) height = destination;
  const PlaneResult unhindered = arrived ? PlaneResult::Arrived : PlaneResult::Moved;

  if (receding && mover_rules.receding_planes_stay) {
    if (!arrived || plane == Plane::Floor) P_SectorHeightChanged(sector, crush);
    return unhindered;
  }
  if (!P_SectorHeightChanged(sector, crush)) return unhindered;

  // Something does not fit. A last step is always taken back, yet still counts as arriving.
  if (!arrived) {
    if (receding && plane == Plane::Ceiling) return PlaneResult::Moved;
    if (!receding && crush == 1 && mover_rules.crush_one_presses_on) return PlaneResult::Blocked;
  }
  height = before;
  // The sector's contents were fitted to the height just given up, so they are fitted again.
  P_SectorHeightChanged(sector, crush);
  return arrived ? PlaneResult::Arrived : PlaneResult::Blocked;
}

}  // namespace tw
