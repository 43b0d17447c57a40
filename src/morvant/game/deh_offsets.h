// Where the published executables kept the actions and texts that patch files name by address.
// Each of the three versions (1.0, 1.2, 1.3) has a column of its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "morvant/data/actions.h"

namespace tw::morvant {

inline constexpr int kNumPatchVersions = 3;
inline constexpr const char* kPatchVersionNames[kNumPatchVersions] = {"1.0", "1.2", "1.3"};

struct ActionOffset {
  std::array<int32_t, kNumPatchVersions> offsets;
  Action action;
};

struct TextOffset {
  std::array<int32_t, kNumPatchVersions> offsets;
  const char* text;  // The built-in text, as the game looks it up.
};

// Every action has one row.
extern const std::array<ActionOffset, kNumActions - 1> kActionOffsets;

std::span<const TextOffset> DEH_TextOffsets();

// Texts that a patch may not replace, such as format strings that the game fills in itself.
std::span<const int32_t> DEH_UnsupportedTextOffsets(int version);

}  // namespace tw::morvant
