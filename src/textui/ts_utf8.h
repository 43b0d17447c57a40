// UTF-8 text and its place in code page 437. A text ends at a zero byte or a malformed sequence.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Takes the first code point off the text; at the text's end returns 0 and takes nothing.
char32_t TS_DecodeUtf8(std::string_view& text);

// Empty for a code point that does not fit four bytes.
std::string TS_EncodeUtf8(char32_t code_point);

int TS_Utf8Length(std::string_view text);

// What follows the first `count` code points.
std::string_view TS_Utf8Skip(std::string_view text, int count);

std::optional<uint8_t> TS_ToCodePage(char32_t code_point);
bool TS_CanDrawCodepoint(char32_t code_point);

// At most `max_bytes` of the text, never ending inside a code point.
std::string TS_CopyString(std::string_view text, size_t max_bytes);

[[gnu::format(printf, 1, 2)]] std::string TS_Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string TS_FormatV(const char* format, va_list arguments);

}  // namespace tw
