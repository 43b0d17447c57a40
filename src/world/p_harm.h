// The steps of being hurt that the games share.
//
// The templates take a game's map object, which has `target`, `state` and `info()`, and call that
// game's P_ChangeMobjState.
#pragma once

#include "world/m_random.h"
#include "world/p_actor.h"
#include "world/p_common_flags.h"
#include "world/p_player.h"

namespace tw {

// More than anything survives, even a player who cannot otherwise be hurt.
inline constexpr int32_t kCertainDeath = 10000;
// From here on god mode and invulnerability do not help.
inline constexpr int32_t kUnstoppableDamage = 1000;

// The armour takes its `share` of the damage for as long as it lasts. Returns what gets through.
int32_t P_WearArmour(int32_t& points, int32_t& type, int32_t damage, int32_t share);

// Takes the damage off the player's own health and reddens the view.
void P_FeelDamage(PlayerBase& player, int32_t damage, bool is_console);

// A thing that survived a hit may flinch, and is alert from then on.
template <typename Thing>
void P_RollForPain(Thing& self) {
  if (P_GameRandom() < self.info().pain_chance && !self.flags.Has(common_flag::Charging)) {
    self.flags.Set(ActorFlag::JustHurt);
    P_ChangeMobjState(self, self.info().pain_state);
  }
  self.reaction_time = 0;
}

// Goes after the attacker, and lets nobody distract it for a while.
template <typename Thing>
void P_TurnAgainst(Thing& self, Thing& attacker) {
  constexpr int32_t kGrudgeSteps = 100;
  self.target = &attacker;
  self.threshold = kGrudgeSteps;
  const auto& info = self.info();
  if (self.state == info.spawn_state && Number(info.see_state) != 0) {
    P_ChangeMobjState(self, info.see_state);
  }
}

// Hands `hurt` each shootable thing that a blast reaches, with the damage that is left there.
void P_SpreadBlast(const Actor& spot, int32_t damage, bool (*immune)(const Actor&),
                   FunctionRef<void(Actor&, int32_t damage)> hurt);

}  // namespace tw
