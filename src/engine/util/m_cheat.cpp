#include "engine/util/m_cheat.h"

namespace tw {

bool M_CheatTakeKey(CheatSequence& cheat, int key) {
  const size_t length = cheat.sequence.size();
  // The parameters are bytes too; a wider character takes no digit's place.
  const char typed = key >= 0 && key <= 0xff ? static_cast<char>(key) : '\0';

  // In the published executables the parameters followed the text at a fixed place, so a patch
  // that shortens such a cheat switches it off.
  if (cheat.parameter_count > 0 && length < cheat.declared_length) return false;

  if (cheat.matched < length) {
    // A wrong key is not tried again as the first of the sequence. A character beyond the first
    // 256 is no byte of the text, whatever its low bits are.
    const bool next = key == static_cast<unsigned char>(cheat.sequence[cheat.matched]);
    cheat.matched = next ? cheat.matched + 1 : 0;
    cheat.parameters_read = 0;
  } else if (cheat.parameters_read < cheat.parameter_count) {
    cheat.parameter_buffer[cheat.parameters_read++] = typed;
  }

  if (cheat.matched < length || cheat.parameters_read < cheat.parameter_count) return false;
  cheat.matched = 0;
  cheat.parameters_read = 0;
  return true;
}

std::string M_CheatCopyParameter(const CheatSequence& cheat) {
  return {cheat.parameter_buffer, cheat.parameter_count};
}

}  // namespace tw
