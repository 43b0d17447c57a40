// Whole files, and names for them. Paths may use backslashes and any case; platform/files.h has
// the operations beneath these.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/m_bytes.h"

namespace tw {

// A file or a folder.
bool M_PathExists(std::string_view path);

// Leaves the position where it was. Negative for something that cannot seek.
int64_t M_FileSize(std::FILE& file);

// Fatal when the file cannot be read; platform::ReadFile is not.
std::vector<uint8_t> M_ReadWholeFile(std::string_view path);

// Either the whole of the data is on the disk afterwards, or the old file is untouched and errno
// says why. Demos, saved games and settings are all written this way.
[[nodiscard]] bool M_WriteWholeFile(std::string_view path, Bytes data);

bool M_MakeDirectory(std::string_view path);

// The name in the folder that TEMP names, or else in the current one.
std::string M_TempFilePath(std::string_view name);

// The lump name that a single-lump file gets: no folder or extension, capitals, at most 8.
std::string M_CopyFileBaseName(std::string_view path);

}  // namespace tw
