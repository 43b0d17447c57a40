// The melt from one whole frame into the next.
#pragma once

#include "shell/f_wipe.h"

namespace tw::vell {

// The old picture slides down in narrow columns, each after a short wait of its own.
extern const WipeKind kMelt;
// Every pixel's palette index walks to its new value.
extern const WipeKind kColourFade;

// Melts on for that many tics; true when the end screen stands alone.
inline bool WIPE_RunWipe(int tics) { return tw::WIPE_RunWipe(kMelt, tics); }

}  // namespace tw::vell
