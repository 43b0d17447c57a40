/*
 * Runs doors that seem to slide by stepping through pictures on two lines while the ceiling jumps
 * in one move. EV_SlidingDoor puts a mover on the sector behind the line, raises the ceiling and
 * keeps the lines blocking until the last frame has been shown. Think then counts a timer down and
 * acts by status: it opens, waits, tests the doorway and closes, and the ceiling drops after the
 * final frame. P_FindSlidingDoorTextures has to fill the texture table first, since doors are
 * recognised by it.
 */
#include "quarle/play/specials/sliding_doors.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/system/i_system.h"
#include "quarle/data/surfaces.h"
#include "world/movers/p_neighbours.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

constexpr int kNumFamilies = static_cast<int>(std::size(kSlidingDoorFamilies));
constexpr int32_t kFrameTics = 4;
constexpr int32_t kOpenTics = 105;
// The most that one call can move a ceiling: one with 200 units to go stops after 128.
constexpr Fixed kAtOnce = 128_units;
constexpr Fixed kTrialGap = 10_units;
constexpr size_t kLinesSearched = 4;

// By family and frame.
std::array<std::array<int32_t, kSlidingDoorFrames>, kNumFamilies> door_textures;

int32_t FamilyOf(int32_t texture) {
  for (int family = 0; family < kNumFamilies; ++family) {
    // Only the first frame is compared, so a line is known by the picture of its shut door.
    if (door_textures[family][0] == texture) return family;
  }
  return -1;
}

void ShowFrame(const SlidingDoor& door) {
  const int32_t texture = door_textures[door.family][door.frame];
  for (Line* line : {door.first_line, door.second_line}) {
    line->front_side->middle_texture = texture;
    if (line->back_side) line->back_side->middle_texture = texture;
  }
}

void SetBlocking(const SlidingDoor& door, bool blocks) {
  for (Line* line : {door.first_line, door.second_line}) {
    if (blocks) {
      line->flags.Set(LineFlag::Blocks);
    } else {
      line->flags.Clear(LineFlag::Blocks);
    }
  }
}

void MoveCeilingAtOnce(Sector& sector, Fixed height, int32_t direction) {
  T_MoveSectorPlane(sector, kAtOnce, height, 0, Plane::Ceiling, direction);
}

// Whether the door could shut now without closing on anything. A trial drop of the ceiling to
// just above the floor tells; a blocked one is taken back by the mover, one that fitted stays for
// the caller to put back.
bool DoorwayIsClear(Sector& sector) {
  // A thing listed in the sector settles it; the trial below is for those that reach in from a
  // neighbour.
  if (sector.things) return false;
  // With the ceiling at 128 and the floor at 0 the step is 118, which ends 10 above the floor.
  const Fixed speed = sector.ceiling_height - sector.floor_height - kTrialGap;
  return T_MoveSectorPlane(sector, speed, sector.floor_height, 0, Plane::Ceiling, kMoveDown) !=
         PlaneResult::Blocked;
}

void Open(SlidingDoor& door) {
  if (++door.frame < kSlidingDoorFrames) return ShowFrame(door);
  // Back to the last frame, so that closing starts with the one before it.
  door.frame = kSlidingDoorFrames - 1;
  SetBlocking(door, false);
  if (door.kind == SlidingDoor::Kind::StaysOpen) return door.Finish();
  door.status = SlidingDoor::Status::Waiting;
  door.timer = kOpenTics;
}

void Close(SlidingDoor& door) {
  // Frame 0 stays up for its four tics before the ceiling drops. The frame is then -1 and must not
  // index the table again.
  if (--door.frame >= 0) return ShowFrame(door);
  Sector& sector = *door.sector;
  MoveCeilingAtOnce(sector, sector.floor_height, kMoveDown);
  door.Finish();
}

// The ceiling goes back up from the trial, as far as one step at once takes it.
void StartClosing(SlidingDoor& door, Fixed ceiling) {
  MoveCeilingAtOnce(*door.sector, ceiling, kMoveUp);
  SetBlocking(door, true);
  door.PlaySound(kSlidingDoorFamilies[door.family].close_sound);
  door.status = SlidingDoor::Status::Closing;
  door.timer = kFrameTics;
}

}  // namespace

void SlidingDoor::Think() {
  if (--timer > 0) return;
  switch (status) {
    case Status::Opening:
      timer = kFrameTics;
      return Open(*this);
    case Status::Waiting: {
      // Read before the trial, which leaves the ceiling low when it fits.
      const Fixed ceiling = sector->ceiling_height;
      if (!DoorwayIsClear(*sector)) {
        timer = kOpenTics;
        return;
      }
      return StartClosing(*this, ceiling);
    }
    case Status::Closing:
      timer = kFrameTics;
      return Close(*this);
  }
}

void P_FindSlidingDoorTextures() {
  for (int family = 0; family < kNumFamilies; ++family) {
    for (int frame = 0; frame < kSlidingDoorFrames; ++frame) {
      // Frames count from 0 and names from 01: frame 8 gives 09 and frame 9 gives 10.
      const std::string name = kSlidingDoorFamilies[family].stem +
                               std::string(frame < 9 ? "0" : "") + std::to_string(frame + 1);
      door_textures[family][frame] = surfaces.texture_for_name(name);
    }
  }
}

void EV_SlidingDoor(Line& line, const MapObject& user) {
  // A one-sided line has no doorway behind it.
  if (!line.back_sector) return;
  Sector& sector = *line.back_sector;
  if (sector.mover) {
    SlidingDoor* door = sector.mover->As<SlidingDoor>();
    if (door && user.player && door->status == SlidingDoor::Status::Waiting) {
      door->status = SlidingDoor::Status::Closing;
      door->timer = kFrameTics;
    }
    return;
  }

  const int32_t face = line.front_side->upper_texture;
  const int32_t family = FamilyOf(face);
  if (family < 0) I_Error("EV_SlidingDoor: Textures are not defined for sliding door!");

  SlidingDoor& door = P_NewMover<SlidingDoor>(sector);
  door.family = family;
  door.first_line = &line;
  // When no other line matches, both pointers hold the same line, and the loops over the pair just
  // set it twice.
  door.second_line = &line;
  for (size_t i = 0; i < std::min(kLinesSearched, sector.lines.size()); ++i) {
    Line* other = sector.lines[i];
    if (other != &line && other->front_side->upper_texture == face) {
      door.second_line = other;
      break;
    }
  }
  // Raising the ceiling takes the upper texture out of sight, so the middle one has to show the
  // shut door until the first step.
  line.front_side->middle_texture = face;
  SetBlocking(door, true);
  MoveCeilingAtOnce(sector, P_LowestNeighbourCeiling(sector), kMoveUp);
  door.PlaySound(kSlidingDoorFamilies[family].open_sound);
  door.timer = kFrameTics;
  door.frame = 0;
  door.status = SlidingDoor::Status::Opening;
}

bool EV_OpenSlidingDoorsByTag(const Line& line, const MapObject& user) {
  bool found = false;
  for (Sector& sector : level.sectors) {
    if (sector.tag != line.tag || sector.mover) continue;
    for (size_t i = 0; i < std::min(kLinesSearched, sector.lines.size()); ++i) {
      Line& side = *sector.lines[i];
      // EV_SlidingDoor ends in I_Error for a face without a family, so such lines are passed over
      // here.
      if (FamilyOf(side.front_side->upper_texture) < 0) continue;
      EV_SlidingDoor(side, user);
      // Also set when the call changed nothing, as for the second face of a door that the first
      // face has just started.
      found = true;
    }
  }
  return found;
}

}  // namespace tw::quarle
