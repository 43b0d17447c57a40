/*
 * Turns tables of colours, patterns and names into the palette, colour maps, walls, skies,
 * switches and flats of both data sets. MakePalette builds the palette from the ramps, and the
 * caller hands it to the two Add functions, which write into the WAD. Pictures hold palette
 * indices, so both must get the same palette or the surfaces show in wrong colours. Nothing here
 * depends on the edition: names that only one game looks up are written for both.
 */
#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/surface_set.h"
#include "sampledata/kit/words.h"
#include "sampledata/vell/vell_set.h"

namespace tw::sample::vell_set {
namespace {

using namespace pattern;

// The game names some indices: the players' colours, and those of the automap and the timer.
// clang-format off
constexpr Ramp kRamps[] = {
    {1, kBlack, kBlack},
    Shades(15, Rgb(0x98BC54)),
    Shades(16, Rgb(0xFFC0A0)),
    Shades(16, Rgb(0xE87458)),           //  32: the fourth player
    Shades(16, Rgb(0xF0DCB0)),
    Shades(16, Rgb(0xD8965C)),           //  64: the third player, floor steps
    Shades(16, Rgb(0x78C8CC)),
    Shades(16, Rgb(0xACB8E8)),           //  96: the second player, the grid
    Shades(16, Rgb(0x5CF452)),           // 112: the first player, things
    {28, Rgb(0xF0F0F0), Rgb(0x080808)},
    Shades(12, Rgb(0xC880F8)),
    {8, Rgb(0xFFF8C0), Rgb(0xF88820)},   // 168: the timer's digits
    Shades(16, Rgb(0xFF2424)),           // 176: walls
    Shades(16, Rgb(0x5888FF)),
    {7, kWhite, kIce},                   // 209: the player's arrow
    Shades(8, Rgb(0xF07818)),
    Shades(8, Rgb(0xE898A8)),
    Shades(16, Rgb(0xFFDC48)),           // 231: ceiling steps; 246: an invisible player
    {9, Rgb(0xD8C8CC), Rgb(0x40384C)},
};

// The game picks a palette by number, so the order and the counts are fixed: 0 is untinted, 1 to 8
// are pain, 9 to 12 pickups and 13 the suit.
constexpr Tint kTints[] = {
    {8, Rgb(0xFF0000), 0.8f},   // Pain.
    {4, Rgb(0xE8C850), 0.4f},   // Pickups.
    {1, Rgb(0x00FF00), 0.13f},  // The radiation suit.
};

// A row with several names is an animation. The game plays it from the first name to the last by
// texture number, so the frames must stay together and in order.
constexpr SurfaceRow kWalls[] = {
    {"BRICK",    Bricks,  kBrick, kSand * 0.5f},
    {"BRICKTAN", Bricks,  kTan,   kCoal},
    {"BRICKBLU", Bricks,  kSlate, kCoal},
    {"ASHLAR",   Ashlar,  kGrey,  kMoss},
    {"SANDWALL", Ashlar,  kSand,  kBrown},
    {"BASALT",   Ashlar,  kIron,  kBlood},
    {"RUBBLE",   Cobbles, kGrey,  kCoal},
    {"CLIFF",    Rock,    kSand,  kCoal},
    {"CLIFFRED", Rock,    kBrick, kCoal},
    {"PLANKS",   Planks,  kBrown, kIron},
    {"PLATES",   Plates,  kSlate, kBrown},
    {"RUSTY",    Plates,  kIron,  kTan},
    {"PIPES",    Pipes,   kGrey,  kGold},
    {"CONSOLE",  Console, kIron,  kGreen},
    {"EXITWALL", Lamps,   kIron,  kGreen},
    {"BARS",     Grating, kGrey,  kIron},
    {"GATE",     Door,    kGrey,  kGold, 128},
    {"GATEBLUE", Door,    kSlate, kBlue, 128},
    {"WFALL1 WFALL2 WFALL3 WFALL4", Liquid, kBlue * 0.6f, kIce},
};

// Here several names in a row are either frames, as for the liquids, or separate backgrounds that
// share one look. The game finds the liquids, the sky and the backgrounds by these exact names.
// Where a map uses F_SKY1 the game draws the sky instead of this picture.
constexpr SurfaceRow kFlats[] = {
    {"TILES",    Tiles,   kSand * 0.8f, kIron},
    {"TILESRED", Tiles,   kBrick * 0.7f, kCoal * 1.4f},
    {"BEAMS",    Planks,  kBrown, kBrown * 0.6f},
    {"COBBLES",  Cobbles, kSand * 0.85f, kCoal},
    {"FLAGS",    Cobbles, kSlate * 0.8f, kCoal},
    {"GRASS",    Ground,  kMoss * 0.85f, kBrown},
    {"ASH",      Ground,  kBrown * 0.8f, kCoal},
    {"DECK",     Plates,  kIron,  kBrown},
    {"LAMPS",    Lamps,   kIron,  kYellow},
    {"PAD",      Pad,     kIron,  kIce},
    {"FWATER1 FWATER2 FWATER3 FWATER4", Liquid, kBlue * 0.55f, kIce * 0.7f},
    {"NUKAGE1 NUKAGE2 NUKAGE3",         Liquid, kGreen * 0.6f, kGreen * 1.3f},
    {"LAVA1 LAVA2 LAVA3 LAVA4",         Liquid, kRed * 0.7f,   kYellow},
    {"F_SKY1",   Ground,  kBlue,  kWhite},
    // Around a small view, and behind the stories.
    {"FLOOR7_2 GRNROCK",         Ashlar,  kSlate * 0.5f, kMoss * 0.5f},
    {"FLOOR4_8 SLIME16 RROCK17", Tiles,   kCoal * 1.3f,  kCoal},
    {"SFLR6_1 RROCK14 RROCK13",  Cobbles, kTeal * 0.4f,  kBlack},
    {"MFLR8_4 RROCK07",          Bricks,  kBrick * 0.4f, kBlack},
    {"MFLR8_3 RROCK19",          Ground,  kBrown * 0.5f, kCoal},
};

// Gives one wall's look to a group of switches. The wall must be a name from kWalls.
struct SwitchRow {
  std::string_view wall;
  // At most five letters, since a texture name holds eight: BRCOM becomes SW1BRCOM, which just
  // fits.
  std::string_view names;  // Each follows "SW1" and "SW2".
};

// The game has its own list of switch pairs and looks them up by name at startup, so a name stays
// here even if no map uses it.
constexpr SwitchRow kSwitches[] = {
    {"EXITWALL", "EXIT"},
    {"CONSOLE",  "BRCOM COMM COMP TEK"},
    {"BRICK",    "BRIK HOT SKIN"},
    {"BRICKTAN", "BRN1 BRN2 BRNGN BROWN"},
    {"BRICKBLU", "BLUE"},
    {"ASHLAR",   "GRAY GRAY1 GSTON VINE MARB CMT"},
    {"SANDWALL", "STARG STRTN STON6"},
    {"BASALT",   "GARG LION SATYR SKULL"},
    {"RUBBLE",   "STON1 STON2 STONE"},
    {"CLIFF",    "DIRT ROCK ZIM"},
    {"PLANKS",   "WOOD PANEL WDMET"},
    {"PLATES",   "METAL MOD1"},
    {"RUSTY",    "MET2 SLAD"},
    {"PIPES",    "PIPE"},
};
// clang-format on

// Above the switch, so that nobody takes the way out for a door.
Canvas ExitSign() {
  Canvas sign(52, 24, kCoal);
  sign.Bevel({0, 0, 52, 24});
  // 26 is half of the sign's width of 52; change them together. The text comes after the bevel so
  // that it lies on top.
  sign.DrawCentered(DrawText("Exit", {9, 13, 2, kRed * 1.3f, kOrange}), 26, 5);
  return sign;
}

}  // namespace

// A colour's index is the sum of the ramp sizes before it, so resizing one ramp moves all that
// follow. The fourth player starts at 1 + 15 + 16 = 32. The sizes must add up to 256.
Palette MakePalette() { return Palette(kRamps); }

void AddColorTables(WadWriter& wad, const Palette& palette) {
  wad.Add("PLAYPAL", palette.Palettes(kTints));
  wad.Add("COLORMAP", palette.ColorMaps());
}

void AddSurfaces(WadWriter& wad, const Palette& palette) {
  SurfaceSet surfaces(palette);
  surfaces.AddWalls(kWalls);
  for (int i = 0; i < std::ssize(kClimates); ++i) {
    // The game counts skies from 1, so climate 0 becomes SKY1.
    surfaces.AddWall(Numbered("SKY", i + 1), PaintSky(kClimates[i]));
  }
  for (const SwitchRow& row : kSwitches) {
    for (const std::string& name : Words(row.names)) {
      surfaces.AddSwitch("SW1" + name, "SW2" + name, row.wall);
    }
  }
  // Comes after the loop that makes these two switches. Both states get the sign, or it would
  // vanish when the switch is pressed. At 6 across, the sign ends at 6 + 52 = 58, which centres it
  // on a width of 64.
  for (const char* exit : {"SW1EXIT", "SW2EXIT"}) surfaces.AddDecal(exit, ExitSign(), 6, 35);
  surfaces.AddFlats(kFlats);
  // Stays last, so that the set is complete when it goes into the WAD.
  surfaces.Write(wad);
}

}  // namespace tw::sample::vell_set
