/*
 * Draws the sprites of things and weapons from a table that gives each sprite name a figure, a
 * size and two colours. AddSprites first has the state tables described, then registers the things
 * and weapons whose actions use those states, and at the end hands the table from Rows to the set
 * to write the pictures. The game's own data thus says which states belong to which action, while
 * Rows decides how a sprite looks.
 */
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/vell/vell_set.h"
#include "vell/data/states.h"
#include "vell/data/things.h"
#include "vell/data/weapons.h"

namespace tw::sample::vell_set {
namespace {

using namespace figure;
using enum Staging;

// For the metal of the pistol and the two shotguns in the player's hands. The same shotguns lying
// on the floor use kGrey instead.
constexpr Color kGunmetal = Rgb(0x707888);

// clang-format off

std::vector<SpriteRow> Rows() {
  // A row gives the sprite names, the figure, its size and its two colours. Names parted by a
  // space share one row, as PISG and PISF do for a gun and its flash. As gives a figure another
  // staging, so kShotgun serves as the gun in hand, at 130, and as the one on the floor, at 54.
  // Rows with the same figure need another size or colour to be told apart: COL1 and COL2 are
  // kColumn at 54 and 40, while BKEY, RKEY and YKEY differ in colour. The four-letter names have
  // to agree with those in kSpriteNames.
  return {
      // The player's green is the ramp that the other players' colours replace.
      {"PLAY", kSoldier,      56, kGreen,  kSkin},
      {"POSS", kSoldier,      56, kTan,    kBone},
      {"SPOS", kSoldier,      56, kIron,   kRose},
      {"CPOS", kSoldier,      58, kRed,    kSkin},
      {"SSWV", kSoldier,      56, kBlue,   kSkin},
      {"TROO", kFiend,        58, kTeal,   kBone},
      {"BOSS", kFiend,        76, kBlood,  kGold},
      {"BOS2", kKnight,       72, kSilver, kBlood},
      {"SARG", kHound,        50, kBrown,  kBone},
      {"HEAD", kFloater,      58, kViolet, kRose},
      {"PAIN", kFloater,      58, kMoss,   kYellow},
      {"SKUL", kFlyingSkull,  48, kBone,   kIce},
      {"VILE", kMage,         72, kViolet, kYellow},
      {"STLK", kSkeleton,     70, kBone,   kTeal},
      {"FATT", kOgre,         70, kMoss,   kBrown},
      {"BSPI", kSpider,      100, kGold,   kBrown},
      {"SPID", kSpider,      190, kSlate,  kBlood},
      {"CYBR", kRobot,       110, kSlate,  kOrange},
      {"PLOM", kCocoon,       72, kYellow, kRose},
      {"BBRN", kMachine,      56, kIron,   kRose},

      {"PUNG",      As(Thruster, kFist),     100, kBrown,    kGrey},
      {"SAWG",      As(Thruster, kSaw),      100, kSilver,   kOrange},
      {"PISG PISF", As(Gun, kPistol),        150, kGunmetal, kBrown},
      {"SHTG SHTF", As(Gun, kShotgun),       130, kGunmetal, kTan},
      {"SHT2",      As(Gun, kDoubleBarrel),  130, kGunmetal, kBrown},
      {"CHGG CHGF", As(Gun, kRotaryGun),     120, kGrey,     kIron},
      {"MISG MISF", As(Gun, kLauncher),      100, kMoss,     kOrange},
      {"PLSG PLSF", As(Gun, kEnergyGun),     120, kSlate,    kIce},
      {"ARCG ARCF", As(Gun, kCannon),        120, kIron,     kViolet * 1.2f},

      {"BLUD",      kSplash,  12, kRed,    kBlood},
      {"PUFF",      kSmoke,   10, kGrey,   kYellow},
      {"BAL1",      kOrb,     16, kOrange, kYellow},
      {"BAL2",      kOrb,     16, kViolet, kRose},
      {"BAL7",      kOrb,     18, kGreen,  kYellow},
      {"MANF",      kOrb,     26, kRed,    kOrange},
      {"PLSS",      kOrb,     16, kBlue,   kIce},
      {"APLS",      kOrb,     14, kGold,   kWhite},
      {"BFS1",      kOrb,     40, kViolet, kWhite},
      {"PLSE",      kBlast,   20, kBlue,   kIce},
      {"APBX",      kBlast,   18, kGold,   kWhite},
      {"BFE1",      kBlast,   64, kViolet, kWhite},
      {"BFE2",      kBlast,   32, kViolet, kIce},
      {"FBXP BEXP", kBlast,   48, kRed,    kYellow},
      {"MISL",      kRocket,  24, kSilver, kOrange},
      {"FATB",      kRocket,  22, kBone,   kOrange},
      {"BOSF",      kCube,    28, kIron,   kRose},
      {"TFOG",      kSparkle, 56, kIce,    kWhite},
      {"IFOG",      kSparkle, 28, kYellow, kWhite},
      {"FIRE",      kFlame,   64, kOrange, kYellow},

      {"ARM1", kArmor,    28, kGreen,  kGrey},
      {"ARM2", kArmor,    28, kBlue,   kSilver},
      {"BON1", kFlask,    16, kRose,   kBrown},
      {"BON2", kShield,   16, kGreen,  kSilver},
      {"BKEY", kCard,     20, kBlue * 1.4f, kWhite},
      {"RKEY", kCard,     20, kRed,    kWhite},
      {"YKEY", kCard,     20, kYellow, kWhite},
      {"BSKU", kSkull,    18, kBlue,   kWhite},
      {"RSKU", kSkull,    18, kRed,    kWhite},
      {"YSKU", kSkull,    18, kYellow, kWhite},
      {"STIM", kMedicine, 16, kWhite,  kGreen},
      {"MEDI", kMedicine, 28, kWhite,  kGreen},
      {"PSTR", kMedicine, 28, kBlood,  kYellow},
      {"SOUL", kSphere,   32, kRose,   kWhite},
      {"PINV", kSphere,   32, kGold,   kWhite},
      {"PINS", kSphere,   32, kSlate,  kViolet},
      {"MEGA", kSphere,   36, kTeal,   kGold},
      {"SUIT", kArmor,    38, kYellow, kCoal},
      {"PMAP", kTablet,   26, kIron,   kGreen},
      {"PVIS", kGoggles,  26, kIron,   kOrange},
      {"CLIP", kRounds,   12, kGold,   kIron},
      {"SHEL", kRounds,   15, kRed,    kGold},
      {"ROCK", kRounds,   24, kSilver, kMoss},
      {"AMMO", kCrate,    26, kMoss,   kGold},
      {"SBOX", kCrate,    28, kBrick,  kGold},
      {"BROK", kCrate,    42, kBrown,  kSilver},
      {"CELL", kCell,     14, kIron,   kIce},
      {"CELP", kCell,     26, kIron,   kIce},
      {"BPAK", kBag,      26, kTan,    kGold},
      {"CSAW", kSaw,          48, kSilver, kOrange},
      {"SHOT", kShotgun,      54, kGrey,   kTan},
      {"SGN2", kDoubleBarrel, 52, kGrey,   kBrown},
      {"MGUN", kRotaryGun,    48, kGrey,   kIron},
      {"LAUN", kLauncher,     54, kMoss,   kOrange},
      {"PLAS", kEnergyGun,    52, kSlate,  kIce},
      {"BFUG", kCannon,       56, kIron,   kViolet},

      {"BAR1", kBarrel,     36, kBrick,  kYellow},
      {"FCAN", kBarrel,     40, kIron,   kOrange},
      {"TLMP", kLamp,       76, kGrey,   kIce},
      {"TLP2", kLamp,       58, kGrey,   kIce},
      {"COLU", kLamp,       52, kIron,   kYellow},
      {"COL1", kColumn,     54, kMoss,   kGold},
      {"COL2", kColumn,     40, kMoss,   kGold},
      {"COL3", kColumn,     54, kBrick,  kGold},
      {"COL4", kColumn,     40, kBrick,  kGold},
      {"COL5", kShrine,     46, kMoss,   kRed},
      {"COL6", kShrine,     46, kBrick,  kYellow},
      {"CEYE", kShrine,     56, kSlate,  kGreen},
      {"FSKU", kShrine,     52, kIron,   kOrange},
      {"TBLU", kTorch,      80, kIron,   kBlue},
      {"TGRN", kTorch,      80, kIron,   kGreen},
      {"TRED", kTorch,      80, kIron,   kOrange},
      {"SMBT", kTorch,      58, kBrown,  kBlue},
      {"SMGT", kTorch,      58, kBrown,  kGreen},
      {"SMRT", kTorch,      58, kBrown,  kOrange},
      {"CAND", kCandle,     16, kBone,   kOrange},
      {"CBRA", kCandelabra, 60, kGold,   kOrange},
      {"TRE1", kDeadTree,   72, kIron,   kCoal},
      {"TRE2", kTree,      128, kBrown,  kMoss * 1.3f},
      {"SMIT", kSpire,      46, kBrown,  kTan},
      {"SMT2", kSpire,      46, kGrey,   kIron},
      {"ELEC", kMachine,   110, kGrey,   kIce},
      {"POL1", kTotem,      64, kBrown,  kBlood},
      {"POL2", kTotem,      66, kBone,   kIron},
      {"POL4", kTotem,      54, kIron,   kTan},
      {"POL6", kTotem,      64, kBrown,  kViolet},
      {"POL3", kShrine,     40, kBone,   kOrange},
      {"POL5", kPuddle,     44, kBlood,  kBone},
      {"POB1", kPuddle,     40, kBlood,  kRed},
      {"POB2", kPuddle,     26, kBlood,  kRed},
      {"BRS1", kPuddle,     24, kBlood,  kRose},
      {"GOR1", kCage,       68, kIron,   kRed},
      {"GOR2", kCage,       84, kBrown,  kGreen},
      {"GOR3", kCocoon,     84, kBone,   kBrown},
      {"GOR4", kCocoon,     68, kSand,   kBlood},
      {"GOR5", kLantern,    52, kIron,   kOrange},
      {"HDB1 HDB2", kCocoon, 88, kBrick, kBone},
      {"HDB3 HDB4", kCocoon, 64, kBlood, kIron},
      {"HDB5 HDB6", kBanner, 64, kBlood, kGold},
  };
}
// clang-format on

}  // namespace

// Things and weapons have to be added before Write, as an actor added later would come too late
// for the pictures. Nothing here varies with the edition, so the result can go into the lumps that
// both wads share.
void AddSprites(WadWriter& wad, const Palette& palette) {
  SpriteSet sprites(DescribeStates(vell::states, vell::kSpriteNames));
  // The whole table is walked, including things with no editor number, since projectiles and
  // effects need sprites even though no map places them.
  for (const vell::ThingInfo& thing : vell::thing_info) {
    sprites.AddThing(thing);
  }
  // Weapons come from a table of their own, so their actions are spelled out here, each by the
  // state it begins with. The flash is listed apart from the attack because it has its own state,
  // and often its own sprite, such as PISF beside PISG.
  for (const vell::WeaponInfo& weapon : vell::weapon_info) {
    sprites.AddActor({{Action::Stand, weapon.ready_state},
                      {Action::Attack, weapon.attack_state},
                      {Action::Flash, weapon.flash_state}});
  }
  // The rows are matched to the registered sprites by name, so a new sprite in the state tables
  // also needs a row in Rows to give it a figure.
  sprites.Write(wad, palette, Rows());
}

}  // namespace tw::sample::vell_set
