// How a monster notices a player, walks after its target and decides to attack.
//
// The templates take a game's map object, which has `target` and `info()`, and call that game's
// P_ChangeMobjState, S_PlaySound, P_FindPlayerTarget, P_TargetInMeleeRange and P_ShouldFireMissile.
#pragma once

#include <optional>

#include "world/m_random.h"
#include "world/p_chase.h"
#include "world/p_common_flags.h"
#include "world/p_game.h"
#include "world/p_geometry.h"
#include "world/p_sight.h"
#include "world/p_thinker.h"

namespace tw {

// Misses a partly invisible thing by a random angle.
void P_Face(Actor& self, const Actor& other);

// A partly invisible body is noticed only close by or moving fast, and even then seldom. Draws
// only for one that could be noticed.
bool P_NoticesPartlyInvisible(const Actor& self, const Actor& body);

// At least `near` but less than `far` away, in sight, and their heights overlap.
bool P_TargetWithinReach(const Actor& self, const Actor& target, Fixed near, Fixed far);

// Another living monster within `range` that the monster sees and `accepts`, while the witness
// sees the monster. Each candidate in range may be passed over at random, and a search that has
// counted 65 gives up.
template <typename Monster, typename Accepts>
Monster* P_FindFeudTarget(Monster& self, const Actor& witness, Fixed range, Accepts accepts) {
  constexpr int kMaxCandidates = 64;
  constexpr int32_t kPassedOverBelow = 16;
  if (!P_CanSee(witness, self)) return nullptr;
  int candidates = 0;
  for (Monster& other : Thinkers<Monster>()) {
    if (!other.flags.Has(ActorFlag::CountsAsKill) || &other == &self || other.health <= 0) continue;
    if (P_QuickDistance(self, other) > range) continue;
    if (P_GameRandom() < kPassedOverBelow) continue;
    if (candidates++ > kMaxCandidates) return nullptr;
    if (P_CanSee(self, other) && accepts(other)) return &other;
  }
  return nullptr;
}

// `temper` gets the chance out of 256 of holding fire, which grows with the distance, and returns
// it as the monster's type has it, or nothing when the target is out of range.
bool P_DecideToFire(Actor& self, const Actor& target, bool has_melee_attack,
                    FunctionRef<std::optional<int32_t>(int32_t)> temper);

struct Gait {
  int32_t speed = 0;
  bool (*use_line)(Actor& self, Line& line) = nullptr;  // For one that blocks the way.
  void (*stepped_down)(Actor& self) = nullptr;
};

// False when the monster should try another direction.
bool P_StepMonster(Actor& self, const Gait& gait);
// Fatal without a target.
void P_ChooseDirection(Actor& self, const Actor* target, const Gait& gait);

// Takes whoever made the last noise in its sector as the target. True when that wakes it.
template <typename Monster>
bool P_HearsTarget(Monster& self) {
  Actor* noise = SectorOf(self).sound_target;
  if (!noise || !noise->flags.Has(ActorFlag::Shootable)) return false;
  self.target = static_cast<Monster*>(noise);
  return !self.flags.Has(common_flag::Ambush) || P_CanSee(self, *noise);
}

template <typename Monster>
bool P_StartAttack(Monster& self, bool eager) {
  const auto& info = self.info();
  if (Number(info.melee_state) != 0 && P_TargetInMeleeRange(self)) {
    if (Number(info.attack_sound) != 0) S_PlaySound(self, info.attack_sound);
    P_ChangeMobjState(self, info.melee_state);
    return true;
  }
  if (Number(info.missile_state) != 0 && (eager || self.move_count == 0) &&
      P_ShouldFireMissile(self)) {
    P_ChangeMobjState(self, info.missile_state);
    self.flags.Set(ActorFlag::JustAttacked);
    return true;
  }
  return false;
}

// One step of the hunt. An eager monster does not pause between shots. True when it just walked.
template <typename Monster>
bool P_Hunt(Monster& self, const Gait& gait, bool eager) {
  P_TurnTowardMoveDir(self);
  if (!self.target || !self.target->flags.Has(ActorFlag::Shootable)) {
    if (!P_FindPlayerTarget(self, Look::AllAround)) {
      P_ChangeMobjState(self, self.info().spawn_state);
    }
    return false;
  }
  if (self.flags.Has(ActorFlag::JustAttacked)) {
    self.flags.Clear(ActorFlag::JustAttacked);
    if (!eager) P_ChooseDirection(self, self.target, gait);
    return false;
  }
  if (P_StartAttack(self, eager)) return false;
  if (game.netgame && self.threshold == 0 && !P_CanSee(self, *self.target) &&
      P_FindPlayerTarget(self, Look::AllAround)) {
    return false;
  }
  if (--self.move_count < 0 || !P_StepMonster(self, gait)) {
    P_ChooseDirection(self, self.target, gait);
  }
  return true;
}

}  // namespace tw
