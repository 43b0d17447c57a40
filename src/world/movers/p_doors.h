// Doors: sectors whose ceiling rises to just below the lowest one around it, and falls again.
#pragma once

#include "world/movers/p_mover.h"

namespace tw {

inline constexpr int32_t kDoorDelayed = 2;  // A direction: waiting to open for the first time.
inline constexpr int32_t kDoorTopWait = 150;
inline constexpr int32_t kDoorHalfMinute = 30 * 35;
inline constexpr int32_t kDoorFiveMinutes = 300 * 35;

struct DoorMover : Mover {
  static constexpr ThinkerKind kKind = ThinkerKind::Door;
  DoorMover() : Mover(kKind) {}
  void Think() override;
  int32_t* DirectionAlias() override { return &direction; }

  int32_t kind = 0;  // Kind 0 is the ordinary door in every game.
  Fixed top_height = 0;
  Fixed speed = 0;
  int32_t direction = kMoveNone;
  int32_t top_wait = kDoorTopWait;
  int32_t top_countdown = 0;
};

Fixed P_DoorTop(const Sector& sector);

// On every idle sector with the line's tag; true when there was one. A speed of 0 is the kind's.
bool EV_OperateDoors(const Line& line, MoverKind kind, Fixed speed = 0);

// For a door that is used directly. It replaces any mover that the sector has.
void P_OpenDoorByHand(Sector& sector, MoverKind kind);

// For using a door that is in motion: a closing one opens again, and a player can close any other.
// True when it was told to close.
bool P_ReverseDoor(Sector& sector, bool by_player);

// The two doors that a sector special starts with the level.
void P_SpawnDelayedClose(Sector& sector);
void P_SpawnDelayedRaise(Sector& sector, MoverKind kind);

}  // namespace tw
