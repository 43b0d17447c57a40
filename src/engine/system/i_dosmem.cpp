#include "engine/system/i_dosmem.h"

#include <algorithm>
#include <array>

#include "engine/system/m_argv.h"
#include "engine/util/m_bytes.h"
#include "engine/util/m_string.h"

namespace tw {
namespace {

using Dump = std::array<uint8_t, 10>;

struct NamedDump {
  const char* name;
  Dump bytes;
};

// The first is the default.
constexpr NamedDump kDumps[] = {
    {"dos622", {0x57, 0x92, 0x19, 0x00, 0xf4, 0x06, 0x70, 0x00, 0x16, 0x00}},
    {"dos71", {0x9e, 0x0f, 0xc9, 0x00, 0x65, 0x04, 0x70, 0x00, 0x16, 0x00}},
    {"dosbox", {0x00, 0x00, 0x00, 0xf1, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00}},
};

// Each number fills only the low byte of a 16-bit word. Demos recorded with such a list rely on it.
Dump CustomDump(std::span<const std::string> numbers) {
  Dump dump = {};
  for (size_t i = 0; i < numbers.size() && 2 * i < dump.size(); ++i) {
    dump[2 * i] = static_cast<uint8_t>(M_ParseInt(numbers[i]).value_or(0));
  }
  return dump;
}

Dump ChooseDump() {
  const int option = M_FindArgWithValues("-setmem", 1);
  if (option == 0) return kDumps[0].bytes;
  const std::string& choice = program_argv[option + 1];
  for (const NamedDump& dump : kDumps) {
    if (M_EqualsNoCase(choice, dump.name)) return dump.bytes;
  }
  // The first word is a number whatever it begins with; the list ends before the next option.
  const auto first = program_argv.begin() + option + 1;
  const auto end = std::find_if(first + 1, program_argv.end(),
                                [](const std::string& word) { return word.starts_with('-'); });
  return CustomDump({first, end});
}

}  // namespace

std::optional<uint32_t> I_ReadDosMemory(int offset, int size) {
  static const Dump dump = ChooseDump();
  if (size != 1 && size != 2 && size != 4) return std::nullopt;
  ByteReader reader(dump);
  reader.Seek(offset);
  const uint32_t value = size == 1 ? reader.U8() : size == 2 ? reader.U16() : reader.U32();
  if (!reader.ok()) return std::nullopt;
  return value;
}

}  // namespace tw
