// The routines that states call on entry.
#pragma once

#include "vell/play/p_mobj.h"
#include "world/p_player.h"

namespace tw::vell {

using ObjectAction = void(MapObject& self);
using WeaponAction = void(Player& player, PlayerSprite& overlay);

// A patch file can put either kind of action on any state; one of the wrong kind is skipped.
void P_RunAction(Action action, MapObject& self);
void P_RunAction(Action action, Player& player, PlayerSprite& overlay);

// p_weapon.cpp
WeaponAction A_WeaponIdle, A_RepeatFire, A_CheckAmmoLeft, A_LowerWeapon, A_RaiseWeapon;

// p_weapon_attacks.cpp
WeaponAction A_ShowMuzzleFlash, A_FlashLightOff, A_FlashLightLow, A_FlashLightHigh, A_FistBlow,
    A_ChainsawCut, A_PistolShot, A_ShotgunBlast, A_DoubleBarrelBlast, A_BreakOpenSound,
    A_LoadShellsSound, A_CloseBarrelsRefire, A_ChaingunShot, A_LaunchRocket, A_LaunchPlasma,
    A_ArcChargeSound, A_LaunchArcBall;
ObjectAction A_ArcBurst, A_ExplosionDamage;

// monsters/chase.cpp
ObjectAction A_TurnToTarget, A_WaitForTarget, A_PursueTarget, A_HoofStepChase, A_MetalStepChase,
    A_SmallStepChase;

// monsters/cries.cpp
ObjectAction A_PainCry, A_DeathCry, A_PlayerDeathCry, A_GibSound, A_BecomeNonSolid;

// monsters/gunners.cpp
ObjectAction A_SingleBulletAttack, A_TripleBulletAttack, A_RapidBulletAttack, A_PlasmaBoltAttack,
    A_RocketAttack, A_KeepFiringCheck, A_KeepFiringCheckLong;

// monsters/beasts.cpp
ObjectAction A_ClawOrFireball, A_BiteAttack, A_BiteOrBall, A_ClawOrBall;

// monsters/stalker.cpp
ObjectAction A_PunchSwingSound, A_PunchAttack, A_HomingMissileAttack, A_SteerHomingMissile;

// monsters/resurrector.cpp
ObjectAction A_PursueAndRaise, A_FlameStartSound, A_PlaceFlame, A_FlameBlast, A_KeepFlameOnVictim,
    A_FlameIgniteSound, A_FlameCrackleSound;

// monsters/bombardier.cpp
ObjectAction A_RaiseArmsSound, A_TwinFireballs1, A_TwinFireballs2, A_TwinFireballs3;

// monsters/skulls.cpp
ObjectAction A_ChargeAttack, A_SpitSkullAttack, A_SpitSkullsOnDeath;

// monsters/bosses.cpp
ObjectAction A_BossDeathCheck, A_VictimDeathCheck;

// monsters/brain.cpp
ObjectAction A_BrainWake, A_ShootSpawnCube, A_CubeFlightSound, A_CubeFlight, A_BrainPainCry,
    A_BrainDeathBlasts, A_BrainExtraBlast, A_BrainEndLevel;

}  // namespace tw::vell
