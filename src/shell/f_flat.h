// A 64x64 flat tiled over the whole frame at frame resolution, behind story texts and figures.
#pragma once

#include <string_view>

namespace tw {

// By the flat's lump name, which passes through the patch-file string table. A lump shorter than
// a flat is fatal.
void F_TileFlat(std::string_view flat_name);

}  // namespace tw
