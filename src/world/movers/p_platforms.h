// Platforms: floors that travel between a low and a high stop, and may wait at each.
#pragma once

#include "world/movers/p_mover.h"

namespace tw {

enum class PlatformStatus : int32_t { Up, Down, Waiting, Halted };

struct PlatformMover : Mover {
  static constexpr ThinkerKind kKind = ThinkerKind::Platform;
  PlatformMover() : Mover(kKind) {}
  void Think() override;
  int32_t* DirectionAlias() override { return &wait; }
  bool halted() const { return status == PlatformStatus::Halted; }

  Fixed speed = 0;
  Fixed low = 0;
  Fixed high = 0;
  int32_t wait = 0;
  int32_t count = 0;
  PlatformStatus status = PlatformStatus::Up;
  PlatformStatus old_status = PlatformStatus::Up;
  int32_t crush = 0;
  int32_t tag = 0;
  int32_t kind = 0;
};

// True when a sector got a mover. A perpetual kind first restarts the halted ones with the tag.
bool EV_StartPlats(const Line& line, MoverKind kind, Fixed amount = 0);
void EV_HaltPlats(const Line& line);

}  // namespace tw
