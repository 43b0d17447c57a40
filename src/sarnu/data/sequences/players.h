// The states of the players' bodies, of what can be left of them, and of pigs.
#pragma once

#include "sarnu/data/sequences/notation.h"

namespace tw::sarnu::sequences {

// clang-format off
inline constexpr Sequence kPlayerSequences[] = {
  Sequence{State::Blood, Sprite::BLOD}.Frames("CBA", 8_tics).Vanish(),
  Sequence{State::BloodSpray, Sprite::BLOD}.Frames("CBA", 6_tics).Vanish(),
  Sequence{State::Gibs, Sprite::GIBS}.Stay("A"),

  Sequence{State::FighterStand, Sprite::PLAY}.Stay("A"),
  Sequence{State::FighterRun, Sprite::PLAY}.Frames("ABCD", 4_tics).Loop(),
  Sequence{State::FighterAttack, Sprite::PLAY}
      .Frames("E", 8_tics).Label(State::FighterAttackEnd).Frames("F", 8_tics)
      .Then(State::FighterStand),
  Sequence{State::FighterPain, Sprite::PLAY}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::FighterStand),
  Sequence{State::FighterDie, Sprite::PLAY}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("JK", 6_tics)
      .Frames("L", 6_tics, StopBlocking).Frames("M", 6_tics).Stay("N", QueuePlayerCorpse),
  Sequence{State::FighterGib, Sprite::PLAY}
      .Frames("P", 5_tics, DeathCry).Frames("Q", 5_tics, DropPlayerHead)
      .Frames("R", 5_tics, StopBlocking).Frames("STUU", 5_tics).Stay("V", QueuePlayerCorpse),
  Sequence{State::FighterIce, Sprite::PLAY}
      .Frames("O", 5_tics, Freeze).Label(State::FighterIceWait)
      .Frames("O", 1_tics, ShatterWhenStill).Then(State::FighterIceWait),

  Sequence{State::FighterBurn, Sprite::FDTH}.Bright("AB", 5_tics).Then(State::Burning),
  Sequence{State::ClericBurn, Sprite::FDTH}.Bright("CD", 5_tics).Then(State::Burning),
  Sequence{State::MageBurn, Sprite::FDTH}.Bright("EF", 5_tics).Then(State::Burning),
  Sequence{State::Burning, Sprite::FDTH}
      .Bright("GHIJKLMNOP", 4_tics).Bright("Q", 4_tics, StopBlocking).Bright("RSTUV", 4_tics)
      .Label(State::Ashes).Frames("W", 35_tics, BurnCheckDone).Then(State::Ashes),
  Sequence{State::AshesGone, Sprite::FDTH}.Frames("W", 8_tics).Vanish(),
  Sequence{State::FlyingHead, Sprite::BSKL}.Frames("ABCDEFG", 5_tics, HeadHitsFloor).Loop(),
  Sequence{State::HeadOnFloor, Sprite::BSKL}.Frames("H", 16_tics, HeadCheckDone).Loop(),
  Sequence{State::HeadGone, Sprite::BSKL}.Frames("H", 1050_tics).Vanish(),
  Sequence{State::IceChunk, Sprite::ICEC}.Frames("ABCD", 20_tics).Vanish(),
  Sequence{State::SpeedTrail, Sprite::PLAY}
      .Frames("A", 5_tics).Frames("A", 3_tics, FadeSpeedTrail).Vanish(),
  Sequence{State::IceHead, Sprite::ICEC}.Frames("A", 10_tics, IceHeadCheckDone).Loop(),
  Sequence{State::IceHeadGone, Sprite::ICEC}.Frames("A", 1050_tics).Vanish(),

  Sequence{State::ClericStand, Sprite::CLER}.Stay("A"),
  Sequence{State::ClericRun, Sprite::CLER}.Frames("ABCD", 4_tics).Loop(),
  Sequence{State::ClericAttack, Sprite::CLER}
      .Frames("EF", 6_tics).Label(State::ClericAttackEnd).Frames("G", 6_tics)
      .Then(State::ClericStand),
  Sequence{State::ClericPain, Sprite::CLER}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::ClericStand),
  Sequence{State::ClericDie, Sprite::CLER}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("JK", 6_tics)
      .Frames("L", 6_tics, StopBlocking).Frames("M", 6_tics).Stay("N", QueuePlayerCorpse),
  Sequence{State::ClericGib, Sprite::CLER}
      .Frames("P", 5_tics, DeathCry).Frames("Q", 5_tics).Frames("R", 5_tics, StopBlocking)
      .Frames("STU", 5_tics).Stay("V", QueuePlayerCorpse),
  Sequence{State::ClericIce, Sprite::CLER}
      .Frames("O", 5_tics, Freeze).Label(State::ClericIceWait).Frames("O", 1_tics, ShatterWhenStill)
      .Then(State::ClericIceWait),

  Sequence{State::MageStand, Sprite::MAGE}.Stay("A"),
  Sequence{State::MageRun, Sprite::MAGE}.Frames("ABCD", 4_tics).Loop(),
  Sequence{State::MageAttack, Sprite::MAGE}
      .Frames("E", 8_tics).Label(State::MageAttackEnd).Bright("F", 8_tics).Then(State::MageStand),
  Sequence{State::MagePain, Sprite::MAGE}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::MageStand),
  Sequence{State::MageDie, Sprite::MAGE}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("JK", 6_tics)
      .Frames("L", 6_tics, StopBlocking).Frames("M", 6_tics).Stay("N", QueuePlayerCorpse),
  Sequence{State::MageGib, Sprite::MAGE}
      .Frames("P", 5_tics, DeathCry).Frames("Q", 5_tics).Frames("R", 5_tics, StopBlocking)
      .Frames("STU", 5_tics).Stay("V", QueuePlayerCorpse),
  Sequence{State::MageIce, Sprite::MAGE}
      .Frames("O", 5_tics, Freeze).Label(State::MageIceWait).Frames("O", 1_tics, ShatterWhenStill)
      .Then(State::MageIceWait),

  Sequence{State::PigPlayerStand, Sprite::PIGY}.Stay("A"),
  Sequence{State::PigPlayerRun, Sprite::PIGY}.Frames("ABCD", 3_tics).Loop(),
  Sequence{State::PigPlayerAttack, Sprite::PIGY}.Frames("F", 12_tics).Then(State::PigPlayerStand),
  Sequence{State::PigPlayerPain, Sprite::PIGY}
      .Frames("H", 4_tics, PigHurt).Then(State::PigPlayerStand),
  // The pig's actions count its time down by the tics that their states last.
  Sequence{State::PigStand, Sprite::PIGY}.Frames("A", 10_tics, PigWatch).Loop(),
  Sequence{State::PigRun, Sprite::PIGY}.Frames("ABCD", 3_tics, PigPursue).Loop(),
  Sequence{State::PigPain, Sprite::PIGY}.Frames("H", 4_tics, PigHurt).Then(State::PigRun),
  Sequence{State::PigMelee, Sprite::PIGY}
      .Frames("E", 8_tics, TurnToTarget).Frames("F", 10_tics, PigBite).Then(State::PigRun),
  Sequence{State::PigDie, Sprite::PIGY}
      .Frames("H", 5_tics, DeathCry).Frames("I", 3_tics, StopBlocking)
      .Frames("J", 4_tics, QueueMonsterCorpse).Frames("KLM", 4_tics).Stay("N"),
  Sequence{State::PigIce, Sprite::PIGY}
      .Frames("O", 5_tics, Freeze).Label(State::PigIceWait).Frames("O", 1_tics, ShatterWhenStill)
      .Then(State::PigIceWait),
};
// clang-format on

}  // namespace tw::sarnu::sequences
