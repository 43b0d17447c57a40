// The states of the monsters and of the missiles that only one of them fires.
//
// Frames A-D walk, E winds up, F and G strike and H flinches; death starts at I and gibbing at O.
// A walker takes one step per state, so the tics of its run set its pace.
#pragma once

#include "vell/data/states.h"

namespace tw::vell::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kMonsterSequences[] = {
  Sequence{State::RiflemanStand, Sprite::POSS}.Frames("AB", 12_tics, WaitForTarget).Loop(),
  Sequence{State::RiflemanRun, Sprite::POSS}.Frames("AABBCCDD", 4_tics, PursueTarget).Loop(),
  Sequence{State::RiflemanAttack, Sprite::POSS}
      .Frames("E", 12_tics, TurnToTarget).Bright("F", 6_tics, SingleBulletAttack)
      .Frames("G", 9_tics).Then(State::RiflemanRun),
  Sequence{State::RiflemanPain, Sprite::POSS}
      .Frames("H", 2_tics).Frames("H", 5_tics, PainCry).Then(State::RiflemanRun),
  Sequence{State::RiflemanDie, Sprite::POSS}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, BecomeNonSolid).Frames("KLM", 4_tics)
      .Label(State::RiflemanCorpse).Stay("N"),
  Sequence{State::RiflemanGib, Sprite::POSS}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, BecomeNonSolid).Frames("QRSTU", 5_tics)
      .Stay("V"),
  Sequence{State::RiflemanRaise, Sprite::POSS}.Frames("MLKI", 6_tics).Then(State::RiflemanRun),

  Sequence{State::ShotgunnerStand, Sprite::SPOS}.Frames("AB", 12_tics, WaitForTarget).Loop(),
  Sequence{State::ShotgunnerRun, Sprite::SPOS}.Frames("AABBCCDD", 3_tics, PursueTarget).Loop(),
  Sequence{State::ShotgunnerAttack, Sprite::SPOS}
      .Frames("E", 13_tics, TurnToTarget).Bright("F", 6_tics, TripleBulletAttack)
      .Frames("G", 13_tics).Then(State::ShotgunnerRun),
  Sequence{State::ShotgunnerPain, Sprite::SPOS}
      .Frames("H", 2_tics).Frames("H", 5_tics, PainCry).Then(State::ShotgunnerRun),
  Sequence{State::ShotgunnerDie, Sprite::SPOS}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, BecomeNonSolid).Frames("KLM", 4_tics)
      .Label(State::ShotgunnerCorpse).Stay("N"),
  Sequence{State::ShotgunnerGib, Sprite::SPOS}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, BecomeNonSolid).Frames("QRSTU", 5_tics)
      .Stay("V"),
  Sequence{State::ShotgunnerRaise, Sprite::SPOS}.Frames("MLKJI", 5_tics).Then(State::ShotgunnerRun),

  Sequence{State::ResurrectorStand, Sprite::VILE}.Frames("AB", 12_tics, WaitForTarget).Loop(),
  Sequence{State::ResurrectorRun, Sprite::VILE}
      .Frames("AAABBBCCCDDD", 2_tics, PursueAndRaise).Loop(),
  // The victim has two seconds from the flame's placing to get out of sight.
  Sequence{State::ResurrectorAttack, Sprite::VILE}
      .Bright("E", 2_tics, FlameStartSound).Bright("E", 8_tics, TurnToTarget)
      .Bright("F", 10_tics, PlaceFlame).Bright("EFEFEF", 10_tics, TurnToTarget)
      .Bright("G", 8_tics, FlameBlast).Bright("G", 18_tics).Then(State::ResurrectorRun),
  Sequence{State::ResurrectorHeal, Sprite::VILE}.Bright("EFG", 9_tics).Then(State::ResurrectorRun),
  Sequence{State::ResurrectorPain, Sprite::VILE}
      .Frames("H", 3_tics).Frames("H", 7_tics, PainCry).Then(State::ResurrectorRun),
  Sequence{State::ResurrectorDie, Sprite::VILE}
      .Frames("H", 6_tics).Frames("I", 6_tics, DeathCry).Frames("J", 6_tics, BecomeNonSolid)
      .Frames("KLMNOP", 6_tics).Stay("Q"),

  Sequence{State::Flame, Sprite::FIRE}
      .Bright("A", 4_tics, FlameIgniteSound).Bright("BAB", 4_tics, KeepFlameOnVictim)
      .Bright("C", 4_tics, FlameCrackleSound).Bright("BCDCDEDEFEFGF", 4_tics, KeepFlameOnVictim)
      .Bright("G", 3_tics, FlameCrackleSound).Bright("HGEDB", 2_tics).Vanish(),

  Sequence{State::MissileSmoke, Sprite::PUFF}.Frames("BCBCDD", 3_tics).Vanish(),
  Sequence{State::HomingMissileBurst, Sprite::FBXP}.Bright("ABCDE", 4_tics).Vanish(),
  // Steering happens on every fourth game tic only; states of one tic never miss it.
  Sequence{State::HomingMissile, Sprite::FATB}.Bright("AB", 1_tics, SteerHomingMissile).Loop(),

  Sequence{State::StalkerStand, Sprite::STLK}.Frames("ABAB", 9_tics, WaitForTarget).Loop(),
  Sequence{State::StalkerRun, Sprite::STLK}.Frames("AAABBBCCCDDD", 2_tics, PursueTarget).Loop(),
  Sequence{State::StalkerPunch, Sprite::STLK}
      .Frames("EE", 1_tics, TurnToTarget).Frames("E", 5_tics, PunchSwingSound)
      .Frames("F", 5_tics, TurnToTarget).Frames("G", 5_tics, PunchAttack).Frames("F", 3_tics)
      .Then(State::StalkerRun),
  Sequence{State::StalkerAttack, Sprite::STLK}
      .Frames("E", 14_tics, TurnToTarget).Bright("F", 8_tics, HomingMissileAttack)
      .Frames("E", 10_tics, TurnToTarget).Then(State::StalkerRun),
  Sequence{State::StalkerPain, Sprite::STLK}
      .Frames("H", 3_tics).Frames("H", 6_tics, PainCry).Then(State::StalkerRun),
  Sequence{State::StalkerDie, Sprite::STLK}
      .Frames("I", 6_tics, DeathCry).Frames("J", 6_tics).Frames("K", 6_tics, BecomeNonSolid)
      .Frames("LM", 6_tics).Stay("N"),
  Sequence{State::StalkerRaise, Sprite::STLK}.Frames("MLKJI", 6_tics).Then(State::StalkerRun),

  Sequence{State::HeavyFireball, Sprite::MANF}.Bright("AB", 3_tics).Loop(),
  Sequence{State::HeavyFireballBurst, Sprite::MANF}.Bright("CDEF", 5_tics).Vanish(),

  Sequence{State::BombardierStand, Sprite::FATT}.Frames("AB", 16_tics, WaitForTarget).Loop(),
  Sequence{State::BombardierRun, Sprite::FATT}.Frames("AAABBBCCCDDD", 4_tics, PursueTarget).Loop(),
  Sequence{State::BombardierAttack, Sprite::FATT}
      .Frames("E", 18_tics, RaiseArmsSound).Bright("F", 8_tics, TwinFireballs1)
      .Frames("GE", 7_tics, TurnToTarget).Bright("F", 8_tics, TwinFireballs2)
      .Frames("GE", 7_tics, TurnToTarget).Bright("F", 8_tics, TwinFireballs3)
      .Frames("GE", 7_tics, TurnToTarget).Then(State::BombardierRun),
  Sequence{State::BombardierPain, Sprite::FATT}
      .Frames("H", 2_tics).Frames("H", 6_tics, PainCry).Then(State::BombardierRun),
  Sequence{State::BombardierDie, Sprite::FATT}
      .Frames("H", 5_tics).Frames("I", 7_tics, DeathCry).Frames("J", 7_tics, BecomeNonSolid)
      .Frames("KLMNOP", 5_tics).Stay("Q", BossDeathCheck),
  Sequence{State::BombardierRaise, Sprite::FATT}
      .Frames("PONMLKJI", 4_tics).Then(State::BombardierRun),

  Sequence{State::GunnerStand, Sprite::CPOS}.Frames("AB", 12_tics, WaitForTarget).Loop(),
  Sequence{State::GunnerRun, Sprite::CPOS}.Frames("AABBCCDD", 4_tics, PursueTarget).Loop(),
  Sequence{State::GunnerAttack, Sprite::CPOS}
      .Frames("E", 14_tics, TurnToTarget).Then(State::GunnerBurst),
  Sequence{State::GunnerBurst, Sprite::CPOS}
      .Bright("FG", 4_tics, RapidBulletAttack).Frames("E", 2_tics, KeepFiringCheck).Loop(),
  Sequence{State::GunnerPain, Sprite::CPOS}
      .Frames("H", 2_tics).Frames("H", 5_tics, PainCry).Then(State::GunnerRun),
  Sequence{State::GunnerDie, Sprite::CPOS}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, BecomeNonSolid).Frames("KLM", 5_tics)
      .Stay("N"),
  Sequence{State::GunnerGib, Sprite::CPOS}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, BecomeNonSolid).Frames("QRSTU", 5_tics)
      .Stay("V"),
  Sequence{State::GunnerRaise, Sprite::CPOS}.Frames("NMLKJI", 5_tics).Then(State::GunnerRun),

  Sequence{State::ClawerStand, Sprite::TROO}.Frames("AB", 11_tics, WaitForTarget).Loop(),
  Sequence{State::ClawerRun, Sprite::TROO}.Frames("AABBCCDD", 3_tics, PursueTarget).Loop(),
  Sequence{State::ClawerAttack, Sprite::TROO}
      .Frames("E", 9_tics, TurnToTarget).Frames("F", 6_tics, TurnToTarget)
      .Frames("G", 8_tics, ClawOrFireball).Then(State::ClawerRun),
  Sequence{State::ClawerPain, Sprite::TROO}
      .Frames("H", 2_tics).Frames("H", 4_tics, PainCry).Then(State::ClawerRun),
  Sequence{State::ClawerDie, Sprite::TROO}
      .Frames("I", 6_tics, DeathCry).Frames("J", 6_tics, BecomeNonSolid).Frames("KLM", 5_tics)
      .Label(State::ClawerCorpse).Stay("N"),
  Sequence{State::ClawerGib, Sprite::TROO}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, BecomeNonSolid).Frames("QRSTU", 5_tics)
      .Stay("V"),
  Sequence{State::ClawerRaise, Sprite::TROO}.Frames("MLKI", 7_tics).Then(State::ClawerRun),

  // Fast monsters halve the run, the attack and the pain, so these last an even number of tics.
  Sequence{State::BiterStand, Sprite::SARG}.Frames("AB", 11_tics, WaitForTarget).Loop(),
  Sequence{State::BiterRun, Sprite::SARG}.Frames("AABBCCDD", 2_tics, PursueTarget).Loop(),
  Sequence{State::BiterAttack, Sprite::SARG}
      .Frames("E", 8_tics, TurnToTarget).Frames("F", 6_tics, TurnToTarget)
      .Frames("G", 10_tics, BiteAttack).Then(State::BiterRun),
  Sequence{State::BiterPain, Sprite::SARG}
      .Frames("H", 2_tics).Frames("H", 4_tics, PainCry).Then(State::BiterRun),
  Sequence{State::BiterDie, Sprite::SARG}
      .Frames("I", 6_tics, DeathCry).Frames("J", 6_tics, BecomeNonSolid).Frames("KLM", 5_tics)
      .Label(State::BiterCorpse).Stay("N"),
  Sequence{State::BiterRaise, Sprite::SARG}.Frames("MLKI", 7_tics).Then(State::BiterRun),

  Sequence{State::FloaterStand, Sprite::HEAD}.Frames("AB", 14_tics, WaitForTarget).Loop(),
  Sequence{State::FloaterRun, Sprite::HEAD}.Frames("CD", 4_tics, PursueTarget).Loop(),
  Sequence{State::FloaterAttack, Sprite::HEAD}
      .Frames("EF", 6_tics, TurnToTarget).Bright("G", 5_tics, BiteOrBall).Frames("E", 3_tics)
      .Then(State::FloaterRun),
  Sequence{State::FloaterPain, Sprite::HEAD}
      .Frames("H", 3_tics).Frames("H", 8_tics, PainCry).Then(State::FloaterRun),
  Sequence{State::FloaterDie, Sprite::HEAD}
      .Frames("I", 7_tics, DeathCry).Frames("JK", 7_tics).Frames("L", 7_tics, BecomeNonSolid)
      .Frames("M", 7_tics).Label(State::FloaterCorpse).Stay("N"),
  Sequence{State::FloaterRaise, Sprite::HEAD}.Frames("NMLKJI", 7_tics).Then(State::FloaterRun),

  Sequence{State::AcidBall, Sprite::BAL7}.Bright("AB", 3_tics).Loop(),
  Sequence{State::AcidBallBurst, Sprite::BAL7}.Bright("CDE", 5_tics).Vanish(),

  Sequence{State::WarlordStand, Sprite::BOSS}.Frames("AB", 14_tics, WaitForTarget).Loop(),
  Sequence{State::WarlordRun, Sprite::BOSS}.Frames("AABBCCDD", 3_tics, PursueTarget).Loop(),
  Sequence{State::WarlordAttack, Sprite::BOSS}
      .Frames("E", 9_tics, TurnToTarget).Frames("F", 6_tics, TurnToTarget)
      .Frames("G", 8_tics, ClawOrBall).Then(State::WarlordRun),
  Sequence{State::WarlordPain, Sprite::BOSS}
      .Frames("H", 1_tics).Frames("H", 4_tics, PainCry).Then(State::WarlordRun),
  Sequence{State::WarlordDie, Sprite::BOSS}
      .Frames("H", 6_tics).Frames("I", 9_tics, DeathCry).Frames("J", 9_tics, BecomeNonSolid)
      .Frames("KLM", 8_tics).Stay("N", BossDeathCheck),
  Sequence{State::WarlordRaise, Sprite::BOSS}.Frames("NMLKJIH", 7_tics).Then(State::WarlordRun),

  Sequence{State::ChampionStand, Sprite::BOS2}.Frames("AB", 14_tics, WaitForTarget).Loop(),
  Sequence{State::ChampionRun, Sprite::BOS2}.Frames("AABBCCDD", 3_tics, PursueTarget).Loop(),
  Sequence{State::ChampionAttack, Sprite::BOS2}
      .Frames("E", 10_tics, TurnToTarget).Frames("F", 7_tics, TurnToTarget)
      .Frames("G", 9_tics, ClawOrBall).Then(State::ChampionRun),
  Sequence{State::ChampionPain, Sprite::BOS2}
      .Frames("H", 1_tics).Frames("H", 5_tics, PainCry).Then(State::ChampionRun),
  Sequence{State::ChampionDie, Sprite::BOS2}
      .Frames("H", 5_tics).Frames("I", 7_tics, DeathCry).Frames("J", 7_tics, BecomeNonSolid)
      .Frames("KLM", 7_tics).Stay("N"),
  Sequence{State::ChampionRaise, Sprite::BOS2}.Frames("NMLKJIH", 6_tics).Then(State::ChampionRun),

  // A skull leaves no corpse, which would count towards the spitters' limit.
  Sequence{State::SkullStand, Sprite::SKUL}.Bright("AB", 8_tics, WaitForTarget).Loop(),
  Sequence{State::SkullRun, Sprite::SKUL}.Bright("CD", 5_tics, PursueTarget).Loop(),
  Sequence{State::SkullAttack, Sprite::SKUL}
      .Bright("E", 12_tics, TurnToTarget).Bright("F", 3_tics, ChargeAttack)
      .Then(State::SkullCharge),
  Sequence{State::SkullCharge, Sprite::SKUL}.Bright("GF", 3_tics).Loop(),
  Sequence{State::SkullPain, Sprite::SKUL}
      .Bright("H", 2_tics).Bright("H", 5_tics, PainCry).Then(State::SkullRun),
  Sequence{State::SkullDie, Sprite::SKUL}
      .Bright("I", 5_tics, DeathCry).Bright("J", 5_tics, BecomeNonSolid).Bright("KLM", 5_tics)
      .Frames("N", 5_tics).Vanish(),

  Sequence{State::GreatStriderStand, Sprite::SPID}.Frames("AB", 16_tics, WaitForTarget).Loop(),
  Sequence{State::GreatStriderRun, Sprite::SPID}
      .Frames("A", 3_tics, MetalStepChase).Frames("AAB", 3_tics, PursueTarget)
      .Frames("B", 3_tics, MetalStepChase).Frames("BCC", 3_tics, PursueTarget)
      .Frames("C", 3_tics, MetalStepChase).Frames("DDD", 3_tics, PursueTarget).Loop(),
  Sequence{State::GreatStriderAttack, Sprite::SPID}
      .Frames("E", 22_tics, TurnToTarget).Then(State::GreatStriderBurst),
  Sequence{State::GreatStriderBurst, Sprite::SPID}
      .Bright("FG", 4_tics, TripleBulletAttack).Frames("E", 2_tics, KeepFiringCheckLong).Loop(),
  Sequence{State::GreatStriderPain, Sprite::SPID}
      .Frames("H", 2_tics).Frames("H", 5_tics, PainCry).Then(State::GreatStriderRun),
  Sequence{State::GreatStriderDie, Sprite::SPID}
      .Frames("H", 16_tics, DeathCry).Frames("I", 11_tics, BecomeNonSolid)
      .Frames("JKLMNOP", 11_tics).Frames("Q", 24_tics).Stay("Q", BossDeathCheck),

  Sequence{State::StriderStand, Sprite::BSPI}.Frames("AB", 14_tics, WaitForTarget).Loop(),
  Sequence{State::StriderWake, Sprite::BSPI}.Frames("A", 6_tics).Then(State::StriderRun),
  Sequence{State::StriderRun, Sprite::BSPI}
      .Frames("A", 3_tics, SmallStepChase).Frames("AABBB", 3_tics, PursueTarget)
      .Frames("C", 3_tics, SmallStepChase).Frames("CCDDD", 3_tics, PursueTarget).Loop(),
  Sequence{State::StriderAttack, Sprite::BSPI}
      .Frames("E", 18_tics, TurnToTarget).Then(State::StriderBurst),
  Sequence{State::StriderBurst, Sprite::BSPI}
      .Bright("F", 4_tics, PlasmaBoltAttack).Bright("G", 4_tics)
      .Frames("E", 2_tics, KeepFiringCheckLong).Loop(),
  Sequence{State::StriderPain, Sprite::BSPI}
      .Frames("H", 2_tics).Frames("H", 5_tics, PainCry).Then(State::StriderRun),
  Sequence{State::StriderDie, Sprite::BSPI}
      .Frames("H", 12_tics, DeathCry).Frames("I", 8_tics, BecomeNonSolid).Frames("JKLM", 8_tics)
      .Stay("N", BossDeathCheck),
  Sequence{State::StriderRaise, Sprite::BSPI}.Frames("NMLKJIH", 6_tics).Then(State::StriderRun),

  Sequence{State::PlasmaBolt, Sprite::APLS}.Bright("AB", 4_tics).Loop(),
  Sequence{State::PlasmaBoltBurst, Sprite::APBX}.Bright("ABCDE", 4_tics).Vanish(),

  Sequence{State::ColossusStand, Sprite::CYBR}.Frames("AB", 16_tics, WaitForTarget).Loop(),
  Sequence{State::ColossusRun, Sprite::CYBR}
      .Frames("A", 3_tics, HoofStepChase).Frames("ABBCC", 3_tics, PursueTarget)
      .Frames("D", 3_tics, MetalStepChase).Frames("D", 3_tics, PursueTarget).Loop(),
  Sequence{State::ColossusAttack, Sprite::CYBR}
      .Frames("E", 10_tics, TurnToTarget).Bright("F", 8_tics, RocketAttack)
      .Frames("G", 15_tics, TurnToTarget).Bright("F", 8_tics, RocketAttack)
      .Frames("G", 15_tics, TurnToTarget).Bright("F", 12_tics, RocketAttack)
      .Then(State::ColossusRun),
  Sequence{State::ColossusPain, Sprite::CYBR}.Frames("H", 9_tics, PainCry).Then(State::ColossusRun),
  Sequence{State::ColossusDie, Sprite::CYBR}
      .Frames("I", 12_tics, DeathCry).Frames("JKL", 11_tics).Frames("M", 11_tics, BecomeNonSolid)
      .Frames("NOP", 11_tics).Frames("Q", 24_tics).Stay("Q", BossDeathCheck),

  Sequence{State::SpitterStand, Sprite::PAIN}.Frames("ABC", 12_tics, WaitForTarget).Loop(),
  Sequence{State::SpitterRun, Sprite::PAIN}.Frames("ABCD", 4_tics, PursueTarget).Loop(),
  Sequence{State::SpitterAttack, Sprite::PAIN}
      .Frames("EEF", 5_tics, TurnToTarget).Bright("G", 4_tics, SpitSkullAttack)
      .Then(State::SpitterRun),
  Sequence{State::SpitterPain, Sprite::PAIN}
      .Frames("H", 3_tics).Frames("H", 8_tics, PainCry).Then(State::SpitterRun),
  Sequence{State::SpitterDie, Sprite::PAIN}
      .Bright("I", 7_tics, DeathCry).Bright("JKL", 7_tics).Bright("M", 9_tics, SpitSkullsOnDeath)
      .Stay("N"),
  Sequence{State::SpitterRaise, Sprite::PAIN}.Frames("NMLKJI", 7_tics).Then(State::SpitterRun),

  Sequence{State::SentryStand, Sprite::SSWV}.Frames("AB", 12_tics, WaitForTarget).Loop(),
  Sequence{State::SentryRun, Sprite::SSWV}.Frames("AABBCCDD", 3_tics, PursueTarget).Loop(),
  Sequence{State::SentryAttack, Sprite::SSWV}
      .Frames("E", 14_tics, TurnToTarget).Then(State::SentryBurst),
  Sequence{State::SentryBurst, Sprite::SSWV}
      .Frames("E", 5_tics, TurnToTarget).Bright("F", 4_tics, RapidBulletAttack)
      .Frames("G", 5_tics, TurnToTarget).Bright("F", 4_tics, RapidBulletAttack)
      .Frames("G", 2_tics, KeepFiringCheck).Loop(),
  Sequence{State::SentryPain, Sprite::SSWV}
      .Frames("H", 2_tics).Frames("H", 5_tics, PainCry).Then(State::SentryRun),
  Sequence{State::SentryDie, Sprite::SSWV}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, BecomeNonSolid).Frames("KLM", 4_tics)
      .Stay("N"),
  Sequence{State::SentryGib, Sprite::SSWV}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, BecomeNonSolid).Frames("QRSTU", 5_tics)
      .Stay("V"),
  Sequence{State::SentryRaise, Sprite::SSWV}.Frames("MLKJI", 5_tics).Then(State::SentryRun),

  Sequence{State::VictimStand, Sprite::PLOM}.Stay("A"),
  Sequence{State::VictimPain, Sprite::PLOM}
      .Frames("B", 3_tics).Frames("B", 7_tics, PainCry).Then(State::VictimStand),
  Sequence{State::VictimDie, Sprite::PLOM}
      .Frames("C", 5_tics, DeathCry).Frames("DEFGHIJ", 5_tics).Frames("K", 5_tics, VictimDeathCheck)
      .Frames("LM", 5_tics).Stay("N"),

  Sequence{State::BrainStand, Sprite::BBRN}.Stay("A"),
  Sequence{State::BrainPain, Sprite::BBRN}
      .Frames("B", 30_tics, BrainPainCry).Then(State::BrainStand),
  Sequence{State::BrainDie, Sprite::BBRN}
      .Frames("B", 70_tics, BrainDeathBlasts).Frames("CD", 25_tics).Stay("D", BrainEndLevel),
  Sequence{State::CubeShooterWait, Sprite::SSWV}.Frames("A", 12_tics, WaitForTarget).Loop(),
  Sequence{State::CubeShooterWake, Sprite::SSWV}
      .Frames("A", 175_tics, BrainWake).Then(State::CubeShooterFire),
  Sequence{State::CubeShooterFire, Sprite::SSWV}.Frames("A", 140_tics, ShootSpawnCube).Loop(),
  // A cube counts its flight in states, so all four last equally long.
  Sequence{State::SpawnCube, Sprite::BOSF}
      .Bright("A", 2_tics, CubeFlightSound).Bright("BCD", 2_tics, CubeFlight).Loop(),
  Sequence{State::SpawnFire, Sprite::FIRE}.Bright("ACEGHFDB", 4_tics).Vanish(),
  Sequence{State::BrainBlast, Sprite::MISL}
      .Bright("BC", 9_tics).Bright("D", 9_tics, BrainExtraBlast).Vanish(),
};
// clang-format on

}  // namespace tw::vell::sequences
