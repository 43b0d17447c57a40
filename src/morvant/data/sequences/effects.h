// The states of artifacts, items, pods, scenery and the effects that the world spawns.
//
// An item that is taken in deathmatch shows the glitter of ACLO (frames E-H) while it is away.
#pragma once

#include "morvant/data/sequences/notation.h"

namespace tw::morvant::sequences {

// clang-format off
inline constexpr Sequence kEffectSequences[] = {
  // What is left of a body that has been replaced by another.
  Sequence{State::FreedBody, Sprite::ACLO}.Frames("E", 1050_tics, FreeTarget).Vanish(),
  Sequence{State::WandCrystal, Sprite::AMG1}.Stay("A"),
  Sequence{State::CrystalGeode, Sprite::AMG2}.Frames("ABC", 4_tics).Loop(),
  Sequence{State::MaceSpheres, Sprite::AMM1}.Stay("A"),
  Sequence{State::MaceSpherePile, Sprite::AMM2}.Stay("A"),
  Sequence{State::BloodSplatter, Sprite::BLOD}.Frames("C", 8_tics).Loop(),

  // Hidden for 1400 tics, then 36 tics of glitter before it can be taken again.
  Sequence{State::ItemHidden, Sprite::ACLO}
      .Frames("E", 1400_tics).Frames("E", 4_tics, ReappearItem).Frames("FGHEFGHE", 4_tics)
      .Frames("F", 4_tics, RestoreItem).Loop(),
  // 30 tics of glitter, 1400 away, and 30 more of glitter.
  Sequence{State::ArtifactAway, Sprite::ACLO}
      .Frames("HGFEHGFEHG", 3_tics).Frames("E", 1400_tics, MakeHidden)
      .Frames("E", 3_tics, MakeVisible).Frames("FGHEF", 3_tics).Frames("GHE", 4_tics)
      .Frames("F", 3_tics, RestoreArtifact).Loop(),
  Sequence{State::ArtifactGone, Sprite::ACLO}.Frames("HGF", 3_tics).Vanish(),

  Sequence{State::CrystalVial, Sprite::PTN1}.Frames("ABC", 3_tics).Loop(),
  Sequence{State::SilverShield, Sprite::SHLD}.Stay("A"),
  Sequence{State::EnchantedShield, Sprite::SHD2}.Stay("A"),
  Sequence{State::BagOfHolding, Sprite::BAGH}.Stay("A"),
  Sequence{State::MapScroll, Sprite::SPMP}.Stay("A"),
  Sequence{State::VeilingLamp, Sprite::INVS}.Stay("A"),
  Sequence{State::HealerFlask, Sprite::PTN2}.Frames("ABC", 4_tics).Loop(),
  Sequence{State::WingsOfGales, Sprite::SOAR}.Frames("ABCB", 5_tics).Loop(),
  Sequence{State::RingOfInvincibility, Sprite::INVU}.Bright("ABCD", 3_tics).Loop(),
  Sequence{State::TomeOfVigor, Sprite::PWBK}.Stay("A"),
  Sequence{State::ChangeEgg, Sprite::EGGC}.Frames("ABCB", 6_tics).Loop(),
  Sequence{State::EggMissile, Sprite::EGGM}.Frames("ABCDE", 4_tics).Loop(),
  Sequence{State::MenderUrn, Sprite::SPHL}.Stay("A"),
  Sequence{State::Torch, Sprite::TRCH}.Bright("ABC", 3_tics).Loop(),
  Sequence{State::TimeBombArtifact, Sprite::FBMB}.Stay("E"),
  Sequence{State::BlinkDevice, Sprite::ATLP}.Frames("ABCB", 4_tics).Loop(),
  Sequence{State::TimeBomb, Sprite::FBMB}.Frames("ABCDE", 10_tics).Then(State::TimeBombBurst),
  Sequence{State::TimeBombBurst, Sprite::XPL1}
      .Bright("A", 4_tics, ExplosionDamage).Bright("BCDEF", 4_tics).Vanish(),
  Sequence{State::EggBurst, Sprite::EGGM}.Bright("FGH", 3_tics).Vanish(),

  Sequence{State::Pod, Sprite::PPOD}.Frames("A", 10_tics).Loop(),
  Sequence{State::PodPain, Sprite::PPOD}
      .Frames("B", 14_tics).Frames("C", 6_tics, PodGoo).Then(State::Pod),
  Sequence{State::PodBurst, Sprite::PPOD}
      .Frames("C", 5_tics, PodRemoved).Bright("D", 5_tics, DeathCry)
      .Bright("E", 5_tics, ExplosionDamage).Bright("F", 10_tics).Vanish(),
  Sequence{State::PodGrowing, Sprite::PPOD}.Frames("IJKLMNOP", 3_tics).Then(State::Pod),
  Sequence{State::PodGoo, Sprite::PPOD}.Frames("GH", 8_tics).Loop(),
  Sequence{State::PodGooLanded, Sprite::PPOD}.Frames("G", 10_tics).Vanish(),
  Sequence{State::PodGenerator, Sprite::AMG1}.Frames("A", 35_tics, GrowPod).Loop(),

  Sequence{State::WaterDrop, Sprite::SPSH}.Frames("ABC", 8_tics).Loop(),
  Sequence{State::WaterDropLanded, Sprite::SPSH}.Frames("D", 10_tics).Vanish(),
  Sequence{State::WaterSplash, Sprite::SPSH}.Frames("EFGHIJ", 5_tics).Vanish(),
  Sequence{State::LavaSplash, Sprite::LVAS}.Bright("ABCDEFG", 5_tics).Vanish(),
  Sequence{State::LavaSmoke, Sprite::LVAS}.Bright("HIJKLM", 5_tics).Vanish(),
  Sequence{State::SludgeChunk, Sprite::SLDG}.Frames("ABCD", 8_tics).Loop(),
  Sequence{State::SludgeChunkLanded, Sprite::SLDG}.Frames("E", 6_tics).Vanish(),
  Sequence{State::SludgeSplash, Sprite::SLDG}.Frames("FGHIJ", 6_tics).Vanish(),

  Sequence{State::HangingSkull1, Sprite::SKH1}.Stay("A"),
  Sequence{State::HangingSkull2, Sprite::SKH2}.Stay("A"),
  Sequence{State::HangingSkull3, Sprite::SKH3}.Stay("A"),
  Sequence{State::HangingSkull4, Sprite::SKH4}.Stay("A"),
  Sequence{State::Chandelier, Sprite::CHDL}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::SerpentTorch, Sprite::SRTC}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::SmallPillar, Sprite::SMPL}.Stay("A"),
  Sequence{State::SmallStalagmite, Sprite::STGS}.Stay("A"),
  Sequence{State::LargeStalagmite, Sprite::STGL}.Stay("A"),
  Sequence{State::SmallStalactite, Sprite::STCS}.Stay("A"),
  Sequence{State::LargeStalactite, Sprite::STCL}.Stay("A"),
  Sequence{State::FireBrazier, Sprite::KFR1}.Bright("ABCDEFGH", 3_tics).Loop(),
  Sequence{State::Barrel, Sprite::BARL}.Stay("A"),
  Sequence{State::Moss1, Sprite::MOS1}.Stay("A"),
  Sequence{State::Moss2, Sprite::MOS2}.Stay("A"),
  Sequence{State::WallTorch, Sprite::WTRH}.Bright("ABC", 6_tics).Loop(),
  Sequence{State::HangingCorpse, Sprite::HCOR}.Stay("A"),

  // A map object spawns in its first state without running the action, so the gizmo waits a tic.
  Sequence{State::KeyGizmo, Sprite::KGZ1}
      .Frames("A", 1_tics).Frames("A", 1_tics, KeyGizmoInit).Stay("A"),
  Sequence{State::BrownPillar, Sprite::BRPL}.Stay("A"),
  Sequence{State::FloatingBlueKey, Sprite::KGZB}.Stay("A"),
  Sequence{State::FloatingGreenKey, Sprite::KGZG}.Stay("A"),
  Sequence{State::FloatingYellowKey, Sprite::KGZY}.Stay("A"),

  Sequence{State::Volcano, Sprite::VLCO}
      .Frames("A", 350_tics).Label(State::VolcanoRest).Frames("A", 35_tics, VolcanoTimer)
      .Frames("BCDBCB", 3_tics).Frames("C", 10_tics, VolcanoErupt).Then(State::VolcanoRest),
  Sequence{State::VolcanoBlast, Sprite::VFBL}.Bright("AB", 4_tics, SmokePuff).Loop(),
  Sequence{State::VolcanoBlastBurst, Sprite::VFBL}
      .Bright("C", 4_tics, VolcanoBallBurst).Bright("DEFGH", 4_tics).Vanish(),
  Sequence{State::VolcanoShard, Sprite::VTFB}.Bright("AB", 4_tics).Loop(),
  Sequence{State::VolcanoShardBurst, Sprite::SFFI}.Bright("CBABCDE", 4_tics).Vanish(),

  Sequence{State::GlitterSource1, Sprite::TGLT}.Frames("A", 8_tics, SpawnGlitter1).Loop(),
  Sequence{State::GlitterSource2, Sprite::TGLT}.Frames("F", 8_tics, SpawnGlitter2).Loop(),
  Sequence{State::Glitter1, Sprite::TGLT}
      .Bright("A", 2_tics).Bright("B", 2_tics, GlitterAccelerate).Bright("C", 2_tics)
      .Bright("D", 2_tics, GlitterAccelerate).Bright("E", 2_tics).Loop(),
  Sequence{State::Glitter2, Sprite::TGLT}
      .Bright("F", 2_tics).Bright("G", 2_tics, GlitterAccelerate).Bright("H", 2_tics)
      .Bright("I", 2_tics, GlitterAccelerate).Bright("J", 2_tics).Loop(),

  Sequence{State::StaffPuff, Sprite::PUF3}.Bright("ABCD", 4_tics).Vanish(),
  Sequence{State::PoweredStaffPuff, Sprite::PUF4}.Bright("ABCDEF", 4_tics).Vanish(),
  Sequence{State::Blood, Sprite::BLOD}.Frames("CBA", 8_tics).Vanish(),
};
// clang-format on

}  // namespace tw::morvant::sequences
