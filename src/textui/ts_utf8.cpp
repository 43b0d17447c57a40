/*
 * Converts between UTF-8, code points and code page 437, and formats text into strings.
 * TS_DecodeUtf8 is the base for counting and skipping: it shortens the view only on success, so a
 * loop over it stops at the first zero byte or malformed sequence.
 */
#include "textui/ts_utf8.h"

#include <bit>
#include <cstdio>

namespace tw {
namespace {

// Characters 128 to 255 of code page 437.
constexpr std::u32string_view kUpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
static_assert(kUpperHalf.size() == 128);

constexpr int kLongestSequence = 4;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t TS_DecodeUtf8(std::string_view& text) {
  if (text.empty()) return 0;
  const uint8_t lead = text[0];
  const size_t ones = std::countl_one(lead);
  // One leading 1 bit marks a continuation byte, which cannot start a sequence. The last test
  // catches a sequence cut off by the text's end, before the loop reads past it.
  if (ones == 1 || ones > kLongestSequence || ones > text.size()) return 0;

  const size_t length = ones == 0 ? 1 : ones;
  // The mask drops the length bits. For C3 A9, two leading ones leave 3 from the lead, and 3 << 6
  // | 0x29 gives 0xE9.
  char32_t code_point = lead & (0x7F >> ones);
  for (size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text[i])) return 0;
    code_point = code_point << 6 | (text[i] & 0x3F);
  }
  if (code_point != 0) text.remove_prefix(length);
  return code_point;
}

std::string TS_EncodeUtf8(char32_t code_point) {
  if (code_point > 0x1FFFFF) return {};
  if (code_point < 0x80) return {static_cast<char>(code_point)};

  const int length = code_point < 0x800 ? 2 : code_point < 0x10000 ? 3 : 4;
  std::string bytes(length, '\0');
  // Fills from the last byte, six bits at a time, so that the lead byte gets what remains: 0xE9
  // gives A9, then 3, and 0xFF00 >> 2 supplies the C0 that makes it C3.
  for (int i = length - 1; i > 0; --i, code_point >>= 6) {
    bytes[i] = static_cast<char>(0x80 | (code_point & 0x3F));
  }
  bytes[0] = static_cast<char>(0xFF00 >> length | code_point);
  return bytes;
}

int TS_Utf8Length(std::string_view text) {
  int length = 0;
  while (TS_DecodeUtf8(text)) ++length;
  return length;
}

std::string_view TS_Utf8Skip(std::string_view text, int count) {
  while (count > 0 && TS_DecodeUtf8(text)) --count;
  return text;
}

std::optional<uint8_t> TS_ToCodePage(char32_t code_point) {
  if (code_point < 128) return code_point;
  const size_t index = kUpperHalf.find(code_point);
  if (index == kUpperHalf.npos) return std::nullopt;
  // The position in the table is the code less 128: é stands at index 2 and becomes 130.
  return 128 + index;
}

bool TS_CanDrawCodepoint(char32_t code_point) { return TS_ToCodePage(code_point).has_value(); }

std::string TS_CopyString(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  // The byte at this length is the first one left out. While it is a continuation byte the cut
  // would split a character, so the cut moves back.
  size_t length = max_bytes;
  while (length > 0 && IsContinuation(text[length])) --length;
  return std::string(text.substr(0, length));
}

std::string TS_Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = TS_FormatV(format, arguments);
  va_end(arguments);
  return text;
}

std::string TS_FormatV(const char* format, va_list arguments) {
  va_list measured;
  // Measuring uses up an argument list, and the second pass needs an unread one.
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  if (length < 0) return {};

  std::string text(length, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

}  // namespace tw
