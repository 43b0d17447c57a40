// Quarle's sound effects, by name.
#pragma once

#include "quarle/data/sounds.h"
#include "shell/s_channels.h"

namespace tw::quarle {

// From a thing or a sector's sound origin, by pointer or reference, or from nowhere (nullptr).
void S_PlaySound(SoundOrigin origin, Sound sound);

}  // namespace tw::quarle
