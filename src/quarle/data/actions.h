// What a state can do when it is entered. The play code maps each of these to its A_ routine.
#pragma once

#include <cstdint>

// Each list calls X(Name) for its actions, so that the enumeration, the declarations of the
// routines and the table between them cannot drift apart.
// clang-format off

// Called with a player and one of its weapon overlays.
#define QUARLE_WEAPON_ACTIONS(X) \
  X(SetExtraLightNone) X(WeaponIdle) X(WeaponDown) X(WeaponUp) X(Stab) X(CheckRefire) \
  X(ShootElectricArrow) X(CheckAmmoLeft) X(ShootPoisonArrow) X(LaunchRocket) X(SetExtraLightTwo) \
  X(SetExtraLightOne) X(FireRifle) X(FireFlame) X(FireSearer) X(TorpedoShake) X(FireTorpedo) \
  X(FireGrenade) X(ChargeRelic) X(ShowWeaponFlash) X(DischargeRelic) X(RelicOverlay) \
  X(SetExtraLightInverse)

// Called with a map object.
#define QUARLE_OBJECT_ACTIONS(X) \
  X(WatchForEnemy) X(RoamRandomly) X(IdleLook) X(HearEnemy) X(Pursue) X(TurnToTarget) \
  X(MonsterRefire) X(Hover) X(PainSound) X(DeathCry) X(GibSound) X(PlayActiveSound) \
  X(StopBlocking) X(Bleed) X(ForgetSoundTarget) X(SpawnDebris) X(SummonEntity) X(SplitEntity) \
  X(SmallMelee) X(ClingerMelee) X(HeavyMelee) X(PowerMelee) X(SpectralTouch) X(RifleShot) \
  X(TripleShot) X(TenShot) X(PriestMissile) X(SeekingMissile101) X(SpectralBolt) \
  X(LaunchSpectralShot) X(SeekingSpectralBolt) X(TripleSpread) X(LaserSpray) X(LeapOrFire) \
  X(FireLeftMissile) X(FireRightMissile) X(KeepFiring) X(DoubleMissile) X(JumpCheck) X(Leap) \
  X(LeapFlight) X(CeilingCheck) X(CeilingWalk) X(DropFromCeiling) X(PursueWithSound98) \
  X(PursueWithSound116) X(SpectralSpot) X(SpectralRain) X(SpectralFan) X(SpectreChoice) \
  X(SpectralTrail) X(WakeSpectre) X(ReleaseSpectre67) X(ReleaseSpectre70) X(ReleaseSpectre71) \
  X(ReleaseSpectre72) X(ReleaseSpectre73) X(SpectreChunkA) X(SpectreChunkB) X(SteerHoming) \
  X(BecomeVisible) X(BecomeFaded) X(BecomeInvisible) X(RestoreTranslucency) X(RocketTrail) \
  X(SmokeTrail) X(Sparks) X(ThrowMetalDebris) X(ThrowFleshDebris) X(SpawnType28) \
  X(SpawnFlameBurst) X(Burn) X(FloatUp) X(TicDown) X(ExplodeAsType112) X(SectorFloorCheck) \
  X(BreakApart) X(DropForceField) X(Blast512) X(Blast192) X(Blast128) X(Blast64) X(Blast32) \
  X(AlertTargetPlayer) X(DarkenFlash) X(PlayerDeathCry) X(BossDied) X(LastOfType60) \
  X(FreePrisoners) X(DestroyConverter) X(CompleteQuest) X(CloseAlarmDoors) \
  X(CloseAlarmDoorsTimed) X(Alarm) X(BeaconRebel) X(TorpedoBurst)

// clang-format on

namespace tw::quarle {

#define QUARLE_ENUMERATOR(name) name,
enum class Action : uint8_t {
  None,
  QUARLE_WEAPON_ACTIONS(QUARLE_ENUMERATOR) QUARLE_OBJECT_ACTIONS(QUARLE_ENUMERATOR)
};
#undef QUARLE_ENUMERATOR

inline constexpr int kNumActions = static_cast<int>(Action::TorpedoBurst) + 1;

}  // namespace tw::quarle
