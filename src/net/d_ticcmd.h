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

inline constexpr uint8_t kButtonFire = 0x01;
inline constexpr uint8_t kButtonUse = 0x02;
inline constexpr uint8_t kButtonChangeWeapon = 0x04;

constexpr uint8_t WeaponButtons(int slot) {
  return static_cast<uint8_t>(kButtonChangeWeapon | slot << 3);
}
constexpr int WeaponSlotOf(uint8_t buttons) { return buttons >> 3 & 7; }

// With this bit set, the other button bits name a one-shot action such as pausing or saving.
inline constexpr uint8_t kButtonSpecial = 0x80;
inline constexpr uint8_t kPauseButtons = kButtonSpecial | 1;

constexpr uint8_t SaveButtons(int slot) {
  return static_cast<uint8_t>(kButtonSpecial | 2 | slot << 2);
}
constexpr bool AsksToPause(uint8_t buttons) { return (buttons & 0x83) == kPauseButtons; }
constexpr bool AsksToSave(uint8_t buttons) { return (buttons & 0x83) == SaveButtons(0); }
constexpr int SaveSlotOf(uint8_t buttons) { return buttons >> 2 & 7; }

}  // namespace tw
