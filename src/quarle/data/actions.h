// What a state can do when it is entered. The play code maps each of these to its A_ routine.
#pragma once

#include <cstdint>

namespace tw::quarle {

// clang-format off
enum class Action : uint8_t {
  None,

  // Called with a player and one of its weapon overlays.
  SetExtraLightNone, WeaponIdle, WeaponDown, WeaponUp, Stab, CheckRefire, ShootElectricArrow,
  CheckAmmoLeft, ShootPoisonArrow, LaunchRocket, SetExtraLightTwo, SetExtraLightOne, FireRifle,
  FireFlame, FireSearer, TorpedoShake, FireTorpedo, FireGrenade, ChargeRelic, ShowWeaponFlash,
  DischargeRelic, RelicOverlay, SetExtraLightInverse,

  // Called with a map object.
  WatchForEnemy, RoamRandomly, IdleLook, HearEnemy, Pursue, TurnToTarget, MonsterRefire, Hover,
  PainSound, DeathCry, GibSound, PlayActiveSound, StopBlocking, Bleed, ForgetSoundTarget,
  SpawnDebris, SummonEntity, SplitEntity, SmallMelee, ClingerMelee, HeavyMelee, PowerMelee,
  SpectralTouch, RifleShot, TripleShot, TenShot, PriestMissile, SeekingMissile101, SpectralBolt,
  LaunchSpectralShot, SeekingSpectralBolt, TripleSpread, LaserSpray, LeapOrFire, FireLeftMissile,
  FireRightMissile, KeepFiring, DoubleMissile, JumpCheck, Leap, LeapFlight, CeilingCheck,
  CeilingWalk, DropFromCeiling, PursueWithSound98, PursueWithSound116, SpectralSpot, SpectralRain,
  SpectralFan, SpectreChoice, SpectralTrail, WakeSpectre, ReleaseSpectre67, ReleaseSpectre70,
  ReleaseSpectre71, ReleaseSpectre72, ReleaseSpectre73, SpectreChunkA, SpectreChunkB, SteerHoming,
  BecomeVisible, BecomeFaded, BecomeInvisible, RestoreTranslucency, RocketTrail, SmokeTrail, Sparks,
  ThrowMetalDebris, ThrowFleshDebris, SpawnType28, SpawnFlameBurst, Burn, FloatUp, TicDown,
  ExplodeAsType112, SectorFloorCheck, BreakApart, DropForceField, Blast512, Blast192, Blast128,
  Blast64, Blast32, AlertTargetPlayer, DarkenFlash, PlayerDeathCry, BossDied, LastOfType60,
  FreePrisoners, DestroyConverter, CompleteQuest, CloseAlarmDoors, CloseAlarmDoorsTimed, Alarm,
  BeaconRebel, TorpedoBurst,
};
// clang-format on

inline constexpr int kNumActions = static_cast<int>(Action::TorpedoBurst) + 1;

}  // namespace tw::quarle
