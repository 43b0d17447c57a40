// What the bosses' actions share: their blows, their loud sounds and their scripted set pieces.
#pragma once

#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "world/m_random.h"

namespace tw::sarnu::bosses {

// ((random & 7) + 1) x `factor`.
inline int32_t HitDice(int32_t factor) { return ((P_GameRandom() & 7) + 1) * factor; }

inline void Strike(MapObject& self, int32_t damage) {
  P_ApplyDamage(*self.target, &self, &self, damage);
}

// Heard everywhere at full volume.
inline void LoudSound(Sound sound) { S_PlaySound(nullptr, sound); }

}  // namespace tw::sarnu::bosses
