// What a patch file can change in Quarle: ammunition, cheat words, states and their actions, the
// tuning values, sounds, things and weapons.
#pragma once

#include <span>

#include "quarle/data/sounds.h"
#include "sound/i_sound.h"

namespace tw::quarle {

// Hands the game's sections to the patch loader. The sound table is the one the game plays from.
void DEH_UseQuarleSections(std::span<SoundEffectInfo, kNumSounds> sounds);

}  // namespace tw::quarle
