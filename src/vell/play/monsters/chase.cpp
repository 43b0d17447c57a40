// How every monster notices a player, walks after its target and decides to attack.
#include <algorithm>

#include "vell/play/monsters/monster.h"
#include "vell/play/p_player.h"
#include "vell/play/specials/p_spec.h"
#include "world/p_shot.h"

namespace tw::vell {
namespace {

// Measured to the target's edge, as P_TargetInMeleeRange adds the target's radius.
constexpr Fixed kArmsLength = kMeleeRange - 20_units;

// Turns a distance into the value that P_DecideToFire works with, or into no value where the
// type's range rules the distance out. At 500 units most types get 500, the GreatStrider 250 and
// the Colossus 160, its ceiling.
std::optional<int32_t> Reluctance(Thing type, int32_t distance) {
  switch (type) {
    case Thing::Resurrector:
      if (distance > 896) return std::nullopt;
      return distance;
    case Thing::Stalker:
      if (distance < 196) return std::nullopt;
      return distance >> 1;
    case Thing::Colossus:
      return std::min(distance >> 1, 160);
    case Thing::GreatStrider:
    case Thing::ChargingSkull:
      return distance >> 1;
    default:
      return distance;
  }
}

bool UseLine(Actor& self, Line& line) {
  return P_UseLineSpecial(AsMapObject(self), line, LineSide::Front);
}

void ChaseWithSound(MapObject& self, Sound step) {
  S_PlaySound(self, step);
  A_PursueTarget(self);
}

}  // namespace

// Dead players are passed over as null. When nobody is found, the old target stays as it was.
bool P_FindPlayerTarget(MapObject& self, Look look) {
  Actor* body = P_LookForPlayers(self, look, kMaxPlayers, [](int slot) -> Actor* {
    return players[slot].health > 0 ? players[slot].body.get() : nullptr;
  });
  if (body) self.target = AsMapObject(body);
  return body != nullptr;
}

// Needs a target, since it is dereferenced unchecked.
bool P_ShouldFireMissile(MapObject& self) {
  return P_DecideToFire(self, *self.target, self.info().melee_state != State::Null,
                        [&](int32_t distance) { return Reluctance(self.type, distance); });
}

// False without a target, so a caller that strikes only after this test needs no null check of its
// own.
bool P_TargetInMeleeRange(const MapObject& self) {
  const MapObject* target = self.target;
  return target && P_QuickDistance(self, *target) < kArmsLength + target->radius &&
         P_CanSee(self, *target);
}

void A_TurnToTarget(MapObject& self) {
  if (self.target) P_Face(self, *self.target);
}

// Stays in its waiting state until it hears or sees somebody; the look is tried only if the
// hearing fails. The cry comes before the change of state, whose own action may do more.
void A_WaitForTarget(MapObject& self) {
  self.threshold = 0;
  if (!P_HearsTarget(self) && !P_FindPlayerTarget(self, Look::Ahead)) return;
  P_WakingCry(self);
  P_ChangeMobjState(self, self.info().see_state);
}

void A_PursueTarget(MapObject& self) {
  const ThingInfo& info = self.info();
  if (self.reaction_time != 0) --self.reaction_time;
  if (self.threshold != 0) {
    // The threshold runs down by one a call while the target lives, and drops to zero at once when
    // it is dead or gone.
    self.threshold = self.target && self.target->health > 0 ? self.threshold - 1 : 0;
  }
  const bool eager = game.skill == Skill::Hardest || game.fast_option;
  if (!P_Hunt(self, {.speed = info.speed, .use_line = UseLine}, eager)) return;
  // A chance of 3 in 256 a call. The random number is drawn only for monsters that have such a
  // sound, so swapping the two tests would shift the numbers that everything after gets.
  if (info.active_sound != Sound::None && P_GameRandom() < 3) S_PlaySound(self, info.active_sound);
}

void A_HoofStepChase(MapObject& self) { ChaseWithSound(self, Sound::HoofStep); }
void A_MetalStepChase(MapObject& self) { ChaseWithSound(self, Sound::MetalStep); }
void A_SmallStepChase(MapObject& self) { ChaseWithSound(self, Sound::StriderStep); }

}  // namespace tw::vell
