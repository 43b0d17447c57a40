// What the world's decorations and effects share as they break, drift and shake.
#pragma once

#include <algorithm>

#include "sarnu/audio/s_sound.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_scenery.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"

namespace tw::sarnu {

// An index into the bobbing table may come from a saved game.
inline Fixed Bob(int32_t index) { return kFloatBobOffsets[index & 63]; }

// A counter that runs down by one each time; true when it had already run out.
inline bool RanOut(int32_t& counter) { return counter-- <= 0; }

// Fragments fly apart with momenta drawn as (r - r') << shift, for x and then for y.
inline Fixed Spread(int shift) {
  const int32_t first = P_GameRandom();
  const int32_t second = P_GameRandom();
  return (first - second) << shift;
}

}  // namespace tw::sarnu
