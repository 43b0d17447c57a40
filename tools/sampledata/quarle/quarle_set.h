// The parts of Quarle's data set.
#pragma once

#include <vector>

#include "sampledata/kit/art/palette.h"
#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/levels/levels.h"

namespace tw::sample::quarle_set {

// The players' bodies are painted in this, the ramp that the renderer replaces for the others.
inline constexpr Color kPlayerRamp = Rgb(0x5CF452);

Palette MakePalette();

void AddColorTables(WadWriter& wad, const Palette& palette);
void AddSurfaces(WadWriter& wad, const Palette& palette);
// How each sprite is drawn; an item's icon shows the same figure.
std::vector<SpriteRow> SpriteRows();
void AddSprites(WadWriter& wad, const Palette& palette);
// The fonts, menus, bars, pop-ups and icons; then the pictures that fill the screen.
void AddInterface(WadWriter& wad, const Palette& palette);
void AddPages(WadWriter& wad, const Palette& palette);
void AddSounds(WadWriter& wad);
void AddLevels(WadWriter& wad);
// The spoken lines of the conversations, which the game finds in a file of their own.
void AddVoices(WadWriter& wad);

}  // namespace tw::sample::quarle_set
