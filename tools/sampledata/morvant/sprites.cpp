/*
 * Draws Morvant's sprites by joining two sources: the game's own tables of states, things and
 * weapons, which tell how the sprites are used, and a table written by hand, which gives sprite
 * names a figure, a size and two colours. AddSprites hands the state table to a SpriteSet,
 * registers the things and both sets of weapons with it, and last passes the rows to Write, which
 * puts the result into the wad. The two sources meet through the sprite names, so a name in a row
 * has to be spelled as the game's table spells it.
 */
#include "morvant/data/sprites.h"
#include "morvant/data/states.h"
#include "morvant/data/things.h"
#include "morvant/data/weapons.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/morvant/morvant_set.h"

namespace tw::sample::morvant_set {
namespace {

using namespace figure;
using enum Staging;

// The main colour of both STFF and BARL, so a change here recolours the two together.
constexpr Color kWood = Rgb(0x6C4C30);

// clang-format off

std::vector<SpriteRow> Rows() {
  // A row holds names, figure, size, main colour and trim. The names are one string split at the
  // spaces, so "FX05 FX06" gives two sprites the same shard of size 14 in ice and white; to make
  // them differ, split the row. As() adds a staging to the figure for the weapons from STFF to
  // MACE. The six rows from WGNT to WBOW repeat the figure and both colours of GAUN, BLSR, MACE,
  // HROD, PHNX and CRBW at a smaller size, 40 against 120 for WBLS and BLSR, so recolour such a
  // pair together.
  return {
      // The player's green is the ramp that the other players' colours replace.
      {"PLAY", kMage,        56, kGreen,  kSkin},
      {"FDTH", kFlame,       56, kOrange, kYellow},
      {"BSKL", kFlyingSkull, 16, kBone,   kRed},
      {"CHKN", kBird,        24, kWhite,  kRed},
      {"IMPX", kBat,         36, kBrick,  kYellow},
      {"MUMM", kSkeleton,    62, kBone,   kSand},
      {"BEAS", kOgre,        74, kBrown,  kRed},
      {"SNKE", kSerpent,     70, kMoss,   kYellow},
      {"HEAD", kFloater,     72, kSlate,  kIce},
      {"CLNK", kHound,       64, kTeal,   kBone},
      {"WZRD", kMage,        68, kViolet, kBone},
      {"KNIG", kKnight,      78, kGold,   kBone},
      {"SRCR", kRobot,      100, kBlood,  kGold},
      {"SOR2", kMage,        70, kBlue,   kRed},
      {"SDTH", kSparkle,     70, kBlue,   kWhite},
      {"MNTR", kOgre,       100, kBrown,  kBone},

      {"STFF",      As(Club, kStaff),        120, kWood,   kGold},
      {"GAUN",      As(Thruster, kFist),     100, kIron,   kGreen},
      {"BEAK",      As(Thruster, kFist),     100, kYellow, kOrange},
      {"GWND",      As(Gun, kPistol),        150, kGold,   kYellow},
      {"CRBW",      As(Gun, kCrossbow),      130, kBrown,  kGreen},
      {"BLSR",      As(Gun, kEnergyGun),     120, kIron,   kViolet},
      {"HROD",      As(Gun, kRotaryGun),     120, kBlue,   kIce},
      {"PHNX",      As(Gun, kLauncher),      110, kBrick,  kOrange},
      {"MACE",      As(Gun, kCannon),        120, kGrey,   kSilver},
      {"WGNT", kFist,       24, kIron,   kGreen},
      {"WBLS", kEnergyGun,  40, kIron,   kViolet},
      {"WMCE", kCannon,     44, kGrey,   kSilver},
      {"WSKL", kRotaryGun,  44, kBlue,   kIce},
      {"WPHX", kLauncher,   44, kBrick,  kOrange},
      {"WBOW", kCrossbow,   44, kBrown,  kGreen},

      {"BLOD", kSplash,     12, kRed,    kBlood},
      {"PUF1 PUF3", kSmoke, 12, kGrey,   kYellow},
      {"PUF2 PUF4", kSparkle, 16, kYellow, kWhite},
      {"TELE", kSparkle,    56, kIce,    kWhite},
      {"ACLO", kSparkle,    28, kViolet, kWhite},
      {"XPL1", kBlast,      40, kOrange, kYellow},
      {"FX00", kOrb,        18, kBlue,   kIce},
      {"FX01", kBlast,      20, kRose,   kWhite},
      {"FX02", kOrb,        14, kGrey,   kSilver},
      {"FX03", kBolt,       20, kGreen,  kYellow},
      {"FX04", kOrb,        20, kOrange, kYellow},
      {"FX05 FX06", kShard, 14, kIce,    kWhite},
      {"FX07", kFlame,      60, kOrange, kYellow},
      {"FX08 FX09", kFlame, 24, kRed,    kYellow},
      {"FX10", kOrb,        12, kOrange, kRed},
      {"FX11", kOrb,        16, kViolet, kRose},
      {"FX12", kOrb,        20, kRed,    kOrange},
      {"FX13", kFlame,      40, kRed,    kYellow},
      {"FX14", kOrb,        22, kBlood,  kYellow},
      {"FX15", kSkull,      18, kBone,   kGreen},
      {"FX16", kSparkle,    24, kBlue,   kWhite},
      {"FX17", kShard,      16, kViolet, kWhite},
      {"FX18", kOrb,        14, kViolet, kWhite},
      {"FX20 FX21 FX22 FX23", kSplash, 10, kBlue, kIce},
      {"FRB1", kOrb,        22, kOrange, kRed},
      {"SNFX", kOrb,        18, kMoss,   kYellow},
      {"SPAX", kShard,      22, kSilver, kGreen},
      {"RAXE", kShard,      22, kRed,    kOrange},
      {"EGGM", kOrb,        14, kBone,   kRose},
      {"VFBL", kOrb,        24, kOrange, kYellow},
      {"VTFB", kShard,      14, kOrange, kYellow},
      {"SPSH", kSplash,     14, kBlue,   kIce},
      {"LVAS", kSplash,     14, kRed,    kYellow},
      {"SLDG", kSplash,     14, kMoss,   kGreen},

      {"PTN1", kFlask,      20, kBlue,   kSilver},
      {"PTN2", kFlask,      24, kRed,    kGold},
      {"SHLD", kShield,     28, kSilver, kGold},
      {"SHD2", kShield,     30, kGold,   kRed},
      {"BAGH", kBag,        28, kBrown,  kGold},
      {"SPMP", kScroll,     24, kBone,   kBrown},
      {"INVS", kLantern,    28, kSilver, kIce},
      {"SOAR", kBird,       28, kSilver, kIce},
      {"INVU", kRing,       24, kGold,   kRed},
      {"PWBK", kBook,       26, kBlood,  kGold},
      {"EGGC", kSphere,     24, kBone,   kRose},
      {"SPHL", kUrn,        30, kBlue,   kGold},
      {"TRCH", kTorch,      30, kBrown,  kOrange},
      {"FBMB", kBarrel,     24, kIron,   kOrange},
      {"ATLP", kGem,        26, kViolet, kWhite},
      {"AKYY", kKey,        20, kGreen,  kGold},
      {"BKYY", kKey,        20, kBlue,   kGold},
      {"CKYY", kKey,        20, kYellow, kGold},
      {"KGZB KGZG KGZY", kKey, 24, kSilver, kIce},
      {"KGZ1", kShrine,     50, kGrey,   kGold},
      {"AMG1", kGem,        14, kYellow, kWhite},
      {"AMG2", kGem,        22, kYellow, kWhite},
      {"AMM1", kRounds,     14, kGrey,   kSilver},
      {"AMM2", kCrate,      24, kGrey,   kSilver},
      {"AMC1", kRounds,     14, kBrown,  kGreen},
      {"AMC2", kBag,        24, kBrown,  kGreen},
      {"AMS1", kScroll,     16, kBlue,   kIce},
      {"AMS2", kBook,       22, kBlue,   kIce},
      {"AMP1", kOrb,        14, kOrange, kYellow},
      {"AMP2", kOrb,        22, kRed,    kYellow},
      {"AMB1", kOrb,        14, kViolet, kWhite},
      {"AMB2", kOrb,        22, kViolet, kWhite},

      {"PPOD", kCocoon,     40, kMoss,   kYellow},
      {"SKH1 SKH2 SKH3 SKH4", kSkull, 20, kBone, kRed},
      {"HCOR", kCage,       80, kIron,   kBone},
      {"CHDL", kLantern,    60, kGold,   kOrange},
      {"SRTC", kTorch,      80, kGrey,   kOrange},
      {"WTRH", kTorch,      50, kBrown,  kOrange},
      {"KFR1", kCandelabra, 60, kIron,   kOrange},
      {"SMPL", kColumn,     40, kGrey,   kGold},
      {"BRPL", kColumn,    128, kBrown,  kBone},
      {"STGS", kSpire,      32, kBrown,  kTan},
      {"STGL", kSpire,      64, kBrown,  kTan},
      {"STCS", kStalactite, 32, kBrown,  kTan},
      {"STCL", kStalactite, 64, kBrown,  kTan},
      {"BARL", kBarrel,     32, kWood,   kIron},
      {"MOS1 MOS2", kBush,  24, kMoss,   kGreen},
      {"VLCO", kBoulder,    44, kCoal,   kOrange},
      {"SFFI TGLT", kSparkle, 20, kYellow, kWhite},
  };
}
// clang-format on

}  // namespace

// The program calls this once and appends the result to both editions, so the shareware file
// carries the same sprites as the extended one, whatever its single episode places.
void AddSprites(WadWriter& wad, const Palette& palette) {
  namespace mv = tw::morvant;
  // The set gets the whole state table and the sprite names up front, which is why the weapons
  // below can be described by nothing more than the states they start from.
  SpriteSet sprites(DescribeStates(mv::states, mv::kSpriteNames));
  // Things are passed whole and without a filter, so a new entry in the game's table reaches the
  // set with no change here. If it brings a new sprite name, Rows needs an entry for that name
  // too.
  for (const mv::ThingInfo& thing : mv::thing_info) {
    sprites.AddThing(thing);
  }
  // The powered weapons have a table of their own, whose states can differ from the plain ones, so
  // both are walked. The list holds pointers because an initializer list cannot hold references,
  // and listing the tables by value would copy them.
  for (const mv::WeaponTable* table : {&mv::weapon_info, &mv::powered_weapon_info}) {
    for (const mv::WeaponInfo& weapon : *table) {
      // Each pair ties an action to the state where its sequence begins. Attack appears twice on
      // purpose: the first shot and the shots while the trigger is held can start at different
      // states, and both are to be drawn as attacks. Flash is listed apart from the attack because
      // it has a starting state of its own.
      sprites.AddActor({{Action::Stand, weapon.ready_state},
                        {Action::Attack, weapon.attack_state},
                        {Action::Attack, weapon.hold_attack_state},
                        {Action::Flash, weapon.flash_state}});
    }
  }
  // Comes last, after both loops have registered their states. The vector from Rows is a temporary
  // that lives until this call returns, so Write can read it in place, but nothing may keep a view
  // of it afterwards.
  sprites.Write(wad, palette, Rows());
}

}  // namespace tw::sample::morvant_set
