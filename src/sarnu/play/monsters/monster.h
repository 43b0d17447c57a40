// What the monsters' actions have in common: blows, sounds, and the pieces they throw about.
#pragma once

#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "world/m_random.h"

namespace tw::sarnu {

// ((random & 7) + 1) x `dice`, the measure of most monsters' blows.
inline int32_t HitDice(int32_t dice) { return ((P_GameRandom() & 7) + 1) * dice; }

inline void P_StrikeTarget(MapObject& self, int32_t damage) {
  P_ApplyDamage(*self.target, &self, &self, damage);
}

inline void P_Sound(MapObject& self, Sound sound) { S_PlaySound(&self, sound); }

// A boss is heard everywhere; others where they stand.
inline void P_MonsterSound(MapObject& self, Sound sound) {
  if (self.flags2.Has(Flag2::Boss)) {
    S_PlaySound(nullptr, sound);
  } else {
    S_PlaySound(&self, sound);
  }
}

// Random offsets and momentum: (random - 128) << `shift`.
inline Fixed RandomOffset(int shift) { return (P_GameRandom() - 128) << shift; }

// A piece spawned beside the object that it belongs to, which becomes its target.
inline MapObject& SpawnPiece(MapObject& self, const Position& at, Thing type) {
  MapObject& piece = P_CreateMobj(at, type);
  piece.target = &self;
  return piece;
}

}  // namespace tw::sarnu
