/*
 * Keeps the texts that patches replace and supplies the replacement when the original is looked up
 * or printed. The lookups return it as it stands, while the printing and formatting functions send
 * their format through CheckedFormat, which compares the conversions of both texts in order and
 * falls back to the original on a mismatch. They all search `replacements`, which
 * DEH_AddStringReplacement fills.
 */
#include "engine/patch/deh_str.h"

#include <algorithm>
#include <cstdarg>
#include <optional>
#include <unordered_map>

#include "engine/util/m_string.h"

namespace tw {
namespace {

// Lets the table be searched without making a string first.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> replacements;

const std::string* FindReplacement(std::string_view text) {
  const auto found = replacements.find(text);
  return found == replacements.end() ? nullptr : &found->second;
}

enum class Argument { None, Integer, Floating, Character, String, Pointer, Count };

// Length modifiers such as 'l' are not listed and give None, so a scan for the closing letter runs
// past them.
Argument ArgumentFor(char letter) {
  constexpr std::pair<std::string_view, Argument> kLetters[] = {
      {"diouxX", Argument::Integer}, {"aAeEfFgG", Argument::Floating}, {"cC", Argument::Character},
      {"sS", Argument::String},      {"p", Argument::Pointer},         {"n", Argument::Count},
  };
  for (const auto& [letters, argument] : kLetters) {
    if (letters.find(letter) != std::string_view::npos) return argument;
  }
  return Argument::None;
}

// Takes the next conversion, from its '%' to its letter, off the format. When there is none, what
// stays of the format is empty or starts at a '%' that no letter follows.
std::optional<std::string_view> TakeConversion(std::string_view& format) {
  while (format.starts_with("%%") || (!format.empty() && format.front() != '%')) {
    format.remove_prefix(format.front() == '%' ? 2 : 1);
  }
  // From "%-5d items" this takes "%-5d" and leaves " items".
  for (size_t i = 1; i < format.size(); ++i) {
    if (ArgumentFor(format[i]) == Argument::None) continue;
    const std::string_view conversion = format.substr(0, i + 1);
    format.remove_prefix(conversion.size());
    return conversion;
  }
  return std::nullopt;
}

// Flags, width and precision only. Anything else may make printf take other arguments than the
// letter says.
bool IsPlain(std::string_view conversion) {
  // The first character outside the set must be the last one: in "%-5d" that is the 'd', but "%ld"
  // already stops at the 'l' and fails. 'C' and 'S' are refused because they take wide characters.
  return conversion.find_first_not_of("-+ #'.0123456789", 1) == conversion.size() - 1 &&
         conversion.back() != 'C' && conversion.back() != 'S';
}

bool MayReplace(std::string_view source, std::string_view replacement) {
  // Identical conversions take identical arguments, so even those that IsPlain refuses may stay.
  if (source == replacement) return true;
  // In the source, '*' takes an extra argument and '$' picks arguments by number, so comparing
  // letters would not be enough.
  if (!IsPlain(replacement) || source.find_first_of("*$") != std::string_view::npos) return false;
  const Argument given = ArgumentFor(source.back());
  const Argument taken = ArgumentFor(replacement.back());
  // A character reaches printf as an int, so "%d" can stand in for "%c"; "%p" can likewise print
  // the pointer given for "%s".
  return given == taken || (given == Argument::Character && taken == Argument::Integer) ||
         (given == Argument::String && taken == Argument::Pointer);
}

std::string CheckedFormat(const char* format) {
  const std::string* replacement = FindReplacement(format);
  if (!replacement) return format;

  std::string_view source_rest = format;
  std::string_view rest = *replacement;
  // The replacement may use fewer conversions than the source, as printf ignores surplus
  // arguments, but not more: "%s: %d" may become "%s", not the reverse.
  while (const auto conversion = TakeConversion(rest)) {
    const auto source = TakeConversion(source_rest);
    if (!source || !MayReplace(*source, *conversion)) {
      std::printf("WARNING: Unsafe dehacked replacement provided for printf format string: %s\n",
                  format);
      return format;
    }
  }
  // A stray '%' near the end, as in "100%!", is printed as it stands.
  return replacement->substr(0, replacement->size() - rest.size()) +
         M_StringReplace(rest, "%", "%%");
}

}  // namespace

// A replacement's pointer leads into the table. It outlasts the adding of other texts, but not a
// new replacement for the same one.
const char* DEH_LookupString(const char* text) {
  const std::string* replacement = FindReplacement(text);
  return replacement ? replacement->c_str() : text;
}

// Without a replacement this is a view of the caller's own text, valid only as long as that is.
std::string_view DEH_LookupString(std::string_view text) {
  const std::string* replacement = FindReplacement(text);
  return replacement ? *replacement : text;
}

void DEH_AddStringReplacement(std::string_view source, std::string_view replacement) {
  // Lookups by C string end at the first zero, so a key with anything after it would never be
  // found by them.
  const auto up_to_zero = [](std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
  };
  // When the same source is replaced twice, the later text wins.
  replacements.insert_or_assign(up_to_zero(source), up_to_zero(replacement));
}

void DEH_PrintReplaced(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vprintf(CheckedFormat(format).c_str(), arguments);
  va_end(arguments);
}

void DEH_FilePrintReplaced(std::FILE* stream, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stream, CheckedFormat(format).c_str(), arguments);
  va_end(arguments);
}

std::string DEH_FormatReplaced(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = M_FormatV(CheckedFormat(format).c_str(), arguments);
  va_end(arguments);
  return text;
}

}  // namespace tw
