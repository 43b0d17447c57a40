// What merging needs of the lump directory beyond w_wad.h.
#pragma once

#include <string_view>
#include <vector>

#include "engine/wad/w_wad.h"

namespace tw {

// Cached lumps that are in the new directory stay cached; the others are freed.
void W_ReplaceDirectory(std::vector<LumpInfo> lumps);

// Closes a file of which the directory holds no lump any more.
void W_CloseWadFile(const WadFile* file);

// The file through which a lump may be read for good. A reload closes the '~' file, so for that
// one this is a second opening.
WadFile* W_LastingFile(WadFile* file);

}  // namespace tw
