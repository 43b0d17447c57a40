// The small pictures: fonts, menus, the status bar and the inventory bar, the power icons, the view
// border and the intermission's and finale's pieces. The bar takes rows 134 to 199.
#include <string>

#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/menu_pieces.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/sarnu/sarnu_set.h"
#include "sarnu/data/items.h"

namespace tw::sample::sarnu_set {
namespace {

using namespace figure;
using tw::sarnu::Artifact;

constexpr Lettering kSmallFont{5, 7, 1, kWhite, kSilver};
constexpr Lettering kYellowFont{5, 7, 1, kYellow, kGold};
constexpr Lettering kLargeFont{9, 12, 2, kYellow, kOrange};
constexpr Lettering kBarDigits{7, 10, 2, kYellow, kOrange, true};
constexpr Lettering kRedDigits{7, 10, 2, kRed, kBlood, true};
constexpr Color kStone = Rgb(0x706858);
constexpr Color kPlayerColors[] = {kPlayerRamp, kYellow, kRed, kBlue, kMoss, kTeal, kTan, kViolet};
constexpr std::string_view kClassLetters = "fcm";

Canvas Stone(int width, int height) { return Panel(kStone, width, height); }

Canvas Well(int width, int height) {
  Canvas well = Stone(width, height);
  well.Inset({0, 0, width, height});
  return well;
}

Canvas Digit(int digit, const Lettering& font) {
  return DrawText(Numbered("", digit), font).Cut({0, 0, 9, 11});
}

void AddMenus(Album& album) {
  album.Add("M_MRVT", MenuLogo("Sarnu"));
  // The flames beside the main menu are the fire bowl's sprite frames.
  AddMenuPieces(album, kStone);
  // The class menu: a box for each class, and four steps of its walk.
  const Figure kClassFigures[] = {kKnight, kVillager, kMage};
  for (int c = 0; c < 3; ++c) {
    const std::string letter(1, kClassLetters[c]);
    Canvas box = Well(120, 130);
    album.Add("m_" + letter + "box", box);
    for (int step = 0; step < 4; ++step) {
      album.Add("m_" + letter + "walk" + std::to_string(step + 1),
                DrawFigure(kClassFigures[c], 90, {kPlayerRamp, kSkin},
                           {.action = Action::Walk, .step = step, .steps = 4})
                    .WithOrigin(0, 0));
    }
  }
}

void AddBar(Album& album) {
  Canvas bar = Stone(320, 66);
  bar.Fill({0, 0, 320, 26}, std::nullopt);  // Above the bar's top, the view shows through.
  album.Add("H2BAR", bar);
  // Drawn again on every frame where the bar meets the view, so it shows the view as the bar does.
  album.Add("H2TOP", bar.Cut({0, 0, 320, 28}));
  album.Add("LFEDGE", Stone(28, 7));
  album.Add("RTEDGE", Stone(43, 7));
  for (const std::string_view name : {"STATBAR", "KEYBAR"}) {
    Canvas face = Stone(244, 30);
    face.Inset({3, 14, 30, 14});  // Health.
    face.Inset({39, 2, 26, 26});  // The two manas.
    face.Inset({71, 2, 26, 26});
    face.Inset({106, 1, 30, 28});  // The artifact.
    if (name == "KEYBAR") {
      face.Inset({144, 2, 96, 26});  // The armour's pieces.
    } else {
      face.Inset({150, 1, 62, 28});  // The fourth weapon's pieces, then the armour's total.
      face.Inset({213, 14, 29, 14});
    }
    album.Add(name, face);
  }
  Canvas inventory = Stone(244, 30);
  for (int box = 0; box < 7; ++box) inventory.Inset({12 + 31 * box, 1, 28, 28});
  album.Add("INVBAR", inventory);
  // The game asks for "SELECTBOX"; a lump keeps the first eight letters of its name.
  // A thin frame round the box, clear of the count in its corner. It stays inside the bar,
  // which is drawn again under it and so wipes it from where it was.
  Canvas selection(31, 29, kGold);
  selection.Fill({1, 1, 29, 27}, std::nullopt);
  album.Add("SELECTBO", selection);
  album.Add("ARTICLS", Well(30, 30));
  // It clears the large numbers of health and armour, which stand above and left of it.
  album.Add("ARMCLS", Well(34, 14).WithOrigin(5, 2));
  album.Add("MANACLS", Well(22, 8));
  for (const int kind : {1, 2}) {
    const Color color = kind == 1 ? kBlue : kGreen;
    const std::string n = std::to_string(kind);
    // A thin tube, whose three inner columns the bar blackens from the top as the mana runs out,
    // and which leaves room for the second count beside it.
    const auto vial = [](Color fill) {
      Canvas tube(5, 23, kSilver);
      tube.Fill({1, 1, 3, 22}, fill);
      return tube;
    };
    album.Add("MANAVL" + n, vial(color));
    album.Add("MANAVL" + n + "D", vial(color * 0.4f));
    album.Add("MANADIM" + n, DrawFigure(kGem, 10, {color * 0.4f, kGrey}).WithOrigin(0, 0));
    album.Add("MANABRT" + n, DrawFigure(kGem, 10, {color, kWhite}).WithOrigin(0, 0));
  }
  for (const std::string_view side : {"l", "r"}) {
    for (const int lit : {1, 2}) {
      album.Add(std::string("invgem") + std::string(side) + std::to_string(lit),
                DrawFigure(kGem, 8, {lit == 1 ? kBlue : kIce, kWhite}).WithOrigin(0, 0));
    }
  }
  for (int digit = 0; digit < 10; ++digit)
    album.Add(Numbered("IN", digit), Digit(digit, kBarDigits));
  for (int digit = 0; digit < 10; ++digit) {
    album.Add(Numbered("SMALLIN", digit), DrawTinyDigit(digit, kSilver));
  }
  for (int digit = 0; digit < 10; ++digit) {
    album.Add(Numbered("inred", digit), Digit(digit, kRedDigits));
  }
  album.Add("NEGNUM", DrawText("-", kBarDigits).Cut({0, 0, 9, 11}));
  album.Add("KILLS", DrawText("Kills", kSmallFont));
  for (int f = 0; f < 4; ++f) {
    album.Add(std::string("usearti") + static_cast<char>('a' + f),
              Fire(kYellow, 20 - 4 * f, f / 4.f).Photograph().WithOrigin(0, 0));
  }
  constexpr Color kKeyColors[] = {kSilver, kBrown, kIron, kOrange, kGreen, kCoal,
                                  kWhite,  kBrick, kBone, kMoss,   kGold};
  for (int key = 0; key < 11; ++key) {
    album.Add(std::string("keyslot") + "123456789ab"[key],
              DrawFigure(kKey, 16, {kKeyColors[key], kGold}).Trimmed().WithOrigin(0, 0));
  }
  const Figure kArmorFigures[] = {kArmor, kShield, kHelmet, kRing};
  for (int slot = 0; slot < 4; ++slot) {
    album.Add("armslot" + std::to_string(slot + 1),
              DrawFigure(kArmorFigures[slot], 22, {kSilver, kGold}).Trimmed().WithOrigin(0, 0));
  }
}

// By class: the fourth weapon's slot, the whole weapon, its three pieces and the chain that the
// life gem runs along; then a gem for each class and player.
void AddClassPictures(Album& album) {
  constexpr Color kClassColors[] = {kSilver, kGold, kBlood};
  for (int c = 0; c < 3; ++c) {
    // Narrow enough to leave the armour's total beside it.
    album.Add(c == 0 ? "wpslot0" : "wpslot" + std::to_string(c), Well(60, 22));
  }
  for (int c = 0; c < 3; ++c) {
    Canvas full = Well(60, 22);
    full.Draw(DrawFigure(kSword, 40, {kClassColors[c], kWhite}, {}, 90), 30, 20);
    album.Add("wpfull" + std::to_string(c), full);
  }
  for (int piece = 1; piece <= 3; ++piece) {
    for (int c = 0; c < 3; ++c) {
      album.Add(std::string("wpiece") + kClassLetters[c] + std::to_string(piece),
                DrawFigure(kShard, 16, {kClassColors[c], kWhite}).Trimmed().WithOrigin(0, 0));
    }
  }
  for (int c = 0; c < 3; ++c) {
    // Opaque, since each move of the gem draws it over the last without clearing; and it reaches
    // left to the edge piece from wherever its shift of up to 8 columns puts it.
    constexpr int kShift = 9;
    Canvas chain(256 + kShift, 7, kCoal);
    for (int x = 0; x < chain.width(); x += kShift) chain.Draw(Knob(kClassColors[c], 7, 5), x, 1);
    album.Add(c == 0 ? "chain" : "chain" + std::to_string(c + 1), chain.WithOrigin(kShift, 0));
  }
  for (int c = 0; c < 3; ++c) {
    for (int player = 0; player < 8; ++player) {
      const int n = c * 8 + player;
      album.Add(n == 0 ? std::string("lifegem") : Numbered("lifegm", n, 2),
                DrawFigure(kGem, 8, {kPlayerColors[player], kWhite}).Trimmed().WithOrigin(0, 0));
    }
  }
}

// Sixteen frames each, over the view: wings, boots, the ward and the servant's horns.
void AddPowerIcons(Album& album) {
  const auto spin = [&](std::string_view prefix, const Figure& figure, Color main, Color trim) {
    for (int f = 0; f < 16; ++f) {
      album.Add(std::string(prefix) + std::to_string(f),
                DrawFigure(figure, 16, {main, trim}, {}, f * 22.5f).WithOrigin(0, 0));
    }
  };
  spin("SPFLY", kBird, kSilver, kIce);
  spin("SPBOOT", kArmor, kBrown, kGold);
  spin("SPSHLD", kShield, kGold, kRed);
  spin("SPMINO", kSkull, kBone, kRed);
}

struct Icon {
  Artifact artifact;
  Figure figure;
  Color main, trim;
};

// clang-format off
const Icon kIcons[] = {
    {Artifact::None,            kCrate,   kStone,  kGold},
    {Artifact::WardIcon,        kShield,  kGold,   kRed},
    {Artifact::HealerFlask,     kFlask,   kRed,    kGold},
    {Artifact::MenderUrn,       kUrn,     kBlue,   kGold},
    {Artifact::CircleChant,     kSparkle, kGreen,  kWhite},
    {Artifact::DarkServant,     kBook,    kBlood,  kGold},
    {Artifact::Torch,           kTorch,   kBrown,  kOrange},
    {Artifact::SwineCharm,      kSphere,  kRose,   kWhite},
    {Artifact::WingsOfGales,    kBird,    kSilver, kIce},
    {Artifact::BlastDisc,       kSphere,  kSilver, kIce},
    {Artifact::BombFlask,       kFlask,   kGreen,  kSilver},
    {Artifact::BanishingStone,  kGem,     kViolet, kWhite},
    {Artifact::BootsOfSpeed,    kArmor,   kBrown,  kGold},
    {Artifact::ManaBowl,        kUrn,     kViolet, kGold},
    {Artifact::ScaleBracers,    kRing,    kSilver, kBlue},
    {Artifact::BlinkDevice,     kGem,     kTeal,   kWhite},
    {Artifact::JestersSkull,    kSkull,   kBone,   kRed},
    {Artifact::TyrantsHeart,    kGem,     kRed,    kWhite},
    {Artifact::RubyPlanet,      kSphere,  kRed,    kWhite},
    {Artifact::EmeraldPlanet1,  kSphere,  kGreen,  kWhite},
    {Artifact::EmeraldPlanet2,  kSphere,  kGreen,  kGold},
    {Artifact::SapphirePlanet1, kSphere,  kBlue,   kWhite},
    {Artifact::SapphirePlanet2, kSphere,  kBlue,   kGold},
    {Artifact::RedTome,         kBook,    kRed,    kGold},
    {Artifact::BlackTome,       kBook,    kCoal,   kGold},
    {Artifact::FlameMask,       kSkull,   kOrange, kYellow},
    {Artifact::FightersSeal,    kTablet,  kSilver, kBlue},
    {Artifact::HolyRelic,       kTablet,  kGold,   kWhite},
    {Artifact::MagesSeal,       kTablet,  kBlood,  kYellow},
    {Artifact::ClockGear1,      kCoins,   kGold,   kBrown},
    {Artifact::ClockGear2,      kCoins,   kSilver, kBrown},
    {Artifact::ClockGear3,      kCoins,   kGold,   kSilver},
    {Artifact::ClockGear4,      kCoins,   kSilver, kGold},
};
// clang-format on

void AddIcons(Album& album) {
  for (const Icon& icon : kIcons) {
    Canvas picture = DrawFigure(icon.figure, 22, {icon.main, icon.trim}).Trimmed();
    album.Add(tw::sarnu::kArtifactPictures[icon.artifact], picture.WithOrigin(0, 0));
  }
  // Shown at (100, 68) while a hub travel, a save or a load runs.
  album.Add("teleicon", DrawText("Travelling", kLargeFont));
  album.Add("saveicon", DrawText("Saving", kLargeFont));
  album.Add("loadicon", DrawText("Loading", kLargeFont));
}

// The deathmatch tally's headings, and the chess pieces of the last finale page.
void AddTallyAndChess(Album& album) {
  Canvas across(200, 20);
  for (int player = 0; player < 8; ++player) {
    across.Draw(DrawFigure(kGem, 10, {kPlayerColors[player], kWhite}).WithOrigin(0, 0),
                5 + 23 * player, 4);
  }
  album.Add("tallytop", across);
  Canvas down(20, 110);
  for (int player = 0; player < 8; ++player) {
    down.Draw(DrawFigure(kGem, 10, {kPlayerColors[player], kWhite}).WithOrigin(0, 0), 4,
              5 + 13 * player);
  }
  album.Add("tallylft", down);
  album.Add("chessall", DrawFigure(kStatue, 160, {kBone, kCoal}).Trimmed().WithOrigin(0, 0));
  album.Add("chessc", DrawFigure(kVillager, 160, {kBone, kGold}).Trimmed().WithOrigin(0, 0));
  album.Add("chessm", DrawFigure(kMage, 160, {kBone, kBlood}).Trimmed().WithOrigin(0, 0));
}

}  // namespace

void AddInterface(WadWriter& wad, const Palette& palette) {
  AddFont(wad, palette, "FONTA", 59, kSmallFont);
  AddFont(wad, palette, "FONTAY", 59, kYellowFont);
  AddFont(wad, palette, "FONTB", 59, kLargeFont);
  Album album(wad, palette);
  AddMenus(album);
  AddBar(album);
  AddClassPictures(album);
  AddPowerIcons(album);
  AddIcons(album);
  AddTallyAndChess(album);
  album.AddViewBorder("bord", kStone, 4);
}

}  // namespace tw::sample::sarnu_set
