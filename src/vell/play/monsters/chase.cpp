// How every monster notices a player, walks after its target and decides to attack.
#include <algorithm>

#include "vell/play/monsters/monster.h"
#include "vell/play/p_motion.h"
#include "vell/play/p_move.h"
#include "vell/play/p_player.h"
#include "vell/play/specials/p_spec.h"
#include "world/p_chase.h"
#include "world/p_probe.h"
#include "world/p_shot.h"

namespace tw::vell {
namespace {

constexpr Fixed kArmsLength = kMeleeRange - 20_units;

bool HearsTarget(MapObject& self) {
  MapObject* noise = AsMapObject(SectorOf(self).sound_target);
  if (!noise || !noise->flags.Has(Flag::Shootable)) return false;
  self.target = noise;
  return !self.flags.Has(Flag::Ambush) || P_CanSee(self, *noise);
}

bool IsEager() { return game.skill == Skill::Hardest || game.fast_option; }

bool P_ShouldFireMissile(MapObject& self) {
  if (!P_CanSee(self, *self.target)) return false;
  if (self.flags.Has(Flag::JustHurt)) {
    self.flags.Clear(Flag::JustHurt);
    return true;
  }
  if (self.reaction_time != 0) return false;

  // The chance out of 256 of holding fire grows with the distance.
  const Fixed point_blank = self.info().melee_state == State::Null ? 192_units : 64_units;
  int32_t reluctance = (P_QuickDistance(self, *self.target) - point_blank) >> kFracBits;
  switch (self.type) {
    case Thing::Resurrector:
      if (reluctance > 896) return false;
      break;
    case Thing::Stalker:
      if (reluctance < 196) return false;
      reluctance >>= 1;
      break;
    case Thing::Colossus:
      reluctance = std::min(reluctance >> 1, 160);
      break;
    case Thing::GreatStrider:
    case Thing::ChargingSkull:
      reluctance >>= 1;
      break;
    default:
      break;
  }
  return P_GameRandom() >= std::min(reluctance, 200);
}

// False when the monster should try another direction.
bool P_StepMonster(MapObject& self) {
  if (self.move_dir == Direction::None) return false;
  const Vector2 step = P_StepOffset(self.move_dir, self.info().speed);
  if (P_AttemptMove(self, self.x + step.x, self.y + step.y)) {
    self.flags.Clear(Flag::FloatingToHeight);
    if (!self.flags.Has(Flag::Floats)) self.z = self.floor_z;
    return true;
  }
  if (self.flags.Has(Flag::Floats) && probe.could_float) {
    self.z += self.z < probe.floor_z ? kFloatSpeed : -kFloatSpeed;
    self.flags.Set(Flag::FloatingToHeight);
    return true;
  }
  return P_UseTouchedLines(
      self, [&](Line& line) { return P_UseLineSpecial(self, line, LineSide::Front); });
}

bool P_TryStepMonster(MapObject& self) {
  if (!P_StepMonster(self)) return false;
  self.move_count = P_GameRandom() & 15;
  return true;
}

void ChooseDirection(MapObject& self) {
  if (!self.target) I_Error("P_NewChaseDir: called with no target");
  P_NewChaseDir(self, *self.target, [&] { return P_TryStepMonster(self); });
}

bool StartAttack(MapObject& self) {
  const ThingInfo& info = self.info();
  if (info.melee_state != State::Null && P_TargetInMeleeRange(self)) {
    if (info.attack_sound != Sound::None) S_PlaySound(self, info.attack_sound);
    P_ChangeMobjState(self, info.melee_state);
    return true;
  }
  if (info.missile_state != State::Null && (IsEager() || self.move_count == 0) &&
      P_ShouldFireMissile(self)) {
    P_ChangeMobjState(self, info.missile_state);
    self.flags.Set(Flag::JustAttacked);
    return true;
  }
  return false;
}

bool SwitchesToVisiblePlayer(MapObject& self) {
  return game.netgame && self.threshold == 0 && !P_CanSee(self, *self.target) &&
         P_FindPlayerTarget(self, Look::AllAround);
}

void ChaseWithSound(MapObject& self, Sound step) {
  S_PlaySound(self, step);
  A_PursueTarget(self);
}

}  // namespace

bool P_FindPlayerTarget(MapObject& self, Look look) {
  Actor* body = P_LookForPlayers(self, look, kMaxPlayers, [](int number) -> Actor* {
    return players[number].health > 0 ? players[number].body.get() : nullptr;
  });
  if (body) self.target = AsMapObject(body);
  return body != nullptr;
}

bool P_TargetInMeleeRange(const MapObject& self) {
  const MapObject* target = self.target;
  return target && P_QuickDistance(self, *target) < kArmsLength + target->radius &&
         P_CanSee(self, *target);
}

void P_Face(MapObject& self, const MapObject& other) {
  self.flags.Clear(Flag::Ambush);
  self.angle = R_AngleFromPoint(self, other);
  if (other.flags.Has(Flag::PartlyInvisible)) self.angle += P_RandomSpread() << 21;
}

void A_TurnToTarget(MapObject& self) {
  if (self.target) P_Face(self, *self.target);
}

void A_WaitForTarget(MapObject& self) {
  self.threshold = 0;
  if (!HearsTarget(self) && !P_FindPlayerTarget(self, Look::Ahead)) return;
  P_WakingCry(self);
  P_ChangeMobjState(self, self.info().see_state);
}

void A_PursueTarget(MapObject& self) {
  const ThingInfo& info = self.info();
  if (self.reaction_time != 0) --self.reaction_time;
  if (self.threshold != 0) {
    self.threshold = self.target && self.target->health > 0 ? self.threshold - 1 : 0;
  }
  P_TurnTowardMoveDir(self);

  if (!self.target || !self.target->flags.Has(Flag::Shootable)) {
    if (!P_FindPlayerTarget(self, Look::AllAround)) P_ChangeMobjState(self, info.spawn_state);
    return;
  }
  if (self.flags.Has(Flag::JustAttacked)) {
    self.flags.Clear(Flag::JustAttacked);
    if (!IsEager()) ChooseDirection(self);
    return;
  }
  if (StartAttack(self) || SwitchesToVisiblePlayer(self)) return;

  if (--self.move_count < 0 || !P_StepMonster(self)) ChooseDirection(self);
  if (info.active_sound != Sound::None && P_GameRandom() < 3) S_PlaySound(self, info.active_sound);
}

void A_HoofStepChase(MapObject& self) { ChaseWithSound(self, Sound::HoofStep); }
void A_MetalStepChase(MapObject& self) { ChaseWithSound(self, Sound::MetalStep); }
void A_SmallStepChase(MapObject& self) { ChaseWithSound(self, Sound::StriderStep); }

}  // namespace tw::vell
