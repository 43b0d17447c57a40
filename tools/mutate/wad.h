// Reading the lumps of a whole WAD file and writing lumps as an added one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "damage.h"

namespace tw::mutate {

std::optional<Bytes> ReadFile(const std::string& path);
bool WriteFile(const std::string& path, const Bytes& data);

// Null when the file is not a WAD whose directory lies within it.
std::optional<std::vector<Lump>> ReadWad(const Bytes& file);

// A PWAD with the lumps in order and the directory at the end.
Bytes EncodeWad(const std::vector<Lump>& lumps);

constexpr size_t kWadHeaderSize = 12;
constexpr size_t kWadEntrySize = 16;

}  // namespace tw::mutate
