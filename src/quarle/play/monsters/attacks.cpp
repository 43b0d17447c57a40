// The blows, shots, leaps and clinging of the monster kinds.
#include <algorithm>

#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_enemy.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_sight.h"

namespace tw::quarle {
namespace {

// Aim and shot share this range for the rifle and the triple shot. A_TenShot only aims by it and
// fires to kSearingRange.
constexpr Fixed kShotRange = 2048_units;

// Faces the target and, when it is within reach, hurts it for what `damage` draws.
template <typename Damage>
void Strike(MapObject& self, Sound sound, Damage damage) {
  // The steps run from cheap to costly. Without a target nothing happens, out of reach the
  // attacker only turns, and `damage` is called last, so a miss uses up no random draw for it.
  if (!self.target) return;
  A_TurnToTarget(self);
  if (!P_InMeleeReach(self)) return;
  if (sound != Sound::None) S_PlaySound(self, sound);
  const int32_t amount = damage();
  P_DamageMobj(*self.target, &self, &self, amount);
}

// Sounds the shot, faces the target and aims. Null without a target.
std::optional<Fixed> TakeAim(MapObject& self, Sound sound) {
  // The test comes before the sound, so an attacker that has lost its target stays silent.
  if (!self.target) return std::nullopt;
  S_PlaySound(self, sound);
  A_TurnToTarget(self);
  return P_AimSlope(self, self.angle, kShotRange).slope;
}

// The first draw has its own statement because the order of two calls in one expression is not
// fixed, and the draws must come in the same order on each run. The difference spans -255 to 255:
// a shift of 19 gives up to about 11.2 degrees either way, 20 twice that. A negative difference
// wraps to a turn the other way.
Angle Spread(int shift) {
  const int32_t first = P_GameRandom();
  return static_cast<Angle>(first - P_GameRandom()) << shift;
}

bool TargetLivesInSight(const MapObject& self) {
  return self.target && self.target->health > 0 && P_CanSee(self, *self.target);
}

}  // namespace

void A_SmallMelee(MapObject& self) {
  // Even amounts from 2 to 10: a draw of 13 leaves 3, and 3 * 2 + 2 is 8.
  Strike(self, Sound::None, [] { return (P_GameRandom() % 5) * 2 + 2; });
}

void A_ClingerMelee(MapObject& self) {
  if (!self.target) return;
  // NoGravity stands for hanging from the ceiling here. A hanging clinger changes state instead of
  // striking.
  if (self.flags.Has(Flag::NoGravity)) {
    P_ChangeMobjState(self, State{1020});
    return;
  }
  Strike(self, Sound::None, [] { return (P_GameRandom() % 8) * 2 + 2; });
}

void A_HeavyMelee(MapObject& self) {
  Strike(self, Sound::SlicerBlade, [] { return (P_GameRandom() % 8) * 3 + 3; });
}

void A_PowerMelee(MapObject& self) {
  // Multiples of 8, from 8 to 80.
  Strike(self, Sound::MetalHit, [] { return (P_GameRandom() % 10) * 8 + 8; });
}

void A_SpectralTouch(MapObject& self) {
  if (!self.target) return;
  // The mask keeps only bits 1 and 8, so the amount is 0, 10, 80 or 90. There is no test of reach:
  // the target is hurt wherever it stands.
  const int32_t damage = (P_GameRandom() & 9) * 10;
  P_DamageMobj(*self.target, &self, &self, damage);
}

void A_RifleShot(MapObject& self) {
  const auto slope = TakeAim(self, Sound::Rifle);
  if (!slope) return;
  // The spread takes its two draws before the damage takes its own. Swapping the lines would
  // change every later random result.
  const Angle angle = self.angle + Spread(19);
  const int32_t damage = (P_GameRandom() % 5) * 3 + 3;
  P_HitscanAttack(self, angle, kShotRange, *slope, damage);
}

void A_TripleShot(MapObject& self) {
  const auto slope = TakeAim(self, Sound::SlicerShot);
  if (!slope) return;
  for (int shot = 0; shot < 3; ++shot) {
    // Each shot spreads from the angle TakeAim left, which the loop does not alter, so the errors
    // do not add up. The slope is the same for all three.
    const Angle angle = self.angle + Spread(20);
    const int32_t damage = (P_GameRandom() & 7) + 1;
    P_HitscanAttack(self, angle, kShotRange, *slope, damage);
  }
}

void A_TenShot(MapObject& self) {
  auto slope = TakeAim(self, Sound::Searer);
  if (!slope) return;
  for (int shot = 0; shot < 10; ++shot) {
    // The mask leaves 0 or 4, so a shot carries either 0 or 8 damage.
    const int32_t damage = (P_GameRandom() & 4) * 2;
    const Angle angle = self.angle + Spread(19);
    // The lift is added to the slope itself, so it builds up from shot to shot and the burst
    // wanders up or down. One step is at most 255 * 32 = 8160, about an eighth of a unit of height
    // per unit of distance.
    const int32_t lift = P_GameRandom();
    *slope += (lift - P_GameRandom()) * 32;
    P_HitscanAttack(self, angle, kSearingRange, *slope, damage);
  }
}

void A_KeepFiring(MapObject& self) {
  if (!TargetLivesInSight(self)) P_ChangeMobjState(self, self.info().see_state);
}

void A_JumpCheck(MapObject& self) {
  constexpr Fixed kHeadroom = 54_units;
  A_TurnToTarget(self);
  // P_InLeapRange is false without a target, and that is what lets the next branch use the target
  // without a test of its own. It is false as well while reaction_time is still running.
  if (!P_InLeapRange(self)) {
    P_ChangeMobjState(self, State{1061});
  } else if (self.target->z != self.z && self.z + self.height + kHeadroom < self.ceiling_z) {
    // Reached only when the target stands at another height and more than 54 units are free
    // overhead. Otherwise the current state simply runs on.
    P_ChangeMobjState(self, State{1064});
  }
}

void A_Leap(MapObject& self) {
  constexpr Fixed kTakeOff = 64_units;
  constexpr Fixed kTwoThirds = 0xAAAA;
  S_PlaySound(self, Sound::LeaperJump);
  self.z += kTakeOff;
  A_TurnToTarget(self);
  // The kind's speed is a plain number here, and 0xAAAA is two thirds in 16.16 fixed point, so a
  // speed of 30 gives just under 20 units a tic.
  const Fixed speed = self.info().speed * kTwoThirds;
  self.vx = M_FixedMultiply(speed, Cosine(self.angle));
  self.vy = M_FixedMultiply(speed, Sine(self.angle));
  if (self.target) {
    // Fixed distance over fixed speed gives the flight in tics: 200 units at 20 a tic is 10. Both
    // lower bounds of 1 guard a division, this one and the next.
    const Fixed flight = std::max(1, P_QuickDistance(self, *self.target) / std::max(1, speed));
    self.vz = (self.target->z - self.z) / flight;
  }
  // Without gravity the climb worked out above holds for the whole flight. A_LeapFlight takes the
  // flag away again.
  self.flags.Set(Flag::NoGravity);
  self.reaction_time = 60;
}

void A_LeapFlight(MapObject& self) {
  if ((level.time & 7) == 0) S_PlaySound(self, Sound::LeaperJump);
  --self.reaction_time;
  // The flight goes on only while all of these hold: the count is not below zero, neither sideways
  // speed is zero, and the feet are above the floor.
  if (self.reaction_time >= 0 && self.vx != 0 && self.vy != 0 && self.z > self.floor_z) return;
  P_ChangeMobjState(self, self.info().see_state);
  self.flags.Clear(Flag::NoGravity);
  // P_InLeapRange asks for a count of zero, so what is left of the 60 must not stay behind.
  self.reaction_time = 0;
}

void A_CeilingCheck(MapObject& self) {
  if (!self.flags.Has(Flag::NoGravity)) {
    P_ChangeMobjState(self, State{1027});
  } else if (self.z < self.ceiling_z - self.height) {
    P_ChangeMobjState(self, State{1020});
  }
}

void A_CeilingWalk(MapObject& self) {
  const State walk = self.flags.Has(Flag::NoGravity) ? State{1010} : State{1011};
  // The state is changed only when the table does not lead there already, so a walk that is under
  // way is not restarted.
  if (states[self.state].next != walk) P_ChangeMobjState(self, walk);
}

// With the flag gone, A_CeilingWalk picks its other walk and A_CeilingCheck takes its first
// branch.
void A_DropFromCeiling(MapObject& self) { self.flags.Clear(Flag::NoGravity); }

void A_PursueWithSound98(MapObject& self) {
  S_PlaySound(self, Sound::ClingerWalk);
  A_Pursue(self);
}

void A_PursueWithSound116(MapObject& self) {
  S_PlaySound(self, Sound::LeaperActive);
  A_Pursue(self);
}

}  // namespace tw::quarle
