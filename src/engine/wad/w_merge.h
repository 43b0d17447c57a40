// Added files. The renderers find sprites and flats as ranges between marker lumps, so replacing
// only some of them takes a merge into the base file's ranges.
#pragma once

#include <string_view>

namespace tw {

// Carries out "-merge", "-nwtmerge", "-af", "-as", "-aa" and "-file", in that order. True when
// the game counts as modified.
bool W_AddFilesFromCommandLine();

// Moves the file's sprites and flats into the base ranges and adds its other lumps.
void W_MergeFile(std::string_view path);

// Only hides the base sprites that the file replaces; "-file" then brings in the new ones.
void W_NWTMergeFile(std::string_view path);

enum class MergeKind { Sprites = 1, Flats = 2, Both = 3 };

// Overwrites the base entries that the file has lumps for, and adds nothing.
void W_NWTDashMerge(std::string_view path, MergeKind kind);

}  // namespace tw
