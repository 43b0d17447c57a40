// The states of the weapons in a player's hands, and of the targeter.
#pragma once

#include "quarle/data/states.h"

namespace tw::quarle::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kWeaponSequences[] = {
  Sequence{State::LightOff, Sprite::DAGR}.Frames("A", 0_tics, SetExtraLightNone).Vanish(),
  Sequence{State::BurningHands, Sprite::HAND}.Bright("ABCDEFGH", 3_tics).Loop(),
  Sequence{State::TargeterCentre, Sprite::SGHT}.Stay("A"),
  Sequence{State::TargeterLeft, Sprite::SGHT}.Stay("B"),
  Sequence{State::TargeterRight, Sprite::SGHT}.Stay("C"),

  Sequence{State::DaggerReady, Sprite::DAGR}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::DaggerLower, Sprite::DAGR}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::DaggerRaise, Sprite::DAGR}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::DaggerFire, Sprite::DAGR}
      .Frames("B", 4_tics).Frames("C", 4_tics, Stab).Frames("D", 5_tics).Frames("C", 4_tics)
      .Frames("B", 5_tics, CheckRefire).Then(State::DaggerReady),

  Sequence{State::CrossbowReady, Sprite::BOWG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::CrossbowLower, Sprite::BOWG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::CrossbowRaise, Sprite::BOWG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::CrossbowFire, Sprite::BOWG}
      .Frames("A", 3_tics).Frames("B", 6_tics, ShootElectricArrow).Frames("CDE", 5_tics)
      .Frames("F", 5_tics, CheckAmmoLeft).Frames("A", 4_tics, CheckRefire)
      .Then(State::CrossbowReady),
  Sequence{State::CrossbowSpark, Sprite::BOWF}.Bright("ABC", 5_tics).Loop(),

  Sequence{State::PoisonBowReady, Sprite::PBWG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::PoisonBowLower, Sprite::PBWG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::PoisonBowRaise, Sprite::PBWG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::PoisonBowFire, Sprite::PBWG}
      .Frames("A", 3_tics).Frames("B", 6_tics, ShootPoisonArrow).Frames("CDE", 5_tics)
      .Frames("F", 5_tics, CheckAmmoLeft).Frames("A", 4_tics, CheckRefire)
      .Then(State::PoisonBowReady),

  Sequence{State::LauncherReady, Sprite::LNCG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::LauncherLower, Sprite::LNCG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::LauncherRaise, Sprite::LNCG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::LauncherFire, Sprite::LNCG}
      .Frames("A", 3_tics, LaunchRocket).Bright("B", 3_tics, SetExtraLightTwo)
      .Bright("C", 4_tics, SetExtraLightOne).Frames("D", 3_tics, SetExtraLightNone)
      .Frames("EF", 3_tics).Frames("A", 1_tics, CheckAmmoLeft).Then(State::LauncherReady),

  Sequence{State::RifleReady, Sprite::RFLG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::RifleLower, Sprite::RFLG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::RifleRaise, Sprite::RFLG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::RifleFire, Sprite::RFLG}
      .Bright("B", 3_tics, FireRifle).Frames("C", 1_tics).Bright("D", 3_tics, FireRifle)
      .Frames("C", 1_tics).Frames("A", 2_tics, CheckRefire).Then(State::RifleReady),

  Sequence{State::FlamerReady, Sprite::FLMG}.Frames("AB", 3_tics, WeaponIdle).Loop(),
  Sequence{State::FlamerLower, Sprite::FLMG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::FlamerRaise, Sprite::FLMG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::FlamerFire, Sprite::FLMG}
      .Bright("C", 2_tics, FireFlame).Bright("D", 3_tics, CheckRefire).Then(State::FlamerReady),

  Sequence{State::SearerReady, Sprite::SERG}.Frames("ABCD", 3_tics, WeaponIdle).Loop(),
  Sequence{State::SearerLower, Sprite::SERG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::SearerRaise, Sprite::SERG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::SearerFire, Sprite::SERG}
      .Bright("E", 4_tics, FireSearer).Bright("F", 3_tics, SetExtraLightTwo)
      .Frames("G", 3_tics, SetExtraLightOne).Frames("H", 4_tics, SetExtraLightNone)
      .Frames("GBA", 7_tics).Frames("A", 6_tics, CheckRefire).Then(State::SearerReady),

  Sequence{State::TorpedoGunReady, Sprite::TRPG}.Frames("ABCD", 3_tics, WeaponIdle).Loop(),
  Sequence{State::TorpedoGunLower, Sprite::TRPG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::TorpedoGunRaise, Sprite::TRPG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::TorpedoGunFire, Sprite::TRPG}
      .Frames("BCD", 12_tics, TorpedoShake).Bright("E", 8_tics, FireTorpedo)
      .Bright("F", 8_tics, SetExtraLightTwo).Frames("G", 8_tics, SetExtraLightNone)
      .Frames("A", 4_tics, CheckAmmoLeft).Then(State::TorpedoGunReady),

  // One grenade leaves each barrel; a flash lies as far behind the first as its shot does.
  Sequence{State::GrenadierReady, Sprite::GRLG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::GrenadierLower, Sprite::GRLG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::GrenadierRaise, Sprite::GRLG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::GrenadierFire, Sprite::GRLG}
      .Frames("A", 5_tics, FireGrenade).Frames("B", 10_tics).Frames("A", 5_tics, FireGrenade)
      .Frames("C", 10_tics).Frames("A", 4_tics, CheckRefire).Then(State::GrenadierReady),
  Sequence{State::GrenadierFlash, Sprite::GRLF}
      .Bright("A", 3_tics, SetExtraLightTwo).Bright("B", 2_tics, SetExtraLightOne)
      .Then(State::LightOff),
  Sequence{State::GrenadierSecondFlash, Sprite::GRLF}
      .Bright("C", 5_tics, SetExtraLightTwo).Then(State::LightOff),

  Sequence{State::PhosphorReady, Sprite::PHLG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::PhosphorLower, Sprite::PHLG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::PhosphorRaise, Sprite::PHLG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::PhosphorFire, Sprite::PHLG}
      .Frames("A", 5_tics, FireGrenade).Frames("B", 10_tics).Frames("A", 5_tics, FireGrenade)
      .Frames("C", 10_tics).Frames("A", 4_tics, CheckRefire).Then(State::PhosphorReady),
  Sequence{State::PhosphorFlash, Sprite::GRLF}
      .Bright("A", 3_tics, SetExtraLightTwo).Bright("B", 2_tics, SetExtraLightOne)
      .Then(State::LightOff),
  Sequence{State::PhosphorSecondFlash, Sprite::GRLF}
      .Bright("C", 5_tics, SetExtraLightTwo).Then(State::LightOff),

  // The pieces after the first are drawn over it, in the flash's place.
  Sequence{State::RelicReady, Sprite::RELG}.Bright("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::RelicWithTwo, Sprite::RELG}.Stay("B"),
  Sequence{State::RelicWithThree, Sprite::RELG}.Stay("C"),
  Sequence{State::RelicWithFour, Sprite::RELG}.Stay("D"),
  Sequence{State::RelicWithFive, Sprite::RELG}.Stay("E"),
  Sequence{State::RelicLower, Sprite::RELG}.Bright("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::RelicRaise, Sprite::RELG}.Bright("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::RelicFire, Sprite::RELG}
      .Bright("A", 22_tics, ChargeRelic).Bright("A", 0_tics, ShowWeaponFlash)
      .Bright("A", 14_tics, DischargeRelic).Bright("A", 6_tics, RelicOverlay)
      .Then(State::RelicReady),
  Sequence{State::RelicFlash, Sprite::RELF}
      .Bright("A", 4_tics, SetExtraLightInverse).Bright("B", 5_tics, SetExtraLightTwo)
      .Bright("C", 4_tics, SetExtraLightOne).Then(State::LightOff),
};
// clang-format on

}  // namespace tw::quarle::sequences
