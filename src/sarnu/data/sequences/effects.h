// The states of traps, flames, artifacts and the effects that scripts call for.
#pragma once

#include "sarnu/data/sequences/notation.h"

namespace tw::sarnu::sequences {

// clang-format off
inline constexpr Sequence kEffectSequences[] = {
  // What is left of a body that has been replaced by another.
  Sequence{State::Retired, Sprite::TLGL}.Frames("A", 1050_tics, RetireCorpse).Vanish(),
  Sequence{State::MapSpot, Sprite::TLGL}.Stay("A"),

  Sequence{State::Fireball, Sprite::FBL1}.Bright("AB", 4_tics).Loop(),
  Sequence{State::FireballBurst, Sprite::XPL1}.Bright("ABCDEF", 4_tics).Vanish(),
  Sequence{State::Arrow, Sprite::ARRW}.Stay("A"),
  Sequence{State::ArrowHit, Sprite::ARRW}.Frames("A", 4_tics).Vanish(),
  Sequence{State::Dart, Sprite::DART}.Stay("A"),
  Sequence{State::DartHit, Sprite::DART}.Frames("A", 4_tics).Vanish(),
  Sequence{State::PoisonDart, Sprite::DART}.Stay("B"),
  Sequence{State::PoisonDartHit, Sprite::DART}.Frames("B", 4_tics).Vanish(),
  Sequence{State::RipperBall, Sprite::RIPP}.Frames("ABC", 3_tics).Loop(),
  Sequence{State::RipperBurst, Sprite::XPL1}.Bright("ABCDEF", 3_tics).Vanish(),
  Sequence{State::Blade, Sprite::BLAD}.Frames("AB", 2_tics).Loop(),
  Sequence{State::BladeHit, Sprite::BLAD}.Frames("A", 4_tics).Vanish(),
  Sequence{State::IceSpike, Sprite::SHRD}.Bright("ABC", 3_tics).Loop(),

  Sequence{State::BriefSmallFlame, Sprite::FFSM}
      .Bright("A", 3_tics).Bright("B", 3_tics, FlameCountdown).Bright("CD", 2_tics)
      .Bright("E", 3_tics, FlameCountdown).Loop(),
  Sequence{State::BriefLargeFlame, Sprite::FFLG}
      .Bright("A", 4_tics).Bright("B", 4_tics, FlameCountdown).Bright("C", 4_tics)
      .Bright("D", 4_tics, FlameCountdown).Bright("E", 4_tics).Bright("F", 4_tics, FlameCountdown)
      .Bright("G", 4_tics).Bright("H", 4_tics, FlameCountdown).Bright("A", 4_tics)
      .Bright("B", 4_tics, FlameCountdown).Bright("C", 4_tics).Bright("D", 4_tics, FlameCountdown)
      .Bright("E", 4_tics).Bright("F", 4_tics, FlameCountdown).Bright("G", 4_tics)
      .Bright("H", 4_tics, FlameCountdown).Loop(),
  Sequence{State::SmallFlameOut, Sprite::FFSM}
      .Bright("A", 2_tics).Bright("B", 2_tics, Conceal).Stay("C"),
  Sequence{State::SmallFlame, Sprite::FFSM}
      .Bright("A", 3_tics).Bright("A", 3_tics, Reveal).Bright("BCDEC", 3_tics).Loop(),
  Sequence{State::LargeFlameOut, Sprite::FFLG}
      .Bright("DCB", 2_tics).Bright("A", 2_tics, Conceal).Stay("A"),
  Sequence{State::LargeFlame, Sprite::FFLG}
      .Bright("A", 2_tics).Bright("A", 2_tics, Reveal).Bright("BCDEFGH", 4_tics).Loop(),

  Sequence{State::CrystalVial, Sprite::PTN1}.Frames("ABC", 4_tics).Loop(),
  Sequence{State::HealerFlask, Sprite::PTN2}.Frames("ABC", 5_tics).Loop(),
  Sequence{State::MenderUrn, Sprite::SPHL}.Stay("A"),
  Sequence{State::WingsOfGales, Sprite::SOAR}.Frames("ABCB", 5_tics).Loop(),
  Sequence{State::DarkServant, Sprite::SUMN}.Stay("A"),

  // A taken item comes back in deathmatch; the stronger the artifact, the later.
  Sequence{State::ItemHidden, Sprite::ACLO}
      .Frames("A", 1400_tics).Frames("A", 4_tics, ShowSpecial).Frames("BABCBCDC", 4_tics)
      .Frames("D", 4_tics, RestoreSpecial).Loop(),
  Sequence{State::ArtifactAway, Sprite::ACLO}
      .Frames("DCDCBCBABA", 3_tics).Frames("A", 1400_tics, Conceal).Frames("A", 3_tics, Reveal)
      .Frames("BABCBCDC", 3_tics).Frames("D", 3_tics, ReturnArtifact).Loop(),
  Sequence{State::ArtifactLongAway, Sprite::ACLO}
      .Frames("DCDCBCBABA", 3_tics).Frames("A", 4200_tics, Conceal).Frames("A", 3_tics, Reveal)
      .Frames("BABCBCDC", 3_tics).Frames("D", 3_tics, ReturnArtifact).Loop(),
  Sequence{State::ArtifactLongestAway, Sprite::ACLO}
      .Frames("DCDCBCBABA", 3_tics).Frames("A", 21000_tics, Conceal).Frames("A", 3_tics, Reveal)
      .Frames("BABCBCDC", 3_tics).Frames("D", 3_tics, ReturnArtifact).Loop(),
  Sequence{State::ArtifactGone, Sprite::ACLO}.Frames("DCDCBCBABA", 3_tics).Vanish(),

  Sequence{State::WardIcon, Sprite::INVU}.Frames("ABCD", 4_tics).Loop(),
  Sequence{State::BanishingStone, Sprite::TELO}.Frames("ABCD", 5_tics).Loop(),
  Sequence{State::SwineCharm, Sprite::PORK}.Frames("ABCD", 5_tics).Loop(),
  Sequence{State::Summoner, Sprite::SUMN}.Frames("A", 4_tics).Loop(),
  Sequence{State::SummonerLanded, Sprite::SUMN}
      .Frames("AA", 4_tics).Frames("A", 4_tics, HatchServant).Vanish(),

  // Frame A is the clean spike and B the bloody one.
  Sequence{State::SpikeUp, Sprite::TSPK}.Frames("A", 3_tics).Stay("A", SpikeSetUp),
  Sequence{State::BloodySpikeUp, Sprite::TSPK}.Frames("B", 3_tics).Stay("B", SpikeSetUp),
  Sequence{State::SpikeDown, Sprite::TSPK}.Frames("A", 3_tics).Stay("A", SpikeSetDown),
  Sequence{State::BloodySpikeDown, Sprite::TSPK}.Frames("B", 3_tics).Stay("B", SpikeSetDown),
  Sequence{State::SpikeRise, Sprite::TSPK}
      .Frames("AAA", 2_tics, SpikeRise).Frames("A", 1_tics, SpikeSolid).Then(State::SpikeImpale),
  Sequence{State::BloodySpikeRise, Sprite::TSPK}
      .Frames("BBB", 2_tics, SpikeRise).Frames("B", 1_tics, SpikeSolid)
      .Then(State::BloodySpikeImpale),
  Sequence{State::SpikeImpale, Sprite::TSPK}
      .Frames("A", 1_tics, SpikeImpale).Then(State::SpikeRiseOn),
  Sequence{State::BloodySpikeImpale, Sprite::TSPK}
      .Frames("B", 1_tics, SpikeImpale).Then(State::BloodySpikeRiseOn),
  Sequence{State::SpikeRiseOn, Sprite::TSPK}
      .Frames("A", 1_tics, SpikeRise).Then(State::SpikeImpale),
  Sequence{State::BloodySpikeRiseOn, Sprite::TSPK}
      .Frames("B", 1_tics, SpikeRise).Then(State::BloodySpikeImpale),
  Sequence{State::DirtClump, Sprite::TSPK}.Stay("C"),
  Sequence{State::SpikeSink, Sprite::TSPK}.Frames("A", 2_tics, SpikeSink).Loop(),
  Sequence{State::BloodySpikeSink, Sprite::TSPK}.Frames("B", 2_tics, SpikeSink).Loop(),

  Sequence{State::BlinkDevice, Sprite::ATLP}.Frames("ABCB", 4_tics).Loop(),
  Sequence{State::BootsOfSpeed, Sprite::SPED}.Bright("ABCD", 4_tics).Loop(),
  Sequence{State::BanishMissile, Sprite::TRNG}
      .Bright("E", 4_tics, BanishTrail3).Bright("D", 3_tics, BanishTrail2)
      .Bright("C", 3_tics, BanishTrail1).Bright("B", 3_tics, BanishTrail2)
      .Bright("A", 3_tics, BanishTrail3).Bright("B", 3_tics, BanishTrail4).Loop(),
  Sequence{State::BanishBurst, Sprite::TRNG}.Bright("E", 4_tics).Vanish(),
  Sequence{State::BanishTrail1, Sprite::TRNG}
      .Bright("BCDCB", 3_tics).Bright("A", 3_tics, BanishTrailEnd).Loop(),
  Sequence{State::BanishTrail2, Sprite::TRNG}
      .Bright("CDCBA", 3_tics).Bright("B", 3_tics, BanishTrailEnd).Loop(),
  Sequence{State::BanishTrail3, Sprite::TRNG}
      .Bright("DCBAB", 3_tics).Bright("C", 3_tics, BanishTrailEnd).Loop(),
  Sequence{State::BanishTrail4, Sprite::TRNG}
      .Bright("CBABC", 3_tics).Bright("D", 3_tics, BanishTrailEnd).Loop(),

  Sequence{State::Dirt1, Sprite::DIRT}.Frames("A", 40_tics).Vanish(),
  Sequence{State::Dirt2, Sprite::DIRT}.Frames("B", 40_tics).Vanish(),
  Sequence{State::Dirt3, Sprite::DIRT}.Frames("C", 40_tics).Vanish(),
  Sequence{State::Dirt4, Sprite::DIRT}.Frames("D", 40_tics).Vanish(),
  Sequence{State::Dirt5, Sprite::DIRT}.Frames("E", 40_tics).Vanish(),
  Sequence{State::Dirt6, Sprite::DIRT}.Frames("F", 40_tics).Vanish(),
  Sequence{State::Rock1, Sprite::ROKK}.Stay("A"),
  Sequence{State::Rock2, Sprite::ROKK}.Stay("B"),
  Sequence{State::Rock3, Sprite::ROKK}.Stay("C"),
  Sequence{State::RockHit, Sprite::DIRT}.Frames("ABC", 5_tics).Vanish(),

  Sequence{State::FogEmitter, Sprite::TLGL}.Frames("A", 20_tics, FogEmit).Loop(),
  Sequence{State::SmallFog, Sprite::FOGS}.Frames("ABCDE", 7_tics, DriftFog).Loop(),
  Sequence{State::SmallFogFade, Sprite::FOGS}.Frames("E", 5_tics).Vanish(),
  Sequence{State::MediumFog, Sprite::FOGM}.Frames("ABCDE", 7_tics, DriftFog).Loop(),
  Sequence{State::MediumFogFade, Sprite::FOGM}.Frames("EDCBA", 3_tics).Vanish(),
  Sequence{State::LargeFog, Sprite::FOGL}.Frames("ABCDE", 7_tics, DriftFog).Loop(),
  Sequence{State::LargeFogFade, Sprite::FOGL}.Frames("DCBA", 4_tics).Vanish(),

  // A shake takes two tics, which is why a quake's duration is halved.
  Sequence{State::QuakeFocus, Sprite::TLGL}
      .Frames("A", 1_tics).Label(State::Quake).Frames("A", 1_tics, QuakeShake)
      .Frames("A", 1_tics, LoopSound).Frames("AAAAAAAAAAAAAAAAAAAAAAAA", 2_tics, QuakeShake)
      .Then(State::Quake),

  Sequence{State::Glass1, Sprite::SGSA}.Frames("AB", 4_tics).Loop(),
  Sequence{State::Glass2, Sprite::SGSA}.Frames("BC", 4_tics).Loop(),
  Sequence{State::Glass3, Sprite::SGSA}.Frames("CD", 4_tics).Loop(),
  Sequence{State::Glass4, Sprite::SGSA}.Frames("DE", 4_tics).Loop(),
  Sequence{State::Glass5, Sprite::SGSA}.Frames("EA", 4_tics).Loop(),
  Sequence{State::Glass6, Sprite::SGSB}.Frames("AB", 4_tics).Loop(),
  Sequence{State::Glass7, Sprite::SGSB}.Frames("BC", 4_tics).Loop(),
  Sequence{State::Glass8, Sprite::SGSB}.Frames("CD", 4_tics).Loop(),
  Sequence{State::Glass9, Sprite::SGSB}.Frames("DE", 4_tics).Loop(),
  Sequence{State::Glass10, Sprite::SGSB}.Frames("EA", 4_tics).Loop(),
  Sequence{State::GlassHit, Sprite::SGSB}.Frames("E", 20_tics).Vanish(),
  Sequence{State::PigMissile, Sprite::PRKM}.Frames("ABCDE", 4_tics).Loop(),
  Sequence{State::PigMissileBurst, Sprite::FHFX}.Bright("IJKL", 3_tics).Vanish(),

  Sequence{State::SkullStatue, Sprite::STWN}.Stay("A"),
  Sequence{State::SkullStatueFilled, Sprite::STWN}.Stay("B"),
  Sequence{State::GemPedestal, Sprite::GMPD}.Stay("A"),
  Sequence{State::GemPedestalFilled, Sprite::GMPD}.Stay("B"),
  Sequence{State::JestersSkull, Sprite::ASKU}.Stay("A"),
  Sequence{State::TyrantsHeart, Sprite::ABGM}.Stay("A"),
  Sequence{State::RubyPlanet, Sprite::AGMR}.Stay("A"),
  Sequence{State::EmeraldPlanet1, Sprite::AGMG}.Stay("A"),
  Sequence{State::EmeraldPlanet2, Sprite::AGG2}.Stay("A"),
  Sequence{State::SapphirePlanet1, Sprite::AGMB}.Stay("A"),
  Sequence{State::SapphirePlanet2, Sprite::AGB2}.Stay("A"),
  Sequence{State::RedTome, Sprite::ABK1}.Stay("A"),
  Sequence{State::BlackTome, Sprite::ABK2}.Stay("A"),
  Sequence{State::FlameMask, Sprite::ASK2}.Stay("A"),
  Sequence{State::FightersSeal, Sprite::AFWP}.Stay("A"),
  Sequence{State::HolyRelic, Sprite::ACWP}.Stay("A"),
  Sequence{State::MagesSeal, Sprite::AMWP}.Stay("A"),
  Sequence{State::ClockGear1, Sprite::AGER}.Stay("A"),
  Sequence{State::ClockGear2, Sprite::AGR2}.Stay("A"),
  Sequence{State::ClockGear3, Sprite::AGR3}.Stay("A"),
  Sequence{State::ClockGear4, Sprite::AGR4}.Stay("A"),

  Sequence{State::Torch, Sprite::TRCH}.Bright("ABC", 3_tics).Loop(),
  Sequence{State::BombFlask, Sprite::PSBG}.Stay("A"),
  Sequence{State::ManaBowl, Sprite::BMAN}.Stay("A"),
  Sequence{State::ScaleBracers, Sprite::BRAC}.Bright("ABCD", 5_tics).Loop(),
  Sequence{State::BlastDisc, Sprite::BLST}.Bright("ABCD", 4_tics).Loop(),
  Sequence{State::CircleChant, Sprite::HRAD}.Bright("ABCD", 4_tics).Loop(),
  Sequence{State::FireBomb, Sprite::PSBG}
      .Frames("A", 20_tics).Frames("AA", 10_tics).Frames("B", 4_tics).Frames("C", 4_tics, DeathCry)
      .With(Sprite::XPL1).Bright("A", 4_tics, RepelNearby).Bright("BCDEF", 4_tics).Vanish(),

  Sequence{State::PoisonBag, Sprite::PSBG}
      .Bright("A", 18_tics).Bright("B", 4_tics).Frames("C", 3_tics).Frames("C", 1_tics, CloudStart)
      .Vanish(),
  Sequence{State::PoisonCloud, Sprite::PSBG}
      .Frames("D", 1_tics).Frames("D", 4_tics, DeathCry).Frames("DEEEFFFGGGH", 4_tics, CloudHurt)
      .Label(State::CloudLingers).Frames("HIIH", 4_tics, CloudHurt).Frames("G", 1_tics, CloudTimer)
      .Then(State::CloudLingers),
  Sequence{State::CloudFade, Sprite::PSBG}.Frames("HGFD", 7_tics).Vanish(),
  Sequence{State::ThrownBomb, Sprite::THRW}
      .Frames("A", 4_tics, BombFuse).Frames("BCDE", 3_tics, BombFuse).Label(State::BombLanding)
      .Frames("F", 3_tics, BombFuse).Loop(),
  Sequence{State::BombResting, Sprite::THRW}.Frames("GGGHHH", 2_tics, BombFuse).Loop(),
  Sequence{State::BombBurst, Sprite::XPL1}
      .Bright("A", 4_tics, StopGravity).Bright("B", 3_tics, DeathCry)
      .Bright("C", 3_tics, RepelNearby).Bright("DEF", 4_tics).Vanish(),

  Sequence{State::WaterDrop, Sprite::SPSH}.Frames("ABC", 8_tics).Frames("D", 16_tics).Vanish(),
  Sequence{State::WaterRing, Sprite::SPSH}.Frames("EFGHIJK", 5_tics).Vanish(),
  Sequence{State::LavaRing, Sprite::LVAS}.Bright("ABCDEF", 5_tics).Vanish(),
  Sequence{State::LavaSmoke, Sprite::LVAS}.Bright("GHIJK", 5_tics).Vanish(),
  Sequence{State::SludgeChunk, Sprite::SLDG}.Frames("ABCD", 8_tics).Vanish(),
  Sequence{State::SludgeRing, Sprite::SLDG}.Frames("EFGH", 6_tics).Vanish(),
};
// clang-format on

}  // namespace tw::sarnu::sequences
