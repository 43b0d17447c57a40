// The palette and its tables, the walls and the flats.
#include <algorithm>
#include <array>

#include "engine/util/m_bytes.h"
#include "sampledata/kit/art/surface_set.h"
#include "sampledata/morvant/morvant_set.h"

namespace tw::sample::morvant_set {
namespace {

using namespace pattern;

// The renderer gives the players' colours by replacing 225-240 with 114-129, 145-160 or 190-205;
// the automap draws its lines from the fades that start at 80, 96 and 112.
// clang-format off
constexpr Ramp kRamps[] = {
    {1, kBlack, kBlack},
    {31, Rgb(0xF4F0EC), Rgb(0x0C0A0A)},
    Shades(16, Rgb(0xE8F4FF)),           //  32: the player's arrow on the automap
    Shades(16, Rgb(0xF4B898)),
    Shades(16, Rgb(0xC89060)),
    Shades(16, Rgb(0xA0A8C8)),           //  80: one-sided walls
    Shades(18, Rgb(0xE09070)),           //  96: steps of the floor
    Shades(16, Rgb(0xFFD848)),           // 114: the second player
    Shades(15, Rgb(0x98B050)),
    Shades(16, Rgb(0xFF3020)),           // 145: the third player
    Shades(15, Rgb(0x50C0C0)),
    Shades(14, Rgb(0xC080F0)),
    Shades(16, Rgb(0x6090FF)),           // 190: the fourth player
    {14, Rgb(0xFFF0A0), Rgb(0x802000)},  // Fire.
    {5, Rgb(0xB0FF90), Rgb(0x40A030)},   // 220: a green door on the automap
    Shades(16, Rgb(0x60E048)),           // 225: the first player
    Shades(15, Rgb(0xE8D8B0)),
};

constexpr Tint kTints[] = {
    {8, Rgb(0xFF0000), 0.8f},  // Pain.
    {4, Rgb(0xE8C850), 0.4f},  // Pickups.
};

constexpr Color Sepia(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return Mix(Color{light, light, light}, Rgb(0xE09048) * (light / 200), 0.5f);
}

constexpr SurfaceRow kWalls[] = {
    {"GRSTNPB",  Ashlar,  kGrey,  kMoss},
    {"SANDSQ2",  Ashlar,  kSand,  kBrown},
    {"CSTLRCK",  Cobbles, kIron,  kCoal},
    {"BRWNRCKS", Rock,    kBrown, kCoal},
    {"LOOSERCK", Rock,    kSand,  kCoal},
    {"REDWALL",  Bricks,  kBrick, kBone * 0.5f},
    {"WOODWL",   Planks,  kBrown, kIron},
    {"METL2",    Plates,  kIron,  kTan},
    {"TRISTON1", Pipes,   kGrey,  kGold},
    {"GATMETL",  Grating, kIron,  kCoal},
    {"DOORSTON", Door,    kGrey,  kGold, 128},
    {"DOORBLUE", Door,    kSlate, kBlue, 128},
    {"WATRWAL1 WATRWAL2 WATRWAL3", Liquid, kBlue * 0.6f, kIce},
    {"LAVAFL1 LAVAFL2 LAVAFL3",    Liquid, kRed * 0.7f,  kYellow},
};

constexpr SurfaceRow kFlats[] = {
    {"FLOOR00",  Tiles,   kSand * 0.8f,  kIron},
    {"FLOOR03",  Cobbles, kGrey * 0.85f, kCoal},
    {"FLOOR10",  Planks,  kBrown, kBrown * 0.6f},
    {"FLOOR18",  Ground,  kMoss * 0.85f, kBrown},
    {"FLOOR22",  Plates,  kIron,  kBrown},
    {"FLOOR26",  Lamps,   kIron,  kYellow},
    {"FLOOR30",  Pad,     kIron,  kIce},
    {"FLTWAWA1 FLTWAWA2 FLTWAWA3",          Liquid, kBlue * 0.55f,  kIce * 0.7f},
    {"FLTFLWW1 FLTFLWW2 FLTFLWW3",          Liquid, kTeal * 0.55f,  kIce * 0.7f},
    {"FLTSLUD1 FLTSLUD2 FLTSLUD3",          Liquid, kMoss * 0.6f,   kGreen},
    {"FLTLAVA1 FLTLAVA2 FLTLAVA3 FLTLAVA4", Liquid, kRed * 0.7f,    kYellow},
    {"FLATHUH1 FLATHUH2 FLATHUH3 FLATHUH4", Liquid, kOrange * 0.6f, kYellow},
    {"FLTTELE1 FLTTELE2 FLTTELE3 FLTTELE4", Pad,    kViolet * 0.6f, kWhite},
    {"F_SKY1",   Ground,  kBlue,  kWhite},
    // Around a small view, and behind the stories and the tally.
    {"FLOOR04 FLAT513",  Ashlar,  kSlate * 0.5f, kMoss * 0.5f},
    {"FLOOR16",  Tiles,   kBrown * 0.5f, kCoal},
    {"FLOOR25",  Cobbles, kTeal * 0.4f,  kBlack},
    {"FLOOR28",  Bricks,  kBrick * 0.4f, kBlack},
    {"FLOOR08",  Ground,  kBrown * 0.5f, kCoal},
};
// clang-format on

// Byte d is the loudness, out of 127, of a sound d units away.
Lump VolumeCurve() {
  constexpr int kDistances = 1600, kFullUpTo = 160, kSilentFrom = 1200;
  Lump curve(kDistances);
  for (int d = 0; d < kDistances; ++d) {
    const int fade = std::clamp((kSilentFrom - d) * 127 / (kSilentFrom - kFullUpTo), 0, 127);
    curve[d] = static_cast<uint8_t>(fade);
  }
  return curve;
}

}  // namespace

Palette MakePalette() { return Palette(kRamps); }

Palette MakeFadedPalette() {
  std::array<Ramp, std::size(kRamps)> faded;
  std::ranges::transform(kRamps, faded.begin(), [](const Ramp& ramp) {
    return Ramp{ramp.count, Sepia(ramp.from), Sepia(ramp.to)};
  });
  return Palette(faded);
}

void AddColorTables(WadWriter& wad, const Palette& palette, const Palette& faded) {
  wad.Add("PLAYPAL", palette.Palettes(kTints));
  wad.Add("COLORMAP", palette.ColorMaps());
  wad.Add("TINTTAB", palette.BlendTable(0.35f));
  wad.Add("E2PAL", faded.Palettes({}));
  wad.Add("SNDCURVE", VolumeCurve());
}

void AddSurfaces(WadWriter& wad, const Palette& palette) {
  SurfaceSet surfaces(palette);
  surfaces.AddWalls(kWalls);
  // The sky is looked up to 200 rows above the horizon.
  for (int i = 0; i < std::ssize(kClimates); ++i) {
    surfaces.AddWall("SKY" + std::to_string(i + 1), PaintSky(kClimates[i], 200, 160));
  }
  surfaces.AddSwitch("SW1OFF", "SW1ON", "GRSTNPB");
  surfaces.AddSwitch("SW2OFF", "SW2ON", "METL2");
  surfaces.AddFlats(kFlats);
  surfaces.Write(wad);
}

}  // namespace tw::sample::morvant_set
