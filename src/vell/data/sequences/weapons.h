// The states of the weapon overlays, which set every weapon's timing.
#pragma once

#include "vell/data/states.h"

namespace tw::vell::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kWeaponSequences[] = {
  Sequence{State::LightOff, Sprite::SHTG}.Frames("E", 0_tics, FlashLightOff).Vanish(),

  Sequence{State::FistReady, Sprite::PUNG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::FistLower, Sprite::PUNG}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::FistRaise, Sprite::PUNG}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::FistFire, Sprite::PUNG}
      .Frames("B", 4_tics).Frames("C", 4_tics, FistBlow).Frames("D", 5_tics).Frames("C", 4_tics)
      .Frames("B", 5_tics, RepeatFire).Then(State::FistReady),

  Sequence{State::PistolReady, Sprite::PISG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::PistolLower, Sprite::PISG}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::PistolRaise, Sprite::PISG}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::PistolFire, Sprite::PISG}
      .Frames("A", 4_tics).Frames("B", 6_tics, PistolShot).Frames("C", 4_tics)
      .Frames("B", 5_tics, RepeatFire).Then(State::PistolReady),
  Sequence{State::PistolFlash, Sprite::PISF}
      .Bright("A", 7_tics, FlashLightLow).Then(State::LightOff),

  Sequence{State::ShotgunReady, Sprite::SHTG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::ShotgunLower, Sprite::SHTG}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::ShotgunRaise, Sprite::SHTG}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::ShotgunFire, Sprite::SHTG}
      .Frames("A", 3_tics).Frames("A", 7_tics, ShotgunBlast).Frames("BC", 5_tics)
      .Frames("D", 4_tics).Frames("CB", 5_tics).Frames("A", 3_tics).Frames("A", 7_tics, RepeatFire)
      .Then(State::ShotgunReady),
  Sequence{State::ShotgunFlash, Sprite::SHTF}
      .Bright("A", 4_tics, FlashLightLow).Bright("B", 3_tics, FlashLightHigh).Then(State::LightOff),

  Sequence{State::DoubleShotgunReady, Sprite::SHT2}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::DoubleShotgunLower, Sprite::SHT2}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::DoubleShotgunRaise, Sprite::SHT2}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::DoubleShotgunFire, Sprite::SHT2}
      .Frames("A", 3_tics).Frames("A", 7_tics, DoubleBarrelBlast).Frames("B", 7_tics)
      .Frames("C", 7_tics, CheckAmmoLeft).Frames("D", 7_tics, BreakOpenSound).Frames("E", 7_tics)
      .Frames("F", 7_tics, LoadShellsSound).Frames("G", 6_tics)
      .Frames("H", 6_tics, CloseBarrelsRefire).Frames("A", 5_tics, RepeatFire)
      .Then(State::DoubleShotgunReady),
  // Nothing leads here unless a patch says so.
  Sequence{State::DoubleShotgunEmpty, Sprite::SHT2}
      .Frames("B", 7_tics).Frames("A", 3_tics).Then(State::DoubleShotgunLower),
  Sequence{State::DoubleShotgunFlash, Sprite::SHT2}
      .Bright("I", 5_tics, FlashLightLow).Bright("J", 4_tics, FlashLightHigh).Then(State::LightOff),

  Sequence{State::ChaingunReady, Sprite::CHGG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::ChaingunLower, Sprite::CHGG}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::ChaingunRaise, Sprite::CHGG}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::ChaingunFire, Sprite::CHGG}
      .Frames("AB", 4_tics, ChaingunShot).Frames("B", 0_tics, RepeatFire)
      .Then(State::ChaingunReady),
  Sequence{State::ChaingunFlash1, Sprite::CHGF}
      .Bright("A", 5_tics, FlashLightLow).Then(State::LightOff),
  Sequence{State::ChaingunFlash2, Sprite::CHGF}
      .Bright("B", 5_tics, FlashLightHigh).Then(State::LightOff),

  Sequence{State::LauncherReady, Sprite::MISG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::LauncherLower, Sprite::MISG}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::LauncherRaise, Sprite::MISG}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::LauncherFire, Sprite::MISG}
      .Frames("B", 8_tics, ShowMuzzleFlash).Frames("B", 12_tics, LaunchRocket)
      .Frames("B", 0_tics, RepeatFire).Then(State::LauncherReady),
  Sequence{State::LauncherFlash, Sprite::MISF}
      .Bright("A", 3_tics, FlashLightLow).Bright("B", 4_tics).Bright("CD", 4_tics, FlashLightHigh)
      .Then(State::LightOff),

  Sequence{State::ChainsawReady, Sprite::SAWG}.Frames("CD", 4_tics, WeaponIdle).Loop(),
  Sequence{State::ChainsawLower, Sprite::SAWG}.Frames("C", 1_tics, LowerWeapon).Loop(),
  Sequence{State::ChainsawRaise, Sprite::SAWG}.Frames("C", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::ChainsawFire, Sprite::SAWG}
      .Frames("AB", 4_tics, ChainsawCut).Frames("B", 0_tics, RepeatFire).Then(State::ChainsawReady),

  Sequence{State::PlasmaRifleReady, Sprite::PLSG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::PlasmaRifleLower, Sprite::PLSG}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::PlasmaRifleRaise, Sprite::PLSG}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::PlasmaRifleFire, Sprite::PLSG}
      .Frames("A", 3_tics, LaunchPlasma).Frames("B", 20_tics, RepeatFire)
      .Then(State::PlasmaRifleReady),
  Sequence{State::PlasmaRifleFlash1, Sprite::PLSF}
      .Bright("A", 4_tics, FlashLightLow).Then(State::LightOff),
  Sequence{State::PlasmaRifleFlash2, Sprite::PLSF}
      .Bright("B", 4_tics, FlashLightLow).Then(State::LightOff),

  Sequence{State::ArcCannonReady, Sprite::ARCG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::ArcCannonLower, Sprite::ARCG}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::ArcCannonRaise, Sprite::ARCG}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::ArcCannonFire, Sprite::ARCG}
      .Frames("A", 20_tics, ArcChargeSound).Frames("B", 10_tics, ShowMuzzleFlash)
      .Frames("B", 10_tics, LaunchArcBall).Frames("B", 20_tics, RepeatFire)
      .Then(State::ArcCannonReady),
  Sequence{State::ArcCannonFlash, Sprite::ARCF}
      .Bright("A", 11_tics, FlashLightLow).Bright("B", 6_tics, FlashLightHigh)
      .Then(State::LightOff),
};
// clang-format on

}  // namespace tw::vell::sequences
