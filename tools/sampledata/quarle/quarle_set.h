// The parts of Quarle's data set.
#pragma once

#include "sampledata/kit/art/palette.h"
#include "sampledata/kit/levels/levels.h"

namespace tw::sample::quarle_set {

// The players' bodies are painted in this, the ramp that the renderer replaces for the others.
inline constexpr Color kPlayerRamp = Rgb(0x5CF452);

Palette MakePalette();

void AddColorTables(WadWriter& wad, const Palette& palette);
void AddSurfaces(WadWriter& wad, const Palette& palette);
void AddSprites(WadWriter& wad, const Palette& palette);
void AddSounds(WadWriter& wad);
void AddLevels(WadWriter& wad);
// The spoken lines of the conversations, which the game finds in a file of their own.
void AddVoices(WadWriter& wad);

}  // namespace tw::sample::quarle_set
