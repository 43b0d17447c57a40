// What a state can do when it is entered. The play code maps each of these to its A_ routine.
#pragma once

#include <cstdint>

// Each list calls X(Name) for its actions, so that the enumeration, the declarations of the
// routines and the table between them cannot drift apart.
// clang-format off

// Called with a player and the weapon's overlay.
#define SARNU_WEAPON_ACTIONS(X) \
  X(WeaponLightOff) X(WeaponIdle) X(WeaponDown) X(WeaponUp) X(CheckRefire) X(FistPunch) \
  X(AxeSwing) X(HammerSwing) X(HammerThrow) X(GreatswordFire) X(MaceSwing) \
  X(SerpentStaffBlinkInit) X(SerpentStaffBlink) X(SerpentStaffBite) X(SerpentStaffFire) \
  X(FirestormFire) X(SpiritRodFire) X(SpiritRodPalette) X(WandFire) X(ArcIdle) X(ArcFire) \
  X(EmberStaffFire) X(EmberStaffPalette) X(SnoutBite) X(FrostShardsFire)

// Called with a map object.
#define SARNU_OBJECT_ACTIONS(X) \
  X(RetireCorpse) X(FlameCountdown) X(Conceal) X(Reveal) X(ShowSpecial) X(RestoreSpecial) \
  X(ReturnArtifact) X(HatchServant) X(SpikeSetUp) X(SpikeSetDown) X(SpikeRise) X(SpikeSolid) \
  X(SpikeImpale) X(SpikeSink) X(BanishTrail3) X(BanishTrail2) X(BanishTrail1) X(BanishTrail4) \
  X(BanishTrailEnd) X(FogEmit) X(DriftFog) X(QuakeShake) X(LoopSound) X(DeathCry) X(RepelNearby) \
  X(CloudStart) X(CloudHurt) X(CloudTimer) X(BombFuse) X(StopGravity) X(PotShatter) X(PotBitPick) \
  X(PotBitWait) X(CorpseDrip) X(CorpseBurst) X(LeafRelease) X(LeafLift) X(LeafFlutter) \
  X(OrbitStart) X(OrbitBall) X(TreeFall) X(ShroomWait) X(PainSound) X(StopBlocking) \
  X(ArmorShatter) X(BellHang) X(BellRearm) X(GreatswordFlames) X(SerpentStaffSlither) \
  X(FirestormCircle) X(FirestormPuff) X(FirestormBurst) X(SpiritSeek) X(SpiritSeekScream) \
  X(SpiritTail) X(SpiritPuff) X(SpiritRelease) X(ArcZap) X(ArcClip) X(ArcRemovePartner) \
  X(ArcLastZap) X(ArcZapFollow) X(EmberStaffWeave) X(EmberStaffTrack) X(ShardSplit) \
  X(QueuePlayerCorpse) X(DropPlayerHead) X(Freeze) X(ShatterWhenStill) X(BurnCheckDone) \
  X(HeadHitsFloor) X(HeadCheckDone) X(FadeSpeedTrail) X(IceHeadCheckDone) X(PigHurt) X(PigWatch) \
  X(PigPursue) X(TurnToTarget) X(PigBite) X(QueueMonsterCorpse) X(WatchForEnemy) X(Pursue) \
  X(CentaurStrike) X(CentaurBolt) X(BecomeReflective) X(CentaurGuard) X(EndReflective) \
  X(CentaurShedGear) X(FallToFloor) X(DemonBite) X(DemonFireball) X(DemonBreakUp) X(Demon2BreakUp) \
  X(WraithEmergeSetup) X(WraithEmerge) X(WraithSetup) X(WraithWatch) X(WraithPursue) \
  X(WraithDrips) X(WraithDrain) X(WraithBolt) X(WraithTrail2) X(BrumhornFadeIn2) \
  X(BrumhornFadeDone) X(BrumhornLook) X(BrumhornPursue) X(BrumhornRoam) X(BrumhornSwing) \
  X(BrumhornDecide) X(BrumhornWave) X(BrumhornStomp) X(BrumhornChargeTick) X(BrumhornSmoke) \
  X(BrumhornFadeIn1) X(BrumhornFloorFire) X(SerpentPursue) X(SerpentHumpChoice) X(SerpentSurface) \
  X(SerpentHumpUp) X(SerpentHumpDown) X(SerpentSubmerge) X(SerpentBirthCry) X(MakeShootable) \
  X(SerpentPickAttack) X(MakeUnshootable) X(SerpentDiveCry) X(SerpentPatrol) X(SerpentPickMissile) \
  X(SerpentBite) X(SerpentSpit) X(SerpentLoseHead) X(SerpentGibs) X(SerpentHeadLanding) X(GibRise) \
  X(GibDelay) X(GibSink) X(BishopBlurStart) X(BishopBlurTrail) X(BishopFloat) X(BishopBlurChance) \
  X(BishopStrike) X(BishopVolley) X(BishopHurtBlur) X(BishopSmoke) X(UseAltFade) \
  X(BishopShotWeave) X(BishopShotSeek) X(DragonStart) X(DragonWingBeat) X(DragonFly) \
  X(DragonShoot) X(DragonHurt) X(DragonCrashCheck) X(DragonFireCloud) X(AmbientWind) \
  X(EttinStrike) X(EttinDropMace) X(EndInvulnerable) X(FireDemonPursue) X(FireDemonShoot) \
  X(FireDemonRocks) X(FireDemonSplotch) X(RockBounce) X(IceGuyWatch) X(IceGuyPursue) \
  X(IceGuyShoot) X(IceGuyShatter) X(IceShotPuff) X(IceShotBurst) X(ClassBossToughen) \
  X(ClassBossPursue) X(FighterBossStrike) X(ClericBossStrike) X(MageBossStrike) \
  X(SorcererSpawnBalls) X(SorcererSparks) X(SorcererStartAttack) X(SorcererSpeedUpBalls) \
  X(SorcererBallOrbit) X(SorcererBallPop) X(BounceCountdown) X(Spell1Seek) X(ShieldSplit) \
  X(ShieldOrbit) X(SorcererBishopArrive) X(SorcererBishopSpawn) X(RapidShotCheck) X(UlmarStomp) \
  X(UlmarPursue) X(UlmarFootfall) X(UlmarChooseMove) X(UlmarArms) X(UlmarIssueCommand) \
  X(UlmarDeath) X(SpiritRoam) X(BoltRaise) X(BoltLife) X(BatSourceStart) X(BatRelease) X(BatFlap)

// clang-format on

namespace tw::sarnu {

// Turns one list entry into one enumerator: X(Pursue) becomes `Pursue,`. The trailing comma lets
// the two lists and Count follow one another without separators of their own. The macro is
// undefined straight after the enumeration and so does not reach the files that include this
// header, while the two list macros stay defined for them to expand in other ways.
#define SARNU_ENUMERATOR(name) name,
// A value is a position in the lists, so a name added or moved in the middle renumbers those after
// it. A table indexed by Action therefore has to be built from the same lists in the same order.
// One byte holds values up to 255, Count included, and the lists already use more than two hundred
// of them. Going past that fails to compile instead of wrapping round, because the underlying type
// is fixed.
enum class Action : uint8_t {
  // Zero, so a value-initialised Action is None. It stands in neither list: code that expands the
  // lists gets no entry for it and must provide for it separately.
  None,
  // The weapon actions fill an unbroken run from WeaponLightOff, 1, to FrostShardsFire, 25, and
  // the object actions begin with RetireCorpse, 26. The two groups are called with different
  // arguments, so swapping the lists would upset code that tells them apart by range. Count comes
  // last and equals the number of values before it, None included.
  SARNU_WEAPON_ACTIONS(SARNU_ENUMERATOR) SARNU_OBJECT_ACTIONS(SARNU_ENUMERATOR) Count
};
#undef SARNU_ENUMERATOR

}  // namespace tw::sarnu
