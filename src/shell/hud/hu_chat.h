// Outgoing chat, which leaves one byte at a time inside the tic commands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tw {

class ChatQueue {
 public:
  // False when something was dropped: the queue holds 127 bytes.
  bool Push(uint8_t byte);
  bool Push(std::string_view text);

  // 0 when it is empty.
  uint8_t Pop();

 private:
  std::array<uint8_t, 128> ring_{};
  size_t head_ = 0;
  size_t tail_ = 0;
};

// Which of five ever wearier remarks a player earns for the nth try at talking to themselves.
size_t HU_SelfTalkRemark(int tries);

}  // namespace tw
