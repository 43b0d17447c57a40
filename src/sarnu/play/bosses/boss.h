// What the bosses' actions share beyond the monsters' blows and sounds.
#pragma once

#include "sarnu/play/monsters/monster.h"

namespace tw::sarnu::bosses {

// Heard everywhere at full volume.
inline void LoudSound(Sound sound) { S_PlaySound(nullptr, sound); }

}  // namespace tw::sarnu::bosses
