// The palette and its tables, the walls and the flats.
#include <algorithm>
#include <array>

#include "sampledata/kit/art/scenery.h"
#include "sampledata/kit/art/surface_set.h"
#include "sampledata/sarnu/sarnu_set.h"

namespace tw::sample::sarnu_set {
namespace {

using namespace pattern;

// The automap draws from the fades that start at 80, 96 and 112. The players' bodies are painted
// in the ramp at 225, which the translation tables replace by the others below.
// clang-format off
constexpr Ramp kRamps[] = {
    {1, kBlack, kBlack},
    {31, Rgb(0xF4F0EC), Rgb(0x0C0A0A)},
    Shades(16, Rgb(0xE8F4FF)),
    Shades(16, Rgb(0xF4B898)),           //  48: the seventh player
    Shades(16, Rgb(0xC89060)),
    Shades(16, Rgb(0xA0A8C8)),           //  80
    Shades(18, Rgb(0xE09070)),           //  96
    Shades(16, Rgb(0xFFD848)),           // 114: the second player
    Shades(15, Rgb(0x98B050)),           // 130: the fifth
    Shades(16, Rgb(0xFF3020)),           // 145: the third
    Shades(15, Rgb(0x50C0C0)),           // 161: the sixth
    Shades(14, Rgb(0xC080F0)),           // 176: the eighth
    Shades(16, Rgb(0x6090FF)),           // 190: the fourth
    {14, Rgb(0xFFF0A0), Rgb(0x802000)},  // Fire.
    {5, Rgb(0xB0FF90), Rgb(0x40A030)},
    Shades(16, kPlayerRamp),             // 225: the first player
    Shades(15, Rgb(0xE8D8B0)),
};

// Pain, pickups, poison, the frozen view, and the flashes of the two strongest weapons.
constexpr Tint kTints[] = {
    {8, Rgb(0xFF0000), 0.8f},
    {4, Rgb(0xE8C850), 0.4f},
    {8, Rgb(0x30C020), 0.6f},
    {1, Rgb(0x80B0FF), 0.5f},
    {3, Rgb(0xFFFFF0), 0.5f},
    {3, Rgb(0xFF8020), 0.5f},
};

constexpr int kFirstPlayerRamp = 225;
constexpr int kRampLength = 16;
constexpr std::pair<int, int> kOtherPlayers[] = {  // The first index and the length of each ramp.
    {114, 16}, {145, 16}, {190, 16}, {130, 15}, {161, 15}, {48, 16}, {176, 14},
};

constexpr Color kStone = Rgb(0x8C887C);

constexpr SurfaceRow kWalls[] = {
    {"CASTLE01", Ashlar,  kStone, kMoss},
    {"CASTLE07", Bricks,  kBrick, kBone * 0.5f},
    {"CAVE01",   Rock,    kBrown, kCoal},
    {"CAVE03",   Rock,    kSand,  kCoal},
    {"FOREST01", Planks,  kBrown, kIron},
    {"MONK01",   Cobbles, kGrey,  kCoal},
    {"METL01",   Plates,  kIron,  kTan},
    {"TRIM01",   Pipes,   kGrey,  kGold},
    {"GRATE01",  Grating, kIron,  kCoal},
    {"D_WD01",   Door,    kBrown, kGold, 128},
    {"D_ST01",   Door,    kSlate, kBlue, 128},
    {"X_FAC01 X_FAC02 X_FAC03", Liquid, kBlue * 0.6f, kIce},
};

constexpr SurfaceRow kFlats[] = {
    {"F_001",    Tiles,   kSand * 0.8f,  kIron},
    {"F_010",    Cobbles, kGrey * 0.85f, kCoal},
    {"F_011",    Planks,  kBrown, kBrown * 0.6f},
    {"F_012",    Ground,  kMoss * 0.85f, kBrown},
    {"F_013",    Plates,  kIron,  kBrown},
    {"F_014",    Lamps,   kIron,  kYellow},
    {"F_015",    Pad,     kIron,  kIce},
    {"F_022",    Ashlar,  kSlate * 0.5f, kMoss * 0.5f},  // Around a small view.
    {"F_033",    Tiles,   kIce * 0.8f,   kWhite},        // Ice.
    {"X_005 X_006 X_007 X_008", Liquid, kBlue * 0.55f,  kIce * 0.7f},  // Water.
    {"X_001 X_002 X_003 X_004", Liquid, kRed * 0.7f,    kYellow},      // Lava.
    {"X_009 X_010 X_011",       Liquid, kMoss * 0.6f,   kGreen},       // Sludge.
    {"F_SKY",    Ground,  kBlue,  kWhite},
};

// Each pair is a wall with a switch on it, off and on; the level machinery knows their names.
constexpr std::array<std::array<std::string_view, 3>, 10> kSwitches{{
    {"SW_1_UP", "SW_1_DN", "CASTLE01"},  {"SW_2_UP", "SW_2_DN", "METL01"},
    {"VALVE1", "VALVE2", "TRIM01"},      {"SW51_OFF", "SW51_ON", "MONK01"},
    {"SW52_OFF", "SW52_ON", "CASTLE07"}, {"SW53_UP", "SW53_DN", "FOREST01"},
    {"PUZZLE5", "PUZZLE9", "CASTLE01"},  {"PUZZLE6", "PUZZLE10", "CASTLE01"},
    {"PUZZLE7", "PUZZLE11", "CASTLE01"}, {"PUZZLE8", "PUZZLE12", "CASTLE01"},
}};
// clang-format on

constexpr Climate kDay{Rgb(0x3C5078), Rgb(0xE8C8A0), Rgb(0xD8B8A8), Rgb(0x6C6058), 21};
constexpr Climate kStorm{Rgb(0x101820), Rgb(0x506070), Rgb(0x607080), Rgb(0x283038), 22};
constexpr Climate kNight{Rgb(0x080810), Rgb(0x302848), Rgb(0x403858), Rgb(0x181420), 23};

// Byte d is the loudness, out of 127, of a sound d units away.
Lump VolumeCurve() {
  constexpr int kDistances = 2025, kFullUpTo = 200, kSilentFrom = 1600;
  Lump curve(kDistances);
  for (int d = 0; d < kDistances; ++d) {
    const int fade = std::clamp((kSilentFrom - d) * 127 / (kSilentFrom - kFullUpTo), 0, 127);
    curve[d] = static_cast<uint8_t>(fade);
  }
  return curve;
}

// Table (t - 1) + c x 7 recolours player t's body of class c. The classes share their colours.
Lump Translation(int player) {
  Lump table(256);
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  const auto [first, length] = kOtherPlayers[player - 1];
  for (int shade = 0; shade < kRampLength; ++shade) {
    table[kFirstPlayerRamp + shade] = static_cast<uint8_t>(first + std::min(shade, length - 1));
  }
  return table;
}

}  // namespace

Palette MakePalette() { return Palette(kRamps); }

void AddColorTables(WadWriter& wad, const Palette& palette) {
  wad.Add("PLAYPAL", palette.Palettes(kTints));
  wad.Add("COLORMAP", palette.ColorMaps());
  wad.Add("FOGMAP", palette.ColorMaps(Rgb(0x909898)));
  wad.Add("TINTTAB", palette.BlendTable(0.35f));
  wad.Add("SNDCURVE", VolumeCurve());
  for (int player_class = 0; player_class < 3; ++player_class) {
    for (int player = 1; player <= 7; ++player) {
      // The names matter less than the order: the game counts on from the first.
      const int n = player_class * 7 + player - 1;
      wad.Add(std::string("trantbl") + "0123456789abcdefghijk"[n], Translation(player));
    }
  }
}

void AddSurfaces(WadWriter& wad, const Palette& palette) {
  SurfaceSet surfaces(palette);
  surfaces.AddWalls(kWalls);
  // The sky is looked up to 200 rows above the horizon. The second of a double sky shows through
  // colour 0 of the first.
  surfaces.AddWall("SKY1", PaintSky(kDay, 200, 160));
  surfaces.AddWall("SKY2", PaintSky(kNight, 200, 160));
  surfaces.AddWall("SKY3", PaintSky(kStorm, 200, 160));
  for (const auto& [off, on, wall] : kSwitches) surfaces.AddSwitch(off, on, wall);
  surfaces.AddFlats(kFlats);
  surfaces.Write(wad);
}

}  // namespace tw::sample::sarnu_set
