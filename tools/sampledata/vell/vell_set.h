// The parts of Vell's two data sets.
#pragma once

#include <string>
#include <vector>

#include "sampledata/kit/art/palette.h"
#include "sampledata/kit/art/scenery.h"
#include "sampledata/kit/levels/levels.h"

namespace tw::sample::vell_set {

enum class Edition { Episodes, Sequel };

// One for each episode; the sequel uses the first three.
inline constexpr Climate kClimates[] = {
    {Rgb(0x30488C), Rgb(0xF8C890), Rgb(0xE8B0A0), Rgb(0x687890), 1},
    {Rgb(0x283048), Rgb(0x78B8B8), Rgb(0x8890B0), Rgb(0x506060), 2},
    {Rgb(0x401010), Rgb(0xF89030), Rgb(0x804030), Rgb(0x685040), 3},
    {Rgb(0x201430), Rgb(0xB070C8), Rgb(0x707898), Rgb(0x585878), 4},
};

Palette MakePalette();
void AddColorTables(WadWriter& wad, const Palette& palette);
void AddSurfaces(WadWriter& wad, const Palette& palette);
void AddSprites(WadWriter& wad, const Palette& palette);
void AddSounds(WadWriter& wad);
void AddMusic(WadWriter& wad);
void AddInterface(WadWriter& wad, const Palette& palette);
void AddPages(WadWriter& wad, const Palette& palette, Edition edition);

// The maps, and the demos that are played on them.
void AddLevels(WadWriter& wad, Edition edition);

// The sequel's maps are all in episode 1.
struct Place {
  int episode, map;
};

struct PlacedLevel {
  Place place;  // The first that has it.
  Level level;
};

// Each different map of a set.
std::vector<PlacedLevel> DistinctLevels(Edition edition);

}  // namespace tw::sample::vell_set
