/*
 * Runs doors as a small state machine on DoorMover's direction: up, down, waiting, or waiting to
 * open for the first time. Think moves the ceiling or counts down, and the kind's cycle decides
 * what follows an arrival or a wait. The other functions set up a door or turn one round, and
 * Think carries it on from there.
 */
#include "world/movers/p_doors.h"

#include "world/movers/p_neighbours.h"

namespace tw {
namespace {

using Cycle = DoorKind::Cycle;

const DoorKind& Rules(const DoorMover& door) { return KindOf(mover_rules.doors, door.kind); }

DoorMover& NewDoor(Sector& sector, MoverKind kind, int32_t direction) {
  DoorMover& door = P_NewMover<DoorMover>(sector);
  door.kind = kind.number;
  door.speed = Rules(door).speed;
  door.direction = direction;
  door.top_height = P_DoorTop(sector);
  return door;
}

void SetOff(DoorMover& door, int32_t direction, SoundId sound) {
  door.direction = direction;
  door.PlaySound(sound);
}

void Wait(DoorMover& door, int32_t tics) {
  door.direction = kMoveNone;
  door.top_countdown = tics;
}

PlaneResult MoveTo(DoorMover& door, Fixed height) {
  return T_MoveSectorPlane(*door.sector, door.speed, height, 0, Plane::Ceiling, door.direction);
}

void Close(DoorMover& door, const DoorKind& kind) {
  const PlaneResult result = MoveTo(door, door.sector->floor_height);
  // A door that only closes stays on its way down and tries again at its next Think; the other
  // kinds go back up.
  if (result == PlaneResult::Blocked && kind.cycle != Cycle::Close) {
    SetOff(door, kMoveUp, mover_rules.door_blocked_sound);
  }
  if (result != PlaneResult::Arrived) return;
  if (kind.cycle == Cycle::CloseWaitOpen) {
    Wait(door, kDoorHalfMinute);
  } else if (kind.cycle == Cycle::OpenWaitClose || kind.cycle == Cycle::Close) {
    door.Finish();
    door.PlaySound(kind.shut_sound);
  }
}

void Open(DoorMover& door, const DoorKind& kind) {
  if (MoveTo(door, door.top_height) != PlaneResult::Arrived) return;
  if (kind.cycle == Cycle::OpenWaitClose) {
    Wait(door, door.top_wait);
  } else if (kind.cycle == Cycle::CloseWaitOpen || kind.cycle == Cycle::Open) {
    door.Finish();
    if (mover_rules.door_left_open) mover_rules.door_left_open(door.sector->sound_origin);
  }
}

}  // namespace

void DoorMover::Think() {
  const DoorKind& rules = Rules(*this);
  switch (direction) {
    case kMoveUp:
      return Open(*this, rules);
    case kMoveDown:
      return Close(*this, rules);
    case kMoveNone:
      // A countdown of 150 ends on the 150th call. It has to start at 1 or more, since 0 would be
      // counted past the test.
      if (--top_countdown != 0) return;
      if (rules.cycle == Cycle::OpenWaitClose) SetOff(*this, kMoveDown, rules.resume_sound);
      if (rules.cycle == Cycle::CloseWaitOpen) SetOff(*this, kMoveUp, rules.resume_sound);
      return;
    case kDoorDelayed:
      if (--top_countdown != 0 || rules.cycle != Cycle::DelayedOpen) return;
      // The door goes on as kind 0, but keeps the speed it was made with, and rules still gives
      // the delayed kind's sound.
      kind = 0;
      return SetOff(*this, kMoveUp, rules.resume_sound);
  }
}

Fixed P_DoorTop(const Sector& sector) { return P_LowestNeighbourCeiling(sector) - 4_units; }

bool EV_OperateDoors(const Line& line, MoverKind kind, Fixed speed) {
  const DoorKind& rules = KindOf(mover_rules.doors, kind.number);
  const bool closes = rules.cycle == Cycle::Close || rules.cycle == Cycle::CloseWaitOpen;
  return P_ForIdleTaggedSectors(line.tag, [&](Sector& sector) {
    DoorMover& door = NewDoor(sector, kind, closes ? kMoveDown : kMoveUp);
    if (speed != 0) door.speed = speed;
    if (rules.cycle == Cycle::CloseWaitOpen) door.top_height = sector.ceiling_height;
    // An opening door that is already at its top stays silent, as with the lowest neighbour at 128
    // units and its own ceiling at 124.
    if (closes || door.top_height != sector.ceiling_height) door.PlaySound(rules.start_sound);
  });
}

void P_OpenDoorByHand(Sector& sector, MoverKind kind) {
  DoorMover& door = NewDoor(sector, kind, kMoveUp);
  door.PlaySound(Rules(door).start_sound);
}

// The sector must have a mover. For one that is not a door the alias is another field: a player's
// first use sets a moving ceiling's speed to -1, and the next sets it to 1.
bool P_ReverseDoor(Sector& sector, bool by_player) {
  int32_t* direction = static_cast<Mover&>(*sector.mover).DirectionAlias();
  if (direction && *direction == kMoveDown) {
    *direction = kMoveUp;
    return false;
  }
  if (direction && by_player) *direction = kMoveDown;
  return by_player;
}

void P_SpawnDelayedClose(Sector& sector) {
  DoorMover& door = NewDoor(sector, {}, kMoveNone);
  // The door stands open at its present height, so a later opening returns there rather than to
  // the usual door top.
  door.top_height = sector.ceiling_height;
  door.top_countdown = kDoorHalfMinute;
  sector.special = 0;
}

void P_SpawnDelayedRaise(Sector& sector, MoverKind kind) {
  NewDoor(sector, kind, kDoorDelayed).top_countdown = kDoorFiveMinutes;
  sector.special = 0;
}

}  // namespace tw
