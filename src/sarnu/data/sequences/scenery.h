// The states of the decorations, from those that only stand to those that break and burn.
#pragma once

#include "sarnu/data/sequences/notation.h"

namespace tw::sarnu::sequences {

// clang-format off
inline constexpr Sequence kScenerySequences[] = {
  Sequence{State::Chandelier, Sprite::CDLR}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::UnlitChandelier, Sprite::CDLR}.Stay("D"),
  Sequence{State::WingedStatue, Sprite::STTW}.Stay("A"),
  Sequence{State::Boulder1, Sprite::RCK1}.Stay("A"),
  Sequence{State::Boulder2, Sprite::RCK2}.Stay("A"),
  Sequence{State::Boulder3, Sprite::RCK3}.Stay("A"),
  Sequence{State::Boulder4, Sprite::RCK4}.Stay("A"),
  Sequence{State::DeadTree1, Sprite::TRE1}.Stay("A"),
  Sequence{State::DeadTree2, Sprite::TRE2}.Stay("A"),
  Sequence{State::SwampTree1, Sprite::TRES}.Stay("A"),
  Sequence{State::SwampTree2, Sprite::TRE3}.Stay("A"),
  Sequence{State::Stump1, Sprite::STM1}.Stay("A"),
  Sequence{State::Stump2, Sprite::STM2}.Stay("A"),
  Sequence{State::Stump3, Sprite::STM3}.Stay("A"),
  Sequence{State::Stump4, Sprite::STM4}.Stay("A"),
  Sequence{State::Mushroom1, Sprite::MSH1}.Stay("A"),
  Sequence{State::Mushroom2, Sprite::MSH2}.Stay("A"),
  Sequence{State::Mushroom3, Sprite::MSH3}.Stay("A"),
  Sequence{State::Mushroom4, Sprite::MSH4}.Stay("A"),
  Sequence{State::Mushroom5, Sprite::MSH5}.Stay("A"),
  Sequence{State::Mushroom6, Sprite::MSH6}.Stay("A"),
  Sequence{State::Mushroom7, Sprite::MSH7}.Stay("A"),
  Sequence{State::Mushroom8, Sprite::MSH8}.Stay("A"),
  Sequence{State::CavePillar, Sprite::SGMP}.Stay("A"),
  Sequence{State::Stalagmite1, Sprite::SGM1}.Stay("A"),
  Sequence{State::Stalagmite2, Sprite::SGM2}.Stay("A"),
  Sequence{State::Stalagmite3, Sprite::SGM3}.Stay("A"),
  Sequence{State::Stalactite1, Sprite::SLC1}.Stay("A"),
  Sequence{State::Stalactite2, Sprite::SLC2}.Stay("A"),
  Sequence{State::Stalactite3, Sprite::SLC3}.Stay("A"),
  Sequence{State::Moss1, Sprite::MSS1}.Stay("A"),
  Sequence{State::Moss2, Sprite::MSS2}.Stay("A"),
  Sequence{State::Vine, Sprite::SWMV}.Stay("A"),
  Sequence{State::Gravestone1, Sprite::TMS1}.Stay("A"),
  Sequence{State::Gravestone2, Sprite::TMS2}.Stay("A"),
  Sequence{State::Gravestone3, Sprite::TMS3}.Stay("A"),
  Sequence{State::Gravestone4, Sprite::TMS4}.Stay("A"),
  Sequence{State::Gravestone5, Sprite::TMS5}.Stay("A"),
  Sequence{State::Gravestone6, Sprite::TMS6}.Stay("A"),
  Sequence{State::Gravestone7, Sprite::TMS7}.Stay("A"),
  Sequence{State::TallStatue1, Sprite::STT1}.Stay("A"),
  Sequence{State::TallStatue2, Sprite::STT2}.Stay("A"),

  Sequence{State::DryTree, Sprite::TRDT}.Stay("A"),
  Sequence{State::DryTreeFall, Sprite::TRDT}
      .Frames("B", 5_tics).Frames("C", 5_tics, DeathCry).Frames("DEF", 5_tics).Stay("G"),
  Sequence{State::DryTreeBurn, Sprite::TRDT}
      .Bright("HIJKL", 5_tics).Bright("M", 5_tics, RepelNearby).Bright("N", 5_tics)
      .Frames("OP", 5_tics).Stay("Q"),

  Sequence{State::TallStatue3, Sprite::STT3}.Stay("A"),
  Sequence{State::TallStatue4, Sprite::STT4}.Stay("A"),
  Sequence{State::TallStatue5, Sprite::STT5}.Stay("A"),
  Sequence{State::TallStatue6, Sprite::STT6}.Stay("A"),
  Sequence{State::ShortStatue1, Sprite::GAR1}.Stay("A"),
  Sequence{State::ShortStatue2, Sprite::GAR2}.Stay("A"),
  Sequence{State::ShortStatue3, Sprite::GAR3}.Stay("A"),
  Sequence{State::ShortStatue4, Sprite::GAR4}.Stay("A"),
  Sequence{State::ShortStatue5, Sprite::GAR5}.Stay("A"),
  Sequence{State::ShortStatue6, Sprite::GAR6}.Stay("A"),
  Sequence{State::Banner1, Sprite::BNR1}.Stay("A"),
  Sequence{State::Banner2, Sprite::BNR2}.Stay("A"),
  Sequence{State::Oak1, Sprite::OAK1}.Stay("A"),
  Sequence{State::Oak2, Sprite::OAK2}.Stay("A"),
  Sequence{State::Pine1, Sprite::PIN1}.Stay("A"),
  Sequence{State::Pine2, Sprite::PIN2}.Stay("A"),
  Sequence{State::Log, Sprite::LOGG}.Stay("A"),
  Sequence{State::Icicle1, Sprite::ICT1}.Stay("A"),
  Sequence{State::Icicle2, Sprite::ICT2}.Stay("A"),
  Sequence{State::Icicle3, Sprite::ICT3}.Stay("A"),
  Sequence{State::Icicle4, Sprite::ICT4}.Stay("A"),
  Sequence{State::IcePillar1, Sprite::ICM1}.Stay("A"),
  Sequence{State::IcePillar2, Sprite::ICM2}.Stay("A"),
  Sequence{State::IcePillar3, Sprite::ICM3}.Stay("A"),
  Sequence{State::IcePillar4, Sprite::ICM4}.Stay("A"),
  Sequence{State::Cairn1, Sprite::CRN1}.Stay("A"),
  Sequence{State::Cairn2, Sprite::CRN2}.Stay("A"),
  Sequence{State::Cairn3, Sprite::CRN3}.Stay("A"),
  Sequence{State::Rubble1, Sprite::RBL1}.Stay("A"),
  Sequence{State::Rubble2, Sprite::RBL2}.Stay("A"),
  Sequence{State::Rubble3, Sprite::RBL3}.Stay("A"),
  Sequence{State::Vase, Sprite::VASE}.Stay("A"),
  Sequence{State::Skeleton, Sprite::BONE}.Stay("A"),
  Sequence{State::ImpaledCorpse, Sprite::CPS1}.Stay("A"),
  Sequence{State::SleepingCorpse, Sprite::CPS2}.Stay("A"),

  Sequence{State::Pot1, Sprite::POT1}.Stay("A"),
  Sequence{State::Pot2, Sprite::POT2}.Stay("A"),
  Sequence{State::Pot3, Sprite::POT3}.Stay("A"),
  Sequence{State::PotShatter, Sprite::POT1}.Frames("A", 4_tics, PotShatter).Vanish(),
  Sequence{State::PotBit, Sprite::PBIT}.Stay("A"),
  Sequence{State::PotBit2, Sprite::PBIT}.Stay("B"),
  Sequence{State::PotBit3, Sprite::PBIT}.Stay("C"),
  Sequence{State::PotBit4, Sprite::PBIT}.Stay("D"),
  Sequence{State::PotBit5, Sprite::PBIT}.Stay("E"),
  Sequence{State::PotBitLanded, Sprite::PBIT}.Frames("F", 4_tics, PotBitPick).Vanish(),
  // A bit goes only while nobody is looking.
  Sequence{State::PotBitRest, Sprite::PBIT}
      .Frames("F", 140_tics).Frames("F", 1_tics, PotBitWait).Vanish(),
  Sequence{State::PotBitRest2, Sprite::PBIT}
      .Frames("G", 140_tics).Frames("G", 1_tics, PotBitWait).Vanish(),
  Sequence{State::PotBitRest3, Sprite::PBIT}
      .Frames("H", 140_tics).Frames("H", 1_tics, PotBitWait).Vanish(),
  Sequence{State::PotBitRest4, Sprite::PBIT}
      .Frames("I", 140_tics).Frames("I", 1_tics, PotBitWait).Vanish(),
  Sequence{State::PotBitRest5, Sprite::PBIT}
      .Frames("J", 140_tics).Frames("J", 1_tics, PotBitWait).Vanish(),

  Sequence{State::HangedCorpse, Sprite::CPS3}.Stay("A"),
  Sequence{State::DrippingCorpse, Sprite::CPS4}.Frames("A", 140_tics, CorpseDrip).Loop(),
  Sequence{State::SittingCorpse, Sprite::CPS5}.Stay("A"),
  Sequence{State::CorpseBurst, Sprite::CPS5}.Frames("A", 4_tics, CorpseBurst).Vanish(),
  Sequence{State::CorpsePiece, Sprite::CPB1}.Stay("A"),
  Sequence{State::CorpsePiece2, Sprite::CPB1}.Stay("B"),
  Sequence{State::CorpsePiece3, Sprite::CPB1}.Stay("C"),
  Sequence{State::CorpseSkull, Sprite::CPB1}.Stay("D"),
  Sequence{State::BloodDrip, Sprite::BDRP}.Stay("A"),
  Sequence{State::BloodDripHit, Sprite::BDSH}.Frames("ABCD", 3_tics).Vanish(),
  Sequence{State::BloodPool, Sprite::BDPL}.Stay("A"),
  Sequence{State::Candles, Sprite::CNDL}.Bright("ABC", 4_tics).Loop(),

  Sequence{State::LeafEmitter, Sprite::TLGL}.Frames("A", 20_tics, LeafRelease).Loop(),
  Sequence{State::Leaf1, Sprite::LEF1}
      .Frames("ABC", 4_tics).Frames("D", 4_tics, LeafLift).Frames("EFG", 4_tics)
      .Label(State::LeafBlown).Frames("H", 4_tics, LeafLift).Frames("ABC", 4_tics)
      .Frames("D", 4_tics, LeafLift).Frames("EFG", 4_tics).Frames("H", 4_tics, LeafLift)
      .Frames("AB", 4_tics).Loop(),
  Sequence{State::LeafLanded, Sprite::LEF1}.Frames("D", 10_tics, LeafFlutter).Loop(),
  Sequence{State::Leaf2, Sprite::LEF2}
      .Frames("ABC", 4_tics).Frames("D", 4_tics, LeafLift).Frames("EFG", 4_tics)
      .Frames("H", 4_tics, LeafLift).Frames("ABC", 4_tics).Frames("D", 4_tics, LeafLift)
      .Frames("EFG", 4_tics).Frames("H", 4_tics, LeafLift).Frames("AB", 4_tics).Loop(),

  Sequence{State::StandingTorch, Sprite::TWTR}.Bright("ABCDEFGH", 4_tics).Loop(),
  Sequence{State::UnlitStandingTorch, Sprite::TWTR}.Stay("I"),
  Sequence{State::Bridge, Sprite::TLGL}
      .Frames("A", 2_tics).Frames("A", 2_tics, OrbitStart).Stay("A"),
  Sequence{State::BridgeGone, Sprite::TLGL}.Frames("A", 2_tics).Frames("A", 300_tics).Vanish(),
  Sequence{State::BridgeBall, Sprite::TLGL}
      .Bright("B", 2_tics).Label(State::BridgeBallOrbit).Bright("B", 2_tics, OrbitBall)
      .Then(State::BridgeBallOrbit),
  Sequence{State::WallTorch, Sprite::WLTR}.Bright("ABCDEFGH", 5_tics).Loop(),
  Sequence{State::UnlitWallTorch, Sprite::WLTR}.Stay("I"),
  Sequence{State::Barrel, Sprite::BARL}.Stay("A"),

  // Only fire destroys these; any other death stands them up again.
  Sequence{State::Shrub, Sprite::SHB1}.Stay("A"),
  Sequence{State::ShrubHit, Sprite::SHB1}.Frames("A", 4_tics, TreeFall).Then(State::Shrub),
  Sequence{State::ShrubBurn, Sprite::SHB1}
      .Bright("B", 7_tics).Bright("C", 6_tics, DeathCry).Bright("D", 5_tics).Vanish(),
  Sequence{State::ThornBush, Sprite::SHB2}.Stay("A"),
  Sequence{State::ThornBushHit, Sprite::SHB2}.Frames("A", 4_tics, TreeFall).Then(State::ThornBush),
  Sequence{State::ThornBushBurn, Sprite::SHB2}
      .Bright("B", 7_tics).Bright("C", 6_tics, DeathCry).Bright("D", 5_tics, RepelNearby)
      .Bright("E", 5_tics).Vanish(),

  Sequence{State::PoisonShroom, Sprite::SHRM}
      .Frames("A", 5_tics).Frames("A", 128_tics, ShroomWait).Label(State::PoisonShroomPain)
      .Frames("B", 6_tics).Frames("B", 8_tics, PainSound).Loop(),
  Sequence{State::PoisonShroomDie, Sprite::SHRM}
      .Frames("CD", 5_tics).Frames("E", 5_tics, CloudStart).Frames("F", 5_tics, DeathCry)
      .Frames("G", 5_tics, StopBlocking).Stay("H"),
  Sequence{State::Bucket, Sprite::BCKT}.Stay("A"),
  Sequence{State::Brazier, Sprite::FSKL}.Bright("ABCD", 4_tics).Loop(),
  Sequence{State::UnlitFireBowl, Sprite::FBUL}.Bright("CB", 4_tics).Stay("A"),
  Sequence{State::FireBowl, Sprite::FBUL}
      .Bright("BC", 4_tics).Label(State::FireBowlBurning).Bright("DEFGH", 4_tics)
      .Then(State::FireBowlBurning),
  Sequence{State::BrassLamp, Sprite::BRTR}.Bright("ABCDEF", 4_tics).Loop(),

  Sequence{State::SuitOfArmor, Sprite::SUIT}.Stay("A"),
  Sequence{State::ArmorShatter, Sprite::SUIT}.Frames("A", 4_tics, ArmorShatter).Vanish(),
  Sequence{State::ArmorChunk, Sprite::SUIT}.Frames("B", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk2, Sprite::SUIT}.Frames("C", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk3, Sprite::SUIT}.Frames("D", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk4, Sprite::SUIT}.Frames("E", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk5, Sprite::SUIT}.Frames("F", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk6, Sprite::SUIT}.Frames("G", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk7, Sprite::SUIT}.Frames("H", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk8, Sprite::SUIT}.Frames("I", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk9, Sprite::SUIT}.Frames("J", 1050_tics).Vanish(),
  Sequence{State::ArmorChunk10, Sprite::SUIT}.Frames("K", 1050_tics).Vanish(),

  Sequence{State::Bell, Sprite::BBLL}.Stay("A"),
  Sequence{State::BellRing, Sprite::BBLL}
      .Frames("A", 4_tics, BellHang).Frames("BC", 4_tics).Frames("D", 5_tics, DeathCry)
      .Frames("CBAEF", 4_tics).Frames("G", 5_tics, DeathCry).Frames("FEABC", 4_tics)
      .Frames("D", 5_tics, DeathCry).Frames("CBAEFGFE", 4_tics).Frames("ABCBAEFEABCBAEFE", 5_tics)
      .Frames("ABAEAB", 6_tics).Frames("A", 6_tics, BellRearm).Then(State::Bell),
  Sequence{State::BlueCandle, Sprite::CAND}.Bright("ABCDE", 5_tics).Loop(),
  Sequence{State::IronCage, Sprite::IRON}.Stay("A"),
  Sequence{State::FirTree, Sprite::XMAS}.Stay("A"),
  Sequence{State::FirTreeHit, Sprite::XMAS}.Frames("A", 4_tics, TreeFall).Then(State::FirTree),
  Sequence{State::FirTreeBurn, Sprite::XMAS}
      .Bright("B", 6_tics).Bright("C", 6_tics, DeathCry).Bright("D", 5_tics)
      .Bright("E", 5_tics, RepelNearby).Bright("FGH", 4_tics).Frames("I", 4_tics, StopBlocking)
      .Frames("J", 4_tics).Stay("K"),
  Sequence{State::Cauldron, Sprite::CDRN}.Bright("BCDEFGH", 4_tics).Loop(),
  Sequence{State::UnlitCauldron, Sprite::CDRN}.Stay("A"),

  Sequence{State::ShortChain, Sprite::CHN1}.Stay("A"),
  Sequence{State::LongChain, Sprite::CHN2}.Stay("A"),
  Sequence{State::HeartChain, Sprite::CHN3}.Stay("A"),
  Sequence{State::HookChain, Sprite::CHN4}.Stay("A"),
  Sequence{State::SpikeChain, Sprite::CHN5}.Stay("A"),
  Sequence{State::SkullChain, Sprite::CHN6}.Stay("A"),
  Sequence{State::Lantern, Sprite::LANT}.Stay("A"),
  Sequence{State::Goblet, Sprite::TABL}.Stay("A"),
  Sequence{State::Tankard, Sprite::TABL}.Stay("B"),
  Sequence{State::Jug, Sprite::TABL}.Stay("C"),
  Sequence{State::Plate, Sprite::TABL}.Stay("D"),
  Sequence{State::Bowl, Sprite::TABL}.Stay("E"),
  Sequence{State::Inkwell, Sprite::TABL}.Stay("F"),
  Sequence{State::Scroll, Sprite::TABL}.Stay("G"),
  Sequence{State::Cleaver, Sprite::TABL}.Stay("H"),
  Sequence{State::Candlestick, Sprite::CSTK}.Stay("A"),
  Sequence{State::Anvil, Sprite::ANVL}.Stay("A"),
};
// clang-format on

}  // namespace tw::sarnu::sequences
