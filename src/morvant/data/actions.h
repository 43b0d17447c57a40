// What a state can do when it is entered. The play code maps each of these to its A_ routine.
#pragma once

#include <cstdint>

// Each list calls X(Name) for its actions, so that the enumeration, the declarations of the
// routines and the table between them cannot drift apart.
// clang-format off

// Called with a player and the weapon's overlay.
#define MORVANT_WEAPON_ACTIONS(X) \
  X(WeaponIdle) X(RepeatFire) X(LowerWeapon) X(RaiseWeapon) X(FlashLightOff) \
  X(BeakIdle) X(BeakRaise) X(BeakPeck) X(BeakPeckPowered) X(StaffStrike) X(StaffStrikePowered) \
  X(GauntletStrike) X(ClawShot) X(ClawShotPowered) X(WandShot) X(WandShotPowered) X(MaceShot) \
  X(MaceShotPowered) X(CrossbowVolley) X(CrossbowVolleyPowered) X(RunestaffShot) \
  X(RunestaffShotPowered) X(FurnaceShot) X(FurnaceFlameStart) X(FurnaceFlame) \
  X(FurnaceFlameStop)

// Called with a map object.
#define MORVANT_OBJECT_ACTIONS(X) \
  X(FreeTarget) X(MakeHidden) X(MakeVisible) X(ReappearItem) X(RestoreItem) X(RestoreArtifact) \
  X(WaitForTarget) X(PursueTarget) X(TurnToTarget) X(PainCry) X(DeathCry) X(DropAndUnblock) \
  X(MissileFlightSound) X(ExplosionDamage) X(PodGoo) X(PodRemoved) X(GrowPod) \
  X(KeyGizmoInit) X(VolcanoTimer) X(VolcanoErupt) X(VolcanoBallBurst) X(SmokePuff) \
  X(SpawnGlitter1) X(SpawnGlitter2) X(GlitterAccelerate) X(AmbientEffectSound) \
  X(SpawnRipperRing) X(MaceBallDropCheck) X(MaceBallBounce) X(MaceBallSplit) X(DeathBallBounce) \
  X(RunestaffSeek) X(RegisterRain) X(HideAboveCeiling) X(RainStorm) X(RainDropImpact) \
  X(FurnaceTrail) X(RemovedAction) X(FlameRise) X(PuffRise) X(BoltSparks) \
  X(KeepPlayerCorpse) X(SkullDetach) X(FlameSound) X(BurnWaitReborn) X(SkullFloorCheck) \
  X(SkullWaitReborn) X(MorphedWait) X(MorphedPursue) X(MorphedPain) X(MorphedPeck) \
  X(ShedFeathers) X(MummyPunch) X(MummyPunchOrSkull) X(MummySoulRise) X(SkullSeek) \
  X(BeastClawOrBall) X(SnakeBall) X(SnakeBigBall) X(LichAttack) X(BossDeathCheck) \
  X(IceShatter) X(FireColumnGrow) X(WhirlwindFollow) X(ClawBite) X(WizardFadeIn) \
  X(WizardFadeOut) X(WizardBlast) X(BecomeVisible) X(ImpClaw) X(ImpDive) X(ImpClawOrBall) \
  X(ImpFall) X(ImpBurnStart) X(ImpBurnFall) X(ImpBurst) X(AxeAttack) X(BloodDrip) \
  X(SorcererPursue) X(SorcererPain) X(SorcererAttack) X(ZapSound) X(SorcererRider) \
  X(RiseSound) X(LoudSightSound) X(BossDecideTeleport) X(BossAttack) X(BossDeathStart) \
  X(DeathSphereSound) X(BossDeathLoop) X(DeathExplosionSound) X(DeathBoneSound) X(BlueSparks) \
  X(SummonWizard) X(MinotaurPunch) X(MinotaurChooseAttack) X(MinotaurFan) \
  X(MinotaurFloorFire) X(MinotaurRush) X(FloorFireTrail)

// clang-format on

namespace tw::morvant {

#define MORVANT_ENUMERATOR(name) name,
enum class Action : uint8_t {
  None,
  MORVANT_WEAPON_ACTIONS(MORVANT_ENUMERATOR) MORVANT_OBJECT_ACTIONS(MORVANT_ENUMERATOR) Count
};
#undef MORVANT_ENUMERATOR

inline constexpr int kNumActions = static_cast<int>(Action::Count);

// Weapon actions come first, so that a patch file's action can be told by its number.
inline constexpr bool IsWeaponAction(Action action) {
  return action != Action::None && action <= Action::FurnaceFlameStop;
}

}  // namespace tw::morvant
