// What a state can do when it is entered. The play code maps each of these to its A_ routine.
#pragma once

#include <cstdint>

namespace tw::vell {

// clang-format off
enum class Action : uint8_t {
  None,

  // Called with a player and one of its weapon overlays.
  WeaponIdle, LowerWeapon, RaiseWeapon, RepeatFire, CheckAmmoLeft,
  ShowMuzzleFlash, FlashLightOff, FlashLightLow, FlashLightHigh,
  FistBlow, ChainsawCut, PistolShot, ShotgunBlast, ChaingunShot,
  DoubleBarrelBlast, BreakOpenSound, LoadShellsSound, CloseBarrelsRefire,
  LaunchRocket, LaunchPlasma, ArcChargeSound, LaunchArcBall,

  // Called with a map object.
  ArcBurst, ExplosionDamage,
  WaitForTarget, PursueTarget, TurnToTarget, HoofStepChase, MetalStepChase, SmallStepChase,
  PainCry, DeathCry, PlayerDeathCry, GibSound, BecomeNonSolid, BossDeathCheck, VictimDeathCheck,
  SingleBulletAttack, TripleBulletAttack, RapidBulletAttack, KeepFiringCheck, KeepFiringCheckLong,
  ClawOrFireball, BiteAttack, BiteOrBall, ClawOrBall, PlasmaBoltAttack, RocketAttack,
  PunchSwingSound, PunchAttack, HomingMissileAttack, SteerHomingMissile,
  PursueAndRaise, FlameStartSound, PlaceFlame, FlameBlast,
  FlameIgniteSound, FlameCrackleSound, KeepFlameOnVictim,
  RaiseArmsSound, TwinFireballs1, TwinFireballs2, TwinFireballs3,
  ChargeAttack, SpitSkullAttack, SpitSkullsOnDeath,
  BrainWake, ShootSpawnCube, CubeFlightSound, CubeFlight,
  BrainPainCry, BrainDeathBlasts, BrainExtraBlast, BrainEndLevel,
};
// clang-format on

inline constexpr int kNumActions = static_cast<int>(Action::BrainEndLevel) + 1;

}  // namespace tw::vell
