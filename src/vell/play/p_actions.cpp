/*
 * Connects the action named in a state with the routine that carries it out. One table serves two
 * kinds of routine: those for an object on the map, and those for a player's weapon overlay. The
 * overload of P_RunAction that is called decides which kind is looked up, and an action that has
 * no routine of that kind does nothing. The table is constant, so running an action changes
 * nothing but what its routine changes.
 */
#include "vell/play/p_actions.h"

#include "world/p_object_states.h"

namespace tw::vell {
namespace {

using Routine = ActionRoutine<ObjectAction, WeaponAction>;

// Each row pairs an action with a routine declared in p_actions.h, and the routine's type,
// ObjectAction or WeaponAction, settles which side of the entry it fills. The None row leaves both
// sides empty, so a state without an action needs no test elsewhere. A new action needs its value
// in the enumeration, its declaration in the header and its row here; a routine declared under the
// wrong type would land on the wrong side and be skipped without a word.
constexpr EnumArray<Action, Routine, kNumActions> kRoutines = TableOf<Action, Routine>({
    {Action::None, {}},
    {Action::WeaponIdle, A_WeaponIdle},
    {Action::LowerWeapon, A_LowerWeapon},
    {Action::RaiseWeapon, A_RaiseWeapon},
    {Action::RepeatFire, A_RepeatFire},
    {Action::CheckAmmoLeft, A_CheckAmmoLeft},
    {Action::ShowMuzzleFlash, A_ShowMuzzleFlash},
    {Action::FlashLightOff, A_FlashLightOff},
    {Action::FlashLightLow, A_FlashLightLow},
    {Action::FlashLightHigh, A_FlashLightHigh},
    {Action::FistBlow, A_FistBlow},
    {Action::ChainsawCut, A_ChainsawCut},
    {Action::PistolShot, A_PistolShot},
    {Action::ShotgunBlast, A_ShotgunBlast},
    {Action::ChaingunShot, A_ChaingunShot},
    {Action::DoubleBarrelBlast, A_DoubleBarrelBlast},
    {Action::BreakOpenSound, A_BreakOpenSound},
    {Action::LoadShellsSound, A_LoadShellsSound},
    {Action::CloseBarrelsRefire, A_CloseBarrelsRefire},
    {Action::LaunchRocket, A_LaunchRocket},
    {Action::LaunchPlasma, A_LaunchPlasma},
    {Action::ArcChargeSound, A_ArcChargeSound},
    {Action::LaunchArcBall, A_LaunchArcBall},
    {Action::ArcBurst, A_ArcBurst},
    {Action::ExplosionDamage, A_ExplosionDamage},
    {Action::WaitForTarget, A_WaitForTarget},
    {Action::PursueTarget, A_PursueTarget},
    {Action::TurnToTarget, A_TurnToTarget},
    {Action::HoofStepChase, A_HoofStepChase},
    {Action::MetalStepChase, A_MetalStepChase},
    {Action::SmallStepChase, A_SmallStepChase},
    {Action::PainCry, A_PainCry},
    {Action::DeathCry, A_DeathCry},
    {Action::PlayerDeathCry, A_PlayerDeathCry},
    {Action::GibSound, A_GibSound},
    {Action::BecomeNonSolid, A_BecomeNonSolid},
    {Action::BossDeathCheck, A_BossDeathCheck},
    {Action::VictimDeathCheck, A_VictimDeathCheck},
    {Action::SingleBulletAttack, A_SingleBulletAttack},
    {Action::TripleBulletAttack, A_TripleBulletAttack},
    {Action::RapidBulletAttack, A_RapidBulletAttack},
    {Action::KeepFiringCheck, A_KeepFiringCheck},
    {Action::KeepFiringCheckLong, A_KeepFiringCheckLong},
    {Action::ClawOrFireball, A_ClawOrFireball},
    {Action::BiteAttack, A_BiteAttack},
    {Action::BiteOrBall, A_BiteOrBall},
    {Action::ClawOrBall, A_ClawOrBall},
    {Action::PlasmaBoltAttack, A_PlasmaBoltAttack},
    {Action::RocketAttack, A_RocketAttack},
    {Action::PunchSwingSound, A_PunchSwingSound},
    {Action::PunchAttack, A_PunchAttack},
    {Action::HomingMissileAttack, A_HomingMissileAttack},
    {Action::SteerHomingMissile, A_SteerHomingMissile},
    {Action::PursueAndRaise, A_PursueAndRaise},
    {Action::FlameStartSound, A_FlameStartSound},
    {Action::PlaceFlame, A_PlaceFlame},
    {Action::FlameBlast, A_FlameBlast},
    {Action::FlameIgniteSound, A_FlameIgniteSound},
    {Action::FlameCrackleSound, A_FlameCrackleSound},
    {Action::KeepFlameOnVictim, A_KeepFlameOnVictim},
    {Action::RaiseArmsSound, A_RaiseArmsSound},
    {Action::TwinFireballs1, A_TwinFireballs1},
    {Action::TwinFireballs2, A_TwinFireballs2},
    {Action::TwinFireballs3, A_TwinFireballs3},
    {Action::ChargeAttack, A_ChargeAttack},
    {Action::SpitSkullAttack, A_SpitSkullAttack},
    {Action::SpitSkullsOnDeath, A_SpitSkullsOnDeath},
    {Action::BrainWake, A_BrainWake},
    {Action::ShootSpawnCube, A_ShootSpawnCube},
    {Action::CubeFlightSound, A_CubeFlightSound},
    {Action::CubeFlight, A_CubeFlight},
    {Action::BrainPainCry, A_BrainPainCry},
    {Action::BrainDeathBlasts, A_BrainDeathBlasts},
    {Action::BrainExtraBlast, A_BrainExtraBlast},
    {Action::BrainEndLevel, A_BrainEndLevel},
});

}  // namespace

// An entry such as WeaponIdle has no object side, so an object in a state with that action just
// passes through it. The routine may change the object's state again or remove it, as A_CubeFlight
// does with a cube that arrives, so a caller must not take the object to be unchanged afterwards.
void P_RunAction(Action action, MapObject& self) {
  if (ObjectAction* routine = kRoutines[action].on_object) routine(self);
}

// The counterpart for weapons: BrainWake, for example, finds no weapon side here and is skipped.
// The routine gets the player as well as the overlay, since the overlay alone is not passed on as
// an object.
void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {
  if (WeaponAction* routine = kRoutines[action].on_weapon) routine(player, overlay);
}

}  // namespace tw::vell
