// The rows of the state table at which sequences start. The numbers are stored in saved games and
// named by patch files, so they never change.
#pragma once

#include <cstdint>

namespace tw::quarle {

// clang-format off
enum class State : int32_t {
  // Row 0, so a value-initialised State is Null. The names below are grouped by subject, not
  // sorted by number. Each value is written out, so moving a line changes nothing, while changing
  // a number points the name at another row.
  Null = 0,

  // Weapon overlays.
  LightOff = 1, BurningHands = 2, TargeterCentre = 10, TargeterLeft = 11, TargeterRight = 12,
  // Weapon blocks begin in the order ready, lower, raise, fire, but the spacing varies: the dagger
  // uses 13, 14, 15 and 16, while the flamer's ready row is 62 and its lower row 64. Use the
  // names, not an offset from the ready row.
  DaggerReady = 13, DaggerLower = 14, DaggerRaise = 15, DaggerFire = 16, CrossbowReady = 21,
  CrossbowLower = 22, CrossbowRaise = 23, CrossbowFire = 24, CrossbowSpark = 31,
  PoisonBowReady = 34, PoisonBowLower = 35, PoisonBowRaise = 36, PoisonBowFire = 37,
  LauncherReady = 44, LauncherLower = 45, LauncherRaise = 46, LauncherFire = 47, RifleReady = 54,
  RifleLower = 55, RifleRaise = 56, RifleFire = 57, FlamerReady = 62, FlamerLower = 64,
  FlamerRaise = 65, FlamerFire = 66, SearerReady = 68, SearerLower = 72, SearerRaise = 73,
  SearerFire = 74, TorpedoGunReady = 82, TorpedoGunLower = 86, TorpedoGunRaise = 87,
  TorpedoGunFire = 88, GrenadierReady = 95, GrenadierLower = 96, GrenadierRaise = 97,
  GrenadierFire = 98, GrenadierFlash = 103, GrenadierSecondFlash = 105, PhosphorReady = 106,
  PhosphorLower = 107, PhosphorRaise = 108, PhosphorFire = 109, PhosphorFlash = 114,
  // The relic's five rows from 117 to 121 are consecutive, so RelicReady + 2 is row 119,
  // RelicWithThree.
  PhosphorSecondFlash = 116, RelicReady = 117, RelicWithTwo = 118, RelicWithThree = 119,
  RelicWithFour = 120, RelicWithFive = 121, RelicLower = 122, RelicRaise = 123, RelicFire = 124,
  RelicFlash = 128,

  // Missiles, effects and debris.
  ShortPuff = 141, Spark = 145, Blood = 165, BloodMedium = 172, BloodSmall = 173, BloodDrop = 174,
  Puff = 175, RisingSpark = 199, GlassShard = 284, GlassSliver = 285, GlassSplinter = 286,
  // Numbers in this group jump back and forth: SearerPuff is 207 although the line starts at 349.
  // To find the sequence that a row belongs to, look for the closest number at or below it in the
  // whole enum, not on the line above.
  Burning = 349, BurningOut = 364, Ashes = 372, Vaporising = 373, SearerPuff = 207,
  TeleportFog = 212, ItemFog = 222, MissileSmoke = 229, FireDrop = 235, ElectricBolt = 180,
  ElectricBoltBurst = 182, PoisonBolt = 189, PoisonBoltBurst = 191, Rocket = 243, RocketBurst = 245,
  LightRocketBurst = 252, SeekingRocket = 259, Grenade = 711, GrenadeBurst = 715,
  HeavyGrenade = 727, HeavyGrenadeBurst = 731, PhosphorusGrenade = 743,
  PhosphorusGrenadeBurst = 747, PhosphorusFire = 750, PhosphorusBlaze = 752,
  PhosphorusFireOut = 759, Flame = 591, FlameBurst = 594, Torpedo = 261, TorpedoBurst = 265,
  TorpedoWave = 270, TorpedoWaveBurst = 276, Laser = 131, LaserBurst = 133, Hook = 137,
  HookBurst = 139, HookChain = 140, SpectralShot = 433, SpectralTrail = 436, FanBolt = 439,
  SpectralBurst = 443, SpectralSphere = 450, SpectralSphereBurst = 455, SpectralSeeker = 462,
  RainBolt = 466, SpectralSpot = 470, SpectralSpotOut = 474, SpectreChunkA = 383,
  SpectreChunkB = 390, LeaperArm = 400, OverseerPlate = 408, FleshDebris = 518, MetalDebris = 537,

  // The player and the people who can be talked to.
  PlayerStand = 287, PlayerRun = 288, PlayerAttack = 292, PlayerFlash = 293, PlayerPain = 294,
  PlayerDie = 296, PlayerCorpse = 305, PlayerGib = 306, MerchantYes = 314, MerchantNo = 315,
  MerchantStand = 320, MerchantGlanceLeft = 321, MerchantGlanceRight = 322, MerchantTidy = 323,
  MerchantDuck = 333, MerchantTalk = 340, MerchantPain = 477, DrudgeConverted = 419,
  DrudgeStand = 421, DrudgePain = 423, DrudgeDie = 424, DrudgeSpawner = 430, ConvertStand = 431,
  ConvertPain = 432, PeasantStand = 640, PeasantGlanceLeft = 641, PeasantGlanceRight = 642,
  PeasantWander = 643, PeasantRun = 651, PeasantMelee = 659, PeasantPain = 662,
  // PeasantCorpse is the row just before PeasantGib, 671 and 672. The dead peasant in the thing
  // table starts there, already lying down. RebelCorpse and AcolyteCorpse serve in the same way.
  PeasantWounded = 664, PeasantDie = 666, PeasantCorpse = 671, PeasantGib = 672, BeggarStand = 763,
  // The beggar's rows keep a distance of 123 from the peasant's up to pain, 662 + 123 = 785. There
  // is no wounded sequence here, so BeggarDie is 787 and not 666 + 123 = 789.
  BeggarGlanceLeft = 764, BeggarGlanceRight = 765, BeggarWander = 766, BeggarRun = 774,
  BeggarMelee = 782, BeggarPain = 785, BeggarDie = 787, BeggarGib = 793, RebelStand = 479,
  RebelGlanceLeft = 480, RebelGlanceRight = 481, RebelWander = 482, RebelRun = 490,
  RebelAttack = 498, RebelPain = 502, RebelDie = 504, RebelCorpse = 509, RebelGib = 510,
  TovarStand = 801, TovarGlanceLeft = 802, TovarGlanceRight = 803, TovarWander = 804,
  TovarRun = 812, TovarAttack = 820, TovarBurst = 821, TovarPain = 824, TovarDie = 826,
  AcolyteStand = 600, AcolyteGlanceLeft = 601, AcolyteGlanceRight = 602, AcolyteWander = 603,
  AcolyteAlert = 611, AcolyteRun = 612, AcolyteAttack = 616, AcolytePain = 623, AcolyteDie = 625,
  AcolyteCorpse = 631, AcolyteGib = 632, EnforcerStand = 833, EnforcerGlanceLeft = 834,
  EnforcerGlanceRight = 835, EnforcerWander = 836, EnforcerRun = 844, EnforcerMelee = 852,
  EnforcerAttack = 854, EnforcerPain = 857, EnforcerDie = 859, WardenStand = 1200, WardenDie = 1202,
  PenitentKneel = 1182, PenitentPain = 1184, PenitentDie = 1185, RatStand = 153, RatSniff = 154,
  RatSit = 155, RatScurry = 156,

  // Monsters.
  SlicerStand = 567, SlicerRun = 569, SlicerMelee = 577, SlicerAttack = 580, SlicerPain = 583,
  SlicerDie = 585, SlicerCorpse = 590, JuggernautStand = 680, JuggernautRun = 682,
  JuggernautAttack = 690, JuggernautPain = 701, JuggernautDie = 702, PrelateStand = 865,
  PrelateRun = 867, PrelateAttack = 875, PrelatePain = 878, PrelateDie = 879, PriestStand = 886,
  PriestRun = 888, PriestMelee = 896, PriestAttack = 899, PriestPain = 902, PriestDie = 903,
  DroneStand = 910, DroneRun = 911, DroneAttack = 915, DroneBurst = 916, DronePain = 918,
  DroneDie = 919, ClingerStand = 1009, ClingerWaitAbove = 1010, ClingerWaitBelow = 1011,
  ClingerRunAbove = 1012, ClingerDrop = 1020, ClingerRunBelow = 1027, ClingerMelee = 1035,
  ClingerPain = 1038, ClingerDie = 1039, LeaperStand = 1046, LeaperRun = 1048, LeaperAttack = 1056,
  LeaperLob = 1061, LeaperJump = 1064, LeaperFlight = 1065, LeaperDie = 1067, OverseerStand = 925,
  OverseerRun = 927, OverseerMelee = 935, OverseerAttack = 938, OverseerPain = 941,
  OverseerDie = 942, TurretStand = 1146, TurretTrack = 1147, TurretFire = 1149, TurretDie = 1151,
  SpectreStand = 951, SpectreRun = 953, SpectreMelee = 961, SpectrePain = 965, SpectreDie = 967,
  // The spectre's five ranged attacks start four rows apart, at 974, 978, 982, 986 and 990. Each
  // kind of spectre in the thing table gets one of them as its missile state and shares the other
  // sequences.
  SpectreCallRain = 974, SpectreShoot = 978, SpectreFan = 982, SpectreSeek = 986, SpectreHurl = 990,
  PodWait = 1208, PodHatch = 1210, EntityRise = 1078, EntityStand = 1083, EntityRun = 1085,
  // The shard's sequences start 26 rows after the entity's, 1083 + 26 = 1109 for standing, but the
  // shard has no counterpart of EntityRise.
  EntityMelee = 1093, EntityAttack = 1097, EntityPain = 1101, EntityDie = 1103, ShardStand = 1109,
  ShardRun = 1111, ShardMelee = 1119, ShardAttack = 1123, ShardPain = 1127, ShardDie = 1129,

  // Machines and other things that react.
  FieldGuard = 1241, FieldGuardDie = 1242, AlarmListen = 416, AlarmRing = 417, Beacon = 1365,
  BeaconActive = 1366, Breaker = 994, BreakerBurst = 996, Piston = 556, PistonDie = 560,
  Computer = 1135, ComputerDie = 1139, PowerCrystal = 1157, PowerCrystalDie = 1163, Coupling = 193,
  CouplingDie = 195, PrisonLock = 1223, PrisonLockDie = 1225, ConverterCore = 1172,
  ConverterCoreDie = 1176, WoodenBarrel = 1216, WoodenBarrelBreak = 1217, FuelDrum = 1191,
  FuelDrumBurst = 1192, Freight = 1368, Memorial = 1369,

  // Pickups and tokens.
  Token = 164, MedPatch = 283, MedicalKit = 1008, SurgeryKit = 1374, MetalArmour = 1045,
  // From LeatherArmour at 1400 to Bones at 1517 every number has a name, so each of these things
  // has a single row. The names from 1374 to 1398 lie two rows apart.
  LeatherArmour = 1400, BaseKey = 1401, GovernorKey = 1402, PassCard = 1403, IdCard = 1404,
  PrisonKey = 1405, HandPrint = 1406, PowerKey1 = 1407, PowerKey2 = 1408, PowerKey3 = 1409,
  GoldKey = 1410, IdBadge = 1411, SilverKey = 1412, TempleKey = 1413, BarracksKey = 1414,
  GateKey = 1415, WarehouseKey = 1416, BrassKey = 1417, RedCrystal = 1376, BlueCrystal = 1378,
  ChapelKey = 1418, CryptKey = 1419, CellarKey = 1420, CoreKey = 1421, ArsenalKey = 1422,
  FoundryKey = 1423, MineKey = 1424, TowerKey = 1425, ShadowArmour = 279, EnvironmentSuit = 1426,
  GuardUniform = 1427, OfficerUniform = 1428, FlamerParts = 1429, AreaMap = 1380, Targeter = 1430,
  Coin = 1431, TenCoins = 1432, CoinSack = 1433, CoinChest = 1434, Signet = 1435, Chalice = 1436,
  Scanner = 1382, Communicator = 1437, GrenadeAmmo = 1438, PhosphorusAmmo = 1439, Clip = 1440,
  BulletBox = 1441, MiniMissiles = 1442, MissileCrate = 1443, EnergyCell = 1384, EnergyPack = 1386,
  ElectricQuiver = 1444, PoisonQuiver = 1445, Satchel = 1446, AssaultGun = 1447,
  FlameThrower = 1448, MissileLauncher = 1449, Searer = 1450, Crossbow = 1451,
  GrenadeLauncher = 1452, Ledger = 1453, SealedLetter = 1454, Relic1 = 1455, Relic2 = 1456,
  Relic3 = 1457, Relic4 = 1458, Relic5 = 1459, BrokenCoupling = 1460, WardenPass = 1461,
  ToughnessMedal = 1462, AccuracyMedal = 1463, Report = 1464,

  // Scenery.
  Rubble1 = 1465, Rubble2 = 1466, Rubble3 = 1467, Rubble4 = 1468, Rubble5 = 1469, Rubble6 = 1470,
  Rubble7 = 1471, Rubble8 = 1472, EmptyVat = 1473, FullVat = 1273, TallVat = 1277,
  CrackedVat = 1388, EntityNest = 1281, Bottle = 1474, Mug = 1475, StreetLamp = 1476,
  TableLamp = 1477, WorkLamp = 1390, CageLight = 1478, Chandelier = 1285, WarningLight = 1289,
  Candle = 1392, Candelabra = 1371, Torch = 1293, WallTorch = 1297, Brazier = 1229, Bonfire = 1235,
  BurningDrum = 1301, StonePillar = 1479, BrokenPillar = 1480, SteelPillar = 1481,
  GlowingPillar = 1305, AlienPillar = 1309, Girder = 1482, Statue = 1483, BrokenStatue = 1484,
  Altar = 1485, Lectern = 1486, Banner = 1313, TallTree = 1487, ShortTree = 1488, DeadTree = 1489,
  Stump = 1490, PottedTree = 1491, Bush = 1492, Fern = 1493, Reeds = 1317, Toadstools = 1394,
  Boulder = 1494, Stones = 1495, Stalagmite = 1496, Stalactite = 1497, CavePillar = 1498,
  OreHeap = 1499, MineCart = 1500, Fountain = 1321, Waterfall = 1243, CeilingDrip = 1249,
  Puddle = 1325, Driftwood = 1329, SteamVent = 1255, Well = 1501, Signpost = 1502, Table = 1503,
  Chair = 1504, Stool = 1505, BarCounter = 1396, Bed = 1506, Shelf = 1507, Pot = 1508,
  Pitcher = 1509, Anvil = 1510, WeaponRack = 1511, Crate = 1512, CrateStack = 1513, Sacks = 1514,
  MarketStall = 1333, TargetDummy = 1515, Bell = 1337, Chains = 1341, Cage = 1516, Terminal = 1345,
  Monitor = 1349, Generator = 1353, Fan = 1357, Antenna = 1398, SurgeryArm = 1261, Hologram = 1267,
  // Bones, at 1517, is the highest number here, and kNumStates has to stay one above it. A row
  // added at the end would take 1518 and raise the count to 1519.
  Bones = 1517, AlienEggs = 1361,
};
// clang-format on

inline constexpr int kNumStates = 1518;

// The row `count` rows further down the table.
constexpr State operator+(State state, int32_t count) {
  // The sum isn't checked, so the caller has to keep it from 0 to kNumStates - 1. It may land on a
  // row without a name, which is still a valid State because the enum has a fixed underlying type:
  // SlicerStand + 1 is row 568.
  return static_cast<State>(static_cast<int32_t>(state) + count);
}

// The distance from one debris block to the next: FleshDebris, 518 + 19 = 537, is MetalDebris, and
// 537 + 19 = 556 is Piston. An offset of 0 to 18 stays within its block, while 19 is already the
// first row of the next.
inline constexpr int32_t kDebrisPictures = 19;

// A run of neighbouring rows, first included: {AcolyteRun, 11} covers 612 to 622, and 623 is
// already AcolytePain.
struct StateRange {
  State first;
  int32_t count;
};

// The easiest skill doubles the tics of all these rows, and fast monsters halve those of the first.
inline constexpr StateRange kFastStates{State::AcolyteRun, 11};
// Each run stops right in front of a named sequence: 577 to 582 before SlicerPain, 690 to 700
// before JuggernautPain, 1012 to 1019 before ClingerDrop, 1149 to 1150 before TurretDie. No two
// runs overlap, which matters because a row in two of them would have its tics doubled twice. The
// first entry is kFastStates itself, so a change to that run applies here too.
inline constexpr StateRange kSlowedStates[] = {
    kFastStates,
    {State::SlicerMelee, 6},
    {State::JuggernautAttack, 11},
    {State::ClingerRunAbove, 8},
    {State::TurretFire, 2},
};

}  // namespace tw::quarle
