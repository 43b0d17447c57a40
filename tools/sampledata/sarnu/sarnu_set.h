// The parts of Sarnu's data set.
#pragma once

#include "sampledata/kit/art/palette.h"
#include "sampledata/kit/levels/levels.h"

namespace tw::sample::sarnu_set {

// The players' bodies are painted in this, the ramp that the translation tables replace.
inline constexpr Color kPlayerRamp = Rgb(0x50A848);

Palette MakePalette();

void AddColorTables(WadWriter& wad, const Palette& palette);
void AddSurfaces(WadWriter& wad, const Palette& palette);
void AddSprites(WadWriter& wad, const Palette& palette);
void AddSounds(WadWriter& wad);
void AddInterface(WadWriter& wad, const Palette& palette);
void AddPages(WadWriter& wad, const Palette& palette);
void AddLevels(WadWriter& wad);

}  // namespace tw::sample::sarnu_set

namespace tw::sample::sarnu_set {

// The maps and their songs. Maps 1-3 are a hub; 4 is a cluster of its own, whose end is the end of
// the game; 5 and 6, the benchmark town and the gallery, are reached only by warping.
struct MapSong {
  int map;
  std::string_view song;
};
inline constexpr MapSong kMapSongs[] = {{1, "court"},  {2, "gates"}, {3, "cistern"},
                                        {4, "crater"}, {5, "town"},  {6, "gallery"}};

}  // namespace tw::sample::sarnu_set
