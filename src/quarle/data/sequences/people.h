// The states of the player and of the characters.
//
// Frames A-D walk, E winds up, F and G strike and H flinches; death starts at I and gibbing at O.
// A_IdleLook counts on the three rows after a standing state: two glances and a stroll.
#pragma once

#include "quarle/data/states.h"

namespace tw::quarle::sequences {

using enum Action;

// clang-format off
inline constexpr Sequence kPeopleSequences[] = {
  Sequence{State::PlayerStand, Sprite::PLAY}.Stay("A"),
  Sequence{State::PlayerRun, Sprite::PLAY}.Frames("ABCD", 4_tics).Loop(),
  Sequence{State::PlayerAttack, Sprite::PLAY}.Frames("E", 12_tics).Then(State::PlayerStand),
  Sequence{State::PlayerFlash, Sprite::PLAY}.Bright("F", 6_tics).Then(State::PlayerAttack),
  Sequence{State::PlayerPain, Sprite::PLAY}
      .Frames("H", 4_tics, PainSound).Frames("H", 4_tics).Then(State::PlayerStand),
  Sequence{State::PlayerDie, Sprite::PLAY}
      .Frames("I", 4_tics).Frames("I", 4_tics, PlayerDeathCry).Frames("J", 4_tics, StopBlocking)
      .Frames("JKKLLM", 4_tics).Label(State::PlayerCorpse).Stay("N"),
  Sequence{State::PlayerGib, Sprite::PLAY}
      .Frames("O", 5_tics, GibSound).Frames("P", 5_tics, StopBlocking).Frames("QRSTU", 5_tics)
      .Stay("V"),

  // A merchant stays behind the counter: E nods, F and G shake the head, I and J duck.
  Sequence{State::MerchantYes, Sprite::MERC}.Frames("E", 20_tics).Then(State::MerchantStand),
  Sequence{State::MerchantNo, Sprite::MERC}.Frames("FGFGF", 6_tics).Then(State::MerchantStand),
  Sequence{State::MerchantStand, Sprite::MERC}.Frames("A", 10_tics, IdleLook).Loop(),
  Sequence{State::MerchantGlanceLeft, Sprite::MERC}.Frames("B", 30_tics).Then(State::MerchantStand),
  Sequence{State::MerchantGlanceRight, Sprite::MERC}
      .Frames("C", 30_tics).Then(State::MerchantStand),
  Sequence{State::MerchantTidy, Sprite::MERC}
      .Frames("D", 8_tics, PlayActiveSound).Frames("BDCDBDCDA", 8_tics).Then(State::MerchantStand),
  Sequence{State::MerchantDuck, Sprite::MERC}
      .Frames("I", 5_tics).Frames("JJJJ", 35_tics).Frames("I", 5_tics, ForgetSoundTarget)
      .Frames("A", 10_tics).Then(State::MerchantStand),
  Sequence{State::MerchantTalk, Sprite::MERC}
      .Frames("AEAEADAEA", 6_tics).Then(State::MerchantStand),
  Sequence{State::MerchantPain, Sprite::MERC}
      .Frames("H", 4_tics, PainSound).Frames("H", 4_tics, CloseAlarmDoorsTimed)
      .Then(State::MerchantDuck),

  Sequence{State::DrudgeConverted, Sprite::CNVT}.Frames("AB", 5_tics, SectorFloorCheck).Loop(),
  Sequence{State::DrudgeStand, Sprite::DRDG}.Frames("AB", 5_tics, SectorFloorCheck).Loop(),
  Sequence{State::DrudgePain, Sprite::DRDG}
      .Frames("H", 5_tics, SectorFloorCheck).Then(State::DrudgeStand),
  Sequence{State::DrudgeDie, Sprite::DRDG}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, StopBlocking).Frames("KLM", 5_tics)
      .Frames("N", 700_tics).Vanish(),
  Sequence{State::DrudgeSpawner, Sprite::DRDG}.Frames("A", 175_tics, SpawnType28).Loop(),
  Sequence{State::ConvertStand, Sprite::CNVT}.Stay("A"),
  Sequence{State::ConvertPain, Sprite::CNVT}
      .Frames("H", 6_tics, CloseAlarmDoors).Then(State::ConvertStand),

  Sequence{State::PeasantStand, Sprite::PEAS}.Frames("A", 10_tics, IdleLook).Loop(),
  Sequence{State::PeasantGlanceLeft, Sprite::PEAS}.Frames("B", 25_tics).Then(State::PeasantStand),
  Sequence{State::PeasantGlanceRight, Sprite::PEAS}.Frames("D", 25_tics).Then(State::PeasantStand),
  Sequence{State::PeasantWander, Sprite::PEAS}
      .Frames("AABBCCDD", 5_tics, RoamRandomly).Then(State::PeasantStand),
  Sequence{State::PeasantRun, Sprite::PEAS}.Frames("AABBCCDD", 4_tics, Pursue).Loop(),
  Sequence{State::PeasantMelee, Sprite::PEAS}
      .Frames("E", 10_tics, TurnToTarget).Frames("F", 8_tics, SmallMelee).Frames("G", 8_tics)
      .Then(State::PeasantRun),
  Sequence{State::PeasantPain, Sprite::PEAS}
      .Frames("H", 3_tics).Frames("H", 5_tics, PainSound).Then(State::PeasantRun),
  Sequence{State::PeasantWounded, Sprite::PEAS}.Frames("IJ", 10_tics, Bleed).Loop(),
  Sequence{State::PeasantDie, Sprite::PEAS}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, StopBlocking).Frames("KLM", 5_tics)
      .Label(State::PeasantCorpse).Stay("N"),
  Sequence{State::PeasantGib, Sprite::PEAS}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, StopBlocking)
      .Frames("Q", 4_tics, SpawnDebris).Frames("RSTU", 4_tics).Stay("V"),

  Sequence{State::BeggarStand, Sprite::BEGR}.Frames("A", 10_tics, IdleLook).Loop(),
  Sequence{State::BeggarGlanceLeft, Sprite::BEGR}.Frames("B", 30_tics).Then(State::BeggarStand),
  Sequence{State::BeggarGlanceRight, Sprite::BEGR}.Frames("D", 30_tics).Then(State::BeggarStand),
  Sequence{State::BeggarWander, Sprite::BEGR}
      .Frames("AABBCCDD", 6_tics, RoamRandomly).Then(State::BeggarStand),
  Sequence{State::BeggarRun, Sprite::BEGR}.Frames("AABBCCDD", 5_tics, Pursue).Loop(),
  Sequence{State::BeggarMelee, Sprite::BEGR}
      .Frames("E", 10_tics, TurnToTarget).Frames("F", 8_tics, SmallMelee).Frames("G", 10_tics)
      .Then(State::BeggarRun),
  Sequence{State::BeggarPain, Sprite::BEGR}
      .Frames("H", 3_tics).Frames("H", 5_tics, PainSound).Then(State::BeggarRun),
  Sequence{State::BeggarDie, Sprite::BEGR}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, StopBlocking).Frames("KLM", 5_tics)
      .Stay("N"),
  Sequence{State::BeggarGib, Sprite::BEGR}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, StopBlocking)
      .Frames("Q", 4_tics, SpawnDebris).Frames("RSTU", 4_tics).Stay("V"),

  Sequence{State::RebelStand, Sprite::REBL}.Frames("A", 5_tics, IdleLook).Loop(),
  Sequence{State::RebelGlanceLeft, Sprite::REBL}.Frames("B", 16_tics).Then(State::RebelStand),
  Sequence{State::RebelGlanceRight, Sprite::REBL}.Frames("D", 16_tics).Then(State::RebelStand),
  Sequence{State::RebelWander, Sprite::REBL}
      .Frames("AABBCCDD", 6_tics, RoamRandomly).Then(State::RebelStand),
  Sequence{State::RebelRun, Sprite::REBL}.Frames("AABBCCDD", 3_tics, Pursue).Loop(),
  Sequence{State::RebelAttack, Sprite::REBL}
      .Frames("E", 10_tics, TurnToTarget).Bright("F", 8_tics, RifleShot).Frames("G", 4_tics)
      .Bright("F", 8_tics, RifleShot).Then(State::RebelRun),
  Sequence{State::RebelPain, Sprite::REBL}
      .Frames("H", 3_tics).Frames("H", 3_tics, PainSound).Then(State::RebelRun),
  Sequence{State::RebelDie, Sprite::REBL}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, StopBlocking).Frames("KLM", 4_tics)
      .Label(State::RebelCorpse).Stay("N"),
  Sequence{State::RebelGib, Sprite::REBL}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, StopBlocking)
      .Frames("Q", 4_tics, SpawnDebris).Frames("RSTU", 4_tics).Stay("V"),

  Sequence{State::TovarStand, Sprite::TOVR}.Frames("A", 5_tics, IdleLook).Loop(),
  Sequence{State::TovarGlanceLeft, Sprite::TOVR}.Frames("B", 16_tics).Then(State::TovarStand),
  Sequence{State::TovarGlanceRight, Sprite::TOVR}.Frames("D", 16_tics).Then(State::TovarStand),
  Sequence{State::TovarWander, Sprite::TOVR}
      .Frames("AABBCCDD", 6_tics, RoamRandomly).Then(State::TovarStand),
  Sequence{State::TovarRun, Sprite::TOVR}.Frames("AABBCCDD", 3_tics, Pursue).Loop(),
  Sequence{State::TovarAttack, Sprite::TOVR}
      .Frames("E", 6_tics, TurnToTarget).Label(State::TovarBurst).Bright("F", 4_tics, RifleShot)
      .Frames("G", 3_tics).Frames("G", 1_tics, MonsterRefire).Then(State::TovarBurst),
  Sequence{State::TovarPain, Sprite::TOVR}
      .Frames("H", 3_tics).Frames("H", 3_tics, PainSound).Then(State::TovarRun),
  Sequence{State::TovarDie, Sprite::TOVR}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, StopBlocking).Frames("KLM", 5_tics)
      .Frames("M", 5_tics, ReleaseSpectre72).Stay("N"),

  // A shadowed acolyte shows itself to shoot.
  Sequence{State::AcolyteStand, Sprite::ACLY}.Frames("A", 5_tics, IdleLook).Loop(),
  Sequence{State::AcolyteGlanceLeft, Sprite::ACLY}
      .Frames("B", 16_tics, ForgetSoundTarget).Then(State::AcolyteStand),
  Sequence{State::AcolyteGlanceRight, Sprite::ACLY}.Frames("D", 16_tics).Then(State::AcolyteStand),
  Sequence{State::AcolyteWander, Sprite::ACLY}
      .Frames("AABBCCDD", 5_tics, RoamRandomly).Then(State::AcolyteStand),
  Sequence{State::AcolyteAlert, Sprite::ACLY}
      .Frames("A", 2_tics, RestoreTranslucency).Label(State::AcolyteRun)
      .Frames("ABCD", 6_tics, Pursue).Then(State::AcolyteRun),
  Sequence{State::AcolyteAttack, Sprite::ACLY}
      .Frames("E", 2_tics, BecomeVisible).Frames("E", 8_tics, TurnToTarget)
      .Bright("F", 4_tics, RifleShot).Frames("G", 4_tics).Bright("F", 4_tics, RifleShot)
      .Frames("G", 4_tics).Bright("F", 6_tics, RifleShot).Then(State::AcolyteAlert),
  Sequence{State::AcolytePain, Sprite::ACLY}
      .Frames("H", 3_tics).Frames("H", 5_tics, PainSound).Then(State::AcolyteAlert),
  Sequence{State::AcolyteDie, Sprite::ACLY}
      .Frames("I", 4_tics, DeathCry).Frames("J", 4_tics, StopBlocking)
      .Frames("K", 4_tics, BecomeVisible).Frames("LM", 4_tics).Frames("M", 2_tics, LastOfType60)
      .Label(State::AcolyteCorpse).Stay("N"),
  Sequence{State::AcolyteGib, Sprite::ACLY}
      .Frames("O", 4_tics, GibSound).Frames("P", 4_tics, StopBlocking)
      .Frames("Q", 4_tics, BecomeVisible).Frames("R", 4_tics, SpawnDebris).Frames("ST", 4_tics)
      .Frames("U", 4_tics, LastOfType60).Stay("V"),

  Sequence{State::EnforcerStand, Sprite::ENFC}.Frames("A", 5_tics, IdleLook).Loop(),
  Sequence{State::EnforcerGlanceLeft, Sprite::ENFC}.Frames("B", 12_tics).Then(State::EnforcerStand),
  Sequence{State::EnforcerGlanceRight, Sprite::ENFC}
      .Frames("D", 12_tics).Then(State::EnforcerStand),
  Sequence{State::EnforcerWander, Sprite::ENFC}
      .Frames("AABBCCDD", 6_tics, RoamRandomly).Then(State::EnforcerStand),
  Sequence{State::EnforcerRun, Sprite::ENFC}.Frames("AABBCCDD", 3_tics, Pursue).Loop(),
  Sequence{State::EnforcerMelee, Sprite::ENFC}
      .Frames("E", 8_tics, TurnToTarget).Frames("G", 8_tics, HeavyMelee).Then(State::EnforcerRun),
  Sequence{State::EnforcerAttack, Sprite::ENFC}
      .Frames("E", 12_tics, TurnToTarget).Bright("F", 6_tics, TenShot).Frames("G", 10_tics)
      .Then(State::EnforcerRun),
  Sequence{State::EnforcerPain, Sprite::ENFC}
      .Frames("H", 2_tics).Frames("H", 3_tics, PainSound).Then(State::EnforcerRun),
  Sequence{State::EnforcerDie, Sprite::ENFC}
      .Frames("I", 4_tics, SpawnDebris).Frames("J", 4_tics, DeathCry)
      .Frames("K", 4_tics, StopBlocking).Frames("L", 4_tics, SpawnDebris).Frames("M", 4_tics)
      .Stay("N"),

  Sequence{State::WardenStand, Sprite::WRDN}.Frames("AB", 20_tics).Loop(),
  Sequence{State::WardenDie, Sprite::WRDN}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, WakeSpectre)
      .Frames("K", 5_tics, StopBlocking).Frames("LM", 5_tics).Stay("N"),

  Sequence{State::PenitentKneel, Sprite::PNTN}
      .Frames("A", 21_tics, PlayActiveSound).Frames("B", 20_tics).Loop(),
  Sequence{State::PenitentPain, Sprite::PNTN}
      .Frames("H", 6_tics, PainSound).Then(State::PenitentKneel),
  Sequence{State::PenitentDie, Sprite::PNTN}
      .Frames("I", 5_tics, DeathCry).Frames("J", 5_tics, StopBlocking).Frames("KLM", 5_tics)
      .Stay("N"),

  Sequence{State::RatStand, Sprite::VRMN}.Frames("A", 10_tics, IdleLook).Loop(),
  Sequence{State::RatSniff, Sprite::VRMN}
      .Frames("B", 12_tics, PlayActiveSound).Then(State::RatStand),
  Sequence{State::RatSit, Sprite::VRMN}.Frames("C", 20_tics).Then(State::RatStand),
  Sequence{State::RatScurry, Sprite::VRMN}
      .Frames("ABCDABCD", 3_tics, RoamRandomly).Then(State::RatStand),
};
// clang-format on

}  // namespace tw::quarle::sequences
