// The states of the monsters, the bosses and the missiles that only they fire.
//
// A monster takes one step for each state of its run, so the tics of its run set its pace.
#pragma once

#include "morvant/data/sequences/notation.h"

namespace tw::morvant::sequences {

// clang-format off
inline constexpr Sequence kMonsterSequences[] = {
  // Mummies: the leaders share every state but their attack, which throws a homing skull.
  Sequence{State::MummyStand, Sprite::MUMM}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::MummySoul, Sprite::MUMM}.Bright("STUV", 5_tics).Vanish(),
  Sequence{State::MummyAttack, Sprite::MUMM}
      .Frames("E", 6_tics, TurnToTarget).Frames("F", 6_tics, MummyPunch)
      .Frames("G", 6_tics, TurnToTarget).Then(State::MummyRun),
  Sequence{State::MummyPain, Sprite::MUMM}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainCry).Then(State::MummyRun),
  Sequence{State::MummyLeaderAttack, Sprite::MUMM}
      .Frames("X", 5_tics, TurnToTarget).Bright("Y", 5_tics, TurnToTarget)
      .Frames("X", 5_tics, TurnToTarget).Bright("Y", 15_tics, MummyPunchOrSkull)
      .Then(State::MummyRun),
  Sequence{State::MummyDie, Sprite::MUMM}
      .Frames("I", 5_tics).Frames("J", 5_tics, DeathCry).Frames("KL", 5_tics)
      .Frames("M", 5_tics, MummySoulRise).Frames("N", 5_tics, DropAndUnblock)
      .Frames("OPQ", 5_tics).Stay("R"),
  Sequence{State::MummySkullBurst, Sprite::FX15}.Bright("DEFGHIJ", 4_tics).Vanish(),
  Sequence{State::MummySkull, Sprite::FX15}
      .Bright("A", 5_tics, MissileFlightSound).Bright("B", 5_tics, SkullSeek).Bright("C", 5_tics)
      .Bright("B", 5_tics, SkullSeek).Loop(),

  Sequence{State::BeastStand, Sprite::BEAS}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::BeastPain, Sprite::BEAS}
      .Frames("G", 3_tics).Frames("G", 3_tics, PainCry).Then(State::BeastRun),
  // The trail of a beast's ball; two other sizes exist for patch files.
  Sequence{State::BeastPuff, Sprite::FRB1}.Frames("JKLMNO", 5_tics).Vanish(),
  Sequence{State::BeastAttack, Sprite::BEAS}
      .Frames("H", 10_tics, TurnToTarget).Frames("I", 4_tics).Frames("H", 4_tics, TurnToTarget)
      .Frames("I", 10_tics, BeastClawOrBall).Then(State::BeastRun),
  Sequence{State::BeastDie, Sprite::BEAS}
      .Frames("J", 6_tics).Frames("K", 6_tics, DeathCry).Frames("LMN", 6_tics)
      .Frames("O", 6_tics, DropAndUnblock).Frames("PQRSTU", 6_tics).Stay("V"),
  Sequence{State::BeastBallBurst, Sprite::FRB1}.Bright("DEFGHI", 5_tics).Vanish(),
  Sequence{State::BeastBall, Sprite::FRB1}.Bright("AABBCC", 2_tics, SmokePuff).Loop(),
  Sequence{State::MummyRun, Sprite::MUMM}.Frames("AABBCCDD", 4_tics, PursueTarget).Loop(),
  Sequence{State::BeastRun, Sprite::BEAS}.Frames("AABBCCDDEEFF", 2_tics, PursueTarget).Loop(),
  Sequence{State::LargeBeastPuff, Sprite::FRB1}.Frames("PQR", 5_tics).Vanish(),
  Sequence{State::SmallBeastPuff, Sprite::FRB1}.Frames("STU", 4_tics).Vanish(),

  Sequence{State::SnakeStand, Sprite::SNKE}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::SnakeRun, Sprite::SNKE}.Frames("ABCD", 4_tics, PursueTarget).Loop(),
  // Three small balls, then a large one.
  Sequence{State::SnakeAttack, Sprite::SNKE}
      .Frames("E", 5_tics, TurnToTarget).Frames("F", 5_tics, TurnToTarget)
      .Frames("FFF", 5_tics, SnakeBall).Frames("E", 10_tics, TurnToTarget)
      .Frames("F", 5_tics, TurnToTarget).Frames("E", 5_tics, TurnToTarget)
      .Frames("F", 10_tics, SnakeBigBall).Then(State::SnakeRun),
  Sequence{State::SnakePain, Sprite::SNKE}
      .Frames("G", 3_tics).Frames("G", 3_tics, PainCry).Then(State::SnakeRun),
  Sequence{State::SnakeDie, Sprite::SNKE}
      .Frames("H", 5_tics).Frames("I", 5_tics, DeathCry).Frames("JKL", 5_tics)
      .Frames("M", 5_tics, DropAndUnblock).Frames("NO", 5_tics).Stay("P"),
  Sequence{State::SnakeBall, Sprite::SNFX}.Bright("ABCD", 5_tics).Loop(),
  Sequence{State::SnakeBallBurst, Sprite::SNFX}.Bright("EFGH", 5_tics).Vanish(),
  Sequence{State::SnakeBigBall, Sprite::SNFX}.Bright("IJK", 5_tics).Loop(),
  Sequence{State::SnakeBigBallBurst, Sprite::SNFX}.Bright("LMNO", 5_tics).Vanish(),

  // The lich chooses its own attack and turns to its target as it does.
  Sequence{State::LichStand, Sprite::HEAD}.Frames("A", 10_tics, WaitForTarget).Loop(),
  Sequence{State::LichRun, Sprite::HEAD}.Frames("A", 4_tics, PursueTarget).Loop(),
  Sequence{State::LichAttack, Sprite::HEAD}
      .Frames("B", 5_tics, TurnToTarget).Frames("C", 5_tics, TurnToTarget)
      .Frames("C", 20_tics, LichAttack).Then(State::LichRun),
  Sequence{State::LichPain, Sprite::HEAD}
      .Frames("D", 6_tics).Frames("D", 6_tics, PainCry).Then(State::LichRun),
  Sequence{State::LichDie, Sprite::HEAD}
      .Frames("E", 7_tics).Frames("F", 7_tics, DeathCry).Frames("G", 7_tics)
      .Frames("H", 7_tics, DropAndUnblock).Frames("IJ", 7_tics).Stay("K", BossDeathCheck),
  Sequence{State::IceBall, Sprite::FX05}.Bright("ABC", 6_tics).Loop(),
  Sequence{State::IceBallBurst, Sprite::FX05}
      .Bright("D", 5_tics, IceShatter).Bright("EFG", 5_tics).Vanish(),
  Sequence{State::IceShard, Sprite::FX05}.Bright("HIJ", 6_tics).Loop(),
  Sequence{State::IceShardBurst, Sprite::FX05}.Bright("KLMN", 5_tics).Vanish(),
  // Each fire of the column climbs until its health runs out; the base starts burning at once.
  Sequence{State::FireColumnRising, Sprite::FX06}.Bright("ABC", 4_tics, FireColumnGrow).Loop(),
  Sequence{State::FireColumn, Sprite::FX06}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::FireColumnBurst, Sprite::FX06}.Bright("DEFGH", 4_tics).Vanish(),
  Sequence{State::Whirlwind, Sprite::FX07}
      .Frames("ABC", 3_tics).Label(State::WhirlwindSpinning)
      .Frames("DEF", 3_tics, WhirlwindFollow).Then(State::WhirlwindSpinning),
  Sequence{State::WhirlwindBurst, Sprite::FX07}.Frames("GHIJ", 4_tics).Vanish(),

  Sequence{State::ClinkStand, Sprite::CLNK}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::ClinkRun, Sprite::CLNK}.Frames("ABCD", 3_tics, PursueTarget).Loop(),
  Sequence{State::ClinkAttack, Sprite::CLNK}
      .Frames("E", 5_tics, TurnToTarget).Frames("F", 4_tics, TurnToTarget)
      .Frames("G", 7_tics, ClawBite).Then(State::ClinkRun),
  Sequence{State::ClinkPain, Sprite::CLNK}
      .Frames("H", 3_tics).Frames("H", 3_tics, PainCry).Then(State::ClinkRun),
  Sequence{State::ClinkDie, Sprite::CLNK}
      .Frames("I", 6_tics).Frames("J", 6_tics, DeathCry).Frames("K", 6_tics)
      .Frames("L", 6_tics, DropAndUnblock).Frames("M", 6_tics).Stay("N"),

  Sequence{State::WizardStand, Sprite::WZRD}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::WizardRun, Sprite::WZRD}.Frames("AB", 3_tics, PursueTarget).Loop(),
  Sequence{State::WizardMissile, Sprite::FX11}.Bright("AB", 6_tics).Loop(),
  Sequence{State::WizardMissileBurst, Sprite::FX11}.Bright("CDEFG", 5_tics).Vanish(),
  // The wizard flickers in and out of sight while it casts.
  Sequence{State::WizardAttack, Sprite::WZRD}
      .Frames("C", 4_tics, WizardFadeIn).Frames("C", 4_tics, WizardFadeOut)
      .Frames("C", 4_tics, WizardFadeIn).Frames("C", 4_tics, WizardFadeOut)
      .Frames("C", 4_tics, WizardFadeIn).Frames("C", 4_tics, WizardFadeOut)
      .Frames("C", 4_tics, WizardFadeIn).Frames("C", 4_tics, WizardFadeOut)
      .Bright("D", 12_tics, WizardBlast).Then(State::WizardRun),
  Sequence{State::WizardPain, Sprite::WZRD}
      .Frames("E", 3_tics, BecomeVisible).Frames("E", 3_tics, PainCry).Then(State::WizardRun),
  Sequence{State::WizardDie, Sprite::WZRD}
      .Frames("F", 6_tics, BecomeVisible).Frames("G", 6_tics, DeathCry).Frames("HI", 6_tics)
      .Frames("J", 6_tics, DropAndUnblock).Frames("KL", 6_tics).Stay("M"),

  Sequence{State::ImpBall, Sprite::FX10}.Bright("ABC", 6_tics).Loop(),
  Sequence{State::ImpBallBurst, Sprite::FX10}.Bright("DEFGHI", 5_tics).Vanish(),
  Sequence{State::ImpChunk2, Sprite::IMPX}.Stay("P"),
  Sequence{State::ImpStand, Sprite::IMPX}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::ImpRun, Sprite::IMPX}.Frames("AABBCCBB", 3_tics, PursueTarget).Loop(),
  Sequence{State::ImpMelee, Sprite::IMPX}
      .Frames("D", 5_tics, TurnToTarget).Frames("E", 6_tics, ImpClaw).Then(State::ImpRun),
  // The dive goes on until the imp hits something.
  Sequence{State::ImpDive, Sprite::IMPX}
      .Frames("D", 10_tics, TurnToTarget).Frames("E", 4_tics, ImpDive).Then(State::ImpDiving),
  Sequence{State::ImpDiving, Sprite::IMPX}.Frames("CD", 4_tics).Loop(),
  Sequence{State::ImpPain, Sprite::IMPX}
      .Frames("G", 3_tics).Frames("G", 3_tics, PainCry).Then(State::ImpRun),
  Sequence{State::ImpLeaderAttack, Sprite::IMPX}
      .Frames("D", 6_tics, TurnToTarget).Frames("E", 6_tics, TurnToTarget)
      .Frames("F", 6_tics, ImpClawOrBall).Then(State::ImpRun),
  // A dead imp falls until it lands, and bursts there.
  Sequence{State::ImpDie, Sprite::IMPX}
      .Frames("G", 4_tics).Frames("H", 5_tics, DeathCry).Label(State::ImpFalling)
      .Frames("I", 5_tics, ImpFall).Then(State::ImpFalling),
  Sequence{State::ImpBurn, Sprite::IMPX}
      .Bright("S", 5_tics).Bright("T", 5_tics, ImpBurnStart).Bright("U", 5_tics, DeathCry)
      .Bright("V", 5_tics).Label(State::ImpBurnFalling).Bright("W", 5_tics, ImpBurnFall)
      .Then(State::ImpBurnFalling),
  Sequence{State::ImpChunk1, Sprite::IMPX}.Stay("O"),
  Sequence{State::ImpCrash, Sprite::IMPX}
      .Frames("J", 7_tics, ImpBurst).Frames("KL", 7_tics).Stay("M"),
  Sequence{State::ImpCrashBurnt, Sprite::IMPX}.Stay("X"),

  Sequence{State::KnightStand, Sprite::KNIG}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::KnightPain, Sprite::KNIG}
      .Frames("H", 3_tics).Frames("H", 3_tics, PainCry).Then(State::KnightRun),
  Sequence{State::KnightDie, Sprite::KNIG}
      .Frames("I", 6_tics).Frames("J", 6_tics, DeathCry).Frames("K", 6_tics)
      .Frames("L", 6_tics, DropAndUnblock).Frames("MNOP", 6_tics).Stay("Q"),
  Sequence{State::KnightAxe, Sprite::SPAX}
      .Bright("A", 3_tics, MissileFlightSound).Bright("BC", 3_tics).Loop(),
  Sequence{State::KnightAxeBurst, Sprite::SPAX}.Bright("DEFGH", 5_tics).Vanish(),
  // Two axes, one for each hand; close up each is a blow instead.
  Sequence{State::KnightAttack, Sprite::KNIG}
      .Frames("E", 10_tics, TurnToTarget).Frames("F", 8_tics, TurnToTarget)
      .Frames("G", 8_tics, AxeAttack).Frames("E", 10_tics, TurnToTarget)
      .Frames("F", 8_tics, TurnToTarget).Frames("G", 8_tics, AxeAttack).Then(State::KnightRun),
  Sequence{State::KnightRun, Sprite::KNIG}.Frames("AABBCCDD", 4_tics, PursueTarget).Loop(),
  Sequence{State::ChickenPlayerDie, Sprite::CHKN}
      .Frames("E", 6_tics, DeathCry).Frames("F", 6_tics, DropAndUnblock).Frames("GHIJ", 6_tics)
      .Stay("K"),
  Sequence{State::RedAxe, Sprite::RAXE}.Bright("AB", 5_tics, BloodDrip).Loop(),
  Sequence{State::RedAxeBurst, Sprite::RAXE}.Bright("CDEFG", 6_tics).Vanish(),

  // The sorcerer rides a beast; when it dies, the sorcerer rises on foot.
  Sequence{State::SorcererRun, Sprite::SRCR}.Frames("ABCD", 10_tics, SorcererPursue).Loop(),
  Sequence{State::SorcererPain, Sprite::SRCR}
      .Frames("Q", 6_tics, SorcererPain).Then(State::SorcererRun),
  Sequence{State::SorcererAttack, Sprite::SRCR}
      .Frames("Q", 9_tics, TurnToTarget).Frames("R", 9_tics, TurnToTarget)
      .Bright("S", 20_tics, SorcererAttack).Then(State::SorcererRun),
  Sequence{State::SorcererVolley, Sprite::SRCR}
      .Frames("Q", 6_tics, TurnToTarget).Frames("R", 6_tics, TurnToTarget)
      .Frames("Q", 6_tics, TurnToTarget).Bright("S", 12_tics, SorcererAttack)
      .Then(State::SorcererRun),
  Sequence{State::SorcererStand, Sprite::SRCR}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::SorcererMissile, Sprite::FX14}.Bright("ABC", 6_tics).Loop(),
  Sequence{State::SorcererDie, Sprite::SRCR}
      .Frames("E", 7_tics).Frames("F", 7_tics, DeathCry).Frames("G", 7_tics, ZapSound)
      .Frames("HIJ", 7_tics).Frames("K", 7_tics, ZapSound).Frames("LMNO", 7_tics)
      .Stay("P", SorcererRider),
  Sequence{State::SorcererMissileBurst, Sprite::FX14}.Bright("DEFGHIJK", 4_tics).Vanish(),
  Sequence{State::SorcererRise, Sprite::SOR2}
      .Frames("MN", 4_tics).Frames("O", 4_tics, RiseSound).Frames("PQR", 4_tics)
      .Frames("S", 4_tics, LoudSightSound).Then(State::Sorcerer2Run),
  Sequence{State::Sorcerer2Run, Sprite::SOR2}.Frames("ABCD", 4_tics, PursueTarget).Loop(),
  Sequence{State::Sorcerer2Stand, Sprite::SOR2}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::Sorcerer2Pain, Sprite::SOR2}
      .Frames("G", 3_tics).Frames("G", 6_tics, PainCry).Then(State::Sorcerer2Run),
  Sequence{State::Sorcerer2Attack, Sprite::SOR2}
      .Frames("E", 9_tics, BossDecideTeleport).Frames("F", 9_tics, TurnToTarget)
      .Bright("F", 20_tics, BossAttack).Then(State::Sorcerer2Run),
  Sequence{State::Sorcerer2Arrive, Sprite::SOR2}.Frames("LKJI", 6_tics).Then(State::Sorcerer2Run),
  Sequence{State::Sorcerer2Die, Sprite::SDTH}
      .Bright("A", 8_tics).Bright("B", 8_tics, DropAndUnblock).Bright("C", 8_tics, BossDeathStart)
      .Bright("D", 8_tics).Bright("E", 8_tics, DeathSphereSound).Label(State::Sorcerer2Blasts)
      .Bright("FG", 5_tics).Bright("H", 5_tics, BossDeathLoop)
      .Bright("I", 6_tics, DeathExplosionSound).Bright("JKL", 6_tics)
      .Frames("M", 6_tics, DeathBoneSound).Frames("NOP", 6_tics).Stay("Q", BossDeathCheck),
  Sequence{State::Sorcerer2Missile, Sprite::FX16}.Bright("ABC", 3_tics, BlueSparks).Loop(),
  Sequence{State::Sorcerer2MissileBurst, Sprite::FX16}
      .Bright("G", 4_tics, ExplosionDamage).Bright("HIJK", 4_tics).Vanish(),
  Sequence{State::BlueSpark, Sprite::FX16}.Bright("DEF", 5_tics).Vanish(),
  // Tries every eight tics to call up a wizard where it flies.
  Sequence{State::SummoningMissile, Sprite::FX11}
      .Bright("A", 4_tics).Label(State::SummoningMissileFlying).Bright("B", 4_tics)
      .Bright("A", 4_tics, SummonWizard).Then(State::SummoningMissileFlying),
  Sequence{State::Sorcerer2Fade, Sprite::SOR2}.Frames("HIJKL", 5_tics).Vanish(),

  Sequence{State::MinotaurStand, Sprite::MNTR}.Frames("AB", 10_tics, WaitForTarget).Loop(),
  Sequence{State::MinotaurFanMissile, Sprite::FX12}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::MinotaurFanBurst, Sprite::FX12}.Bright("DEFGHIJK", 4_tics).Vanish(),
  Sequence{State::MinotaurMelee, Sprite::MNTR}
      .Frames("V", 10_tics, TurnToTarget).Frames("W", 7_tics, TurnToTarget)
      .Frames("X", 12_tics, MinotaurPunch).Then(State::MinotaurRun),
  // The minotaur decides here between a charge, a fire along the floor and a fan of fireballs.
  Sequence{State::MinotaurAttack, Sprite::MNTR}
      .Frames("V", 10_tics, MinotaurChooseAttack).Frames("W", 7_tics, TurnToTarget)
      .Frames("X", 12_tics, MinotaurFan).Then(State::MinotaurRun),
  Sequence{State::MinotaurFloorFireAttack, Sprite::MNTR}
      .Frames("Y", 10_tics, TurnToTarget).Frames("Z", 4_tics, TurnToTarget)
      .Label(State::MinotaurFloorFireShot).Frames("Z", 12_tics, MinotaurFloorFire)
      .Then(State::MinotaurRun),
  Sequence{State::MinotaurSecondFloorFire, Sprite::MNTR}
      .Frames("Y", 5_tics, TurnToTarget).Then(State::MinotaurFloorFireShot),
  Sequence{State::MinotaurCharge, Sprite::MNTR}.Frames("U", 2_tics, MinotaurRush).Loop(),
  Sequence{State::MinotaurPain, Sprite::MNTR}
      .Frames("E", 3_tics).Frames("E", 6_tics, PainCry).Then(State::MinotaurRun),
  Sequence{State::MinotaurDie, Sprite::MNTR}
      .Frames("F", 6_tics).Frames("G", 6_tics, DeathCry).Frames("HI", 6_tics)
      .Frames("J", 6_tics, DropAndUnblock).Frames("KLMNOPQRS", 6_tics)
      .Stay("T", BossDeathCheck),
  Sequence{State::FloorFireTrail, Sprite::FX13}.Bright("BCDEFGHI", 4_tics).Vanish(),
  Sequence{State::FloorFire, Sprite::FX13}.Bright("A", 2_tics, FloorFireTrail).Loop(),
  Sequence{State::FloorFireBurst, Sprite::FX13}
      .Bright("J", 4_tics, ExplosionDamage).Label(State::FloorFireFade).Bright("KLMNOPQRS", 4_tics)
      .Vanish(),
  Sequence{State::MinotaurRun, Sprite::MNTR}.Frames("AABBCCDD", 5_tics, PursueTarget).Loop(),
  Sequence{State::TeleportFog, Sprite::TELE}.Bright("ABABCDEFGHGFEDC", 6_tics).Vanish(),
  Sequence{State::GreenKey, Sprite::AKYY}.Bright("ABCDEFGHIJKL", 3_tics).Loop(),
  Sequence{State::BlueKey, Sprite::BKYY}.Bright("ABCDEFGHIJKL", 3_tics).Loop(),
  Sequence{State::YellowKey, Sprite::CKYY}.Bright("ABCDEFGHIJKL", 3_tics).Loop(),

  // Things that only make a sound.
  Sequence{State::WindSound, Sprite::AMG1}.Frames("A", 35_tics, AmbientEffectSound).Loop(),
  Sequence{State::WaterfallSound, Sprite::AMG1}.Frames("A", 35_tics, AmbientEffectSound).Loop(),
};
// clang-format on

}  // namespace tw::morvant::sequences
