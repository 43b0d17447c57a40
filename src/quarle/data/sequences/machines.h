// The states of machines, and of the other fixtures that listen, move or break.
#pragma once

#include "quarle/data/states.h"

namespace tw::quarle::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kMachineSequences[] = {
  Sequence{State::FieldGuard, Sprite::TOKN}.Stay("A"),
  Sequence{State::FieldGuardDie, Sprite::ZAPS}.Bright("A", 3_tics, DropForceField).Vanish(),

  Sequence{State::AlarmListen, Sprite::ALRM}.Frames("A", 5_tics, HearEnemy).Loop(),
  Sequence{State::AlarmRing, Sprite::ALRM}.Bright("B", 6_tics, Alarm).Bright("C", 60_tics).Loop(),

  Sequence{State::Beacon, Sprite::BECN}.Stay("A"),
  Sequence{State::BeaconActive, Sprite::BECN}
      .Bright("B", 30_tics).Bright("A", 160_tics, BeaconRebel).Loop(),

  Sequence{State::Breaker, Sprite::BRKR}.Frames("AB", 10_tics).Loop(),
  Sequence{State::BreakerBurst, Sprite::BANG}
      .Bright("A", 2_tics, DropForceField).Bright("B", 3_tics, Blast192)
      .Bright("CDEFGHIJKL", 3_tics).Vanish(),

  Sequence{State::Piston, Sprite::PSTN}.Frames("ABCB", 8_tics).Loop(),
  Sequence{State::PistonDie, Sprite::PSTN}
      .Bright("D", 4_tics, DeathCry).Bright("E", 4_tics, StopBlocking)
      .Bright("F", 4_tics, CompleteQuest).Bright("G", 4_tics, Sparks)
      .Bright("H", 4_tics, SpawnDebris).Bright("I", 4_tics, Sparks).Stay("J"),

  Sequence{State::Computer, Sprite::CMPU}.Bright("ABCD", 6_tics).Loop(),
  Sequence{State::ComputerDie, Sprite::CMPU}
      .Bright("E", 5_tics, DeathCry).Bright("F", 5_tics, Sparks).Bright("G", 5_tics, CompleteQuest)
      .Bright("H", 5_tics, SpawnDebris).Bright("I", 5_tics, Sparks)
      .Frames("J", 5_tics, StopBlocking).Stay("K"),

  Sequence{State::PowerCrystal, Sprite::CRYS}
      .Bright("A", 7_tics, PlayActiveSound).Bright("BCDEF", 8_tics).Loop(),
  Sequence{State::PowerCrystalDie, Sprite::CRYS}
      .Bright("G", 2_tics, DeathCry).Bright("G", 3_tics, Blast512).Bright("H", 3_tics, Sparks)
      .Bright("I", 3_tics, CompleteQuest).Bright("J", 3_tics, Sparks)
      .Bright("K", 3_tics, BreakApart).Bright("LM", 3_tics, Sparks)
      .Bright("N", 3_tics, DarkenFlash).Vanish(),

  Sequence{State::Coupling, Sprite::CUPL}.Frames("AB", 5_tics).Loop(),
  Sequence{State::CouplingDie, Sprite::BOOM}
      .Bright("A", 3_tics, DeathCry).Bright("BCD", 3_tics).Vanish(),

  Sequence{State::PrisonLock, Sprite::PLOK}.Bright("AB", 12_tics).Loop(),
  Sequence{State::PrisonLockDie, Sprite::PLOK}
      .Bright("C", 4_tics, DeathCry).Bright("D", 4_tics, FreePrisoners)
      .Bright("E", 4_tics, StopBlocking).Stay("F"),

  Sequence{State::ConverterCore, Sprite::CORE}
      .Bright("A", 7_tics, PlayActiveSound).Bright("BCD", 8_tics).Loop(),
  Sequence{State::ConverterCoreDie, Sprite::CORE}
      .Bright("E", 4_tics, DeathCry).Bright("F", 4_tics, Blast128)
      .Bright("G", 4_tics, DestroyConverter).Bright("H", 4_tics, SpawnDebris)
      .Frames("I", 4_tics, StopBlocking).Stay("J"),

  Sequence{State::WoodenBarrel, Sprite::CASK}.Stay("A"),
  Sequence{State::WoodenBarrelBreak, Sprite::CASK}
      .Frames("B", 3_tics, DeathCry).Frames("C", 3_tics, StopBlocking).Frames("DEF", 3_tics)
      .Stay("G"),

  Sequence{State::FuelDrum, Sprite::DRUM}.Stay("A"),
  Sequence{State::FuelDrumBurst, Sprite::DRUM}
      .Bright("B", 3_tics, DeathCry).Bright("C", 3_tics, StopBlocking)
      .Bright("D", 3_tics, Blast128).Bright("EFGH", 3_tics).Stay("I"),

  Sequence{State::Freight, Sprite::FRGT}.Frames("A", 4_tics, SectorFloorCheck).Loop(),
  Sequence{State::Memorial, Sprite::MMRL}.Frames("A", 10_tics).Stay("A", BossDied),
};
// clang-format on

}  // namespace tw::quarle::sequences
