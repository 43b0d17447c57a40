// Recognises cheat sequences among the keys typed during play.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// A sequence and its parameters together stay below this many characters.
inline constexpr int kMaxCheatLength = 25;

struct CheatSequence {
  explicit CheatSequence(std::string_view text, int parameters = 0)
      : sequence(text), declared_length(text.size()), parameter_count(parameters) {}

  std::string sequence;    // A patch file may replace this,
  size_t declared_length;  // but not this.
  size_t parameter_count;
  size_t matched = 0;
  size_t parameters_read = 0;
  char parameter_buffer[5] = {};
};

// True when the key completes the cheat, parameters included.
bool M_CheatTakeKey(CheatSequence& cheat, int key);

// The parameter characters of the cheat that was just completed.
std::string M_CheatCopyParameter(const CheatSequence& cheat);

}  // namespace tw
