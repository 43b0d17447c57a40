// Firelight that jumps between its brightest and 32 below.
#pragma once

#include "world/movers/p_lights.h"

namespace tw::quarle {

struct FireFlicker : LightEffect {
  static constexpr ThinkerKind kKind = GameThinkerKind(2);
  FireFlicker() : LightEffect(kKind) {}
  void Think() override;

  int32_t count = 2;
};

// Clears the sector's special.
void P_StartFireFlicker(Sector& sector);

}  // namespace tw::quarle
