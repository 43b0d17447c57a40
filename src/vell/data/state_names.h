// The rows of the state table at which sequences start. The numbers are stored in saved games and
// named by patch files, so they never change.
#pragma once

#include <cstdint>

namespace tw::vell {

// clang-format off
enum class State : int32_t {
  // Weapon overlays.
  Null = 0, LightOff = 1,
  // The gap to the next name is the number of rows a sequence fills. FistFire's frames B, C, D, C,
  // B take 5 to 9, so PistolReady is 10. Rows inside a sequence are State values without a name,
  // which a switch or printout has to allow for.
  FistReady = 2, FistLower = 3, FistRaise = 4, FistFire = 5,
  PistolReady = 10, PistolLower = 11, PistolRaise = 12, PistolFire = 13, PistolFlash = 17,
  // A frame string takes one row per letter: ShotgunFire's A, A, BC, D, CB, A, A make nine rows,
  // 21 to 29, which puts ShotgunFlash at 30.
  ShotgunReady = 18, ShotgunLower = 19, ShotgunRaise = 20, ShotgunFire = 21, ShotgunFlash = 30,
  DoubleShotgunReady = 32, DoubleShotgunLower = 33, DoubleShotgunRaise = 34, DoubleShotgunFire = 35,
  // DoubleShotgunEmpty's two rows, 45 and 46, have to stay even if unused, since they hold
  // DoubleShotgunFlash at 47.
  DoubleShotgunEmpty = 45, DoubleShotgunFlash = 47,
  // A row of 0 tics still takes a number: ChaingunFire has 52 and 53 for frames A and B, then 54
  // for its RepeatFire row.
  ChaingunReady = 49, ChaingunLower = 50, ChaingunRaise = 51, ChaingunFire = 52,
  // These are two sequences of one row, not two frames of one flash. Each goes on to LightOff, so
  // 55 does not lead into 56.
  ChaingunFlash1 = 55, ChaingunFlash2 = 56,
  LauncherReady = 57, LauncherLower = 58, LauncherRaise = 59, LauncherFire = 60, LauncherFlash = 63,
  // ChainsawReady has two frames, C and D, in rows 67 and 68. ChainsawLower is therefore ready +
  // 2, where the other weapons have ready + 1, so the lower state can't be worked out from the
  // ready state by a fixed step.
  ChainsawReady = 67, ChainsawLower = 69, ChainsawRaise = 70, ChainsawFire = 71,
  PlasmaRifleReady = 74, PlasmaRifleLower = 75, PlasmaRifleRaise = 76, PlasmaRifleFire = 77,
  PlasmaRifleFlash1 = 79, PlasmaRifleFlash2 = 80,
  ArcCannonReady = 81, ArcCannonLower = 82, ArcCannonRaise = 83, ArcCannonFire = 84,
  ArcCannonFlash = 88,

  // Missiles, effects and the player.
  Blood = 90, BloodMedium = 91, BloodSmall = 92, Puff = 93, PuffSmoke = 95,
  Fireball = 97, FireballBurst = 99, ShockBall = 103, ShockBallBurst = 105, Plasma = 109,
  PlasmaBurst = 111, ArcBall = 115, ArcBallBurst = 117, ArcFlash = 122, Rocket = 126,
  RocketBurst = 127, TeleportFog = 131, ItemFog = 141,
  PlayerStand = 149, PlayerRun = 150, PlayerAttack = 154, PlayerFlash = 155, PlayerPain = 156,
  PlayerDie = 158, PlayerCorpse = 165, PlayerGib = 166, PlayerGibbed = 173,

  // Monsters and their missiles.
  RiflemanStand = 174, RiflemanRun = 176, RiflemanAttack = 184, RiflemanPain = 187,
  // The corpse has a number of its own, the last before RiflemanGib, so a jump to 194 shows it
  // without going through 189 to 193.
  RiflemanDie = 189, RiflemanCorpse = 194, RiflemanGib = 195, RiflemanRaise = 203,
  ShotgunnerStand = 207, ShotgunnerRun = 209, ShotgunnerAttack = 217, ShotgunnerPain = 220,
  ShotgunnerDie = 222, ShotgunnerCorpse = 227, ShotgunnerGib = 228, ShotgunnerRaise = 236,
  ResurrectorStand = 241, ResurrectorRun = 243, ResurrectorAttack = 255, ResurrectorHeal = 266,
  ResurrectorPain = 269, ResurrectorDie = 271,
  Flame = 281,
  // Here the burst comes before its missile, 311 against 316, unlike Fireball (97, then 99) or
  // Rocket (126, then 127). Don't tell flight from burst by which number is larger.
  MissileSmoke = 305, HomingMissileBurst = 311, HomingMissile = 316,
  StalkerStand = 318, StalkerRun = 322, StalkerPunch = 334, StalkerAttack = 340, StalkerPain = 343,
  StalkerDie = 345, StalkerRaise = 351,
  HeavyFireball = 356, HeavyFireballBurst = 358,
  BombardierStand = 362, BombardierRun = 364, BombardierAttack = 376, BombardierPain = 386,
  BombardierDie = 388, BombardierRaise = 398,
  // GunnerBurst is the row right after GunnerAttack, so a jump to 417 repeats the attack without
  // its opening row, 416.
  GunnerStand = 406, GunnerRun = 408, GunnerAttack = 416, GunnerBurst = 417, GunnerPain = 420,
  GunnerDie = 422, GunnerGib = 428, GunnerRaise = 436,
  ClawerStand = 442, ClawerRun = 444, ClawerAttack = 452, ClawerPain = 455, ClawerDie = 457,
  ClawerCorpse = 462, ClawerGib = 463, ClawerRaise = 471,
  BiterStand = 475, BiterRun = 477, BiterAttack = 485, BiterPain = 488, BiterDie = 490,
  BiterCorpse = 495, BiterRaise = 496,
  FloaterStand = 500, FloaterRun = 502, FloaterAttack = 504, FloaterPain = 508, FloaterDie = 510,
  FloaterCorpse = 515, FloaterRaise = 516,
  AcidBall = 522, AcidBallBurst = 524,
  WarlordStand = 527, WarlordRun = 529, WarlordAttack = 537, WarlordPain = 540, WarlordDie = 542,
  WarlordRaise = 549,
  ChampionStand = 556, ChampionRun = 558, ChampionAttack = 566, ChampionPain = 569,
  ChampionDie = 571, ChampionRaise = 578,
  SkullStand = 585, SkullRun = 587, SkullAttack = 589, SkullCharge = 591, SkullPain = 593,
  SkullDie = 595,
  GreatStriderStand = 601, GreatStriderRun = 603, GreatStriderAttack = 615, GreatStriderBurst = 616,
  GreatStriderPain = 619, GreatStriderDie = 621,
  StriderStand = 632, StriderWake = 634, StriderRun = 635, StriderAttack = 647, StriderBurst = 648,
  StriderPain = 651, StriderDie = 653, StriderRaise = 660,
  PlasmaBolt = 667, PlasmaBoltBurst = 669,
  ColossusStand = 674, ColossusRun = 676, ColossusAttack = 684, ColossusPain = 690,
  ColossusDie = 691,
  SpitterStand = 701, SpitterRun = 704, SpitterAttack = 708, SpitterPain = 712, SpitterDie = 714,
  SpitterRaise = 720,
  SentryStand = 726, SentryRun = 728, SentryAttack = 736, SentryBurst = 737, SentryPain = 742,
  SentryDie = 744, SentryGib = 750, SentryRaise = 758,
  VictimStand = 763, VictimPain = 764, VictimDie = 766,
  BrainStand = 778, BrainPain = 779, BrainDie = 780, CubeShooterWait = 784, CubeShooterWake = 785,
  CubeShooterFire = 786, SpawnCube = 787, SpawnFire = 791, BrainBlast = 799,

  // Barrels, pickups and decorations.
  Barrel = 802, BarrelBurst = 806,
  GreenArmour = 814, BlueArmour = 816, HealthBonus = 818, ArmourBonus = 822, BlueCard = 826,
  // The skull keys run yellow, red, blue, the reverse of the cards. The step from card to skull
  // key is 20 for blue, 12 for red and 4 for yellow, so no single offset converts one to the
  // other.
  RedCard = 830, YellowCard = 834, YellowSkullKey = 838, RedSkullKey = 842, BlueSkullKey = 846,
  Stimpack = 850, Medikit = 851, LifeOrb = 852, Invulnerability = 858, Berserk = 862,
  Invisibility = 863, RadiationSuit = 867, ComputerMap = 868, LightVisor = 871, GreatOrb = 873,
  Clip = 879, BulletBox = 880, RocketAmmo = 881, RocketBox = 882, Cell = 883, CellPack = 884,
  // Clip to DoubleShotgun are consecutive, 879 to 894, which leaves one row each. A second frame
  // for any of them would run into the next one's number.
  Shells = 885, ShellBox = 886, Backpack = 887, ArcCannon = 888, Chaingun = 889, Chainsaw = 890,
  RocketLauncher = 891, PlasmaRifle = 892, Shotgun = 893, DoubleShotgun = 894,
  Remains = 895, TallLamp = 896, ShortLamp = 899, FloorLamp = 902, TallGreenPillar = 903,
  ShortGreenPillar = 904, TallRedPillar = 905, ShortRedPillar = 906, SkullPillar = 907,
  HeartPillar = 908, WatchingEye = 910, FloatingSkulls = 914, BurntTree = 917, BlueTorch = 918,
  GreenTorch = 921, RedTorch = 924, ShortBlueTorch = 927, ShortGreenTorch = 930,
  ShortRedTorch = 933, Stalagmite = 936, PowerColumn = 937, Candle = 938, Candelabra = 939,
  SwayingBody = 940, HangingSpread = 942, HangingByOneLeg = 943, HangingHalf = 944,
  HangingLeg = 945, DeadSkull = 946, SkullStack = 947, SkullOnPole = 948, SkullsAndCandles = 949,
  ImpaledBody = 950, WrithingBody = 951, BigTree = 953, BurningBarrel = 954, Carcass1 = 958,
  Carcass2 = 959, Carcass3 = 960, Carcass4 = 961, Carcass5 = 962, Carcass6 = 963, LargePool = 964,
  // The last row: it has to stay one below kNumStates, 967, so Entrails has room for a single
  // frame.
  SmallPool = 965, Entrails = 966,
};
// clang-format on

inline constexpr int kNumStates = 967;

// The row `count` rows further down the table.
constexpr State operator+(State state, int32_t count) {
  // No range check: the caller must keep the sum between 0 and kNumStates - 1. ShotgunFire + 2 is
  // 23, the first row with frame B. The result may be a row without a name.
  return static_cast<State>(static_cast<int32_t>(state) + count);
}

// Fast monsters halve the tics of these rows: the biter's run, attack and pain.
inline constexpr State kFirstFastState = State::BiterRun;
// The last row included, not one past it: BiterPain is 488 and BiterDie 490, so pain fills 488 and
// 489. The range is 477 to 489, 13 rows, and without the + 1 the second pain row would be left
// out.
inline constexpr State kLastFastState = State::BiterPain + 1;

}  // namespace tw::vell
