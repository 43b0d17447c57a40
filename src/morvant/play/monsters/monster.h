// What the monsters' actions have in common: noticing, reach, and the blows and shots they deal.
#pragma once

#include "morvant/play/p_actions.h"
#include "morvant/play/p_enemy.h"
#include "morvant/play/p_host.h"
#include "world/m_random.h"
#include "world/p_chase.h"
#include "world/p_geometry.h"
#include "world/p_monster.h"
#include "world/p_sight.h"

namespace tw::morvant {

// Makes a living player in sight the monster's target; with player 0 dead outside network games,
// another monster.
bool P_FindPlayerTarget(MapObject& self, Look look);
bool P_TargetInMeleeRange(const MapObject& self);
bool P_ShouldFireMissile(MapObject& self);

// ((random & 7) + 1) x `factor`, the measure of most monsters' blows.
inline int32_t HitDamage(int32_t factor) { return ((P_GameRandom() & 7) + 1) * factor; }

inline void P_StrikeTarget(MapObject& self, int32_t damage) {
  P_ApplyDamage(*self.target, &self, &self, damage);
}

// The momentum of a thing thrown out at random: (random - random) << `shift` on each axis, the
// x pair drawn first.
inline void P_Scatter(MapObject& thing, int shift) {
  thing.vx = P_RandomSpread() << shift;
  thing.vy = P_RandomSpread() << shift;
}

// A sound from the thing, or, for one that should be heard everywhere, from nowhere.
inline void P_Sound(MapObject& self, Sound sound) { S_PlaySound(&self, sound); }
inline void P_LoudSound(Sound sound) { S_PlaySound(nullptr, sound); }

// Another launched at the first one's angle plus `turn`, with its upward momentum.
MapObject* P_LaunchBeside(MapObject& self, const MapObject& first, Thing type, Angle turn);

}  // namespace tw::morvant
