// Text helpers. Case and white space are those of ASCII, whatever the locale, and the character
// tests accept any number, such as a key code.
#pragma once

#include <cstdarg>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tw {

constexpr bool M_IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool M_IsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool M_IsPrintable(int c) { return c >= ' ' && c <= '~'; }
constexpr int M_ToUpper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr int M_ToLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

std::string M_UpperCaseString(std::string_view text);
std::string M_LowerCaseString(std::string_view text);
std::string_view M_TrimSpaces(std::string_view text);

bool M_EqualsNoCase(std::string_view a, std::string_view b);

// The position of the first match, or npos.
size_t M_FindSubstringNoCase(std::string_view text, std::string_view needle);

// Unlike starts_with, false for a text that is the prefix and no more.
constexpr bool M_HasPrefix(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() && text.starts_with(prefix);
}
constexpr bool M_HasSuffix(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}

std::string M_StringReplace(std::string_view text, std::string_view needle,
                            std::string_view replacement);

// For fixed buffers: both always leave a terminated text, and tell whether all of it fitted.
bool M_CopyString(std::span<char> buffer, std::string_view text);
bool M_AppendString(std::span<char> buffer, std::string_view text);

// Hexadecimal after "0x" or "0X", octal after "0", else decimal. What follows is ignored.
std::optional<int> M_ParseInt(std::string_view text);

// As atoi: the leading decimal number, or 0. One too large for an int wraps.
int M_ParseDecimal(std::string_view text);

[[gnu::format(printf, 1, 2)]] std::string M_Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string M_FormatV(const char* format, va_list arguments);

// The system's texts are UTF-8 already.
inline std::string M_OemToUtf8(std::string_view text) { return std::string(text); }

}  // namespace tw
