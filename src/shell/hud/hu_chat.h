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

// A player's line as it is rebuilt, byte by byte, from the tic commands that carry it.
class ChatLine {
 public:
  static constexpr int kMaxLength = 127;
  static constexpr int kMaxWidth = 264;  // In 320x200 units; a wider line takes nothing more.

  // False when refused. A byte of 0 ends the text where it stands.
  bool Add(uint8_t byte, int width);
  // Takes off the last byte, whose width the caller's font gives.
  void DeleteLast(int width);
  void Clear() { *this = {}; }

  bool empty() const { return length_ == 0; }
  uint8_t last() const { return bytes_[length_ - 1]; }
  // Up to the first 0.
  std::string_view text() const;
  int width() const { return width_; }

 private:
  std::array<char, kMaxLength + 1> bytes_{};
  int length_ = 0;
  int width_ = 0;
};

// What a line may be typed of: letters, digits, blanks and !',-.=?
bool HU_IsChatCharacter(int c);

// A macro goes out as a line of its own: any line begun is ended, the destination announced
// again, the text in capitals, and the end. Bytes that find the queue full are dropped.
void HU_QueueChatMacro(ChatQueue& queue, uint8_t destination, std::string_view macro);

// Which of five ever wearier remarks a player earns for the nth try at talking to themselves.
size_t HU_SelfTalkRemark(int tries);

}  // namespace tw
