// A picture for every frame that the state table uses, of all 300 sprites.
#include "sarnu/data/sprites.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/sarnu/sarnu_set.h"
#include "sarnu/data/classes.h"
#include "sarnu/data/states.h"
#include "sarnu/data/things.h"

namespace tw::sample::sarnu_set {
namespace {

using namespace figure;
using enum Staging;

// The main colour of MWND, LOGG, BARL, TABL and the four STM names. A change here moves those
// pictures together and leaves the others alone: TRE1 and CENT, for instance, take kBrown.
constexpr Color kWood = Rgb(0x6C4C30);
// Surfaces.cpp has a kStone of the same value, which paints the CASTLE01 wall. Each is private to
// its own file, so a new value must go into both if rows such as STT1 and TMS1 are to go on
// matching that wall.
constexpr Color kStone = Rgb(0x8C887C);
// CFLM and WCFM both take this, so the weapon in the hand and the one on the floor change colour
// together. The keys and the AGER row set it against kGold, so it has to stay distinct from that
// colour for their two parts to be told apart.
constexpr Color kBrass = Rgb(0xB08830);

// clang-format off
std::vector<SpriteRow> Rows() {
  // A row holds sprite names parted by spaces, a figure, a size and two colours, and all names in
  // a row share that look: DEMA to DMBE are ten sprites from one row. As() adds a staging for
  // weapons in the hand. Those are sized 100 to 130, while the same weapon on the floor is 36 to
  // 40 with no staging: FAXE is 120 and WFAX 36, both kSilver and kBlue. Change such pairs
  // together. Debris likewise keeps its owner's colours, as PBIT at 10 does for POT1 at 32. Rows
  // give no frames, since those come from the state table.
  return {
      // The players. Their colour is the ramp that the translation tables replace.
      {"PLAY",      kKnight,      56, kPlayerRamp, kSkin},
      {"CLER",      kVillager,    56, kPlayerRamp, kSkin},
      {"MAGE",      kMage,        56, kPlayerRamp, kSkin},
      {"PIGY",      kHound,       30, kRose,   kSkin},
      {"FDTH",      kFlame,       56, kOrange, kYellow},
      {"BSKL",      kFlyingSkull, 16, kBone,   kRed},
      {"ICEC",      kShard,       10, kIce,    kWhite},
      {"GIBS",      kSplash,      16, kBlood,  kRed},

      // The monsters.
      {"CENT",      kKnight,      64, kBrown,  kTan},
      {"CTXD",      kKnight,      64, kBrown,  kBlood},
      {"CTFX",      kBolt,        14, kGreen,  kWhite},
      {"CTDP",      kShield,      20, kIron,   kGold},
      {"DEMN DEM2", kFiend,       64, kMoss,   kYellow},
      {"DEMA DEMB DEMC DEMD DEME DMBA DMBB DMBC DMBD DMBE", kShard, 14, kMoss, kBrown},
      {"DMFX",      kOrb,         16, kOrange, kYellow},
      {"D2FX",      kOrb,         16, kGreen,  kYellow},
      {"WRTH",      kFloater,     60, kCoal,   kRed},
      {"WRBL",      kOrb,         14, kViolet, kRed},
      {"MNTR",      kOgre,        90, kBrown,  kBone},
      {"FX12",      kFlame,       24, kRed,    kYellow},
      {"FX13",      kFlame,       30, kOrange, kYellow},
      {"MNSM",      kSmoke,       30, kGrey,   kSilver},
      {"SSPT",      kSerpent,     60, kTeal,   kYellow},
      {"SSDV",      kSerpent,     60, kTeal,   kBlood},
      {"SSXD",      kShard,       20, kTeal,   kBlood},
      {"SSFX",      kOrb,         14, kMoss,   kYellow},
      {"BISH",      kFloater,     64, kViolet, kGold},
      {"BPFX",      kOrb,         14, kViolet, kWhite},
      {"DRAG",      kBird,        90, kBlood,  kGold},
      {"DRFX",      kFlame,       24, kOrange, kYellow},
      {"ETTN",      kOgre,        68, kTan,    kBrown},
      {"ETTB",      kShard,       20, kTan,    kBlood},
      {"FDMN",      kFloater,     64, kRed,    kOrange},
      {"FDMR",      kBoulder,     14, kCoal,   kOrange},
      {"FDMB",      kOrb,         16, kRed,    kYellow},
      {"ICEY",      kFloater,     72, kIce,    kBlue},
      {"ICPR",      kShard,       16, kIce,    kWhite},
      {"ICWS",      kSparkle,     16, kIce,    kWhite},
      {"SORC",      kMage,        96, kBlood,  kBone},
      {"SBMP SBMB SBMG", kOrb,    20, kViolet, kRed},
      {"SBS1 SBS2 SBS3 SBS4", kShard, 18, kRed, kYellow},
      {"SBFX",      kSparkle,     20, kViolet, kWhite},
      {"RADE",      kSparkle,     40, kWhite,  kIce},
      {"ULMR",      kTurret,     128, kBone,   kRed},
      {"ABAT",      kBat,         24, kCoal,   kRed},

      // The weapons in the hand, and their pieces on the floor.
      {"FPCH",      As(Thruster, kFist),    100, kSkin,   kTan},
      {"FAXE",      As(Club, kAxe),         120, kSilver, kBlue},
      {"FHMR",      As(Club, kHammer),      120, kIron,   kBrown},
      {"FSRD",      As(Club, kSword),       130, kSilver, kBlue},
      {"CMCE",      As(Club, kHammer),      110, kIron,   kGold},
      {"CSSF",      As(Gun, kStaff),        120, kMoss,   kGreen},
      {"CFLM",      As(Gun, kLauncher),     110, kBrass,  kOrange},
      {"CHLY",      As(Gun, kStaff),        120, kGold,   kWhite},
      {"MWND",      As(Gun, kStaff),        130, kWood,   kBlue},
      {"MLNG",      As(Gun, kEnergyGun),    110, kSilver, kIce},
      {"MSTF",      As(Gun, kStaff),        120, kBlood,  kYellow},
      {"CONE",      As(Gun, kCrossbow),     110, kIce,    kWhite},
      {"WPIG",      As(Thruster, kFist),    100, kRose,   kSkin},
      {"WFAX",      kAxe,                    36, kSilver, kBlue},
      {"WFHM",      kHammer,                 36, kIron,   kBrown},
      {"WCSS",      kStaff,                  40, kMoss,   kGreen},
      {"WCFM",      kLauncher,               36, kBrass,  kOrange},
      {"WMLG",      kEnergyGun,              36, kSilver, kIce},
      {"WMCS",      kCrossbow,               36, kIce,    kWhite},
      {"WFR1 WFR2 WFR3", kSword,             40, kSilver, kBlue},
      {"WCH1 WCH2 WCH3", kStaff,             40, kGold,   kWhite},
      {"WMS1 WMS2 WMS3", kStaff,             40, kBlood,  kYellow},

      // What the weapons fire, and where it lands.
      {"AXPF",      kSparkle,     16, kSilver, kIce},
      {"FSFX",      kFlame,       20, kBlue,   kWhite},
      {"SSFM",      kOrb,         12, kGreen,  kYellow},
      {"CFFX CFCF", kFlame,       28, kOrange, kYellow},
      {"SPIR",      kFloater,     28, kWhite,  kIce},
      {"WNDM",      kOrb,         10, kBlue,   kWhite},
      {"MLFX MLF2", kBolt,        40, kIce,    kWhite},
      {"MSP1 MSP2", kOrb,         18, kRed,    kYellow},
      {"SHEX",      kShard,       10, kIce,    kWhite},
      {"FHFX",      kSparkle,     18, kGold,   kWhite},
      {"TLGL",      kSparkle,     14, kGreen,  kWhite},
      {"FBL1",      kOrb,         16, kOrange, kYellow},
      {"XPL1",      kBlast,       40, kOrange, kYellow},
      {"ARRW",      kBolt,        14, kBrown,  kSilver},
      {"DART",      kBolt,        10, kBrown,  kSilver},
      {"RIPP",      kOrb,         12, kRed,    kOrange},
      {"BLAD",      kShard,       16, kSilver, kWhite},
      {"SHRD",      kShard,       12, kIce,    kWhite},
      {"FFSM",      kFlame,       20, kOrange, kYellow},
      {"FFLG",      kFlame,       40, kOrange, kYellow},
      {"TSPK",      kSpire,       60, kIron,   kSilver},
      {"DIRT",      kShard,       10, kBrown,  kTan},
      {"ROKK",      kBoulder,     12, kGrey,   kSlate},
      {"FOGS",      kSmoke,       24, kSilver, kWhite},
      {"FOGM",      kSmoke,       40, kSilver, kWhite},
      {"FOGL",      kSmoke,       60, kSilver, kWhite},
      {"SGSA SGSB", kShard,       10, kIce,    kWhite},
      {"PRKM",      kOrb,         12, kRose,   kWhite},
      {"TELE TELO", kSparkle,     56, kIce,    kWhite},
      {"TSMK",      kSmoke,       30, kIce,    kWhite},
      {"BLOD",      kSplash,      12, kRed,    kBlood},
      {"BDRP BDSH BDPL", kSplash, 10, kBlood,  kRed},
      {"SPSH",      kSplash,      14, kBlue,   kIce},
      {"LVAS",      kSplash,      14, kRed,    kYellow},
      {"SLDG",      kSplash,      14, kMoss,   kGreen},
      {"WATR",      kSplash,       8, kBlue,   kIce},
      {"HRAD",      kSparkle,     30, kGreen,  kWhite},
      {"THRW",      kFlask,       14, kGreen,  kSilver},
      {"SUMN",      kBook,        22, kBlood,  kGold},

      // Artifacts, armour, mana and keys.
      {"PTN1",      kFlask,       20, kBlue,   kSilver},
      {"PTN2",      kFlask,       24, kRed,    kGold},
      {"SPHL",      kUrn,         30, kBlue,   kGold},
      {"SOAR",      kBird,        28, kSilver, kIce},
      {"ACLO",      kSparkle,     28, kViolet, kWhite},
      {"INVU",      kShield,      26, kGold,   kRed},
      {"PORK",      kSphere,      22, kRose,   kWhite},
      {"ATLP",      kGem,         26, kViolet, kWhite},
      {"SPED",      kArmor,       22, kBrown,  kGold},
      {"TRNG",      kRing,        24, kGold,   kRed},
      {"TRCH",      kTorch,       30, kBrown,  kOrange},
      {"PSBG BMAN", kBag,         24, kGreen,  kGold},
      {"BRAC",      kRing,        24, kSilver, kBlue},
      {"BLST",      kSphere,      24, kSilver, kIce},
      {"STWN",      kTablet,      30, kStone,  kGold},
      {"GMPD",      kShrine,      40, kStone,  kRed},
      {"ASKU ASK2", kSkull,       20, kBone,   kRed},
      {"ABGM",      kGem,         22, kRed,    kWhite},
      {"AGMR",      kGem,         22, kRed,    kWhite},
      {"AGMG AGG2", kGem,         22, kGreen,  kWhite},
      {"AGMB AGB2", kGem,         22, kBlue,   kWhite},
      {"ABK1",      kBook,        22, kRed,    kGold},
      {"ABK2",      kBook,        22, kCoal,   kGold},
      {"AFWP ACWP AMWP", kTablet, 22, kGold,   kBlue},
      {"AGER AGR2 AGR3 AGR4", kCoins, 20, kBrass, kGold},
      {"ARM1",      kArmor,       28, kSilver, kIce},
      {"ARM2",      kShield,      28, kIron,   kGold},
      {"ARM3",      kHelmet,      24, kSilver, kWhite},
      {"ARM4",      kRing,        22, kGold,   kGreen},
      {"MAN1",      kGem,         18, kBlue,   kWhite},
      {"MAN2",      kGem,         18, kGreen,  kWhite},
      {"MAN3",      kGem,         22, kViolet, kWhite},
      {"KEY1 KEY2 KEY3 KEY4 KEY5 KEY6 KEY7 KEY8 KEY9 KEYA KEYB", kKey, 20, kBrass, kGold},

      // Scenery.
      {"CDLR",      kLantern,     60, kBrass,  kOrange},
      {"STTW",      kStatue,      80, kStone,  kWhite},
      {"RCK1 RCK2 RCK3 RCK4", kBoulder, 40, kGrey, kSlate},
      {"TRE1 TRE2 TRES TRE3 TRDT", kDeadTree, 120, kBrown, kMoss},
      {"STM1 STM2 STM3 STM4", kTotem, 24, kWood, kMoss},
      {"MSH1 MSH2 MSH3 MSH4 MSH5 MSH6 MSH7 MSH8", kMushroom, 24, kTan, kRose},
      {"SGMP SGM1 SGM2 SGM3", kSpire, 60, kBrown, kTan},
      {"SLC1 SLC2 SLC3", kStalactite, 60, kBrown, kTan},
      {"MSS1 MSS2", kBush,        20, kMoss,   kGreen},
      {"SWMV",      kBush,        60, kMoss,   kGreen},
      {"TMS1 TMS2 TMS3 TMS4 TMS5 TMS6 TMS7", kTablet, 40, kStone, kCoal},
      {"STT1 STT2 STT3 STT4 STT5 STT6", kStatue, 100, kStone, kWhite},
      {"GAR1 GAR2 GAR3 GAR4 GAR5 GAR6", kStatue, 60, kSlate, kRed},
      {"BNR1 BNR2", kBanner,     120, kBlood,  kGold},
      {"OAK1 OAK2 PIN1 PIN2 XMAS", kTree, 130, kMoss, kGreen},
      {"LOGG",      kTotem,       24, kWood,   kBrown},
      {"ICT1 ICT2 ICT3 ICT4", kStalactite, 60, kIce, kWhite},
      {"ICM1 ICM2 ICM3 ICM4", kSpire, 60, kIce, kWhite},
      {"CRN1 CRN2 CRN3 RBL1 RBL2 RBL3", kBoulder, 30, kStone, kSlate},
      {"VASE",      kUrn,         40, kTeal,   kGold},
      {"BONE",      kSkull,       20, kBone,   kSand},
      {"CPS1 CPS2 CPS3 CPS4 CPS5", kCage, 80, kBone, kBlood},
      {"CPB1",      kShard,       12, kBone,   kBlood},
      {"POT1 POT2 POT3", kUrn,    32, kBrick,  kTan},
      {"PBIT",      kShard,       10, kBrick,  kTan},
      {"CNDL CAND", kCandle,      16, kBone,   kOrange},
      {"LEF1 LEF2", kShard,        8, kGreen,  kMoss},
      {"TWTR WLTR", kTorch,       60, kIron,   kOrange},
      {"BARL",      kBarrel,      32, kWood,   kIron},
      {"SHB1 SHB2", kBush,        32, kMoss,   kBrown},
      {"SHRM",      kMushroom,    24, kGreen,  kYellow},
      {"BCKT",      kUrn,         28, kIron,   kBrown},
      {"FSKL",      kTorch,       40, kBone,   kOrange},
      {"FBUL",      kTorch,       40, kBrass,  kOrange},
      {"BRTR",      kTorch,       60, kIron,   kOrange},
      {"SUIT",      kKnight,      72, kSilver, kIron},
      {"BBLL",      kLantern,     60, kBrass,  kGold},
      {"IRON",      kCage,        70, kIron,   kCoal},
      {"CDRN",      kUrn,         36, kCoal,   kOrange},
      {"CHN1 CHN2 CHN3 CHN4 CHN5 CHN6", kBanner, 60, kIron, kSilver},
      {"LANT",      kLantern,     30, kBrass,  kYellow},
      {"TABL",      kTable,       30, kWood,   kSilver},
      {"CSTK",      kCandle,      24, kBrass,  kOrange},
      {"ANVL",      kTable,       24, kIron,   kCoal},
  };
}
// clang-format on

}  // namespace

// Joins two sources: the game's own tables, which say what frames there are and what is happening
// in them, and Rows, which says what each sprite looks like. The set is made from the states, then
// told of things, classes and weapons, and only then written. Because the state numbers are read
// from the game's tables, renumbering the states needs no change here, but a new sprite name needs
// a place in Rows.
void AddSprites(WadWriter& wad, const Palette& palette) {
  namespace sa = tw::sarnu;
  // The states are described together with kSpriteNames because Rows goes by name: the four
  // letters there, such as PLAY, must be spelt as in that table for a row to meet its states. This
  // one set gathers everything the loops below add, until Write.
  SpriteSet sprites(DescribeStates(sa::states, sa::kSpriteNames));
  // Covers whatever the game places as a thing, from monsters to scenery. The loop walks the whole
  // table, so an entry added to thing_info is taken in without an edit here.
  for (const sa::ThingInfo& thing : sa::thing_info) {
    sprites.AddThing(thing);
  }
  // The classes keep their states in a table of their own, so they are added apart from the
  // things. Each pass adds the body first and then the weapons that belong to that class: a class
  // with four weapons makes five AddActor calls.
  for (const sa::ClassInfo& info : sa::class_info) {
    // Each pair ties a state of the class to the action that its figure is to be shown in. The
    // names differ between the two sides: run_state counts as Walk, burn_state as Burst and
    // ice_state as Die. A state field added to ClassInfo has no effect on the pictures until it is
    // paired with an action here.
    sprites.AddActor({{Action::Stand, info.stand_state},
                      {Action::Walk, info.run_state},
                      {Action::Attack, info.attack_state},
                      {Action::Burst, info.burn_state},
                      {Action::Die, info.ice_state}});
    // The weapon's view in the hand is an actor of its own, separate from the body that carries
    // it. Its states belong to rows made with As(), such as FPCH, and not to the PLAY, CLER or
    // MAGE rows.
    for (const sa::WeaponInfo& weapon : info.weapons) {
      // A weapon waiting in the hand counts as Stand. Firing has two entry states, one for the
      // first attack and one for when the button stays down, and both are given as Attack so that
      // either way in is drawn as the same action. Dropping the second pair would leave
      // held_attack_state without an action from this call.
      sprites.AddActor({{Action::Stand, weapon.ready_state},
                        {Action::Attack, weapon.attack_state},
                        {Action::Attack, weapon.held_attack_state}});
    }
  }
  // Must stay last, since whatever is added after it would miss the wad. The palette has to be the
  // one that AddColorTables stores, as main arranges, because the pictures and the translation
  // tables both depend on its order. The player rows are painted in kPlayerRamp, the 16 colours
  // from 225 to 240, and those are the entries that Translation replaces: for player 1 the table
  // turns 225 into 114 and 240 into 129. PIGY is painted in kRose instead of that ramp.
  sprites.Write(wad, palette, Rows());
}

}  // namespace tw::sample::sarnu_set
