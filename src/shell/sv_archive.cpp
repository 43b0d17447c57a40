/*
 * Moves numbers through Exchange, which writes them when saving and reads them when loading, so
 * that one call serves both directions. A read past the end stops the program through I_Error.
 */
#include "shell/sv_archive.h"

#include <cstdio>

#include "engine/system/i_system.h"

namespace tw {

int32_t Archive::Exchange(int32_t value, size_t width) {
  if (!loading_) {
    // Lowest byte first: 0x1234 in two bytes is written as 0x34, 0x12.
    for (size_t i = 0; i < width; ++i) writer_.U8(static_cast<uint32_t>(value) >> (8 * i));
    return value;
  }
  const int32_t stored = width == 1 ? reader_.U8() : width == 2 ? reader_.I16() : reader_.I32();
  RequireData();
  return stored;
}

void Archive::Whole(Fixed& field) {
  const int32_t units = Exchange(field >> kFracBits, 2);
  if (loading_) field = Units(units);
}

void Archive::BigInt24(int32_t& field) {
  int32_t stored = 0;
  // When saving, 0x010203 goes out as 1, 2, 3; when loading, the value passed to Tag8 is ignored.
  for (const int shift : {16, 8, 0}) stored |= Tag8(static_cast<uint8_t>(field >> shift)) << shift;
  if (loading_) field = stored;
}

void Archive::Text(std::string& text, size_t width) {
  if (!loading_) return writer_.Text(text, width);
  text = reader_.Text(width);
  RequireData();
}

void Archive::Align() {
  while ((loading_ ? reader_.position() : writer_.size()) % 4 != 0) Tag8();
}

void Archive::Require(bool condition) const {
  if (loading_ && !condition) I_Error("%s", complaint_);
}

void Archive::RequireData() const {
  if (reader_.ok()) return;
  std::fputs("saveg_read8: Unexpected end of file while reading save game\n", stderr);
  I_Error("%s", complaint_);
}

}  // namespace tw
