// The palette and its tables, the walls and the flats. The game knows many of them by name: the
// switches, the animations, whose first and last name take in every picture between them, the
// liquids and the sliding doors.
#include <set>
#include <string>

#include "quarle/data/surfaces.h"
#include "sampledata/kit/art/scenery.h"
#include "sampledata/kit/art/surface_set.h"
#include "sampledata/quarle/quarle_set.h"

namespace tw::sample::quarle_set {
namespace {

using namespace pattern;

// clang-format off
constexpr Ramp kRamps[] = {
    {1, kBlack, kBlack},
    Shades(15, Rgb(0x98BC54)),
    Shades(16, Rgb(0xFFC0A0)),
    Shades(16, Rgb(0xE87458)),
    Shades(16, Rgb(0xF0DCB0)),
    Shades(16, Rgb(0xD8965C)),
    Shades(16, Rgb(0x78C8CC)),
    Shades(16, Rgb(0xACB8E8)),
    Shades(16, kPlayerRamp),             // 112: the first player
    {28, Rgb(0xF0F0F0), Rgb(0x080808)},
    Shades(12, Rgb(0xC880F8)),
    {8, Rgb(0xFFF8C0), Rgb(0xF88820)},
    Shades(16, Rgb(0xFF2424)),
    Shades(16, Rgb(0x5888FF)),
    {7, kWhite, kIce},
    Shades(8, Rgb(0xF07818)),
    Shades(8, Rgb(0xE898A8)),
    Shades(16, Rgb(0xFFDC48)),
    {9, Rgb(0xD8C8CC), Rgb(0x40384C)},
};

// Pain, pickups, and poison.
constexpr Tint kTints[] = {
    {8, Rgb(0xFF0000), 0.8f},
    {4, Rgb(0xE8C850), 0.4f},
    {1, Rgb(0x40E020), 0.3f},
};

// Used by the CONCRT01 row below and again in LookOf, so that the CONCRT and CITADL walls the game
// names match the plain one.
constexpr Color kConcrete = Rgb(0x8C8C84);

// Walls that no rule names, for the levels to be built of.
constexpr SurfaceRow kWalls[] = {
    {"BRKGRY01", Bricks,  kGrey,  kCoal},
    {"CONCRT01", Ashlar,  kConcrete, kMoss},
    {"STONE01",  Cobbles, kSand,  kCoal},
    {"CLIFF01",  Rock,    kBrown, kCoal},
    {"WOOD01",   Planks,  kBrown, kIron},
    {"WALTEK01", Plates,  kIron,  kTan},
    {"PIPES01",  Pipes,   kGrey,  kGold},
    {"GRATE01",  Grating, kIron,  kCoal},
    {"DOORTK01", Door,    kIron,  kGold, 128},
    {"DOORTK02", Door,    kSlate, kBlue, 128},
};

// These go to the surface set directly, not through Collector, so its record of finished names
// knows nothing of them. A factor below one darkens the base colour.
constexpr SurfaceRow kFlats[] = {
    {"F_PAVE01", Cobbles, kGrey * 0.85f, kCoal},
    {"F_FLOR01", Tiles,   kSand * 0.8f,  kIron},
    {"F_CEIL01", Plates,  kIron,  kBrown},
    {"F_GRND01", Ground,  kMoss * 0.85f, kBrown},
    {"F_METL01", Plates,  kIron,  kTan},
    {"F_LAMP01", Lamps,   kIron,  kYellow},
    {"F_SKY001", Ground,  kBlue,  kWhite},
};
// clang-format on

// The names from `first` to `last`, by the number at their end: the ones between take the last
// one's prefix, as "P_VWATR1" to "F_VWATR3" does.
std::vector<std::string> Range(std::string_view first, std::string_view last) {
  // Gives the index where the run of digits at the end begins, or the full length if there is
  // none. The cast matters, since std::isdigit is undefined for a negative char.
  const auto digits = [](std::string_view name) {
    size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    return start;
  };
  const size_t last_start = digits(last);
  // std::stoi throws on empty text, so both names must end in a digit. It reads base ten, so a
  // leading zero does no harm: "08" gives 8.
  const int from = std::stoi(std::string(first.substr(digits(first))));
  const int to = std::stoi(std::string(last.substr(last_start)));
  // The padding follows the last name's digits: with a last name ending in "12" the width is 2,
  // and 7 is written as "07".
  const size_t width = last.size() - last_start;
  // The first name goes in as it stands because its prefix may differ from the last one's.
  // "P_VWATR1" to "F_VWATR3" gives P_VWATR1, F_VWATR2, F_VWATR3. If the last number is not above
  // the first, this is the only name returned.
  std::vector<std::string> names{std::string(first)};
  for (int n = from + 1; n <= to; ++n) {
    std::string number = std::to_string(n);
    // std::min keeps the unsigned subtraction from wrapping round to a huge count.
    number.insert(0, width - std::min(width, number.size()), '0');
    names.push_back(std::string(last.substr(0, last_start)) + number);
  }
  return names;
}

// Each kind of wall that the game names by its first letters has a look of its own.
SurfaceRow LookOf(std::string_view name) {
  // No prefix tested below is the start of another, so their order is free now. A longer form of
  // one of them would have to be tested before it. The rows leave their name empty for
  // Collector::Wall to fill in.
  const auto starts = [&](std::string_view prefix) { return name.starts_with(prefix); };
  if (starts("GLASS")) return {{}, Grating, kIce, kWhite};
  if (starts("COMP") || starts("SCAN") || starts("GODSCRN")) return {{}, Console, kIron, kGreen};
  if (starts("FORCE")) return {{}, Liquid, kBlue * 0.6f, kIce};
  if (starts("FAN") || starts("WALPMP")) return {{}, Pipes, kIron, kSilver};
  if (starts("BRKGRY")) return {{}, Bricks, kGrey, kCoal};
  if (starts("CONCRT") || starts("CITADL")) return {{}, Ashlar, kConcrete, kMoss};
  if (starts("BRNSCN")) return {{}, Lamps, kIron, kOrange};
  if (starts("ALIEN") || starts("AZWAL")) return {{}, Rock, kTeal, kViolet};
  if (starts("DORS") || starts("DORW")) return {{}, Door, kSand, kBrown, 64};
  // The fallback means that no name is refused: a switch or animation without a known prefix gets
  // metal plates.
  return {{}, Plates, kIron, kTan};
}

// Compares whole names, case included, with the "on" column alone. Collector::Wall asks this only
// to choose which state to paint, after IsSwitch has found the name in either column.
bool IsSwitchOn(std::string_view name) {
  for (const tw::quarle::SwitchDefinition& row : tw::quarle::kSwitches) {
    if (name == row.on) return true;
  }
  return false;
}

bool IsSwitch(std::string_view name) {
  for (const tw::quarle::SwitchDefinition& row : tw::quarle::kSwitches) {
    if (name == row.on || name == row.off) return true;
  }
  return false;
}

// Makes each name once, however many of the game's tables list it; the first request decides the
// look. Walls and flats share the one set of names, so a name made as a wall is skipped as a flat.
// It keeps only a reference to the surface set, which must outlive it.
class Collector {
 public:
  explicit Collector(SurfaceSet& surfaces) : surfaces_(surfaces) {}

  void Wall(const std::string& name) {
    // insert reports false in `second` when the name was there already, so one call both tests and
    // records.
    if (!made_.insert(name).second) return;
    SurfaceRow row = LookOf(name);
    row.names = name;
    surfaces_.AddWalls({&row, 1});
    // Applies to a name from any table, so a switch that was already made as part of an animation
    // has its decal too, and the later request for it can be skipped.
    if (IsSwitch(name)) surfaces_.AddDecal(name, PaintSwitch(kIron, IsSwitchOn(name)), 20, 64);
  }

  // Unlike Wall, this takes the look from the caller, since the same name prefix rules do not
  // serve flats. The look is copied because one row is shared by many names.
  void Flat(const std::string& name, const SurfaceRow& look) {
    if (!made_.insert(name).second) return;
    SurfaceRow row = look;
    row.names = name;
    surfaces_.AddFlats({&row, 1});
  }

 private:
  SurfaceSet& surfaces_;
  std::set<std::string> made_;
};

}  // namespace

// The ramps' lengths add up to 256, and their order fixes every colour's index: 1 + 15 + 6 * 16
// puts the player's ramp at 112. Lengthening one ramp means shortening another, and moves all that
// lie between.
Palette MakePalette() { return Palette(kRamps); }

void AddColorTables(WadWriter& wad, const Palette& palette) {
  wad.Add("PLAYPAL", palette.Palettes(kTints));
  wad.Add("COLORMAP", palette.ColorMaps());
  // Blending a colour with half of another again and again reaches the other.
  wad.Add("XLATAB", palette.BlendTable(0.5f));
}

// Collects everything in one surface set and writes it at the end. The animations are walked
// twice, once for walls and once for flats, because their table mixes both types.
void AddSurfaces(WadWriter& wad, const Palette& palette) {
  SurfaceSet surfaces(palette);
  Collector collect(surfaces);
  surfaces.AddWalls(kWalls);
  for (const auto& animation : tw::quarle::kAnimations) {
    if (animation.type != SurfaceType::Texture) continue;
    for (const std::string& name : Range(animation.first, animation.last)) collect.Wall(name);
  }
  for (const tw::quarle::SwitchDefinition& row : tw::quarle::kSwitches) {
    collect.Wall(row.off);
    collect.Wall(row.on);
  }
  for (const auto& family : tw::quarle::kSlidingDoorFamilies) {
    // Frames count from 1, and the fixed "0" makes a two-digit number as long as there are at most
    // nine of them: frame 3 gives the stem and "03".
    for (int frame = 1; frame <= tw::quarle::kSlidingDoorFrames; ++frame) {
      collect.Wall(std::string(family.stem) + "0" + std::to_string(frame));
    }
  }
  constexpr Climate kHills{Rgb(0x3C5078), Rgb(0xE8C8A0), Rgb(0xD8B8A8), Rgb(0x6C6058), 41};
  constexpr Climate kHaze{Rgb(0x283028), Rgb(0x90A080), Rgb(0xA0A898), Rgb(0x404838), 42};
  surfaces.AddWall("skymnt01", PaintSky(kHills, 200, 160));
  surfaces.AddWall("skymnt02", PaintSky(kHaze, 200, 160));

  surfaces.AddFlats(kFlats);
  const SurfaceRow water{{}, Liquid, kBlue * 0.55f, kIce * 0.7f};
  const SurfaceRow poison{{}, Liquid, kMoss * 0.6f, kGreen};
  for (const auto& animation : tw::quarle::kAnimations) {
    if (animation.type != SurfaceType::Flat) continue;
    for (const std::string& name : Range(animation.first, animation.last)) {
      const bool wet = name.find("WATR") != name.npos;
      // Poison has to be tested first, since "F_PWATR" contains "WATR" as well and would turn into
      // water. The search looks anywhere in the name because prefixes vary: P_VWATR1 and F_VWATR2
      // are both water.
      collect.Flat(name, name.starts_with("F_PWATR") ? poison
                         : wet                       ? water
                                                     : SurfaceRow{{}, Pad, kIron, kIce});
    }
  }
  // Liquids that were animated above keep the look they got there; this adds the rest, for which
  // anything but poison is water.
  for (const char* name : tw::quarle::kLiquidFlats) {
    collect.Flat(name, std::string_view(name).starts_with("F_PWATR") ? poison : water);
  }
  // Must stay last: the set has no access to the wad before this call, so a surface added later
  // would not be written.
  surfaces.Write(wad, TextureFormat::Short);
}

}  // namespace tw::sample::quarle_set
