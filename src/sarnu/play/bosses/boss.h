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

// For a fixed-point distance over a missile's fixed-point speed: whole tics, at least one.
inline int32_t TicsToCover(Fixed distance, Fixed speed) {
  const int32_t tics = distance / speed;
  return tics < 1 ? 1 : tics;
}

}  // namespace tw::sarnu::bosses
