// Files that belong to their creator alone, for data handed to a reader that takes only a path.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw::platform {

// Creates a file that did not exist before, at the path or, when that is taken, at a numbered
// name beside it ("song.mid", "song-1.mid", ...), and writes the data. Gives the path used; on
// failure nothing is left behind and errno says why.
std::optional<std::string> CreateUniqueFile(std::string_view path, std::span<const uint8_t> data);

}  // namespace tw::platform
