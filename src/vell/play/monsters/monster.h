// What the monsters' actions have in common.
#pragma once

#include "vell/game/s_sound.h"
#include "vell/play/p_actions.h"
#include "vell/play/p_damage.h"
#include "vell/play/p_missile.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_monster.h"
#include "world/p_sight.h"

namespace tw::vell {

// Makes a living player in sight the monster's target.
bool P_FindPlayerTarget(MapObject& self, Look look);

bool P_TargetInMeleeRange(const MapObject& self);
bool P_ShouldFireMissile(MapObject& self);

void P_WakingCry(MapObject& self);

inline void P_StrikeTarget(MapObject& self, int32_t damage) {
  P_ApplyDamage(*self.target, &self, &self, damage);
}

}  // namespace tw::vell
