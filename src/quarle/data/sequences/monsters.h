// The states of the monsters.
//
// Frames A-D walk, E winds up, F and G strike and H flinches; death runs from I to N. A walker
// takes one step per state, so the tics of its run set its pace.
#pragma once

#include "quarle/data/states.h"

namespace tw::quarle::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kMonsterSequences[] = {
  Sequence{State::SlicerStand, Sprite::SLCR}.Frames("AB", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::SlicerRun, Sprite::SLCR}.Frames("AABBCCDD", 3_tics, Pursue).Loop(),
  Sequence{State::SlicerMelee, Sprite::SLCR}
      .Frames("E", 6_tics, TurnToTarget).Frames("G", 8_tics, HeavyMelee).Frames("E", 6_tics)
      .Then(State::SlicerRun),
  Sequence{State::SlicerAttack, Sprite::SLCR}
      .Frames("E", 8_tics, TurnToTarget).Bright("F", 10_tics, TripleShot).Frames("E", 4_tics)
      .Then(State::SlicerRun),
  Sequence{State::SlicerPain, Sprite::SLCR}
      .Frames("H", 2_tics).Frames("H", 3_tics, PainSound).Then(State::SlicerRun),
  Sequence{State::SlicerDie, Sprite::SLCR}
      .Bright("I", 5_tics, SpawnDebris).Bright("J", 5_tics, DeathCry)
      .Bright("K", 5_tics, StopBlocking).Bright("L", 5_tics, Blast32)
      .Frames("M", 5_tics, SpawnDebris).Label(State::SlicerCorpse).Stay("N"),

  Sequence{State::JuggernautStand, Sprite::JUGG}.Frames("AB", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::JuggernautRun, Sprite::JUGG}.Frames("AABBCCDD", 3_tics, Pursue).Loop(),
  Sequence{State::JuggernautAttack, Sprite::JUGG}
      .Frames("E", 4_tics, TurnToTarget).Bright("F", 2_tics, LeapOrFire)
      .Bright("GFG", 2_tics, FireLeftMissile).Bright("FGFGF", 2_tics, FireRightMissile)
      .Frames("E", 2_tics, KeepFiring).Loop(),
  Sequence{State::JuggernautPain, Sprite::JUGG}
      .Frames("H", 2_tics, PainSound).Then(State::JuggernautRun),
  Sequence{State::JuggernautDie, Sprite::JUGG}
      .Frames("I", 4_tics, DeathCry).Bright("J", 5_tics, SpawnDebris)
      .Bright("K", 5_tics, StopBlocking).Bright("K", 5_tics, Blast64)
      .Bright("LL", 4_tics, SpawnDebris).Bright("M", 5_tics, Blast64)
      .Frames("M", 5_tics, SpawnDebris).Stay("N", BossDied),

  Sequence{State::PrelateStand, Sprite::PRLT}.Frames("AB", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::PrelateRun, Sprite::PRLT}.Frames("AABBCCDD", 3_tics, Pursue).Loop(),
  Sequence{State::PrelateAttack, Sprite::PRLT}
      .Frames("E", 8_tics, TurnToTarget).Bright("F", 4_tics, SeekingMissile101).Frames("G", 8_tics)
      .Then(State::PrelateRun),
  Sequence{State::PrelatePain, Sprite::PRLT}.Frames("H", 3_tics, PainSound).Then(State::PrelateRun),
  Sequence{State::PrelateDie, Sprite::PRLT}
      .Bright("I", 5_tics, DeathCry).Bright("J", 5_tics, SpawnDebris).Bright("K", 5_tics, Blast64)
      .Bright("L", 5_tics, StopBlocking).Bright("M", 5_tics, SpawnDebris)
      .Frames("M", 5_tics, ReleaseSpectre70).Stay("N"),

  Sequence{State::PriestStand, Sprite::PRST}.Frames("AB", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::PriestRun, Sprite::PRST}
      .Frames("A", 4_tics, Hover).Frames("ABB", 4_tics, Pursue).Frames("C", 4_tics, Hover)
      .Frames("CDD", 4_tics, Pursue).Loop(),
  Sequence{State::PriestMelee, Sprite::PRST}
      .Frames("E", 6_tics, TurnToTarget).Frames("G", 6_tics, SpectralTouch).Frames("E", 8_tics)
      .Then(State::PriestRun),
  Sequence{State::PriestAttack, Sprite::PRST}
      .Frames("E", 8_tics, TurnToTarget).Bright("F", 6_tics, PriestMissile).Frames("G", 6_tics)
      .Then(State::PriestRun),
  Sequence{State::PriestPain, Sprite::PRST}.Frames("H", 4_tics, PainSound).Then(State::PriestRun),
  Sequence{State::PriestDie, Sprite::PRST}
      .Frames("I", 6_tics, DeathCry).Frames("J", 6_tics, SpawnDebris)
      .Frames("K", 6_tics, StopBlocking).Frames("LM", 6_tics, SpawnDebris)
      .Frames("M", 6_tics, ReleaseSpectre73).Stay("N"),

  Sequence{State::DroneStand, Sprite::DRON}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::DroneRun, Sprite::DRON}
      .Frames("A", 6_tics, Hover).Frames("BCD", 4_tics, Pursue).Loop(),
  Sequence{State::DroneAttack, Sprite::DRON}
      .Frames("E", 6_tics, TurnToTarget).Label(State::DroneBurst).Bright("F", 8_tics, LaserSpray)
      .Frames("G", 4_tics, MonsterRefire).Then(State::DroneBurst),
  Sequence{State::DronePain, Sprite::DRON}.Frames("H", 5_tics, PainSound).Then(State::DroneRun),
  Sequence{State::DroneDie, Sprite::DRON}
      .Frames("I", 6_tics, StopBlocking).Bright("J", 6_tics, DeathCry)
      .Bright("K", 5_tics, SpawnDebris).Bright("LM", 4_tics).Stay("N"),

  // It hangs from the ceiling until it is close enough to drop on its prey.
  Sequence{State::ClingerStand, Sprite::CLNC}.Frames("A", 1_tics, CeilingWalk).Loop(),
  Sequence{State::ClingerWaitAbove, Sprite::CLNC}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::ClingerWaitBelow, Sprite::CLNG}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::ClingerRunAbove, Sprite::CLNC}
      .Frames("A", 2_tics, CeilingCheck).Frames("A", 4_tics, PursueWithSound98)
      .Frames("BBCCDD", 2_tics, Pursue).Loop(),
  Sequence{State::ClingerDrop, Sprite::CLNG}
      .Frames("E", 2_tics, DropFromCeiling).Frames("FGFGFE", 3_tics).Then(State::ClingerRunBelow),
  Sequence{State::ClingerRunBelow, Sprite::CLNG}
      .Frames("A", 3_tics, PursueWithSound98).Frames("ABBCCDD", 3_tics, Pursue).Loop(),
  Sequence{State::ClingerMelee, Sprite::CLNG}
      .Frames("E", 4_tics, TurnToTarget).Frames("F", 4_tics, ClingerMelee).Frames("G", 4_tics)
      .Then(State::ClingerRunAbove),
  Sequence{State::ClingerPain, Sprite::CLNG}
      .Frames("H", 3_tics, PainSound).Then(State::ClingerRunAbove),
  Sequence{State::ClingerDie, Sprite::CLNG}
      .Frames("I", 4_tics, DeathCry).Bright("J", 4_tics, StopBlocking)
      .Bright("K", 4_tics, SpawnDebris).Bright("LM", 4_tics).Stay("N"),

  Sequence{State::LeaperStand, Sprite::LEAP}.Frames("AB", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::LeaperRun, Sprite::LEAP}
      .Frames("A", 3_tics, PursueWithSound116).Frames("ABB", 3_tics, Pursue)
      .Frames("C", 3_tics, PursueWithSound116).Frames("CDD", 3_tics, Pursue).Loop(),
  Sequence{State::LeaperAttack, Sprite::LEAP}
      .Frames("E", 4_tics, JumpCheck).Frames("E", 6_tics, TurnToTarget)
      .Bright("F", 8_tics, TripleShot).Frames("G", 4_tics).Bright("F", 8_tics, TripleShot)
      .Then(State::LeaperRun),
  Sequence{State::LeaperLob, Sprite::LEAP}
      .Frames("E", 12_tics, TurnToTarget).Bright("F", 6_tics, DoubleMissile).Frames("G", 12_tics)
      .Then(State::LeaperRun),
  Sequence{State::LeaperJump, Sprite::LEPJ}
      .Bright("A", 8_tics, Leap).Label(State::LeaperFlight).Bright("BC", 4_tics, LeapFlight)
      .Then(State::LeaperFlight),
  Sequence{State::LeaperDie, Sprite::LEAP}
      .Frames("I", 4_tics, SpawnDebris).Frames("I", 4_tics, DeathCry).Bright("J", 5_tics, Blast128)
      .Bright("J", 4_tics, SpawnDebris).Frames("K", 4_tics, StopBlocking)
      .Frames("K", 4_tics, SpawnDebris).Bright("L", 4_tics, Blast128)
      .Bright("L", 4_tics, ThrowFleshDebris).Frames("MM", 4_tics, SpawnDebris).Stay("N", BossDied),

  Sequence{State::OverseerStand, Sprite::OVSR}
      .Frames("A", 5_tics, WatchForEnemy).Frames("A", 5_tics, Hover).Loop(),
  Sequence{State::OverseerRun, Sprite::OVSR}
      .Frames("A", 4_tics, Hover).Frames("ABB", 3_tics, Pursue).Frames("C", 4_tics, Hover)
      .Frames("CDD", 3_tics, Pursue).Loop(),
  Sequence{State::OverseerMelee, Sprite::OVSR}
      .Frames("E", 6_tics, TurnToTarget).Frames("G", 4_tics, PowerMelee).Frames("E", 6_tics)
      .Then(State::OverseerRun),
  Sequence{State::OverseerAttack, Sprite::OVSR}
      .Frames("E", 8_tics, TurnToTarget).Bright("F", 10_tics, SpectralSpot).Bright("G", 10_tics)
      .Then(State::OverseerRun),
  Sequence{State::OverseerPain, Sprite::OVSR}
      .Frames("H", 5_tics, PainSound).Then(State::OverseerRun),
  Sequence{State::OverseerDie, Sprite::OVSR}
      .Bright("I", 7_tics, SpawnDebris).Bright("J", 7_tics, DeathCry)
      .Bright("K", 7_tics, SpawnDebris).Bright("K", 7_tics, StopBlocking)
      .Bright("L", 7_tics, ThrowMetalDebris).Frames("MMM", 20_tics).Stay("N", BossDied),

  Sequence{State::TurretStand, Sprite::TURT}.Frames("A", 5_tics, HearEnemy).Loop(),
  Sequence{State::TurretTrack, Sprite::TURT}.Frames("AB", 2_tics, Pursue).Loop(),
  Sequence{State::TurretFire, Sprite::TURT}
      .Bright("F", 4_tics, RifleShot).Frames("G", 4_tics, MonsterRefire).Loop(),
  Sequence{State::TurretDie, Sprite::TURT}
      .Bright("I", 5_tics, DeathCry).Bright("J", 5_tics, SpawnDebris).Bright("KLM", 5_tics)
      .Stay("N"),

  // Spectres drift almost unseen, and show most clearly as they strike.
  Sequence{State::SpectreStand, Sprite::SPEC}
      .Bright("A", 10_tics, WatchForEnemy).Bright("B", 10_tics, Hover).Loop(),
  Sequence{State::SpectreRun, Sprite::SPEC}
      .Bright("A", 4_tics, BecomeInvisible).Bright("AB", 4_tics, Pursue).Bright("B", 4_tics, Hover)
      .Bright("CCDD", 4_tics, Pursue).Loop(),
  Sequence{State::SpectreMelee, Sprite::SPEC}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 4_tics, SpectralTouch).Bright("G", 10_tics).Then(State::SpectreRun),
  Sequence{State::SpectrePain, Sprite::SPEC}
      .Bright("H", 2_tics, BecomeFaded).Bright("H", 4_tics, PainSound).Then(State::SpectreRun),
  Sequence{State::SpectreDie, Sprite::SPEC}
      .Bright("I", 6_tics, SpectreChunkA).Bright("J", 6_tics, DeathCry)
      .Bright("K", 6_tics, SpectreChunkA).Bright("L", 6_tics, SpectreChunkB)
      .Bright("M", 6_tics, StopBlocking).Bright("M", 6_tics, SpectreChunkB)
      .Bright("N", 6_tics, BossDied).Vanish(),
  Sequence{State::SpectreCallRain, Sprite::SPEC}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 6_tics, SpectralSpot).Bright("G", 8_tics).Then(State::SpectreRun),
  Sequence{State::SpectreShoot, Sprite::SPEC}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 6_tics, LaunchSpectralShot).Bright("G", 8_tics).Then(State::SpectreRun),
  Sequence{State::SpectreFan, Sprite::SPEC}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 6_tics, SpectralFan).Bright("G", 8_tics).Then(State::SpectreRun),
  Sequence{State::SpectreSeek, Sprite::SPEC}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 6_tics, SeekingSpectralBolt).Bright("G", 8_tics).Then(State::SpectreRun),
  Sequence{State::SpectreHurl, Sprite::SPEC}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 6_tics, SpectralBolt).Bright("G", 8_tics).Then(State::SpectreRun),

  Sequence{State::PodWait, Sprite::EPOD}.Frames("AB", 30_tics, WatchForEnemy).Loop(),
  Sequence{State::PodHatch, Sprite::EPOD}
      .Frames("A", 90_tics).Bright("CD", 8_tics, SpawnDebris).Bright("E", 8_tics, StopBlocking)
      .Bright("F", 8_tics, SummonEntity).Stay("G"),

  Sequence{State::EntityRise, Sprite::ENTY}
      .Bright("MLKJI", 12_tics).Label(State::EntityStand).Bright("A", 10_tics, WatchForEnemy)
      .Bright("B", 10_tics, Hover).Then(State::EntityStand),
  Sequence{State::EntityRun, Sprite::ENTY}
      .Bright("A", 4_tics, BecomeInvisible).Bright("AB", 4_tics, Pursue).Bright("B", 4_tics, Hover)
      .Bright("CCDD", 4_tics, Pursue).Loop(),
  Sequence{State::EntityMelee, Sprite::ENTY}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 4_tics, SpectralTouch).Bright("G", 10_tics).Then(State::EntityRun),
  Sequence{State::EntityAttack, Sprite::ENTY}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 6_tics, SpectreChoice).Bright("G", 6_tics).Then(State::EntityRun),
  Sequence{State::EntityPain, Sprite::ENTY}
      .Bright("H", 2_tics, BecomeFaded).Bright("H", 4_tics, PainSound).Then(State::EntityRun),
  Sequence{State::EntityDie, Sprite::ENTY}
      .Bright("I", 7_tics, SpectreChunkA).Bright("J", 7_tics, DeathCry)
      .Bright("KL", 7_tics, SpectreChunkB).Bright("M", 7_tics, StopBlocking)
      .Bright("N", 7_tics, SplitEntity).Vanish(),

  Sequence{State::ShardStand, Sprite::SHRD}
      .Bright("A", 10_tics, WatchForEnemy).Bright("B", 10_tics, Hover).Loop(),
  Sequence{State::ShardRun, Sprite::SHRD}
      .Bright("A", 4_tics, BecomeInvisible).Bright("AB", 4_tics, Pursue).Bright("B", 4_tics, Hover)
      .Bright("CCDD", 4_tics, Pursue).Loop(),
  Sequence{State::ShardMelee, Sprite::SHRD}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 4_tics, SpectralTouch).Bright("G", 10_tics).Then(State::ShardRun),
  Sequence{State::ShardAttack, Sprite::SHRD}
      .Bright("E", 4_tics, BecomeFaded).Bright("E", 6_tics, TurnToTarget)
      .Bright("F", 6_tics, LaunchSpectralShot).Bright("G", 8_tics).Then(State::ShardRun),
  Sequence{State::ShardPain, Sprite::SHRD}
      .Bright("H", 2_tics, BecomeFaded).Bright("H", 4_tics, PainSound).Then(State::ShardRun),
  Sequence{State::ShardDie, Sprite::SHRD}
      .Bright("I", 5_tics, DeathCry).Bright("JK", 5_tics, SpectreChunkA)
      .Bright("L", 5_tics, StopBlocking).Bright("M", 5_tics, SpectreChunkB)
      .Bright("N", 5_tics, BossDied).Vanish(),
};
// clang-format on

}  // namespace tw::quarle::sequences
