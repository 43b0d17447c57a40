// The states of the monsters, their missiles and their pieces, and of armour, mana and keys.
#pragma once

#include "sarnu/data/sequences/notation.h"

namespace tw::sarnu::sequences {

// clang-format off
inline constexpr Sequence kMonsterSequences[] = {
  Sequence{State::CentaurStand, Sprite::CENT}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::CentaurRun, Sprite::CENT}.Frames("ABCD", 4_tics, Pursue).Loop(),
  Sequence{State::CentaurMelee, Sprite::CENT}
      .Frames("E", 5_tics, TurnToTarget).Frames("F", 4_tics, TurnToTarget)
      .Frames("G", 7_tics, CentaurStrike).Then(State::CentaurRun),
  Sequence{State::CentaurShoot, Sprite::CENT}
      .Frames("E", 10_tics, TurnToTarget).Bright("F", 8_tics, CentaurBolt)
      .Frames("E", 10_tics, TurnToTarget).Bright("F", 8_tics, CentaurBolt).Then(State::CentaurRun),
  // A guard that ends in a blow leaves the shield reflecting until the next pain.
  Sequence{State::CentaurPain, Sprite::CENT}
      .Frames("H", 6_tics, PainSound).Frames("H", 6_tics, BecomeReflective)
      .Frames("PPP", 15_tics, CentaurGuard).Frames("P", 1_tics, EndReflective)
      .Then(State::CentaurRun),
  Sequence{State::CentaurDie, Sprite::CENT}
      .Frames("I", 4_tics).Frames("J", 4_tics, DeathCry).Frames("K", 4_tics)
      .Frames("L", 4_tics, StopBlocking).Frames("M", 4_tics).Stay("N", QueueMonsterCorpse),
  Sequence{State::CentaurGib, Sprite::CTXD}
      .Frames("A", 4_tics).Frames("B", 4_tics, StopBlocking).Frames("C", 4_tics, CentaurShedGear)
      .Frames("D", 3_tics, DeathCry).Frames("EFG", 4_tics).Stay("H", QueueMonsterCorpse),
  Sequence{State::CentaurIce, Sprite::CENT}
      .Frames("O", 5_tics, Freeze).Label(State::CentaurIceWait)
      .Frames("O", 1_tics, ShatterWhenStill).Then(State::CentaurIceWait),
  Sequence{State::CentaurBolt, Sprite::CTFX}.Bright("AB", 3_tics).Loop(),
  Sequence{State::CentaurBoltBurst, Sprite::CTFX}.Bright("CDEF", 4_tics).Vanish(),
  Sequence{State::CentaurShield, Sprite::CTDP}.Frames("ABCD", 3_tics, FallToFloor).Loop(),
  Sequence{State::CentaurShieldDown, Sprite::CTDP}
      .Frames("E", 4_tics).Stay("F", QueueMonsterCorpse),
  Sequence{State::CentaurSword, Sprite::CTDP}.Frames("GHIJ", 3_tics, FallToFloor).Loop(),
  Sequence{State::CentaurSwordDown, Sprite::CTDP}.Frames("K", 4_tics).Stay("L", QueueMonsterCorpse),

  Sequence{State::DemonStand, Sprite::DEMN}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::DemonRun, Sprite::DEMN}.Frames("ABCD", 4_tics, Pursue).Loop(),
  Sequence{State::DemonMelee, Sprite::DEMN}
      .Frames("E", 6_tics, TurnToTarget).Frames("F", 8_tics, TurnToTarget)
      .Frames("G", 6_tics, DemonBite).Then(State::DemonRun),
  Sequence{State::DemonShoot, Sprite::DEMN}
      .Frames("E", 5_tics, TurnToTarget).Frames("F", 6_tics, TurnToTarget)
      .Bright("G", 5_tics, DemonFireball).Then(State::DemonRun),
  Sequence{State::DemonPain, Sprite::DEMN}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::DemonRun),
  Sequence{State::DemonDie, Sprite::DEMN}
      .Frames("I", 6_tics).Frames("J", 6_tics, DeathCry).Frames("K", 6_tics, StopBlocking)
      .Frames("LM", 6_tics).Stay("N", QueueMonsterCorpse),
  Sequence{State::DemonGib, Sprite::DEMN}
      .Frames("I", 6_tics).Frames("J", 6_tics, DemonBreakUp).Frames("P", 6_tics, DeathCry)
      .Frames("Q", 6_tics, StopBlocking).Frames("R", 6_tics).Stay("S", QueueMonsterCorpse),
  Sequence{State::DemonIce, Sprite::DEMN}
      .Frames("O", 5_tics, Freeze).Label(State::DemonIceWait).Frames("O", 1_tics, ShatterWhenStill)
      .Then(State::DemonIceWait),
  Sequence{State::DemonPiece1, Sprite::DEMA}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::DemonPiece1Down, Sprite::DEMA}.Stay("B", QueueMonsterCorpse),
  Sequence{State::DemonPiece2, Sprite::DEMB}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::DemonPiece2Down, Sprite::DEMB}.Stay("B", QueueMonsterCorpse),
  Sequence{State::DemonPiece3, Sprite::DEMC}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::DemonPiece3Down, Sprite::DEMC}.Stay("B", QueueMonsterCorpse),
  Sequence{State::DemonPiece4, Sprite::DEMD}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::DemonPiece4Down, Sprite::DEMD}.Stay("B", QueueMonsterCorpse),
  Sequence{State::DemonPiece5, Sprite::DEME}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::DemonPiece5Down, Sprite::DEME}.Stay("B", QueueMonsterCorpse),
  Sequence{State::DemonFireball, Sprite::DMFX}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::DemonFireballBurst, Sprite::DMFX}.Bright("DEFGH", 4_tics).Vanish(),

  Sequence{State::AshDemonStand, Sprite::DEM2}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::AshDemonRun, Sprite::DEM2}.Frames("ABCD", 4_tics, Pursue).Loop(),
  Sequence{State::AshDemonMelee, Sprite::DEM2}
      .Frames("E", 6_tics, TurnToTarget).Frames("F", 8_tics, TurnToTarget)
      .Frames("G", 6_tics, DemonBite).Then(State::AshDemonRun),
  Sequence{State::AshDemonShoot, Sprite::DEM2}
      .Frames("E", 5_tics, TurnToTarget).Frames("F", 6_tics, TurnToTarget)
      .Bright("G", 5_tics, DemonFireball).Then(State::AshDemonRun),
  Sequence{State::AshDemonPain, Sprite::DEM2}
      .Frames("H", 4_tics).Frames("H", 4_tics, PainSound).Then(State::AshDemonRun),
  Sequence{State::AshDemonDie, Sprite::DEM2}
      .Frames("I", 6_tics).Frames("J", 6_tics, DeathCry).Frames("K", 6_tics, StopBlocking)
      .Frames("LM", 6_tics).Stay("N", QueueMonsterCorpse),
  Sequence{State::AshDemonGib, Sprite::DEM2}
      .Frames("I", 6_tics).Frames("J", 6_tics, Demon2BreakUp).Frames("P", 6_tics, DeathCry)
      .Frames("Q", 6_tics, StopBlocking).Frames("R", 6_tics).Stay("S", QueueMonsterCorpse),
  Sequence{State::AshDemonPiece1, Sprite::DMBA}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::AshDemonPiece1Down, Sprite::DMBA}.Stay("B", QueueMonsterCorpse),
  Sequence{State::AshDemonPiece2, Sprite::DMBB}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::AshDemonPiece2Down, Sprite::DMBB}.Stay("B", QueueMonsterCorpse),
  Sequence{State::AshDemonPiece3, Sprite::DMBC}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::AshDemonPiece3Down, Sprite::DMBC}.Stay("B", QueueMonsterCorpse),
  Sequence{State::AshDemonPiece4, Sprite::DMBD}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::AshDemonPiece4Down, Sprite::DMBD}.Stay("B", QueueMonsterCorpse),
  Sequence{State::AshDemonPiece5, Sprite::DMBE}.Frames("A", 4_tics, FallToFloor).Loop(),
  Sequence{State::AshDemonPiece5Down, Sprite::DMBE}.Stay("B", QueueMonsterCorpse),
  Sequence{State::AshDemonFireball, Sprite::D2FX}.Bright("ABC", 4_tics).Loop(),
  Sequence{State::AshDemonFireballBurst, Sprite::D2FX}.Bright("DEFGH", 4_tics).Vanish(),

  Sequence{State::BuriedWraithWait, Sprite::WRTH}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::WraithEmerge, Sprite::WRTH}
      .Frames("A", 2_tics, WraithEmergeSetup).Label(State::WraithRising)
      .Frames("AAB", 2_tics, WraithEmerge).Then(State::WraithRising),
  Sequence{State::WraithAppear, Sprite::WRTH}
      .Frames("A", 2_tics).Frames("A", 5_tics, WraithSetup).Label(State::WraithStand)
      .Frames("AB", 15_tics, WraithWatch).Then(State::WraithStand),
  Sequence{State::WraithRun, Sprite::WRTH}.Frames("ABCD", 4_tics, WraithPursue).Loop(),
  Sequence{State::WraithMelee, Sprite::WRTH}
      .Frames("E", 6_tics, TurnToTarget).Frames("F", 6_tics, WraithDrips)
      .Frames("G", 6_tics, WraithDrain).Then(State::WraithRun),
  Sequence{State::WraithShoot, Sprite::WRTH}
      .Frames("E", 6_tics, TurnToTarget).Frames("F", 6_tics).Bright("G", 6_tics, WraithBolt)
      .Then(State::WraithRun),
  Sequence{State::WraithPain, Sprite::WRTH}
      .Frames("H", 2_tics).Frames("H", 6_tics, PainSound).Then(State::WraithRun),
  Sequence{State::WraithDie, Sprite::WRTH}
      .Frames("I", 4_tics).Frames("J", 4_tics, DeathCry).Frames("K", 4_tics)
      .Frames("L", 4_tics, StopBlocking).Frames("M", 4_tics).Stay("N", QueueMonsterCorpse),
  Sequence{State::WraithGib, Sprite::WRTH}
      .Frames("P", 5_tics).Frames("Q", 5_tics, DeathCry).Frames("R", 5_tics, StopBlocking)
      .Frames("ST", 5_tics).Stay("U", QueueMonsterCorpse),
  Sequence{State::WraithIce, Sprite::WRTH}
      .Frames("O", 5_tics, Freeze).Label(State::WraithIceWait).Frames("O", 1_tics, ShatterWhenStill)
      .Then(State::WraithIceWait),
  Sequence{State::WraithBolt, Sprite::WRBL}
      .Bright("A", 3_tics).Bright("B", 3_tics, WraithTrail2).Bright("C", 3_tics).Loop(),
  Sequence{State::WraithBoltBurst, Sprite::WRBL}
      .Bright("D", 4_tics).Bright("E", 4_tics, WraithTrail2).Bright("FG", 4_tics).Vanish(),
  Sequence{State::WraithTrail, Sprite::WRBL}.Bright("HIJK", 4_tics).Vanish(),
  Sequence{State::WraithDrip, Sprite::WRBL}.Bright("LMN", 6_tics).Vanish(),
  Sequence{State::WraithSpark, Sprite::WRBL}.Frames("OPQ", 8_tics).Vanish(),
  Sequence{State::WraithEmber, Sprite::WRBL}.Frames("RST", 8_tics).Vanish(),

  Sequence{State::BrumhornAppear, Sprite::MNTR}
      .Frames("A", 15_tics).Frames("A", 15_tics, BrumhornFadeIn2)
      .Frames("A", 3_tics, BrumhornFadeDone).Frames("A", 1_tics).Label(State::BrumhornLook)
      .Frames("A", 10_tics, BrumhornLook).Then(State::BrumhornLook),
  Sequence{State::BrumhornRun, Sprite::MNTR}.Frames("ABCD", 5_tics, BrumhornPursue).Loop(),
  Sequence{State::BrumhornRoam, Sprite::MNTR}.Frames("ABCD", 5_tics, BrumhornRoam).Loop(),
  Sequence{State::BrumhornMelee, Sprite::MNTR}
      .Frames("E", 10_tics, TurnToTarget).Frames("F", 7_tics, TurnToTarget)
      .Frames("G", 12_tics, BrumhornSwing).Then(State::BrumhornRun),
  Sequence{State::BrumhornShoot, Sprite::MNTR}
      .Frames("E", 10_tics, BrumhornDecide).Frames("F", 4_tics, TurnToTarget)
      .Frames("G", 9_tics, BrumhornWave).Then(State::BrumhornRun),
  Sequence{State::BrumhornStomp, Sprite::MNTR}
      .Frames("E", 10_tics, TurnToTarget).Frames("F", 7_tics, TurnToTarget)
      .Frames("G", 12_tics, BrumhornStomp).Then(State::BrumhornRun),
  Sequence{State::BrumhornStompAgain, Sprite::MNTR}.Frames("G", 12_tics).Then(State::BrumhornStomp),
  Sequence{State::BrumhornCharge, Sprite::MNTR}.Frames("P", 1_tics, BrumhornChargeTick).Loop(),
  Sequence{State::BrumhornPain, Sprite::MNTR}
      .Frames("H", 3_tics).Frames("H", 6_tics, PainSound).Then(State::BrumhornRun),
  Sequence{State::BrumhornDie, Sprite::MNTR}
      .Frames("H", 6_tics).Frames("I", 2_tics, DeathCry).Frames("J", 5_tics, BrumhornSmoke)
      .Frames("K", 5_tics).Frames("L", 5_tics, StopBlocking).Frames("M", 5_tics, BrumhornFadeIn1)
      .Frames("N", 5_tics).Frames("N", 5_tics, BrumhornFadeIn2).Frames("N", 10_tics).Vanish(),
  Sequence{State::FireWave, Sprite::FX12}.Bright("AB", 6_tics).Loop(),
  Sequence{State::FireWaveBurst, Sprite::FX12}.Bright("CDEFGH", 5_tics).Vanish(),
  Sequence{State::FloorFireMissile, Sprite::FX13}.Bright("A", 2_tics, BrumhornFloorFire).Loop(),
  Sequence{State::FloorFireBurst, Sprite::FX13}
      .Bright("I", 4_tics, RepelNearby).Bright("JKLM", 4_tics).Vanish(),
  Sequence{State::FloorFire, Sprite::FX13}.Bright("DCBCDEFGH", 4_tics).Vanish(),
  Sequence{State::ArrivalSmoke, Sprite::MNSM}.Frames("ABCDEFGH", 4_tics).Vanish(),
  Sequence{State::PartingSmoke, Sprite::MNSM}.Frames("HGFEDCBA", 4_tics).Vanish(),
  Sequence{State::PhantomDie, Sprite::MNSM}
      .Frames("D", 4_tics, DeathCry).Frames("E", 4_tics, StopBlocking).Frames("FGH", 4_tics)
      .Vanish(),

  Sequence{State::SerpentLurk, Sprite::SSPT}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::SerpentSwim, Sprite::SSPT}
      .Frames("AA", 1_tics, SerpentPursue).Frames("A", 2_tics, SerpentHumpChoice).Loop(),
  Sequence{State::SerpentHump, Sprite::SSDV}
      .Frames("H", 3_tics, SerpentSurface).Frames("HHGGHH", 3_tics, SerpentHumpUp)
      .Frames("G", 3_tics).Frames("GHHGHH", 3_tics, SerpentHumpDown)
      .Frames("H", 3_tics, SerpentSubmerge).Then(State::SerpentSwim),
  Sequence{State::SerpentSurface, Sprite::SSDV}
      .Frames("G", 1_tics, Reveal).Frames("F", 1_tics, SerpentBirthCry)
      .Frames("E", 3_tics, MakeShootable).With(Sprite::SSPT).Frames("A", 3_tics)
      .Frames("A", 4_tics, SerpentPickAttack).With(Sprite::SSDV).Label(State::SerpentDive)
      .Frames("ABC", 4_tics).Frames("D", 4_tics, MakeUnshootable)
      .Frames("E", 3_tics, SerpentDiveCry).Frames("FFGH", 3_tics)
      .Frames("H", 3_tics, SerpentSubmerge).Then(State::SerpentSwim),
  Sequence{State::SerpentWalk, Sprite::SSPT}
      .Frames("ABCDA", 5_tics, SerpentPatrol).Frames("B", 5_tics, SerpentPickAttack)
      .Then(State::SerpentDive),
  Sequence{State::SerpentMelee, Sprite::SSPT}
      .Frames("E", 6_tics, TurnToTarget).Frames("F", 5_tics, SerpentPickMissile)
      .Frames("G", 5_tics, SerpentBite).Then(State::SerpentDive),
  Sequence{State::SerpentShoot, Sprite::SSPT}
      .Frames("G", 5_tics, SerpentSpit).Then(State::SerpentDive),
  Sequence{State::SerpentPain, Sprite::SSPT}
      .Frames("H", 5_tics).Frames("H", 5_tics, PainSound).Then(State::SerpentDive),
  Sequence{State::SerpentDie, Sprite::SSPT}
      .Frames("I", 4_tics).Frames("J", 4_tics, DeathCry).Frames("K", 4_tics, StopBlocking)
      .Frames("LMN", 5_tics).Vanish(),
  Sequence{State::SerpentGib, Sprite::SSXD}
      .Frames("A", 4_tics).Frames("B", 4_tics, SerpentLoseHead).Frames("C", 4_tics, StopBlocking)
      .Frames("D", 4_tics, DeathCry).Frames("EF", 4_tics).Frames("G", 3_tics, SerpentGibs)
      .Frames("H", 3_tics).Vanish(),
  Sequence{State::SerpentIce, Sprite::SSPT}
      .Frames("O", 5_tics, Freeze).Label(State::SerpentIceWait)
      .Frames("O", 1_tics, ShatterWhenStill).Then(State::SerpentIceWait),
  Sequence{State::SerpentSpit, Sprite::SSFX}
      .Bright("A", 3_tics, LoopSound).Bright("BAB", 3_tics).Loop(),
  Sequence{State::SerpentSpitBurst, Sprite::SSFX}.Bright("CDEFGH", 4_tics).Vanish(),
  Sequence{State::SerpentHead, Sprite::SSXD}.Frames("IJKLIJKL", 4_tics, SerpentHeadLanding).Loop(),
  Sequence{State::SerpentHeadDown, Sprite::SSXD}.Stay("M"),
  Sequence{State::SerpentGib1, Sprite::SSXD}
      .Frames("N", 6_tics).Frames("NNN", 8_tics, GibRise).Frames("N", 90_tics, GibDelay)
      .Frames("NNNN", 8_tics, GibSink).Vanish(),
  Sequence{State::SerpentGib2, Sprite::SSXD}
      .Frames("O", 6_tics).Frames("OOO", 8_tics, GibRise).Frames("O", 90_tics, GibDelay)
      .Frames("OOOO", 8_tics, GibSink).Vanish(),
  Sequence{State::SerpentGib3, Sprite::SSXD}
      .Frames("P", 6_tics).Frames("PPP", 8_tics, GibRise).Frames("P", 90_tics, GibDelay)
      .Frames("PPPP", 8_tics, GibSink).Vanish(),

  Sequence{State::BishopStand, Sprite::BISH}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::BishopBlurStart, Sprite::BISH}
      .Frames("A", 2_tics, BishopBlurStart).Label(State::BishopBlurring)
      .Frames("A", 4_tics, BishopBlurTrail).Then(State::BishopBlurring),
  Sequence{State::BishopRun, Sprite::BISH}
      .Frames("A", 2_tics, Pursue).Frames("B", 2_tics, BishopFloat)
      .Frames("B", 2_tics, BishopBlurChance).Frames("C", 2_tics, Pursue)
      .Frames("D", 2_tics, BishopFloat).Frames("D", 2_tics, Pursue).Loop(),
  Sequence{State::BishopAttack, Sprite::BISH}
      .Frames("E", 3_tics, TurnToTarget).Bright("EF", 3_tics, TurnToTarget)
      .Bright("F", 3_tics, BishopStrike).Label(State::BishopVolley)
      .Bright("G", 5_tics, BishopVolley).Then(State::BishopVolley),
  Sequence{State::BishopPain, Sprite::BISH}
      .Frames("H", 6_tics, PainSound).Frames("HHH", 6_tics, BishopHurtBlur).Then(State::BishopRun),
  Sequence{State::BishopDie, Sprite::BISH}
      .Frames("I", 6_tics).Bright("J", 6_tics, DeathCry).Bright("K", 5_tics, StopBlocking)
      .Bright("L", 5_tics, RepelNearby).Frames("M", 5_tics).Frames("M", 4_tics, BishopSmoke)
      .Stay("N", QueueMonsterCorpse),
  Sequence{State::BishopIce, Sprite::BISH}
      .Frames("O", 5_tics, Freeze).Label(State::BishopIceWait).Frames("O", 1_tics, ShatterWhenStill)
      .Then(State::BishopIceWait),
  Sequence{State::BishopSmoke, Sprite::BISH}.Frames("PQRSTUV", 5_tics).Vanish(),
  Sequence{State::BishopBlur, Sprite::BISH}
      .Frames("A", 16_tics).Frames("A", 8_tics, UseAltFade).Vanish(),
  Sequence{State::BishopPainBlur, Sprite::BISH}.Frames("H", 8_tics).Vanish(),
  Sequence{State::BishopShot, Sprite::BPFX}
      .Bright("ABAB", 1_tics, BishopShotWeave).Bright("B", 1_tics, BishopShotSeek).Loop(),
  Sequence{State::BishopShotBurst, Sprite::BPFX}.Bright("CDEFGH", 4_tics).Vanish(),

  Sequence{State::DragonStand, Sprite::DRAG}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::DragonTakeOff, Sprite::DRAG}
      .Frames("CB", 5_tics).Frames("A", 5_tics, DragonStart).Label(State::DragonFly)
      .Frames("B", 3_tics, DragonWingBeat).Frames("BCCDDCCBBA", 3_tics, DragonFly)
      .Then(State::DragonFly),
  Sequence{State::DragonShoot, Sprite::DRAG}
      .Frames("F", 8_tics, DragonShoot).Then(State::DragonFly),
  Sequence{State::DragonPain, Sprite::DRAG}.Frames("H", 10_tics, DragonHurt).Then(State::DragonFly),
  Sequence{State::DragonDie, Sprite::DRAG}
      .Frames("I", 5_tics, DeathCry).Frames("J", 4_tics, StopBlocking).Frames("K", 4_tics)
      .Label(State::DragonFalling).Frames("K", 4_tics, DragonCrashCheck).Then(State::DragonFalling),
  Sequence{State::DragonCrash, Sprite::DRAG}.Frames("LM", 5_tics).Stay("N"),
  Sequence{State::DragonFireball, Sprite::DRFX}.Bright("ABCDEF", 4_tics).Loop(),
  Sequence{State::DragonFireballBurst, Sprite::DRFX}
      .Bright("GHI", 4_tics).Bright("J", 4_tics, DragonFireCloud).Bright("KL", 3_tics).Vanish(),
  Sequence{State::DragonFire, Sprite::CFCF}
      .Bright("Q", 1_tics).Bright("Q", 4_tics, Reveal).Bright("R", 4_tics, DeathCry)
      .Bright("S", 4_tics).Bright("T", 4_tics, RepelNearby).Bright("UVWXY", 3_tics).Vanish(),

  Sequence{State::MeshArmor, Sprite::ARM1}.Stay("A"),
  Sequence{State::Shield, Sprite::ARM2}.Stay("A"),
  Sequence{State::PlatinumHelmet, Sprite::ARM3}.Stay("A"),
  Sequence{State::Amulet, Sprite::ARM4}.Stay("A"),
  Sequence{State::BlueMana, Sprite::MAN1}.Bright("ABCD", 5_tics).Loop(),
  Sequence{State::GreenMana, Sprite::MAN2}.Bright("ABCD", 5_tics).Loop(),
  Sequence{State::CombinedMana, Sprite::MAN3}.Bright("ABCD", 5_tics).Loop(),
  Sequence{State::SteelKey, Sprite::KEY1}.Stay("A"),
  Sequence{State::CaveKey, Sprite::KEY2}.Stay("A"),
  Sequence{State::AxeKey, Sprite::KEY3}.Stay("A"),
  Sequence{State::FireKey, Sprite::KEY4}.Stay("A"),
  Sequence{State::EmeraldKey, Sprite::KEY5}.Stay("A"),
  Sequence{State::DungeonKey, Sprite::KEY6}.Stay("A"),
  Sequence{State::SilverKey, Sprite::KEY7}.Stay("A"),
  Sequence{State::RustedKey, Sprite::KEY8}.Stay("A"),
  Sequence{State::HornKey, Sprite::KEY9}.Stay("A"),
  Sequence{State::SwampKey, Sprite::KEYA}.Stay("A"),
  Sequence{State::CastleKey, Sprite::KEYB}.Stay("A"),
  Sequence{State::WindSound, Sprite::TLGL}.Frames("AA", 18_tics, AmbientWind).Loop(),

  Sequence{State::EttinStand, Sprite::ETTN}.Frames("A", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::EttinRun, Sprite::ETTN}.Frames("ABCD", 5_tics, Pursue).Loop(),
  Sequence{State::EttinMelee, Sprite::ETTN}
      .Frames("EF", 6_tics, TurnToTarget).Frames("G", 8_tics, EttinStrike).Then(State::EttinRun),
  Sequence{State::EttinPain, Sprite::ETTN}.Frames("H", 7_tics, PainSound).Then(State::EttinRun),
  Sequence{State::EttinDie, Sprite::ETTN}
      .Frames("I", 4_tics).Frames("J", 4_tics, DeathCry).Frames("K", 4_tics, StopBlocking)
      .Frames("LM", 4_tics).Stay("N", QueueMonsterCorpse),
  Sequence{State::EttinGib, Sprite::ETTB}
      .Frames("A", 4_tics).Frames("B", 4_tics, StopBlocking).Frames("C", 4_tics, EttinDropMace)
      .Frames("D", 4_tics, DeathCry).Frames("EFG", 4_tics).Stay("H", QueueMonsterCorpse),
  Sequence{State::EttinIce, Sprite::ETTN}
      .Frames("O", 5_tics, Freeze).Label(State::EttinIceWait).Frames("O", 1_tics, ShatterWhenStill)
      .Then(State::EttinIceWait),
  Sequence{State::EttinMace, Sprite::ETTB}.Frames("IJKL", 5_tics, FallToFloor).Loop(),
  Sequence{State::EttinMaceDown, Sprite::ETTB}.Frames("M", 5_tics).Frames("M", 1050_tics).Vanish(),

  Sequence{State::FireDemonStand, Sprite::FDMN}.Bright("P", 10_tics, WatchForEnemy).Loop(),
  Sequence{State::FireDemonWake, Sprite::FDMN}
      .Bright("PQR", 5_tics).Bright("R", 5_tics, EndInvulnerable).Label(State::FireDemonRun)
      .Bright("ABCD", 5_tics, FireDemonPursue).Then(State::FireDemonRun),
  Sequence{State::FireDemonShoot, Sprite::FDMN}
      .Bright("E", 3_tics, TurnToTarget).Bright("FFF", 5_tics, FireDemonShoot)
      .Then(State::FireDemonRun),
  Sequence{State::FireDemonPain, Sprite::FDMN}
      .Bright("H", 6_tics, PainSound).Then(State::FireDemonRun),
  Sequence{State::FireDemonDie, Sprite::FDMN}
      .Bright("H", 4_tics, TurnToTarget).Bright("I", 4_tics, DeathCry)
      .Bright("I", 4_tics, StopBlocking).Label(State::FireDemonFalling).Bright("J", 8_tics)
      .Then(State::FireDemonFalling),
  Sequence{State::FireDemonBurst, Sprite::FDMN}
      .Frames("K", 5_tics, StopBlocking).Frames("L", 5_tics, FireDemonRocks).Frames("M", 5_tics)
      .Frames("N", 5_tics, FireDemonSplotch).Vanish(),
  Sequence{State::FireDemonIce, Sprite::FDMN}
      .Frames("O", 5_tics, Freeze).Label(State::FireDemonIceWait)
      .Frames("O", 1_tics, ShatterWhenStill).Then(State::FireDemonIceWait),
  Sequence{State::Splotch1, Sprite::FDMN}.Frames("S", 3_tics).Stay("T", QueueMonsterCorpse),
  Sequence{State::Splotch2, Sprite::FDMN}.Frames("U", 3_tics).Stay("V", QueueMonsterCorpse),
  Sequence{State::FireRock1, Sprite::FDMR}.Frames("A", 4_tics).Loop(),
  Sequence{State::FireRock2, Sprite::FDMR}.Frames("B", 4_tics).Loop(),
  Sequence{State::FireRock3, Sprite::FDMR}.Frames("C", 4_tics).Loop(),
  Sequence{State::FireRock4, Sprite::FDMR}.Frames("D", 4_tics).Loop(),
  Sequence{State::FireRock5, Sprite::FDMR}.Frames("E", 4_tics).Loop(),
  Sequence{State::FireRockBounce, Sprite::FDMR}
      .Frames("A", 5_tics, RockBounce).Frames("BCDE", 6_tics).Vanish(),
  Sequence{State::FireDemonMissile, Sprite::FDMB}.Bright("A", 5_tics).Loop(),
  Sequence{State::FireDemonMissileBurst, Sprite::FDMB}.Bright("BCDE", 5_tics).Vanish(),

  Sequence{State::IceGuyStand, Sprite::ICEY}.Frames("A", 10_tics, IceGuyWatch).Loop(),
  Sequence{State::IceGuyDormant, Sprite::ICEY}.Frames("A", 1_tics).Then(State::IceGuyStand),
  Sequence{State::IceGuyRun, Sprite::ICEY}
      .Frames("A", 4_tics, Pursue).Frames("B", 4_tics, IceGuyPursue).Frames("CD", 4_tics, Pursue)
      .Loop(),
  Sequence{State::IceGuyShoot, Sprite::ICEY}
      .Frames("EF", 3_tics, TurnToTarget).Bright("G", 8_tics, IceGuyShoot)
      .Frames("F", 4_tics, TurnToTarget).Then(State::IceGuyRun),
  Sequence{State::IceGuyPain, Sprite::ICEY}.Frames("H", 4_tics, PainSound).Then(State::IceGuyRun),
  Sequence{State::IceGuyDie, Sprite::ICEY}.Frames("H", 4_tics, IceGuyShatter).Vanish(),
  Sequence{State::IceShot, Sprite::ICPR}.Bright("ABC", 3_tics, IceShotPuff).Loop(),
  Sequence{State::IceShotBurst, Sprite::ICPR}
      .Bright("D", 4_tics).Bright("E", 4_tics, IceShotBurst).Bright("FGH", 4_tics).Vanish(),
  Sequence{State::IceShotPuff, Sprite::ICPR}.Frames("IJKLM", 3_tics).Vanish(),
  Sequence{State::IceSplinter, Sprite::ICPR}.Bright("NOP", 3_tics).Loop(),
  Sequence{State::IceCrumb, Sprite::ICPR}.Frames("QR", 20_tics).Vanish(),
  Sequence{State::Wisp1, Sprite::ICWS}.Frames("ABCDEFGH", 2_tics).Vanish(),
  Sequence{State::Wisp2, Sprite::ICWS}.Frames("IJKLMNOP", 2_tics).Vanish(),
};
// clang-format on

}  // namespace tw::sarnu::sequences
