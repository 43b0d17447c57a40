// The states of the weapons in the players' hands, and of what they fire.
#pragma once

#include "sarnu/data/sequences/notation.h"

namespace tw::sarnu::sequences {

// clang-format off
inline constexpr Sequence kWeaponSequences[] = {
  Sequence{State::TeleportFog, Sprite::TELE}.Bright("ABCDEFGHGFED", 4_tics).Vanish(),
  Sequence{State::Spark, Sprite::TSMK}.Bright("ABCD", 4_tics).Vanish(),
  Sequence{State::BloodDrop, Sprite::BLOD}.Frames("DEF", 4_tics).Vanish(),
  Sequence{State::SnoutPuff, Sprite::FHFX}.Frames("STUV", 4_tics).Vanish(),
  Sequence{State::GreatswordPiece1, Sprite::WFR1}.Stay("A"),
  Sequence{State::GreatswordPiece2, Sprite::WFR2}.Stay("A"),
  Sequence{State::GreatswordPiece3, Sprite::WFR3}.Stay("A"),
  Sequence{State::SpiritRodPiece1, Sprite::WCH1}.Stay("A"),
  Sequence{State::SpiritRodPiece2, Sprite::WCH2}.Stay("A"),
  Sequence{State::SpiritRodPiece3, Sprite::WCH3}.Stay("A"),
  Sequence{State::EmberStaffPiece1, Sprite::WMS1}.Stay("A"),
  Sequence{State::EmberStaffPiece2, Sprite::WMS2}.Stay("A"),
  Sequence{State::EmberStaffPiece3, Sprite::WMS3}.Stay("A"),
  Sequence{State::LightOff, Sprite::FPCH}.Frames("A", 1_tics, WeaponLightOff).Vanish(),

  Sequence{State::FistReady, Sprite::FPCH}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::FistLower, Sprite::FPCH}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::FistRaise, Sprite::FPCH}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::FistAttack, Sprite::FPCH}
      .Frames("B", 5_tics).At(5, 40).Frames("C", 4_tics).Frames("D", 4_tics, FistPunch)
      .Frames("C", 4_tics).Frames("B", 5_tics, CheckRefire).Then(State::FistReady),
  Sequence{State::FistFinisher, Sprite::FPCH}
      .Frames("DE", 4_tics).Frames("E", 2_tics).At(15, 50).Frames("E", 2_tics).At(30, 66)
      .Frames("E", 2_tics).At(45, 84).Frames("E", 2_tics).At(60, 104).Frames("E", 9_tics).At(1, 150)
      .Then(State::FistReady),
  Sequence{State::PunchPuff, Sprite::FHFX}.Frames("STUVW", 4_tics).Vanish(),
  Sequence{State::RuneAxe, Sprite::WFAX}.Stay("A"),

  Sequence{State::AxeReady, Sprite::FAXE}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::AxeLower, Sprite::FAXE}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::AxeRaise, Sprite::FAXE}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::AxeAttack, Sprite::FAXE}
      .Frames("B", 4_tics).At(15, 32).Frames("C", 3_tics).Frames("D", 2_tics)
      .Frames("D", 1_tics, AxeSwing).At(-5, 70).Label(State::AxeFollowThrough)
      .Frames("D", 2_tics).At(-25, 90).Frames("E", 1_tics).At(15, 32).Frames("E", 2_tics).At(10, 54)
      .Frames("E", 7_tics).At(10, 150).Frames("A", 1_tics).At(1, 60).Frames("A", 1_tics).At(1, 52)
      .Frames("A", 1_tics).At(1, 44).Frames("A", 1_tics).At(1, 36).Frames("A", 1_tics)
      .Then(State::AxeReady),
  Sequence{State::GlowingAxeReady, Sprite::FAXE}.Frames("FFGGHHG", 1_tics, WeaponIdle).Loop(),
  Sequence{State::GlowingAxeRaise, Sprite::FAXE}.Frames("F", 1_tics, WeaponUp).Loop(),
  Sequence{State::GlowingAxeAttack, Sprite::FAXE}
      .Frames("I", 4_tics).At(15, 32).Frames("J", 3_tics).Frames("K", 2_tics)
      .Frames("K", 1_tics, AxeSwing).At(-5, 70).Frames("K", 2_tics).At(-25, 90)
      .Frames("L", 1_tics).At(15, 32).Frames("L", 2_tics).At(10, 54).Frames("L", 7_tics).At(10, 150)
      .Frames("F", 1_tics).At(1, 60).Frames("F", 1_tics).At(1, 52).Frames("F", 1_tics).At(1, 44)
      .Frames("F", 1_tics).At(1, 36).Frames("F", 1_tics).Then(State::GlowingAxeReady),
  Sequence{State::GlowingAxePuff, Sprite::AXPF}.Bright("ABCDEF", 4_tics).Vanish(),

  Sequence{State::HammerReady, Sprite::FHMR}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::HammerLower, Sprite::FHMR}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::HammerRaise, Sprite::FHMR}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::HammerAttack, Sprite::FHMR}
      .Frames("B", 6_tics).At(5, 0).Frames("C", 3_tics, HammerSwing).Frames("D", 3_tics)
      .Frames("E", 2_tics).Frames("E", 10_tics, HammerThrow).At(5, 150)
      .Frames("A", 1_tics).At(1, 60).Frames("A", 1_tics).At(1, 54).Frames("A", 1_tics).At(1, 48)
      .Frames("A", 1_tics).At(1, 42).Frames("A", 1_tics).At(1, 36).Frames("A", 1_tics)
      .Then(State::HammerReady),
  Sequence{State::HammerMissile, Sprite::FHFX}
      .Bright("AB", 2_tics).Bright("C", 2_tics, LoopSound).Bright("DEFGH", 2_tics).Loop(),
  Sequence{State::HammerBurst, Sprite::FHFX}
      .Bright("IJ", 3_tics).Bright("K", 3_tics, RepelNearby).Bright("LMNOPQR", 3_tics).Vanish(),
  Sequence{State::HammerPuff, Sprite::FHFX}.Frames("STUVW", 4_tics).Vanish(),
  Sequence{State::WarHammer, Sprite::WFHM}.Stay("A"),

  Sequence{State::SwordReady, Sprite::FSRD}.Bright("AAAABBBBCCCC", 1_tics, WeaponIdle).Loop(),
  Sequence{State::SwordLower, Sprite::FSRD}.Bright("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::SwordRaise, Sprite::FSRD}.Bright("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::SwordAttack, Sprite::FSRD}
      .Bright("DE", 3_tics).At(5, 36).Bright("F", 2_tics).Bright("G", 3_tics, GreatswordFire)
      .Bright("HI", 2_tics).Bright("I", 10_tics).At(5, 150).Bright("A", 1_tics).At(5, 60)
      .Bright("B", 1_tics).At(5, 54).Bright("C", 1_tics).At(5, 48).Bright("A", 1_tics).At(5, 42)
      .Bright("B", 1_tics).At(5, 36).Then(State::SwordReady),
  Sequence{State::SwordMissile, Sprite::FSFX}.Bright("ABC", 3_tics).Loop(),
  Sequence{State::SwordBurst, Sprite::FSFX}
      .Bright("D", 4_tics).Bright("E", 3_tics, GreatswordFlames).Bright("F", 4_tics, RepelNearby)
      .Bright("GHIJKLM", 3_tics).Vanish(),
  Sequence{State::SwordFlame, Sprite::FSFX}.Bright("NOPQRSTUVW", 3_tics).Vanish(),

  Sequence{State::MaceReady, Sprite::CMCE}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::MaceLower, Sprite::CMCE}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::MaceRaise, Sprite::CMCE}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::MaceAttack, Sprite::CMCE}
      .Frames("B", 2_tics).At(60, 20).Frames("B", 1_tics).At(30, 33).Frames("B", 2_tics).At(8, 45)
      .Frames("CDE", 1_tics).Frames("E", 1_tics, MaceSwing).At(-11, 58)
      .Frames("F", 1_tics).At(8, 45).Frames("F", 2_tics).At(-8, 74).Frames("F", 1_tics).At(-20, 96)
      .Frames("F", 7_tics).At(-33, 160).Frames("A", 2_tics, CheckRefire).At(8, 75)
      .Frames("A", 1_tics).At(8, 65).Frames("A", 2_tics).At(8, 60).Frames("A", 1_tics).At(8, 55)
      .Frames("A", 2_tics).At(8, 50).Frames("A", 1_tics).At(8, 45).Then(State::MaceReady),
  Sequence{State::SerpentStaff, Sprite::WCSS}.Stay("A"),

  Sequence{State::StaffReady, Sprite::CSSF}
      .Frames("A", 1_tics, WeaponIdle).Frames("A", 1_tics, SerpentStaffBlinkInit)
      .Label(State::StaffIdle).Frames("AAAAAAA", 1_tics, WeaponIdle)
      .Frames("A", 1_tics, SerpentStaffBlink).Then(State::StaffIdle),
  Sequence{State::StaffBlink, Sprite::CSSF}
      .Frames("BBBCCCCCBBB", 1_tics, WeaponIdle).Then(State::StaffIdle),
  Sequence{State::StaffLower, Sprite::CSSF}.Frames("BCC", 1_tics, WeaponDown).Loop(),
  Sequence{State::StaffRaise, Sprite::CSSF}.Frames("C", 1_tics, WeaponUp).Loop(),
  Sequence{State::StaffAttack, Sprite::CSSF}
      .Frames("A", 1_tics, SerpentStaffBite).At(1, 45)
      .Frames("D", 1_tics, SerpentStaffFire).At(1, 50).Label(State::StaffRecover)
      .Frames("D", 2_tics).At(1, 50).Frames("D", 2_tics).At(1, 45).Frames("A", 2_tics).At(1, 40)
      .Frames("A", 2_tics).At(1, 36).Then(State::StaffIdle),
  Sequence{State::StaffDrain, Sprite::CSSF}
      .Frames("E", 10_tics).At(1, 36).Then(State::StaffRecover),
  Sequence{State::StaffMissile, Sprite::SSFM}.Bright("AABB", 1_tics, SerpentStaffSlither).Loop(),
  Sequence{State::StaffBurst, Sprite::SSFM}.Bright("CDEFGHI", 4_tics).Vanish(),
  Sequence{State::StaffPuff, Sprite::FHFX}.Frames("STUVW", 4_tics).Vanish(),
  Sequence{State::Firestorm, Sprite::WCFM}.Bright("ABCDE", 4_tics).Loop(),

  Sequence{State::FirestormReady, Sprite::CFLM}.Frames("AAAABBBBCCCC", 1_tics, WeaponIdle).Loop(),
  Sequence{State::FirestormLower, Sprite::CFLM}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::FirestormRaise, Sprite::CFLM}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::FirestormAttack, Sprite::CFLM}
      .Frames("A", 2_tics).At(1, 40).Frames("D", 2_tics).At(1, 50).Frames("D", 2_tics).At(1, 36)
      .Bright("E", 4_tics).Bright("F", 4_tics, FirestormFire).Bright("E", 4_tics)
      .Frames("G", 2_tics).At(1, 40).Frames("G", 2_tics).Then(State::FirestormReady),
  Sequence{State::FloorFlame, Sprite::CFFX}.Bright("NOP", 5_tics).Vanish(),
  Sequence{State::FlamePuff, Sprite::CFFX}.Bright("ABCDEFGHIJKLM", 3_tics).Vanish(),
  Sequence{State::ScorchingPuff, Sprite::CFFX}.Bright("ABCDEFGHICDEFGHIJKLM", 3_tics).Vanish(),
  Sequence{State::CircleFlame, Sprite::CFCF}
      .Bright("A", 4_tics).Bright("B", 2_tics, FirestormCircle).Bright("CDE", 2_tics)
      .Bright("F", 2_tics, FirestormCircle).Bright("GHI", 2_tics)
      .Bright("J", 2_tics, FirestormCircle).Bright("KLM", 2_tics)
      .Bright("N", 2_tics, FirestormCircle).Bright("OP", 2_tics).Vanish(),
  Sequence{State::CircleFlameBurst, Sprite::CFCF}
      .Bright("QR", 3_tics).Bright("S", 3_tics, RepelNearby).Bright("TUVWXY", 3_tics).Vanish(),
  Sequence{State::FlameMissile, Sprite::CFFX}
      .Bright("A", 4_tics).Bright("A", 1_tics).Bright("A", 1_tics, FirestormPuff)
      .Then(State::FlamePuff),
  Sequence{State::FlameMissileHit, Sprite::CFFX}
      .Bright("A", 1_tics, FirestormBurst).Then(State::FlamePuff),

  Sequence{State::RodReady, Sprite::CHLY}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::RodLower, Sprite::CHLY}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::RodRaise, Sprite::CHLY}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::RodAttack, Sprite::CHLY}
      .Bright("AB", 1_tics).At(1, 40).Bright("CD", 2_tics).At(1, 43).Bright("E", 2_tics).At(1, 45)
      .Bright("F", 6_tics, SpiritRodFire).At(1, 48).Label(State::RodAfterglow)
      .Bright("GGG", 2_tics, SpiritRodPalette).At(1, 40).Then(State::RodReady),
  Sequence{State::Spirit, Sprite::SPIR}
      .Frames("AAB", 2_tics, SpiritSeek).Frames("B", 2_tics, SpiritSeekScream).Loop(),
  Sequence{State::SpiritDie, Sprite::SPIR}.Frames("DEFGHI", 4_tics).Vanish(),
  Sequence{State::SpiritTail, Sprite::SPIR}.Frames("C", 1_tics, SpiritTail).Loop(),
  Sequence{State::SpiritTailEnd, Sprite::SPIR}.Stay("D"),
  Sequence{State::SpiritPuff, Sprite::SPIR}.Frames("KLMNO", 3_tics).Vanish(),
  Sequence{State::RodMissile, Sprite::SPIR}
      .Bright("PPPP", 3_tics, SpiritPuff).Label(State::RodRelease)
      .Bright("P", 0_tics, SpiritRelease).Vanish(),
  Sequence{State::RodMissileHit, Sprite::SPIR}.Bright("P", 1_tics).Then(State::RodRelease),
  Sequence{State::RodPuff, Sprite::SPIR}.Frames("QRST", 3_tics).Vanish(),

  Sequence{State::WandReady, Sprite::MWND}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::WandLower, Sprite::MWND}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::WandRaise, Sprite::MWND}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::WandAttack, Sprite::MWND}
      .Frames("A", 6_tics).Bright("B", 6_tics, WandFire).At(1, 48).Frames("A", 3_tics).At(1, 40)
      .Frames("A", 3_tics, CheckRefire).At(1, 36).Then(State::WandReady),
  Sequence{State::WandPuff, Sprite::WNDM}.Bright("CDEFG", 4_tics).Vanish(),
  Sequence{State::WandSmoke, Sprite::WNDM}.Frames("ABAB", 4_tics).Vanish(),
  Sequence{State::WandMissile, Sprite::WNDM}.Bright("AB", 4_tics).Loop(),
  Sequence{State::Lightning, Sprite::WMLG}.Bright("ABCDEFGH", 4_tics).Loop(),

  Sequence{State::ArcReady, Sprite::MLNG}
      .Bright("AAAAA", 1_tics, WeaponIdle).Bright("A", 1_tics, ArcIdle)
      .Bright("BBBBBBCCCCC", 1_tics, WeaponIdle).Bright("C", 1_tics, ArcIdle)
      .Bright("BBBBBB", 1_tics, WeaponIdle).Loop(),
  Sequence{State::ArcLower, Sprite::MLNG}.Bright("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::ArcRaise, Sprite::MLNG}.Bright("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::ArcAttack, Sprite::MLNG}
      .Bright("DE", 3_tics).Bright("F", 4_tics, ArcFire).Bright("G", 4_tics).Bright("HI", 3_tics)
      .Bright("I", 6_tics).At(1, 199).Bright("C", 2_tics).At(1, 55).Bright("B", 2_tics).At(1, 50)
      .Bright("B", 2_tics).At(1, 45).Bright("B", 2_tics).At(1, 40).Then(State::ArcReady),
  Sequence{State::CeilingArc, Sprite::MLFX}
      .Bright("A", 2_tics, ArcZap).Bright("BCD", 2_tics, ArcClip).Loop(),
  Sequence{State::CeilingArcDie, Sprite::MLF2}
      .Bright("A", 2_tics, ArcRemovePartner).Bright("BCDEFGHIJKLMNOPQQ", 3_tics)
      .Frames("Q", 1_tics, Conceal).Vanish(),
  Sequence{State::FloorArc, Sprite::MLFX}
      .Bright("E", 2_tics, ArcZap).Bright("FGH", 2_tics, ArcClip).Loop(),
  Sequence{State::FloorArcDie, Sprite::MLF2}
      .Bright("F", 2_tics, ArcRemovePartner).Bright("GHIJKLMNOPQQQ", 3_tics)
      .Bright("P", 3_tics, ArcLastZap).Bright("OPQ", 3_tics).Frames("Q", 1_tics, Conceal).Vanish(),
  Sequence{State::ArcZap, Sprite::MLFX}.Bright("IJKLM", 2_tics, ArcZapFollow).Loop(),
  Sequence{State::ArcZapDie, Sprite::MLFX}.Bright("NOPQRSTU", 2_tics).Vanish(),

  Sequence{State::EmberReady, Sprite::MSTF}
      .Frames("AAAAAABBBBBBCCCCCCDDDDDDEEEEEEFFFFF", 1_tics, WeaponIdle).Loop(),
  Sequence{State::EmberLower, Sprite::MSTF}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::EmberRaise, Sprite::MSTF}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::EmberAttack, Sprite::MSTF}
      .Frames("G", 4_tics).At(1, 40).Bright("H", 4_tics, EmberStaffFire).At(1, 48)
      .Label(State::EmberAfterglow).Bright("HII", 2_tics, EmberStaffPalette)
      .Frames("J", 2_tics).At(1, 40).Frames("J", 5_tics).At(1, 36).Then(State::EmberReady),
  Sequence{State::EmberBolt, Sprite::MSP1}.Bright("ABCDEF", 3_tics, EmberStaffWeave).Loop(),
  Sequence{State::EmberBoltBurst, Sprite::MSP1}
      .Bright("G", 4_tics).Bright("H", 5_tics, RepelNearby).Bright("IJKLMNOP", 4_tics).Vanish(),
  Sequence{State::EmberBall, Sprite::MSP2}.Bright("ABCD", 2_tics, EmberStaffTrack).Loop(),
  Sequence{State::EmberBallBurst, Sprite::MSP2}
      .Bright("E", 4_tics).Bright("F", 5_tics, RepelNearby).Bright("GHI", 5_tics).Vanish(),

  Sequence{State::SnoutReady, Sprite::WPIG}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::SnoutLower, Sprite::WPIG}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::SnoutRaise, Sprite::WPIG}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::SnoutAttack, Sprite::WPIG}
      .Frames("A", 4_tics, SnoutBite).Label(State::SnoutSniff).Frames("B", 8_tics, SnoutBite)
      .Then(State::SnoutReady),
  Sequence{State::FrostShards, Sprite::WMCS}.Bright("ABC", 8_tics).Loop(),

  Sequence{State::ShardsReady, Sprite::CONE}.Frames("A", 1_tics, WeaponIdle).Loop(),
  Sequence{State::ShardsLower, Sprite::CONE}.Frames("A", 1_tics, WeaponDown).Loop(),
  Sequence{State::ShardsRaise, Sprite::CONE}.Frames("A", 1_tics, WeaponUp).Loop(),
  Sequence{State::ShardsAttack, Sprite::CONE}
      .Frames("B", 3_tics).Frames("C", 4_tics).Label(State::ShardsHeld).Frames("D", 3_tics)
      .Frames("E", 5_tics).Frames("F", 3_tics, FrostShardsFire).Frames("G", 3_tics)
      .Frames("A", 9_tics).Frames("A", 10_tics, CheckRefire).Then(State::ShardsReady),
  Sequence{State::Shard, Sprite::SHRD}
      .Bright("A", 2_tics).Bright("A", 3_tics, ShardSplit).Label(State::ShardFlight)
      .Bright("BCA", 3_tics).Then(State::ShardFlight),
  Sequence{State::ShardBurst, Sprite::SHEX}.Bright("ABCDE", 5_tics).Vanish(),
};
// clang-format on

}  // namespace tw::sarnu::sequences
