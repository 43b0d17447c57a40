// A picture for every frame that the state table uses, of all 263 sprites.
#include "quarle/data/sprites.h"
#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "quarle/data/weapons.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/quarle/quarle_set.h"

namespace tw::sample::quarle_set {
namespace {

using namespace figure;
using enum Staging;

// The three colours here are private to this file and shared by many rows of the table, so
// changing one repaints unrelated things together. This one covers the crossbow both in the hand
// and as a thing to carry, and also tables, crates, signs and torches.
constexpr Color kWood = Rgb(0x6C4C30);
// The main colour of rocks, wells, pillars, statues and altars. The second colour in the row is
// what varies between them: kSlate on the rocks, kBlue on the fountain and the well, kIron on the
// pillars.
constexpr Color kStone = Rgb(0x8C887C);
// The clothes of the common people, also used for sacks, books and the stall. The conversation
// backdrop T_PEASNT in pages.cpp draws the same kVillager figure and repeats this value as a
// literal, so a change here has to be made there too, or the peasant who talks no longer matches
// the one who walks the map.
constexpr Color kCloth = Rgb(0x806850);

}  // namespace

// clang-format off
std::vector<SpriteRow> SpriteRows() {
  // A row gives four-letter sprite names parted by spaces, the figure that draws them, a size, and
  // the main and trim colours; "BOWG BOWF" gives two sprites one look. Adjacent string literals
  // join without a gap, so the long card row needs the space after KBRS, or KBRS and KRED would
  // run together as one word. Several guns have a row in the hand and one to carry, which should
  // be repainted together: RFLG at 120 and RIFL at 40 share kRotaryGun and both colours. PLAY
  // alone uses kPlayerRamp, and must keep it for the renderer to replace.
  return {
      // In the hand.
      {"DAGR",      As(Thruster, kSword),    110, kSilver, kBrown},
      {"HAND",      As(Thruster, kFist),     100, kSkin,   kTan},
      {"SGHT",      kSparkle,                 10, kRed,    kWhite},
      {"BOWG BOWF", As(Gun, kCrossbow),      120, kWood,   kSilver},
      {"PBWG",      As(Gun, kCrossbow),      120, kWood,   kGreen},
      {"LNCG",      As(Gun, kLauncher),      110, kIron,   kOrange},
      {"RFLG",      As(Gun, kRotaryGun),     120, kIron,   kYellow},
      {"FLMG",      As(Gun, kEnergyGun),     110, kBrick,  kOrange},
      {"SERG",      As(Gun, kEnergyGun),     110, kSilver, kBlue},
      {"TRPG",      As(Gun, kCannon),        120, kSlate,  kViolet},
      {"GRLG GRLF", As(Gun, kShotgun),       120, kIron,   kOrange},
      {"PHLG",      As(Gun, kShotgun),       120, kIron,   kRed},
      {"RELG RELF", As(Gun, kStaff),         110, kGold,   kWhite},

      // Effects and missiles.
      {"DUST",      kSmoke,       12, kSand,   kTan},
      {"SPRK",      kSparkle,     10, kYellow, kWhite},
      {"GORE",      kSplash,      12, kRed,    kBlood},
      {"PUFF",      kSmoke,       12, kGrey,   kWhite},
      {"GLAS",      kShard,        8, kIce,    kWhite},
      {"BURN",      kFlame,       60, kOrange, kYellow},
      {"ASHE",      kSmoke,       30, kCoal,   kGrey},
      {"VAPR",      kSmoke,       40, kGreen,  kWhite},
      {"ZAPS",      kBolt,        24, kBlue,   kWhite},
      {"TFOG IFOG", kSparkle,     56, kIce,    kWhite},
      {"SMOK",      kSmoke,       20, kGrey,   kSilver},
      {"FDRP",      kFlame,       10, kOrange, kYellow},
      {"EBLT",      kBolt,        14, kBlue,   kWhite},
      {"PBLT",      kBolt,        14, kGreen,  kWhite},
      {"RCKT SEEK", kRocket,      18, kIron,   kOrange},
      {"BOOM BANG", kBlast,       50, kOrange, kYellow},
      {"NADE PNAD", kOrb,         10, kIron,   kRed},
      {"PFIR FLME", kFlame,       30, kOrange, kYellow},
      {"TORP TBST", kOrb,         20, kViolet, kWhite},
      {"WAVE",      kSparkle,     30, kViolet, kWhite},
      {"LASR",      kBolt,        12, kRed,    kWhite},
      {"HOOK LINK", kShard,       12, kIron,   kSilver},
      {"SSHT STRL SFAN SBST SORB SSEK RAIN SPOT", kOrb, 16, kTeal, kWhite},
      {"CHKA CHKB", kShard,       20, kTeal,   kCoal},
      {"LARM",      kShard,       24, kBone,   kRed},
      {"OPLT OFAL", kShard,       24, kIron,   kSilver},
      {"SCRP",      kShard,       12, kIron,   kBrown},

      // People and monsters.
      {"PLAY",      kSoldier,     56, kPlayerRamp, kSkin},
      {"MERC CNVT PEAS BEGR", kVillager, 56, kCloth, kSkin},
      {"DRDG",      kVillager,    56, kGrey,   kSkin},
      {"REBL",      kSoldier,     56, kMoss,   kSkin},
      {"TOVR",      kSoldier,     60, kBrown,  kSkin},
      {"ACLY",      kSoldier,     56, kTan,    kSkin},
      {"ENFC",      kKnight,      64, kIron,   kRed},
      {"WRDN PRLT PRST", kMage,   80, kBlood,  kGold},
      {"PNTN",      kVillager,    56, kBone,   kSkin},
      {"VRMN",      kRobot,       70, kIron,   kRed},
      {"SLCR",      kSpider,      30, kIron,   kSilver},
      {"JUGG",      kRobot,      100, kSlate,  kRed},
      {"DRON",      kFloater,     40, kIron,   kBlue},
      {"CLNC CLNG", kSpider,      30, kCoal,   kRed},
      {"LEAP LEPJ", kHound,       60, kBone,   kRed},
      {"OVSR",      kTurret,     110, kIron,   kYellow},
      {"TURT",      kTurret,      50, kIron,   kRed},
      {"SPEC",      kFloater,     80, kTeal,   kWhite},
      {"EPOD",      kCocoon,      40, kMoss,   kYellow},
      {"ENTY",      kFiend,      120, kTeal,   kViolet},
      {"SHRD",      kShard,       20, kTeal,   kViolet},

      // Machines.
      {"ALRM",      kLamp,        24, kRed,    kYellow},
      {"BRKR PSTN CMPU", kMachine, 64, kIron,  kGreen},
      {"CRYS",      kGem,         40, kBlue,   kWhite},
      {"CUPL",      kColumn,     100, kIron,   kBlue},
      {"PLOK",      kMachine,     40, kIron,   kRed},
      {"CORE",      kOrb,         60, kViolet, kWhite},
      {"CASK DRUM", kBarrel,      32, kIron,   kGreen},
      {"FRGT",      kCrate,       48, kWood,   kIron},
      {"MMRL",      kTablet,      64, kStone,  kGold},

      // Things to carry.
      {"KBAS KGOV KPAS KIDC KPRS KHND KPW1 KPW2 KPW3 KGLD KBDG KSLV KTMP KBRK KGAT KWHS KBRS "
       "KRED KBLU KCHP KCRP KCEL KCOR KARS KFND KMIN KTWR", kCard, 16, kSilver, kGold},
      {"TRGR",      kGoggles,     16, kIron,   kRed},
      {"COMM",      kCell,        16, kIron,   kGreen},
      {"TOKN",      kCoins,       16, kGold,   kWhite},
      {"TUFF AIMT", kRing,        16, kGold,   kRed},
      {"SURG MKIT PTCH", kMedicine, 20, kWhite, kRed},
      {"UNIG UNIO", kArmor,       24, kCloth,  kGold},
      {"PRTS",      kCrate,       20, kIron,   kOrange},
      {"BECN",      kLamp,        20, kRed,    kWhite},
      {"ARM1",      kArmor,       28, kSilver, kIce},
      {"ARM2",      kArmor,       28, kBrown,  kTan},
      {"RING CHAL CUPB", kRing,   18, kGold,   kWhite},
      {"LDGR LETR RPRT", kBook,   18, kCloth,  kGold},
      {"WPAS",      kCard,        16, kRed,    kGold},
      {"SHAD",      kArmor,       28, kCoal,   kViolet},
      {"SUIT",      kArmor,       30, kGreen,  kYellow},
      {"AMAP",      kScroll,      18, kSand,   kBrown},
      {"SCNR",      kCell,        18, kIron,   kBlue},
      {"COIN TENC SACK CHST", kCoins, 18, kGold, kYellow},
      {"BLIT BBOX", kRounds,      16, kGold, kIron},
      {"ROKT RCRT", kRocket,      20, kIron,   kRed},
      {"BRY1 BRY5", kCell,        18, kBlue,   kWhite},
      {"PQRL XQRL", kRounds,      16, kWood,   kGreen},
      {"GRN1 GRN2", kRounds,      16, kIron,   kOrange},
      {"STCL LCTN", kBag,         24, kBrown,  kGold},
      {"RIFL",      kRotaryGun,   40, kIron,   kYellow},
      {"FLAM",      kEnergyGun,   40, kBrick,  kOrange},
      {"MMSL",      kLauncher,    40, kIron,   kOrange},
      {"TRPD",      kCannon,      40, kSlate,  kViolet},
      {"GRND",      kShotgun,     40, kIron,   kOrange},
      {"CBOW",      kCrossbow,    40, kWood,   kSilver},
      {"RELC",      kShard,       20, kGold,   kWhite},

      // Scenery.
      {"TRE1 TRE2 TRE3", kTree,  130, kMoss,   kGreen},
      {"TRE4 TRE5", kDeadTree,   110, kBrown,  kMoss},
      {"BUSH FERN REED", kBush,   30, kMoss,   kGreen},
      {"SHRM",      kMushroom,    20, kTan,    kRose},
      {"ROK1 ROK2 ROK3 ROK4 ROK5 OREH", kBoulder, 30, kStone, kSlate},
      {"CART",      kCrate,       40, kIron,   kBrown},
      {"FNTN WELL", kUrn,         40, kStone,  kBlue},
      {"WFAL DRIP PUDL", kPuddle, 20, kBlue,   kIce},
      {"DRFT",      kTotem,       16, kWood,   kBrown},
      {"VENT",      kSmoke,       40, kGrey,   kWhite},
      {"SIGN",      kTablet,      50, kWood,   kSand},
      {"TABL CNTR BEDD SHLF RACK", kTable, 30, kWood, kSilver},
      {"CHAR STOL", kTable,       20, kWood,   kBrown},
      {"POTT PTCR", kUrn,         20, kBrick,  kTan},
      {"ANVL",      kTable,       20, kIron,   kCoal},
      {"CRT1 CRT2", kCrate,       40, kWood,   kIron},
      {"SAKS",      kBag,         30, kCloth,  kTan},
      {"STAL",      kTable,       60, kCloth,  kRed},
      {"DUMY",      kStatue,      56, kWood,   kCloth},
      {"BELL",      kLantern,     40, kGold,   kBrown},
      {"CHNS",      kBanner,      60, kIron,   kSilver},
      {"CAGE",      kCage,        70, kIron,   kCoal},
      {"TRML MNTR GNRT FANN ANTN SARM HOLO", kMachine, 50, kIron, kGreen},
      {"BONE",      kSkull,       16, kBone,   kSand},
      {"EGGS",      kCocoon,      24, kTeal,   kYellow},
      {"LMP1 LMP2 LMP3 LMP4 LMP5 LMP6", kLamp, 50, kIron, kYellow},
      {"CNDL CNDB", kCandle,      16, kBone,   kOrange},
      {"TRCH TRCW", kTorch,       50, kWood,   kOrange},
      {"BRZR BONF BDRM", kTorch,  40, kIron,   kOrange},
      {"PIL1 PIL2 PIL3 PIL4 PIL5 GRDR", kColumn, 120, kStone, kIron},
      {"STAT",      kStatue,     100, kStone,  kWhite},
      {"STAB ALTR", kShrine,      60, kStone,  kGold},
      {"BANR",      kBanner,     100, kBlood,  kGold},
      {"RUB1 RUB2 RUB3 RUB4 RUB5 RUB6 RUB7 RUB8", kBoulder, 20, kGrey, kCoal},
      {"VAT1 VAT2 VAT3 VAT4", kUrn, 70, kIron, kGreen},
      {"NEST",      kCocoon,      60, kTeal,   kViolet},
      {"BOTL MUGG", kFlask,       16, kGreen,  kSilver},
  };
}
// clang-format on

void AddSprites(WadWriter& wad, const Palette& palette) {
  namespace qu = tw::quarle;
  // The frames to draw come from the game's own state table and sprite names, not from a list kept
  // here. A change to the states therefore changes the set of pictures without an edit to this
  // function, while the look of a sprite is still decided by its row in SpriteRows, so a new
  // sprite name needs a row there.
  SpriteSet sprites(DescribeStates(qu::states, qu::kSpriteNames));
  // The state table says which sprite and frame a state shows, but not what the body is doing at
  // that moment. Going through the things, and then the weapons, supplies this, so that frames of
  // one sprite can be drawn in different poses.
  for (const qu::ThingInfo& thing : qu::thing_info) {
    // The whole record is handed over, since a thing's entry holds its own states; for the weapons
    // below the states are picked out one by one.
    sprites.AddThing(thing);
  }
  // What a player holds in the hand is described in a table of its own, apart from the things that
  // lie or walk in a map, so the loop above does not cover these states.
  for (const qu::WeaponInfo& weapon : qu::weapon_info) {
    // Each pair names an action and the state in which it begins. The ready state counts as
    // standing, so the weapon is drawn at rest there, while the attack and the flash are kept
    // apart because each starts from a state of its own.
    sprites.AddActor({{Action::Stand, weapon.ready_state},
                      {Action::Attack, weapon.attack_state},
                      {Action::Flash, weapon.flash_state}});
  }
  // This has to come last: the set is local and reaches the wad only through this call, so a thing
  // or weapon added after it would have no effect on the output. The palette is the one that main
  // also gives to AddColorTables, which keeps the pictures in step with the colours stored in the
  // wad. The rows are built afresh for the call and are not kept.
  sprites.Write(wad, palette, SpriteRows());
}

}  // namespace tw::sample::quarle_set
