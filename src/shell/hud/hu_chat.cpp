#include "shell/hud/hu_chat.h"

#include <algorithm>

namespace tw {

bool ChatQueue::Push(uint8_t byte) {
  const size_t next = (head_ + 1) % ring_.size();
  if (next == tail_) return false;
  ring_[head_] = byte;
  head_ = next;
  return true;
}

bool ChatQueue::Push(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [&](uint8_t byte) { return Push(byte); });
}

uint8_t ChatQueue::Pop() {
  if (head_ == tail_) return 0;
  const uint8_t byte = ring_[tail_];
  tail_ = (tail_ + 1) % ring_.size();
  return byte;
}

size_t HU_SelfTalkRemark(int tries) {
  constexpr std::array kThresholds{3, 6, 9, 32};
  return std::upper_bound(kThresholds.begin(), kThresholds.end(), tries) - kThresholds.begin();
}

}  // namespace tw
