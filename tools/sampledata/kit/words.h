// Lists of names are written as one text with spaces between them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tw::sample {

inline std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const size_t end = std::min(text.find(' '), text.size());
    if (end > 0) words.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

// Numbered("MAP", 7, 2) is "MAP07".
inline std::string Numbered(std::string_view prefix, int number, size_t digits = 1) {
  const std::string text = std::to_string(number);
  return std::string(prefix).append(digits - std::min(digits, text.size()), '0').append(text);
}

}  // namespace tw::sample
