// The parts of Morvant's data set.
#pragma once

#include <vector>

#include "sampledata/kit/art/palette.h"
#include "sampledata/kit/art/scenery.h"
#include "sampledata/kit/levels/levels.h"

namespace tw::sample::morvant_set {

// The first three episodes have skies and maps of their own.
inline constexpr Climate kClimates[] = {
    {Rgb(0x3C5078), Rgb(0xE8C8A0), Rgb(0xD8B8A8), Rgb(0x6C6058), 11},
    {Rgb(0x1C2438), Rgb(0x88A8C8), Rgb(0x8890A8), Rgb(0x485058), 12},
    {Rgb(0x381018), Rgb(0xE87830), Rgb(0x906048), Rgb(0x584038), 13},
};

Palette MakePalette();

// The same colours, aged to sepia: the second episode's end picture is shown in it.
Palette MakeFadedPalette();

void AddColorTables(WadWriter& wad, const Palette& palette, const Palette& faded);
void AddSurfaces(WadWriter& wad, const Palette& palette);
void AddSprites(WadWriter& wad, const Palette& palette);
void AddSounds(WadWriter& wad);
void AddInterface(WadWriter& wad, const Palette& palette);
void AddPages(WadWriter& wad, const Palette& palette, const Palette& faded);
// The extended set has five episodes; the shareware one, the least that the game plays, only the
// first.
enum class Edition { Extended, Shareware };

void AddLevels(WadWriter& wad, Edition edition);

}  // namespace tw::sample::morvant_set
