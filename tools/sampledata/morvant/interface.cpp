// The small pictures: fonts, menus, the status bar, the artifacts' icons and the intermission's
// marks.
#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/widgets.h"
#include "sampledata/kit/figures/menu_pieces.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/morvant/morvant_set.h"

namespace tw::sample::morvant_set {
namespace {

using namespace figure;

constexpr Lettering kSmallFont{5, 7, 1, kWhite, kSilver};
constexpr Lettering kLargeFont{9, 12, 2, kYellow, kOrange};
constexpr Lettering kBarDigits{7, 10, 2, kYellow, kOrange, true};
constexpr Color kWood = Rgb(0x6C4C30);
constexpr Color kPlayerColors[] = {kGreen, kYellow, kRed, kBlue};

void AddMenus(Album& album) {
  album.Add("M_MRVT", MenuLogo("Morvant"));
  // A skull that turns once in 18 frames, with eyes that burn.
  for (int f = 0; f < 18; ++f) {
    album.Add(Numbered("M_SKL", f, 2),
              DrawFigure(kSkull, 40, {kBone, kOrange}, {}, f * 20.f).WithOrigin(0, 0));
  }
  AddMenuPieces(album, kWood);
}

// Whole-width pictures of the bar: it takes the bottom 42 rows, with the chain along the last 10.
Canvas Wood(int width, int height) { return Panel(kWood, width, height); }

Canvas Well(int width, int height) {
  Canvas well = Wood(width, height);
  well.Inset({0, 0, width, height});
  return well;
}

void AddStatusBar(Album& album) {
  album.Add("BARBACK", Wood(320, 42));
  for (const std::string_view name : {"LIFEBAR", "STATBAR", "INVBAR"}) {
    Canvas bar = Wood(252, 30);
    if (name == "INVBAR") {
      for (int slot = 0; slot < 7; ++slot) bar.Inset({16 + 31 * slot, 1, 28, 28});
    } else {
      // Wells for the number of lives or frags, ammunition, keys, the artifact and armour.
      bar.DrawCentered(DrawText(name == "STATBAR" ? "Frags" : "Life", kSmallFont), 37, 2);
      bar.Inset({23, 11, 28, 14});
      bar.Inset({74, 1, 28, 28});
      bar.Inset({117, 2, 14, 26});
      bar.Inset({146, 1, 28, 28});
      bar.DrawCentered(DrawText("Armor", kSmallFont), 204, 2);
      bar.Inset({190, 11, 28, 14});
    }
    album.Add(name, bar);
  }
  album.Add("LTFCTOP", Knob(kWood * 1.2f, 18, 10));  // The automap writes the level name at x 20.
  album.Add("RTFCTOP", Knob(kWood * 1.2f, 30, 10));
  album.Add("LTFACE", Knob(kWood * 1.2f, 34, 10));
  album.Add("RTFACE", Knob(kWood * 1.2f, 44, 10));
  album.Add("CHAINBAC", Canvas(320, 10, kCoal));
  // It is drawn a row lower while the gem wiggles.
  Canvas chain(290, 8);
  for (int x = 0; x < 290; x += 17) chain.Draw(Knob(kGrey, 12, 6), x, 1);
  album.Add("CHAIN", chain);
  for (int player = 0; player < 4; ++player) {
    album.Add(Numbered("LIFEGEM", player),
              DrawFigure(kGem, 8, {kPlayerColors[player], kWhite}).Trimmed().WithOrigin(0, 0));
  }
  album.Add("GOD1", DrawFigure(kSphere, 16, {kGold, kWhite}).WithOrigin(0, 0));
  album.Add("GOD2", DrawFigure(kSphere, 16, {kGold, kWhite}).WithOrigin(0, 0));
  // It underlines the chosen slot of the inventory. Drawn at row 189, it reaches up into the bar,
  // so that the bar picture drawn on the next frame wipes it out when the cursor moves.
  album.Add("SELECTBO", Knob(kGold, 28, 4).WithOrigin(0, 3));
  for (const int side : {0, 1}) {
    const std::string_view edge = side ? "R" : "L";
    for (const int lit : {1, 2}) {
      album.Add(std::string("INVGEM") + std::string(edge) + std::to_string(lit),
                DrawFigure(kGem, 8, {lit == 1 ? kBlue : kIce, kWhite}).WithOrigin(0, 0));
    }
  }
  album.Add("BLACKSQ", Canvas(28, 28, kBlack));
  album.Add("ARMCLEAR", Well(32, 14));  // Wide enough to wipe three digits.
  // The digits, and the frames of the icons below, are found by their place after the first.
  for (int digit = 0; digit < 10; ++digit) {
    album.Add(Numbered("IN", digit), DrawText(Numbered("", digit), kBarDigits).Cut({0, 0, 9, 11}));
  }
  for (int digit = 0; digit < 10; ++digit) {
    album.Add(Numbered("SMALLIN", digit), DrawTinyDigit(digit, kSilver));
  }
  album.Add("NEGNUM", DrawText("-", kBarDigits).Cut({0, 0, 9, 11}));
  album.Add("LAME", DrawText("Lame", {5, 7, 1, kRed, kBlood}));
  for (int f = 0; f < 16; ++f) {
    album.Add(Numbered("SPINBK", f),
              DrawFigure(kBook, 16, {kBlood, kGold}, {}, f * 22.5f).WithOrigin(0, 0));
  }
  for (int f = 0; f < 16; ++f) {
    album.Add(Numbered("SPFLY", f),
              DrawFigure(kBird, 16, {kSilver, kIce}, {.step = f, .steps = 16}).WithOrigin(0, 0));
  }
  for (int f = 0; f < 4; ++f) {
    album.Add(std::string("USEARTI") + static_cast<char>('A' + f),
              Fire(kYellow, 20 - 4 * f, f / 4.f).Photograph().WithOrigin(0, 0));
  }
}

// The frame around a small view: edges 4 thick, in pieces of 16, and corners of 4 by 4.
void AddViewBorder(Album& album) {
  constexpr int kThick = 4, kLength = 16;
  Canvas frame(2 * kThick + kLength, 2 * kThick + kLength);
  frame.Fill({0, 0, frame.width(), frame.height()}, kWood * 1.2f);
  frame.Bevel({0, 0, frame.width(), frame.height()});
  frame.Inset({kThick - 1, kThick - 1, kLength + 2, kLength + 2});
  const int far = kThick + kLength;
  const Rect kPieces[] = {{0, 0, kThick, kThick},         {kThick, 0, kLength, kThick},
                          {far, 0, kThick, kThick},       {0, kThick, kThick, kLength},
                          {far, kThick, kThick, kLength}, {0, far, kThick, kThick},
                          {kThick, far, kLength, kThick}, {far, far, kThick, kThick}};
  const std::vector<std::string> names = Words("tl t tr l r bl b br");
  for (size_t i = 0; i < names.size(); ++i) album.Add("bord" + names[i], frame.Cut(kPieces[i]));
}

struct Icon {
  std::string_view lump;
  Figure figure;
  int size;
  Color main, trim;
};

// clang-format off
const Icon kIcons[] = {
    {"ARTIBOX",  kCrate,    20, kWood,   kGold},   // The empty slot.
    {"ARTIINVU", kRing,     22, kGold,   kRed},
    {"ARTIINVS", kLantern,  24, kSilver, kIce},
    {"ARTIPTN2", kFlask,    22, kRed,    kGold},
    {"ARTISPHL", kUrn,      24, kBlue,   kGold},
    {"ARTIPWBK", kBook,     22, kBlood,  kGold},
    {"ARTITRCH", kTorch,    24, kBrown,  kOrange},
    {"ARTIFBMB", kBarrel,   20, kIron,   kOrange},
    {"ARTIEGGC", kSphere,   20, kBone,   kRose},
    {"ARTISOAR", kBird,     24, kSilver, kIce},
    {"ARTIATLP", kGem,      22, kViolet, kWhite},
    {"INAMGLD",  kGem,      16, kYellow, kWhite},
    {"INAMBOW",  kBolt,     16, kBrown,  kSilver},
    {"INAMBST",  kOrb,      16, kGreen,  kWhite},
    {"INAMRAM",  kScroll,   16, kBlue,   kIce},
    {"INAMPNX",  kOrb,      16, kOrange, kYellow},
    {"INAMLOB",  kRounds,   16, kGrey,   kSilver},
    {"YKEYICON", kKey,       8, kYellow, kGold},
    {"GKEYICON", kKey,       8, kGreen,  kGold},
    {"BKEYICON", kKey,       8, kBlue,   kGold},
};
// clang-format on

void AddIcons(Album& album) {
  for (const Icon& icon : kIcons) {
    Canvas picture = DrawFigure(icon.figure, icon.size, {icon.main, icon.trim}).Trimmed();
    album.Add(icon.lump, picture.WithOrigin(0, 0));
  }
}

void AddTallyMarks(Album& album) {
  album.Add("IN_X", DrawText("X", {9, 9, 3, kRed, kBlood}).WithOrigin(4, 4));
  album.Add("IN_YAH", DrawFigure(kGem, 12, {kYellow, kWhite}).WithOrigin(6, 12));
  for (int player = 0; player < 4; ++player) {
    Canvas face(24, 24, kCoal);
    face.Draw(DrawFigure(kMage, 44, {kPlayerColors[player], kSkin}), 12, 44);
    album.Add(Numbered("FACEA", player), face);
    face.Shade({0, 0, 24, 24}, 0.6f);
    album.Add(Numbered("FACEB", player), face);
  }
}

}  // namespace

void AddInterface(WadWriter& wad, const Palette& palette) {
  AddFont(wad, palette, "FONTA", 59, kSmallFont);
  AddFont(wad, palette, "FONTB", 58, kLargeFont);
  Album album(wad, palette);
  AddMenus(album);
  AddStatusBar(album);
  AddViewBorder(album);
  AddIcons(album);
  AddTallyMarks(album);
}

}  // namespace tw::sample::morvant_set
