// The states of the three class bosses, the Sorcerer and Ulmar, and of bats.
#pragma once

#include "sarnu/data/sequences/notation.h"

namespace tw::sarnu::sequences {

// clang-format off
inline constexpr Sequence kBossSequences[] = {
  Sequence{State::FighterBossAppear, Sprite::PLAY}
      .Frames("A", 2_tics).Frames("A", 3_tics, ClassBossToughen).Label(State::FighterBossStand)
      .Frames("A", 5_tics, WatchForEnemy).Then(State::FighterBossStand),
  Sequence{State::FighterBossRun, Sprite::PLAY}.Frames("ABCD", 4_tics, ClassBossPursue).Loop(),
  Sequence{State::FighterBossAttack, Sprite::PLAY}
      .Frames("E", 8_tics, TurnToTarget).Bright("F", 8_tics, FighterBossStrike)
      .Then(State::FighterBossRun),
  Sequence{State::FighterBossPain, Sprite::PLAY}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::FighterBossRun),
  Sequence{State::FighterBossDie, Sprite::PLAY}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("JK", 6_tics)
      .Frames("L", 6_tics, StopBlocking).Frames("M", 6_tics).Stay("N"),
  Sequence{State::FighterBossGib, Sprite::PLAY}
      .Frames("P", 5_tics, DeathCry).Frames("Q", 5_tics).Frames("R", 5_tics, StopBlocking)
      .Frames("STU", 5_tics).Stay("V"),
  Sequence{State::FighterBossIce, Sprite::PLAY}
      .Frames("O", 5_tics, Freeze).Label(State::FighterBossIceWait)
      .Frames("O", 1_tics, ShatterWhenStill).Then(State::FighterBossIceWait),

  Sequence{State::ClericBossAppear, Sprite::CLER}
      .Frames("A", 2_tics).Frames("A", 3_tics, ClassBossToughen).Label(State::ClericBossStand)
      .Frames("A", 5_tics, WatchForEnemy).Then(State::ClericBossStand),
  Sequence{State::ClericBossRun, Sprite::CLER}.Frames("ABCD", 4_tics, ClassBossPursue).Loop(),
  Sequence{State::ClericBossAttack, Sprite::CLER}
      .Frames("E", 8_tics, TurnToTarget).Bright("F", 8_tics, ClericBossStrike)
      .Then(State::ClericBossRun),
  Sequence{State::ClericBossPain, Sprite::CLER}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::ClericBossRun),
  Sequence{State::ClericBossDie, Sprite::CLER}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("JK", 6_tics)
      .Frames("L", 6_tics, StopBlocking).Frames("M", 6_tics).Stay("N"),
  Sequence{State::ClericBossGib, Sprite::CLER}
      .Frames("P", 5_tics, DeathCry).Frames("Q", 5_tics).Frames("R", 5_tics, StopBlocking)
      .Frames("STU", 5_tics).Stay("V"),
  Sequence{State::ClericBossIce, Sprite::CLER}
      .Frames("O", 5_tics, Freeze).Label(State::ClericBossIceWait)
      .Frames("O", 1_tics, ShatterWhenStill).Then(State::ClericBossIceWait),

  Sequence{State::MageBossAppear, Sprite::MAGE}
      .Frames("A", 2_tics).Frames("A", 3_tics, ClassBossToughen).Label(State::MageBossStand)
      .Frames("A", 5_tics, WatchForEnemy).Then(State::MageBossStand),
  Sequence{State::MageBossRun, Sprite::MAGE}.Frames("ABCD", 4_tics, ClassBossPursue).Loop(),
  Sequence{State::MageBossAttack, Sprite::MAGE}
      .Frames("E", 8_tics, TurnToTarget).Bright("F", 8_tics, MageBossStrike)
      .Then(State::MageBossRun),
  Sequence{State::MageBossPain, Sprite::MAGE}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::MageBossRun),
  Sequence{State::MageBossDie, Sprite::MAGE}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("JK", 6_tics)
      .Frames("L", 6_tics, StopBlocking).Frames("M", 6_tics).Stay("N"),
  Sequence{State::MageBossGib, Sprite::MAGE}
      .Frames("P", 5_tics, DeathCry).Frames("Q", 5_tics).Frames("R", 5_tics, StopBlocking)
      .Frames("STU", 5_tics).Stay("V"),
  Sequence{State::MageBossIce, Sprite::MAGE}
      .Frames("O", 5_tics, Freeze).Label(State::MageBossIceWait)
      .Frames("O", 1_tics, ShatterWhenStill).Then(State::MageBossIceWait),

  // The balls end the wait of an attack by setting SorcererCasting or SorcererRecover.
  Sequence{State::SorcererAppear, Sprite::SORC}
      .Frames("A", 1_tics).Frames("A", 2_tics, SorcererSpawnBalls).Label(State::SorcererStand)
      .Frames("A", 10_tics, WatchForEnemy).Then(State::SorcererStand),
  Sequence{State::SorcererRun, Sprite::SORC}.Frames("ABCD", 5_tics, Pursue).Loop(),
  Sequence{State::SorcererPain, Sprite::SORC}
      .Frames("H", 8_tics).Frames("H", 8_tics, PainSound).Then(State::SorcererRun),
  Sequence{State::SorcererCasting, Sprite::SORC}.Bright("FFF", 6_tics, TurnToTarget).Loop(),
  Sequence{State::SorcererRecover, Sprite::SORC}
      .Bright("G", 6_tics).Bright("G", 6_tics, SorcererSparks)
      .Bright("E", 6_tics, SorcererStartAttack).Then(State::SorcererRun),
  Sequence{State::SorcererAttack, Sprite::SORC}
      .Bright("E", 6_tics, TurnToTarget).Bright("E", 6_tics, SorcererSpeedUpBalls)
      .Bright("EEEEEEEEEEEEEEEE", 6_tics, TurnToTarget).Then(State::SorcererRun),
  Sequence{State::SorcererDie, Sprite::SORC}
      .Bright("H", 5_tics).Bright("I", 5_tics, DeathCry).Bright("IJJKKL", 7_tics)
      .Bright("L", 7_tics, StopBlocking).Bright("MM", 7_tics).Stay("N"),
  Sequence{State::HeadBall, Sprite::SBMP}.Frames("AABBCCDD", 1_tics, SorcererBallOrbit).Loop(),
  Sequence{State::HeadBallDrop, Sprite::SBMP}
      .Frames("A", 5_tics, SorcererBallPop).Label(State::HeadBallBouncing)
      .Frames("B", 2_tics, BounceCountdown).Then(State::HeadBallBouncing),
  Sequence{State::ShieldBall, Sprite::SBMB}.Frames("AABBCCDD", 1_tics, SorcererBallOrbit).Loop(),
  Sequence{State::ShieldBallDrop, Sprite::SBMB}
      .Frames("A", 5_tics, SorcererBallPop).Label(State::ShieldBallBouncing)
      .Frames("B", 2_tics, BounceCountdown).Then(State::ShieldBallBouncing),
  Sequence{State::BishopBall, Sprite::SBMG}.Frames("AABBCCDD", 1_tics, SorcererBallOrbit).Loop(),
  Sequence{State::BishopBallDrop, Sprite::SBMG}
      .Frames("A", 5_tics, SorcererBallPop).Label(State::BishopBallBouncing)
      .Frames("B", 2_tics, BounceCountdown).Then(State::BishopBallBouncing),
  Sequence{State::BallBurst, Sprite::SBS4}
      .Bright("D", 5_tics, RepelNearby).Bright("EFGH", 5_tics).Vanish(),
  Sequence{State::HeadMissile, Sprite::SBS1}.Bright("ABCD", 2_tics, Spell1Seek).Loop(),
  Sequence{State::ShieldSpark, Sprite::SBS2}
      .Bright("A", 3_tics).Bright("A", 3_tics, ShieldSplit).Label(State::ShieldOrbit)
      .Bright("AABBCCDD", 1_tics, ShieldOrbit).Then(State::ShieldOrbit),
  Sequence{State::ShieldSparkDie, Sprite::SBS2}.Bright("A", 10_tics).Vanish(),
  Sequence{State::ShieldTrail, Sprite::SBS2}.Frames("A", 10_tics).Vanish(),
  Sequence{State::BishopMissile, Sprite::SBS3}.Bright("ABC", 2_tics).Loop(),
  Sequence{State::BishopMissileHit, Sprite::SBS3}
      .Bright("A", 4_tics).With(Sprite::BISH).Frames("V", 4_tics, SorcererBishopArrive)
      .Frames("UTSRQ", 4_tics).Frames("P", 3_tics, SorcererBishopSpawn).Vanish(),
  Sequence{State::BishopFlash, Sprite::SBS3}.Bright("DEFGH", 3_tics).Vanish(),
  Sequence{State::RapidShot, Sprite::SBS4}.Bright("ABC", 2_tics, RapidShotCheck).Loop(),
  Sequence{State::RapidShotBurst, Sprite::SBS4}
      .Bright("D", 2_tics, RepelNearby).Bright("EFGH", 2_tics).Vanish(),
  Sequence{State::SorcererSpark, Sprite::SBFX}.Bright("ABCDEFG", 4_tics).Vanish(),
  Sequence{State::BlastEffect, Sprite::RADE}.Frames("ABCDEFGHI", 4_tics).Vanish(),
  Sequence{State::WaterDrip, Sprite::WATR}.Stay("A"),
  Sequence{State::WaterDripHit, Sprite::WATR}.Frames("BC", 3_tics).Vanish(),

  Sequence{State::UlmarStand, Sprite::ULMR}.Frames("A", 5_tics, WatchForEnemy).Loop(),
  Sequence{State::UlmarRun, Sprite::ULMR}
      .Frames("A", 3_tics, UlmarStomp).Frames("A", 3_tics, UlmarPursue)
      .Frames("A", 3_tics, UlmarFootfall).Frames("B", 3_tics, UlmarFootfall)
      .Frames("B", 3_tics, UlmarPursue).Frames("B", 3_tics, UlmarFootfall)
      .Frames("C", 3_tics, UlmarStomp).Frames("C", 3_tics, UlmarPursue)
      .Frames("C", 3_tics, UlmarFootfall).Frames("D", 3_tics, UlmarFootfall)
      .Frames("D", 3_tics, UlmarPursue).Frames("D", 3_tics, UlmarFootfall).Loop(),
  Sequence{State::UlmarPain, Sprite::ULMR}
      .Frames("H", 5_tics, PainSound).Frames("H", 5_tics).Then(State::UlmarRun),
  Sequence{State::UlmarAttack, Sprite::ULMR}
      .Bright("E", 2_tics, TurnToTarget).Bright("E", 2_tics, UlmarChooseMove).Then(State::UlmarRun),
  Sequence{State::UlmarArms, Sprite::ULMR}
      .Bright("E", 4_tics, TurnToTarget).Bright("F", 8_tics, UlmarArms).Bright("E", 8_tics)
      .Then(State::UlmarRun),
  Sequence{State::UlmarCommand, Sprite::ULMR}
      .Bright("E", 5_tics, TurnToTarget).Bright("G", 10_tics, TurnToTarget)
      .Bright("G", 15_tics, UlmarIssueCommand).Bright("GE", 8_tics).Then(State::UlmarRun),
  Sequence{State::UlmarDie, Sprite::ULMR}
      .Frames("I", 5_tics).Frames("J", 5_tics, TurnToTarget).Frames("K", 5_tics, DeathCry)
      .Frames("KLLM", 5_tics).Frames("M", 10_tics, UlmarDeath).Frames("M", 5_tics, StopBlocking)
      .Stay("N"),
  // Each tic of the swarm counts down its life, which is 35 tics.
  Sequence{State::UlmarSpirit, Sprite::SPIR}.Frames("AB", 1_tics, SpiritRoam).Loop(),
  Sequence{State::UlmarSpiritDie, Sprite::SPIR}.Frames("DEFGHI", 5_tics).Vanish(),
  Sequence{State::CommandBolt, Sprite::MLFX}
      .Bright("I", 2_tics).Bright("J", 2_tics, BoltRaise).Label(State::CommandBoltLive)
      .Bright("KLM", 4_tics, BoltLife).Then(State::CommandBoltLive),

  Sequence{State::BatEmitterOn, Sprite::TLGL}
      .Frames("A", 2_tics).Frames("A", 2_tics, BatSourceStart).Label(State::BatEmitting)
      .Frames("A", 2_tics, BatRelease).Then(State::BatEmitting),
  Sequence{State::BatEmitterOff, Sprite::TLGL}.Stay("A"),
  Sequence{State::Bat, Sprite::ABAT}.Frames("ABC", 2_tics, BatFlap).Loop(),
  Sequence{State::BatGone, Sprite::ABAT}.Frames("A", 2_tics).Vanish(),
};
// clang-format on

}  // namespace tw::sarnu::sequences
