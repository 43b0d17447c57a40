/*
 * Text helpers that take views and return new strings, trimmed views or plain numbers, and keep no
 * state. Comparing and searching without case both rest on M_ToLower, so the locale plays no part.
 * The fixed-buffer pair shares one copying routine, and the formatting pair one that measures
 * before it writes.
 */
#include "engine/util/m_string.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tw {
namespace {

bool SameLetter(char a, char b) { return M_ToLower(a) == M_ToLower(b); }

}  // namespace

std::string M_UpperCaseString(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(M_ToUpper(c));
  return result;
}

std::string M_LowerCaseString(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(M_ToLower(c));
  return result;
}

std::string_view M_TrimSpaces(std::string_view text) {
  while (!text.empty() && M_IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && M_IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool M_EqualsNoCase(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different length unequal, so a mere prefix does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetter);
}

size_t M_FindSubstringNoCase(std::string_view text, std::string_view needle) {
  // Lowering keeps every character in its place, so the position found also holds in the original
  // text.
  return M_LowerCaseString(text).find(M_LowerCaseString(needle));
}

std::string M_StringReplace(std::string_view text, std::string_view needle,
                            std::string_view replacement) {
  std::string result;
  // An empty needle would match at 0 for ever, so it leaves the text as it is. Replacements are
  // not searched again: "a" to "aa" turns "aba" into "aabaa".
  for (size_t at; !needle.empty() && (at = text.find(needle)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + needle.size());
  }
  return result.append(text);
}

bool M_CopyString(std::span<char> buffer, std::string_view text) {
  if (buffer.empty()) return false;
  // One place is kept for the terminator: "abcd" in a buffer of 4 becomes "abc" and gives false.
  const size_t copied = text.copy(buffer.data(), buffer.size() - 1);
  buffer[copied] = '\0';
  return copied == text.size();
}

bool M_AppendString(std::span<char> buffer, std::string_view text) {
  // The span starts at the old terminator, which the new text overwrites.
  return M_CopyString({std::find(buffer.begin(), buffer.end(), '\0'), buffer.end()}, text);
}

std::optional<int> M_ParseInt(std::string_view text) {
  const std::string terminated(text);
  unsigned bits;
  // Each format needs a digit after its prefix, so "010" is 8, but "0" and "09" fail here and
  // reach the decimal case as 0 and 9. Reading unsigned bits lets 0xFFFFFFFF become -1.
  for (const char* format : {" 0x%x", " 0X%x", " 0%o"}) {
    if (std::sscanf(terminated.c_str(), format, &bits) == 1) return static_cast<int>(bits);
  }
  int value;
  if (std::sscanf(terminated.c_str(), " %d", &value) == 1) return value;
  return std::nullopt;
}

int M_ParseDecimal(std::string_view text) {
  // The wider type comes first so that the cast can wrap: 4294967301 gives 5.
  return static_cast<int>(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::string M_Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = M_FormatV(format, arguments);
  va_end(arguments);
  return text;
}

std::string M_FormatV(const char* format, va_list arguments) {
  va_list measured;
  // Measuring uses up a va_list, so it works on a copy and the arguments remain for the real pass.
  va_copy(measured, arguments);
  std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, measured)), '\0');
  va_end(measured);
  // The extra byte is the terminator, which lands on the one the string already keeps.
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

}  // namespace tw
