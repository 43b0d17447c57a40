// Ceilings that move once, and crushers that go on until they are halted.
#pragma once

#include "world/movers/p_mover.h"

namespace tw {

struct CeilingMover : Mover {
  static constexpr ThinkerKind kKind = ThinkerKind::Ceiling;
  CeilingMover() : Mover(kKind) {}
  void Think() override;
  int32_t* DirectionAlias() override { return &speed; }
  bool halted() const { return direction == kMoveNone; }

  int32_t kind = 0;
  Fixed bottom_height = 0;
  Fixed top_height = 0;
  Fixed speed = 0;
  int32_t crush = 0;
  int32_t direction = kMoveNone;
  int32_t tag = 0;
  int32_t old_direction = kMoveNone;

  // Only 30 ceilings are active at a time. A further one moves, but cannot be halted and never
  // frees its sector; demos depend on it.
  bool active = false;
};

// Makes a new or loaded ceiling active if there is room.
void P_AddActiveCeiling(CeilingMover& ceiling);

// True when a sector got a mover. A crusher kind first restarts the halted ones with the tag.
bool EV_MoveCeilings(const Line& line, MoverKind kind);
bool EV_HaltCrushers(const Line& line);

}  // namespace tw
