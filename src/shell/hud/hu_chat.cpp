/*
 * Buffers outgoing chat bytes in a ring, rebuilds incoming ones into a line with a running width,
 * and holds the rules for macros and typed characters. The two classes do not call each other:
 * bytes leave through `Pop`, and whoever receives them feeds a `ChatLine`.
 */
#include "shell/hud/hu_chat.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "platform/keys.h"

namespace tw {

bool ChatQueue::Push(uint8_t byte) {
  const size_t next = (head_ + 1) % ring_.size();
  // Equal indexes mean empty, so one slot stays unused to tell a full ring from an empty one.
  if (next == tail_) return false;
  ring_[head_] = byte;
  head_ = next;
  return true;
}

bool ChatQueue::Push(std::string_view text) {
  // Stops at the first refused byte; those before it stay queued.
  return std::all_of(text.begin(), text.end(), [&](uint8_t byte) { return Push(byte); });
}

uint8_t ChatQueue::Pop() {
  if (head_ == tail_) return 0;
  const uint8_t byte = ring_[tail_];
  tail_ = (tail_ + 1) % ring_.size();
  return byte;
}

bool ChatLine::Add(uint8_t byte, int width) {
  // The width is tested before the new byte is counted, so a line at 264 still takes one more
  // character and only then is closed.
  if (length_ >= kMaxLength || width_ > kMaxWidth) return false;
  bytes_[length_++] = static_cast<char>(byte);
  width_ += width;
  return true;
}

void ChatLine::DeleteLast(int width) {
  if (length_ == 0) return;
  bytes_[--length_] = 0;
  width_ -= width;
}

std::string_view ChatLine::text() const {
  const std::string_view all(bytes_.data(), length_);
  return all.substr(0, all.find('\0'));
}

bool HU_IsChatCharacter(int c) {
  if (c <= 0 || c >= 128) return false;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view(" !',-.=?").find(static_cast<char>(c)) != std::string_view::npos;
}

void HU_QueueChatMacro(ChatQueue& queue, uint8_t destination, std::string_view macro) {
  queue.Push(kKeyEnter);
  queue.Push(destination);
  for (const char c : macro)
    queue.Push(static_cast<uint8_t>(M_ToUpper(static_cast<unsigned char>(c))));
  queue.Push(kKeyEnter);
}

size_t HU_SelfTalkRemark(int tries) {
  constexpr std::array kThresholds{3, 6, 9, 32};
  // Counts the thresholds already reached: 2 tries give 0, 3 give 1, and 32 or more give 4.
  return std::upper_bound(kThresholds.begin(), kThresholds.end(), tries) - kThresholds.begin();
}

}  // namespace tw
