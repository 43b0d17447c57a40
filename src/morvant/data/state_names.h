// The rows of the state table at which sequences start. The numbers are stored in saved games and
// demos and named by patch files, so they never change.
#pragma once

#include <cstdint>

namespace tw::morvant {

// clang-format off
enum class State : int32_t {
  // Row 0 means no state at all. things.cpp names it for an attack or a burst that an actor lacks,
  // and a State left zero-initialized has this value too, so nothing else may take number 0.
  Null = 0,

  // Effects, items, pods and scenery.
  FreedBody = 1, WandCrystal = 2, CrystalGeode = 3, MaceSpheres = 6, MaceSpherePile = 7,
  // Only the first row of a sequence has a name. ItemHidden is row 9 and the next named row is 20,
  // so rows 10 to 19 have no names of their own; they can be written with operator+, as ItemHidden
  // + 1 for row 10.
  BloodSplatter = 8, ItemHidden = 9, ArtifactAway = 20, ArtifactGone = 41, CrystalVial = 44,
  SilverShield = 47, EnchantedShield = 48, BagOfHolding = 49, MapScroll = 50, VeilingLamp = 51,
  HealerFlask = 52, WingsOfGales = 55, RingOfInvincibility = 59, TomeOfVigor = 63, ChangeEgg = 64,
  EggMissile = 68, MenderUrn = 73, Torch = 74, TimeBombArtifact = 77, BlinkDevice = 78,
  TimeBomb = 82, TimeBombBurst = 87, EggBurst = 93, Pod = 96, PodPain = 97, PodBurst = 99,
  PodGrowing = 103, PodGoo = 111, PodGooLanded = 113, PodGenerator = 114, WaterDrop = 115,
  WaterDropLanded = 118, WaterSplash = 119, LavaSplash = 125, LavaSmoke = 132, SludgeChunk = 138,
  SludgeChunkLanded = 142, SludgeSplash = 143, HangingSkull1 = 148, HangingSkull2 = 149,
  HangingSkull3 = 150, HangingSkull4 = 151, Chandelier = 152, SerpentTorch = 155, SmallPillar = 158,
  SmallStalagmite = 159, LargeStalagmite = 160, SmallStalactite = 161, LargeStalactite = 162,
  FireBrazier = 163, Barrel = 171, Moss1 = 172, Moss2 = 173, WallTorch = 174, HangingCorpse = 177,
  // KeyGizmo is one sequence for three things, the blue, green and yellow gizmos. The floating
  // keys follow in three neighbouring rows, so FloatingBlueKey + 2 is 184, FloatingYellowKey; the
  // order blue, green, yellow matters to any such sum.
  KeyGizmo = 178, BrownPillar = 181, FloatingBlueKey = 182, FloatingGreenKey = 183,
  FloatingYellowKey = 184, Volcano = 185, VolcanoRest = 186, VolcanoBlast = 194,
  VolcanoBlastBurst = 196, VolcanoShard = 202, VolcanoShardBurst = 204, GlitterSource1 = 211,
  GlitterSource2 = 212, Glitter1 = 213, Glitter2 = 218, StaffPuff = 223, PoweredStaffPuff = 227,
  Blood = 233,

  // Weapon overlays, and what the weapons make.
  LightOff = 236, StaffReady = 237, StaffLower = 238, StaffRaise = 239, PoweredStaffReady = 240,
  PoweredStaffLower = 243, PoweredStaffRaise = 244, StaffAttack = 245, PoweredStaffAttack = 248,
  GauntletsPuff = 251, PoweredGauntletsPuff = 255, BeakPuff = 259, BeakReady = 261, BeakLower = 262,
  BeakRaise = 263, BeakAttack = 264, PoweredBeakAttack = 265, GauntletsPickup = 266,
  GauntletsReady = 267, GauntletsLower = 268, GauntletsRaise = 269, PoweredGauntletsReady = 270,
  PoweredGauntletsLower = 273, PoweredGauntletsRaise = 274, GauntletsAttack = 275,
  GauntletsHold = 277, PoweredGauntletsAttack = 282, PoweredGauntletsHold = 284, ClawPickup = 289,
  ClawPuff = 290, ClawSpark = 295, ClawReady = 298, ClawLower = 299, ClawRaise = 300,
  ClawAttack = 301, ClawHold = 303, PoweredClawAttack = 307, PoweredClawHold = 309,
  BlasterMissile = 313, BlasterBurst = 314, BlasterSmoke = 319, Ripper = 324, RipperBurst = 326,
  MacePickup = 331, DeathBall = 332, LesserRunes = 335, GreaterRunes = 337, RunestaffPickup = 339,
  FlameOrb = 340, InfernoOrb = 343, MaceReady = 346, MaceLower = 347, MaceRaise = 348,
  MaceAttack = 349, MaceHold = 350, PoweredMaceAttack = 359, MaceBall = 363, MaceBallBurst = 365,
  LobbedBall = 370, LobbedBallBurst = 372, DeathBallBurst = 376, RunestaffReady = 378,
  RunestaffLower = 379, RunestaffRaise = 380, RunestaffAttack = 381, PoweredRunestaffAttack = 384,
  // Offbeat is the second row of the missile's flight, 393 + 1, so a missile put there is one step
  // ahead of one that starts at RunestaffMissile.
  RunestaffMissile = 393, RunestaffMissileOffbeat = 394, RunestaffBurst = 395,
  PoweredRunestaffMissile = 401, StormGathering = 405, Storm = 412, RainDrop1 = 413,
  // Rain comes in four variants at fixed steps: drops and splashes are one row apart, impacts
  // five. From RainImpact1 at 417, the third impact is 417 + 2 * 5 = 427; the step for drops would
  // give 419, a row inside the first impact.
  RainDrop2 = 414, RainDrop3 = 415, RainDrop4 = 416, RainImpact1 = 417, RainImpact2 = 422,
  RainImpact3 = 427, RainImpact4 = 432, RainSplash1 = 437, RainSplash2 = 438, RainSplash3 = 439,
  RainSplash4 = 440, WandMissile = 441, WandMissileBurst = 443, PoweredWandMissile = 447,
  WandReady = 449, WandLower = 450, WandRaise = 451, WandAttack = 452, PoweredWandAttack = 456,
  WandPuff = 460, FurnacePickup = 465, ClawOrb = 466, EnergyOrb = 468, CrossbowPickup = 470,
  SplinterArrows = 471, ArrowQuiver = 472, FurnaceReady = 474, FurnaceLower = 475,
  FurnaceRaise = 476, FurnaceAttack = 477, PoweredFurnaceAttack = 482, PoweredFurnaceHold = 483,
  // RetiredFurnaceMissile keeps its rows, 495 to 497, so that Flame stays at 498 and no later
  // number moves. things.cpp still has a thing that spawns in it.
  FurnaceFlameEnd = 485, FurnaceMissile = 486, FurnaceBurst = 487, RetiredFurnaceMissile = 495,
  Flame = 498, FlameBurst = 500, FurnacePuff = 511, CrossbowReady = 519, CrossbowLower = 537,
  CrossbowRaise = 538, CrossbowAttack = 539, PoweredCrossbowAttack = 547, Bolt = 555,
  BoltBurst = 556, PoweredBolt = 559, PoweredBoltBurst = 560, SmallBolt = 564, SmallBoltBurst = 565,
  BoltSpark = 568,

  // Players and chickens.
  PlayerStand = 573, PlayerRun = 574, PlayerAttack = 578, PlayerFire = 579, PlayerPain = 580,
  PlayerDie = 582, PlayerCorpse = 590, PlayerBurst = 591, PlayerBurn = 600, PlayerAshes = 618,
  PlayerAshesLeft = 619, Skull = 620, SkullOnFloor = 625, SkullLeft = 626, ChickenPlayerStand = 627,
  ChickenPlayerRun = 628, ChickenPlayerPeck = 632, ChickenPlayerPain = 633, ChickenStand = 635,
  ChickenRun = 637, ChickenPain = 639, ChickenPeck = 641, ChickenDie = 644, Feather = 651,
  FeatherLanded = 659,

  // Monsters and their missiles.
  MummyStand = 660, MummySoul = 662, MummyAttack = 666, MummyPain = 669, MummyLeaderAttack = 671,
  MummyDie = 675, MummySkullBurst = 685, MummySkull = 692, BeastStand = 696, BeastPain = 698,
  BeastPuff = 700, BeastAttack = 706, BeastDie = 710, BeastBallBurst = 723, BeastBall = 729,
  // An actor's sequences need not lie together. MummyStand is 660 but MummyRun is 735, past the
  // beast's first rows, so take each sequence by its own name and not by counting on from the
  // stand.
  MummyRun = 735, BeastRun = 743, LargeBeastPuff = 755, SmallBeastPuff = 758, SnakeStand = 761,
  SnakeRun = 763, SnakeAttack = 767, SnakePain = 776, SnakeDie = 778, SnakeBall = 787,
  SnakeBallBurst = 791, SnakeBigBall = 795, SnakeBigBallBurst = 798, LichStand = 802, LichRun = 803,
  LichAttack = 804, LichPain = 807, LichDie = 809, IceBall = 816, IceBallBurst = 819,
  IceShard = 823, IceShardBurst = 826, FireColumnRising = 830, FireColumn = 833,
  FireColumnBurst = 836, Whirlwind = 841, WhirlwindSpinning = 844, WhirlwindBurst = 847,
  ClinkStand = 851, ClinkRun = 853, ClinkAttack = 857, ClinkPain = 860, ClinkDie = 862,
  WizardStand = 868, WizardRun = 870, WizardMissile = 872, WizardMissileBurst = 874,
  WizardAttack = 879, WizardPain = 888, WizardDie = 890, ImpBall = 898, ImpBallBurst = 901,
  ImpChunk2 = 907, ImpStand = 908, ImpRun = 910, ImpMelee = 918, ImpDive = 920, ImpDiving = 922,
  ImpPain = 924, ImpLeaderAttack = 926, ImpDie = 929, ImpFalling = 931, ImpBurn = 932,
  // ImpChunk1 is 937 while ImpChunk2 is 907, before the imp's stand, so the second chunk is not
  // ImpChunk1 + 1; that sum, 938, is ImpCrash.
  ImpBurnFalling = 936, ImpChunk1 = 937, ImpCrash = 938, ImpCrashBurnt = 942, KnightStand = 943,
  KnightPain = 945, KnightDie = 947, KnightAxe = 956, KnightAxeBurst = 959, KnightAttack = 964,
  // ChickenPlayerDie stands apart, between the knight's rows and RedAxe, while the chicken
  // player's other sequences begin at 627.
  KnightRun = 970, ChickenPlayerDie = 978, RedAxe = 985, RedAxeBurst = 987, SorcererRun = 992,
  SorcererPain = 996, SorcererAttack = 997, SorcererVolley = 1000, SorcererStand = 1004,
  SorcererMissile = 1006, SorcererDie = 1009, SorcererMissileBurst = 1021, SorcererRise = 1029,
  Sorcerer2Run = 1036, Sorcerer2Stand = 1040, Sorcerer2Pain = 1042, Sorcerer2Attack = 1044,
  Sorcerer2Arrive = 1047, Sorcerer2Die = 1051, Sorcerer2Blasts = 1056, Sorcerer2Missile = 1068,
  Sorcerer2MissileBurst = 1071, BlueSpark = 1076, SummoningMissile = 1079,
  SummoningMissileFlying = 1080, Sorcerer2Fade = 1082, MinotaurStand = 1087,
  MinotaurFanMissile = 1089, MinotaurFanBurst = 1092, MinotaurMelee = 1100, MinotaurAttack = 1103,
  MinotaurFloorFireAttack = 1106, MinotaurFloorFireShot = 1108, MinotaurSecondFloorFire = 1109,
  MinotaurCharge = 1110, MinotaurPain = 1111, MinotaurDie = 1113, FloorFireTrail = 1128,
  FloorFire = 1136, FloorFireBurst = 1137, FloorFireFade = 1138, MinotaurRun = 1147,
  TeleportFog = 1155, GreenKey = 1170, BlueKey = 1182, YellowKey = 1194, WindSound = 1206,
  // The last row: 1207 is kNumStates - 1. A further sequence would have to start at 1208 and raise
  // kNumStates by its number of rows.
  WaterfallSound = 1207,
};
// clang-format on

inline constexpr int kNumStates = 1208;

// The row a given number of rows after another.
constexpr State operator+(State state, int32_t count) {
  // The sum needs no enumerator of its own: State has int32_t beneath it, so MummyStand + 1 is a
  // valid value, 661, without a name. Nothing checks the range, so the caller keeps the result
  // from 0 to kNumStates - 1 before indexing the table with it.
  return static_cast<State>(static_cast<int32_t>(state) + count);
}

}  // namespace tw::morvant
