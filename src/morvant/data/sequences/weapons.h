// The states of the weapon overlays, which set every weapon's timing, and of the missiles and puffs
// that the weapons make. The pickup of each weapon and some of its ammunition sit among them.
#pragma once

#include "morvant/data/sequences/notation.h"

namespace tw::morvant::sequences {

// clang-format off
inline constexpr Sequence kWeaponSequences[] = {
  Sequence{State::LightOff, Sprite::STFF}.Frames("A", 0_tics, FlashLightOff).Vanish(),

  Sequence{State::StaffReady, Sprite::STFF}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::StaffLower, Sprite::STFF}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::StaffRaise, Sprite::STFF}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::PoweredStaffReady, Sprite::STFF}.Frames("DEF", 4_tics, WeaponIdle).Loop(),
  Sequence{State::PoweredStaffLower, Sprite::STFF}.Frames("D", 1_tics, LowerWeapon).Loop(),
  Sequence{State::PoweredStaffRaise, Sprite::STFF}.Frames("D", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::StaffAttack, Sprite::STFF}
      .Frames("B", 6_tics).Frames("C", 8_tics, StaffStrike).Frames("B", 8_tics, RepeatFire)
      .Then(State::StaffReady),
  Sequence{State::PoweredStaffAttack, Sprite::STFF}
      .Frames("G", 6_tics).Frames("H", 8_tics, StaffStrikePowered)
      .Frames("G", 8_tics, RepeatFire).Then(State::PoweredStaffReady),

  Sequence{State::GauntletsPuff, Sprite::PUF1}.Bright("ABCD", 4_tics).Vanish(),
  Sequence{State::PoweredGauntletsPuff, Sprite::PUF1}.Bright("EFGH", 4_tics).Vanish(),
  Sequence{State::BeakPuff, Sprite::PUF3}.Bright("CD", 4_tics).Vanish(),

  Sequence{State::BeakReady, Sprite::BEAK}.Frames("A", 1_tics, BeakIdle).Loop(),
  Sequence{State::BeakLower, Sprite::BEAK}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::BeakRaise, Sprite::BEAK}.Frames("A", 1_tics, BeakRaise).Loop(),
  Sequence{State::BeakAttack, Sprite::BEAK}.Frames("A", 18_tics, BeakPeck).Then(State::BeakReady),
  Sequence{State::PoweredBeakAttack, Sprite::BEAK}
      .Frames("A", 12_tics, BeakPeckPowered).Then(State::BeakReady),
  Sequence{State::GauntletsPickup, Sprite::WGNT}.Stay("A"),

  Sequence{State::GauntletsReady, Sprite::GAUN}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::GauntletsLower, Sprite::GAUN}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::GauntletsRaise, Sprite::GAUN}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::PoweredGauntletsReady, Sprite::GAUN}.Frames("GHI", 4_tics, WeaponIdle).Loop(),
  Sequence{State::PoweredGauntletsLower, Sprite::GAUN}.Frames("G", 1_tics, LowerWeapon).Loop(),
  Sequence{State::PoweredGauntletsRaise, Sprite::GAUN}.Frames("G", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::GauntletsAttack, Sprite::GAUN}
      .Frames("BC", 4_tics).Label(State::GauntletsHold).Bright("DEF", 4_tics, GauntletStrike)
      .Frames("C", 4_tics, RepeatFire).Frames("B", 4_tics, FlashLightOff)
      .Then(State::GauntletsReady),
  Sequence{State::PoweredGauntletsAttack, Sprite::GAUN}
      .Frames("JK", 4_tics).Label(State::PoweredGauntletsHold)
      .Bright("LMN", 4_tics, GauntletStrike).Frames("K", 4_tics, RepeatFire)
      .Frames("J", 4_tics, FlashLightOff).Then(State::PoweredGauntletsReady),

  Sequence{State::ClawPickup, Sprite::WBLS}.Stay("A"),
  Sequence{State::ClawPuff, Sprite::FX17}.Bright("ABCDE", 4_tics).Vanish(),
  Sequence{State::ClawSpark, Sprite::FX17}.Bright("FGH", 4_tics).Vanish(),

  Sequence{State::ClawReady, Sprite::BLSR}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::ClawLower, Sprite::BLSR}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::ClawRaise, Sprite::BLSR}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::ClawAttack, Sprite::BLSR}
      .Frames("B", 3_tics).Frames("C", 3_tics).Label(State::ClawHold).Frames("D", 2_tics, ClawShot)
      .Frames("C", 2_tics).Frames("B", 2_tics).Frames("A", 0_tics, RepeatFire)
      .Then(State::ClawReady),
  Sequence{State::PoweredClawAttack, Sprite::BLSR}
      .Frames("BC", 0_tics).Label(State::PoweredClawHold).Frames("D", 3_tics, ClawShotPowered)
      .Frames("CB", 4_tics).Frames("A", 0_tics, RepeatFire).Then(State::ClawReady),

  // The blaster missile has a thinker of its own, which moves it in eight steps a tic.
  Sequence{State::BlasterMissile, Sprite::ACLO}.Frames("A", 1_tics).Loop(),
  Sequence{State::BlasterBurst, Sprite::FX18}
      .Bright("C", 3_tics, SpawnRipperRing).Bright("DEFG", 4_tics).Vanish(),
  Sequence{State::BlasterSmoke, Sprite::FX18}.Frames("HIJKL", 4_tics).Vanish(),
  Sequence{State::Ripper, Sprite::FX18}.Bright("MN", 4_tics).Loop(),
  Sequence{State::RipperBurst, Sprite::FX18}.Bright("OPQRS", 4_tics).Vanish(),

  Sequence{State::MacePickup, Sprite::WMCE}.Stay("A"),
  Sequence{State::DeathBall, Sprite::FX02}.Bright("JKL", 4_tics).Loop(),
  Sequence{State::LesserRunes, Sprite::AMS1}.Frames("AB", 5_tics).Loop(),
  Sequence{State::GreaterRunes, Sprite::AMS2}.Frames("AB", 5_tics).Loop(),
  Sequence{State::RunestaffPickup, Sprite::WSKL}.Stay("A"),
  Sequence{State::FlameOrb, Sprite::AMP1}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::InfernoOrb, Sprite::AMP2}.Bright("ABC", 4_tics).Loop(),

  Sequence{State::MaceReady, Sprite::MACE}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::MaceLower, Sprite::MACE}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::MaceRaise, Sprite::MACE}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::MaceAttack, Sprite::MACE}
      .Frames("B", 4_tics).Label(State::MaceHold).Frames("CDEF", 3_tics, MaceShot)
      .Frames("C", 4_tics, RepeatFire).Frames("DEFB", 4_tics).Then(State::MaceReady),
  Sequence{State::PoweredMaceAttack, Sprite::MACE}
      .Frames("B", 4_tics).Frames("D", 4_tics, MaceShotPowered).Frames("B", 4_tics)
      .Frames("A", 8_tics, RepeatFire).Then(State::MaceReady),

  Sequence{State::MaceBall, Sprite::FX02}.Frames("AB", 4_tics, MaceBallDropCheck).Loop(),
  Sequence{State::MaceBallBurst, Sprite::FX02}
      .Bright("C", 4_tics, MaceBallBounce).Bright("DEFG", 4_tics).Vanish(),
  Sequence{State::LobbedBall, Sprite::FX02}.Frames("AB", 4_tics).Loop(),
  Sequence{State::LobbedBallBurst, Sprite::FX02}
      .Bright("C", 4_tics, MaceBallSplit).Bright("DEF", 4_tics).Vanish(),
  Sequence{State::DeathBallBurst, Sprite::FX02}
      .Bright("C", 4_tics, DeathBallBounce).Bright("D", 8_tics).Vanish(),

  Sequence{State::RunestaffReady, Sprite::HROD}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::RunestaffLower, Sprite::HROD}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::RunestaffRaise, Sprite::HROD}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::RunestaffAttack, Sprite::HROD}
      .Frames("AB", 4_tics, RunestaffShot).Frames("B", 0_tics, RepeatFire)
      .Then(State::RunestaffReady),
  Sequence{State::PoweredRunestaffAttack, Sprite::HROD}
      .Frames("C", 2_tics).Frames("D", 3_tics).Frames("E", 2_tics).Frames("F", 3_tics)
      .Frames("G", 4_tics, RunestaffShotPowered).Frames("F", 2_tics).Frames("E", 3_tics)
      .Frames("D", 2_tics).Frames("C", 2_tics, RepeatFire).Then(State::RunestaffReady),

  // Half the missiles start on the second frame, so that a volley flickers.
  Sequence{State::RunestaffMissile, Sprite::FX00}
      .Bright("A", 3_tics).Label(State::RunestaffMissileOffbeat).Bright("B", 3_tics).Loop(),
  Sequence{State::RunestaffBurst, Sprite::FX00}.Bright("HIJKLM", 3_tics).Vanish(),
  Sequence{State::PoweredRunestaffMissile, Sprite::FX00}
      .Bright("C", 3_tics).Bright("D", 3_tics, RunestaffSeek).Bright("C", 3_tics)
      .Bright("D", 3_tics, RunestaffSeek).Loop(),
  // The storm hides above the ceiling and rains until its health runs out.
  Sequence{State::StormGathering, Sprite::FX00}
      .Bright("H", 4_tics, RegisterRain).Bright("IJKLM", 4_tics)
      .Frames("N", 1_tics, HideAboveCeiling).Then(State::Storm),
  Sequence{State::Storm, Sprite::FX00}.Frames("N", 2_tics, RainStorm).Loop(),
  // One row for each colour of rain: a drop of type 77 + n flies in row 413 + n.
  Sequence{State::RainDrop1, Sprite::FX20}.Frames("A", 1_tics).Loop(),
  Sequence{State::RainDrop2, Sprite::FX21}.Frames("A", 1_tics).Loop(),
  Sequence{State::RainDrop3, Sprite::FX22}.Frames("A", 1_tics).Loop(),
  Sequence{State::RainDrop4, Sprite::FX23}.Frames("A", 1_tics).Loop(),
  Sequence{State::RainImpact1, Sprite::FX20}
      .Frames("B", 4_tics, RainDropImpact).Frames("CDEF", 4_tics).Vanish(),
  Sequence{State::RainImpact2, Sprite::FX21}
      .Frames("B", 4_tics, RainDropImpact).Frames("CDEF", 4_tics).Vanish(),
  Sequence{State::RainImpact3, Sprite::FX22}
      .Frames("B", 4_tics, RainDropImpact).Frames("CDEF", 4_tics).Vanish(),
  Sequence{State::RainImpact4, Sprite::FX23}
      .Frames("B", 4_tics, RainDropImpact).Frames("CDEF", 4_tics).Vanish(),
  Sequence{State::RainSplash1, Sprite::FX20}.Frames("G", 6_tics).Vanish(),
  Sequence{State::RainSplash2, Sprite::FX21}.Frames("G", 6_tics).Vanish(),
  Sequence{State::RainSplash3, Sprite::FX22}.Frames("G", 6_tics).Vanish(),
  Sequence{State::RainSplash4, Sprite::FX23}.Frames("G", 6_tics).Vanish(),

  Sequence{State::WandMissile, Sprite::FX01}.Bright("AB", 6_tics).Loop(),
  Sequence{State::WandMissileBurst, Sprite::FX01}.Bright("EFGH", 3_tics).Vanish(),
  Sequence{State::PoweredWandMissile, Sprite::FX01}.Bright("CD", 6_tics).Loop(),

  Sequence{State::WandReady, Sprite::GWND}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::WandLower, Sprite::GWND}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::WandRaise, Sprite::GWND}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::WandAttack, Sprite::GWND}
      .Frames("B", 3_tics).Frames("C", 5_tics, WandShot).Frames("D", 3_tics)
      .Frames("D", 0_tics, RepeatFire).Then(State::WandReady),
  Sequence{State::PoweredWandAttack, Sprite::GWND}
      .Frames("B", 3_tics).Frames("C", 4_tics, WandShotPowered).Frames("D", 3_tics)
      .Frames("D", 0_tics, RepeatFire).Then(State::WandReady),

  Sequence{State::WandPuff, Sprite::PUF2}.Bright("ABCDE", 3_tics).Vanish(),
  Sequence{State::FurnacePickup, Sprite::WPHX}.Stay("A"),
  Sequence{State::ClawOrb, Sprite::AMB1}.Bright("AB", 5_tics).Loop(),
  Sequence{State::EnergyOrb, Sprite::AMB2}.Bright("AB", 5_tics).Loop(),
  Sequence{State::CrossbowPickup, Sprite::WBOW}.Stay("A"),
  Sequence{State::SplinterArrows, Sprite::AMC1}.Stay("A"),
  Sequence{State::ArrowQuiver, Sprite::AMC2}.Frames("AB", 5_tics).Loop(),

  Sequence{State::FurnaceReady, Sprite::PHNX}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::FurnaceLower, Sprite::PHNX}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::FurnaceRaise, Sprite::PHNX}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::FurnaceAttack, Sprite::PHNX}
      .Frames("B", 5_tics).Frames("C", 7_tics, FurnaceShot).Frames("DB", 4_tics)
      .Frames("B", 0_tics, RepeatFire).Then(State::FurnaceReady),
  Sequence{State::PoweredFurnaceAttack, Sprite::PHNX}
      .Frames("B", 3_tics, FurnaceFlameStart).Label(State::PoweredFurnaceHold)
      .Bright("C", 1_tics, FurnaceFlame).Frames("B", 4_tics, RepeatFire)
      .Label(State::FurnaceFlameEnd).Frames("B", 4_tics, FurnaceFlameStop)
      .Then(State::FurnaceReady),

  Sequence{State::FurnaceMissile, Sprite::FX04}.Bright("A", 4_tics, FurnaceTrail).Loop(),
  Sequence{State::FurnaceBurst, Sprite::FX08}
      .Bright("A", 4_tics, ExplosionDamage).Bright("BCDEFGH", 4_tics).Vanish(),
  // Kept for the numbering of saved games: nothing makes this missile.
  Sequence{State::RetiredFurnaceMissile, Sprite::FX08}
      .Bright("A", 4_tics).Bright("B", 4_tics, RemovedAction).Bright("C", 4_tics).Loop(),
  Sequence{State::Flame, Sprite::FX09}.Bright("AB", 2_tics).Loop(),
  Sequence{State::FlameBurst, Sprite::FX09}
      .Bright("CDEFGHIJ", 3_tics).Bright("K", 3_tics, FlameRise).Bright("LM", 3_tics).Vanish(),
  Sequence{State::FurnacePuff, Sprite::FX04}
      .Frames("BCD", 4_tics).Frames("E", 4_tics, PuffRise).Frames("FGHI", 4_tics).Vanish(),

  // The crossbow sways between three frames while it is ready.
  Sequence{State::CrossbowReady, Sprite::CRBW}
      .Frames("AAAAAABBBBBBCCCCCC", 1_tics, WeaponIdle).Loop(),
  Sequence{State::CrossbowLower, Sprite::CRBW}.Frames("A", 1_tics, LowerWeapon).Loop(),
  Sequence{State::CrossbowRaise, Sprite::CRBW}.Frames("A", 1_tics, RaiseWeapon).Loop(),
  Sequence{State::CrossbowAttack, Sprite::CRBW}
      .Frames("D", 6_tics, CrossbowVolley).Frames("EFGH", 3_tics).Frames("AB", 4_tics)
      .Frames("C", 5_tics, RepeatFire).Then(State::CrossbowReady),
  Sequence{State::PoweredCrossbowAttack, Sprite::CRBW}
      .Frames("D", 5_tics, CrossbowVolleyPowered).Frames("E", 3_tics).Frames("F", 2_tics)
      .Frames("G", 3_tics).Frames("H", 2_tics).Frames("AB", 3_tics)
      .Frames("C", 4_tics, RepeatFire).Then(State::CrossbowReady),

  Sequence{State::Bolt, Sprite::FX03}.Bright("B", 1_tics).Loop(),
  Sequence{State::BoltBurst, Sprite::FX03}.Bright("HIJ", 8_tics).Vanish(),
  Sequence{State::PoweredBolt, Sprite::FX03}.Bright("A", 1_tics, BoltSparks).Loop(),
  Sequence{State::PoweredBoltBurst, Sprite::FX03}.Bright("DEFG", 6_tics).Vanish(),
  Sequence{State::SmallBolt, Sprite::FX03}.Bright("C", 1_tics).Loop(),
  Sequence{State::SmallBoltBurst, Sprite::FX03}.Bright("KLM", 8_tics).Vanish(),
  Sequence{State::BoltSpark, Sprite::FX03}.Bright("NOPQR", 6_tics).Vanish(),
};
// clang-format on

}  // namespace tw::morvant::sequences
