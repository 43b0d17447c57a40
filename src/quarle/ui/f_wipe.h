// The cross-fade from one whole frame into the next.
#pragma once

#include "shell/f_wipe.h"

namespace tw::quarle {

// The frame loop takes a step of the fade at most this often.
inline constexpr int kWipeStepTics = 3;

// Blends on through the translucency table; true when the end screen stands alone.
inline bool WIPE_RunWipe(int tics) { return tw::WIPE_RunWipe(kBlendFade, tics); }

}  // namespace tw::quarle
