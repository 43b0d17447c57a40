/*
 * Saves and loads the record of each kind of mover. The same calls serve both directions, so their
 * order and widths are the format itself, and a change to either breaks existing saved games.
 */
#include "sarnu/level/movers/p_mover_parts.h"
#include "shell/sv_archive.h"

namespace tw::sarnu {
namespace {

// The words that the list's links and the tic function took, and the sector.
void SyncHead(Archive& ar, Mover& mover) {
  int32_t unused = 0;
  // Three words pass through one local: zeros go out on saving, and whatever comes in on loading
  // is dropped.
  ar.Int32(unused, unused, unused);
  ar.Index32(mover.sector, level.sectors);
  // This has to follow Index32, which sets the sector pointer used here.
  if (ar.loading()) mover.sector->mover = &mover;
}

// A word that the record keeps but never uses.
void Unused(Archive& ar, size_t width) {
  int32_t unused = 0;
  if (width == 2) {
    ar.Int16(unused);
  } else {
    ar.Int32(unused);
  }
}

}  // namespace

void Sync(Archive& ar, DoorMover& door) {
  SyncHead(ar, door);
  // The limit is one past the largest DoorType value, 3. The other limits follow their enums in
  // the same way, so a new enumerator at the end needs a higher one.
  ar.Below32(door.type, 4);
  ar.Int32(door.top_height, door.speed, door.direction, door.wait, door.countdown);
}

void Sync(Archive& ar, CeilingMover& ceiling) {
  SyncHead(ar, ceiling);
  ar.Below32(ceiling.type, 8);
  ar.Int32(ceiling.bottom_height, ceiling.top_height, ceiling.speed, ceiling.crush,
           ceiling.direction, ceiling.tag);
  Unused(ar, 4);
  // Being listed again lets P_StopCeilingByTag find the loaded ceiling by its tag, which has been
  // read by now.
  if (ar.loading()) ListCeiling(ceiling);
}

void Sync(Archive& ar, FloorMover& floor) {
  SyncHead(ar, floor);
  ar.Below32(floor.type, 13);
  ar.Int32(floor.crush, floor.direction);
  // Together these two calls hold the place of six bytes between direction and destination.
  Unused(ar, 4);
  Unused(ar, 2);
  ar.Int32(floor.destination, floor.speed, floor.delay_count, floor.delay_total,
           floor.stair_delay_height, floor.stair_delay_step, floor.reset_height);
  ar.Int16(floor.reset_delay, floor.reset_countdown);
  ar.Byte(floor.texture_change);
}

void Sync(Archive& ar, Platform& platform) {
  SyncHead(ar, platform);
  ar.Int32(platform.speed, platform.low, platform.high, platform.wait, platform.countdown);
  ar.Below32(platform.status, 3);
  Unused(ar, 4);
  ar.Int32(platform.crush, platform.tag);
  ar.Below32(platform.type, 5);
  if (ar.loading()) P_AddActivePlat(platform);
}

void Sync(Archive& ar, PillarMover& pillar) {
  SyncHead(ar, pillar);
  ar.Int32(pillar.ceiling_speed, pillar.floor_speed, pillar.floor_destination,
           pillar.ceiling_destination, pillar.direction, pillar.crush);
}

void Sync(Archive& ar, WaggleMover& waggle) {
  SyncHead(ar, waggle);
  ar.Int32(waggle.base_height, waggle.phase, waggle.phase_step, waggle.target_scale, waggle.scale,
           waggle.scale_step, waggle.timer);
  ar.Below32(waggle.state, 4);
}

}  // namespace tw::sarnu
