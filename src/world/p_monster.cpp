/*
 * Carries out the single acts of a monster's hunt: facing, noticing, stepping and deciding to
 * fire. P_ChooseDirection hands P_NewChaseDir a callback that takes real steps through
 * P_StepMonster. After a failed move that function reads the shared probe, so no other probe may
 * come between. Random draws happen only on some branches, so reordering the tests shifts the
 * draws that follow.
 */
#include "world/p_monster.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "world/m_random.h"
#include "world/p_motion.h"
#include "world/p_probe.h"
#include "world/p_rules.h"

namespace tw {
namespace {

bool P_TryStepMonster(Actor& self, const Gait& gait) {
  if (!P_StepMonster(self, gait)) return false;
  // Allows 0 to 15 further steps this way. P_Hunt counts down before it tests, so 3 gives three
  // more steps and then a new choice.
  self.move_count = P_GameRandom() & 15;
  return true;
}

}  // namespace

void P_Face(Actor& self, const Actor& other) {
  self.flags.Clear(common_flag::Ambush);
  self.angle = R_AngleFromPoint(self, other);
  if (other.flags.Has(ActorFlag::PartlyInvisible)) self.angle += P_RandomSpread() << 21;
}

bool P_NoticesPartlyInvisible(const Actor& self, const Actor& body) {
  constexpr Fixed kCreepingSpeed = 5_units;
  constexpr Fixed kNoticedWhileCreeping = 128_units;
  constexpr int32_t kNoticedAbove = 224;  // Even then, a little over one draw in eight.
  if (!body.flags.Has(ActorFlag::PartlyInvisible)) return true;
  const bool near = P_QuickDistance(self, body) <= kNoticedWhileCreeping;
  const bool fast = P_QuickDistance(body.vx, body.vy) >= kCreepingSpeed;
  if (!near && !fast) return false;
  return P_GameRandom() > kNoticedAbove;
}

bool P_TargetWithinReach(const Actor& self, const Actor& target, Fixed near, Fixed far) {
  const Fixed distance = P_QuickDistance(self, target);
  if (distance < near || distance >= far || !P_CanSee(self, target)) return false;
  return self.top() >= target.z && target.top() >= self.z;
}

bool P_DecideToFire(Actor& self, const Actor& target, bool has_melee_attack,
                    FunctionRef<std::optional<int32_t>(int32_t)> temper) {
  if (!P_CanSee(self, target)) return false;
  // A hit is answered once, skipping both the reaction time and the draw. While the target is out
  // of sight the flag stays set.
  if (self.flags.Has(ActorFlag::JustHurt)) {
    self.flags.Clear(ActorFlag::JustHurt);
    return true;
  }
  if (self.reaction_time != 0) return false;

  // The distance that the game's temper weighs counts from here; a monster without a blow of its
  // own stays farther off.
  constexpr Fixed kPointBlankWithBlows = 64_units;
  constexpr Fixed kPointBlankWithout = 192_units;
  // However far off the target, a draw of this or more fires.
  constexpr int32_t kMostReluctance = 200;
  const Fixed point_blank = has_melee_attack ? kPointBlankWithBlows : kPointBlankWithout;
  const auto reluctance = temper((P_QuickDistance(self, target) - point_blank) >> kFracBits);
  // At 300 units a monster with blows passes 236 to `temper`. Returned unchanged, that is cut to
  // 200, and draws of 200 to 255 fire.
  return reluctance && P_GameRandom() >= std::min(*reluctance, kMostReluctance);
}

bool P_StepMonster(Actor& self, const Gait& gait) {
  if (self.move_dir == Direction::None) return false;
  const Vector2 step = P_StepOffset(self.move_dir, gait.speed);
  if (world_rules.attempt_move(self, self.x + step.x, self.y + step.y)) {
    self.flags.Clear(ActorFlag::FloatingToHeight);
    if (self.flags.Has(ActorFlag::Floats)) return true;
    // Runs before z drops to the floor, so the callback can still compare the two heights.
    if (self.z > self.floor_z && gait.stepped_down) gait.stepped_down(self);
    self.z = self.floor_z;
    return true;
  }
  // A blocked floater spends the step on height instead. The flag keeps P_NextHeight from adding
  // its own float on top.
  if (self.flags.Has(ActorFlag::Floats) && probe.could_float) {
    self.z += self.z < probe.floor_z ? kFloatSpeed : -kFloatSpeed;
    self.flags.Set(ActorFlag::FloatingToHeight);
    return true;
  }
  return P_UseTouchedLines(self, [&](Line& line) { return gait.use_line(self, line); });
}

void P_ChooseDirection(Actor& self, const Actor* target, const Gait& gait) {
  if (!target) I_Error("P_NewChaseDir: called with no target");
  P_NewChaseDir(self, *target, [&] { return P_TryStepMonster(self, gait); });
}

}  // namespace tw
