// The pending callbacks of an FM driver: a min-heap of at most 64 entries on their due time.
#pragma once

#include <array>
#include <cstdint>

namespace tw {

using OplCallback = void (*)(void* data);

struct OplQueueEntry {
  OplCallback callback = nullptr;
  void* data = nullptr;
  uint64_t time = 0;  // Microseconds of the driver's music clock.
};

struct OplCallbackQueue {
  static constexpr int kCapacity = 64;
  std::array<OplQueueEntry, kCapacity> entries;
  int count = 0;
};

bool OPL_Queue_Empty(const OplCallbackQueue& queue);
void OPL_Queue_Reset(OplCallbackQueue& queue);
// A 65th entry is dropped with a message.
void OPL_Queue_Push(OplCallbackQueue& queue, OplCallback callback, void* data, uint64_t time);
// False when the queue is empty.
bool OPL_Queue_TakeNext(OplCallbackQueue& queue, OplCallback& callback, void*& data);
// The earliest time, or 0 when the queue is empty.
uint64_t OPL_Queue_NextTime(const OplCallbackQueue& queue);
// Divides what remains of every delay after now by the factor.
void OPL_Queue_AdjustCallbacks(OplCallbackQueue& queue, uint64_t now, float factor);

}  // namespace tw
