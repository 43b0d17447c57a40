// What one player does during one tic. Demos and peers replay nothing else.
#pragma once

#include <cstdint>

namespace tw {

// Each game fills the fields it uses.
struct TicCommand {
  int8_t forward = 0;
  int8_t side = 0;
  int16_t turn = 0;  // The top 16 bits of an angle.
  uint8_t chat_char = 0;
  uint8_t buttons = 0;
  uint8_t consistency = 0;  // Lets peers notice that their worlds have drifted apart.
  uint8_t extra_buttons = 0;
  int32_t inventory = 0;  // Only the low 16 bits reach other players.
  uint8_t look_fly = 0;
  uint8_t artifact = 0;

  bool operator==(const TicCommand&) const = default;
};

// With this bit set, the other button bits name a one-shot action such as pausing or saving.
inline constexpr uint8_t kButtonSpecial = 0x80;

}  // namespace tw
