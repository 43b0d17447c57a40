/*
 * Keeps callbacks in a binary heap inside a fixed array, where the children of entry i are at 2i +
 * 1 and 2i + 2 and the earliest time is at index 0. Pushing lifts a new entry towards the root,
 * and taking sinks the last one from it. Nothing here locks, so callers must serialise access.
 */
#include "sound/opl/opl_queue.h"

#include <cstdio>
#include <utility>

namespace tw {

bool OPL_Queue_Empty(const OplCallbackQueue& queue) { return queue.count == 0; }

void OPL_Queue_Reset(OplCallbackQueue& queue) { queue.count = 0; }

void OPL_Queue_Push(OplCallbackQueue& queue, OplCallback callback, void* data, uint64_t time) {
  if (queue.count >= OplCallbackQueue::kCapacity) {
    std::fprintf(stderr, "OPL_Queue_Push: Exceeded maximum callbacks\n");
    return;
  }
  auto& e = queue.entries;
  int i = queue.count++;
  e[i] = {callback, data, time};
  while (i > 0) {
    const int parent = (i - 1) / 2;
    if (e[parent].time <= e[i].time) break;
    std::swap(e[parent], e[i]);
    i = parent;
  }
}

bool OPL_Queue_TakeNext(OplCallbackQueue& queue, OplCallback& callback, void*& data) {
  if (queue.count == 0) return false;
  auto& e = queue.entries;
  callback = e[0].callback;
  data = e[0].data;
  // The last entry fills the hole at the root; if it was the only one, it is copied onto itself
  // and the count is 0.
  e[0] = e[--queue.count];
  int i = 0;
  for (;;) {
    const int left = 2 * i + 1;
    const int right = left + 1;
    if (left >= queue.count) break;
    const int earlier = right < queue.count && e[right].time < e[left].time ? right : left;
    if (e[earlier].time >= e[i].time) break;
    std::swap(e[earlier], e[i]);
    i = earlier;
  }
  return true;
}

uint64_t OPL_Queue_NextTime(const OplCallbackQueue& queue) {
  return queue.count == 0 ? 0 : queue.entries[0].time;
}

void OPL_Queue_AdjustCallbacks(OplCallbackQueue& queue, uint64_t now, float factor) {
  if (!(factor > 0)) return;  // A song with a tempo of 0 never gets this far.
  for (int i = 0; i < queue.count; ++i) {
    OplQueueEntry& entry = queue.entries[i];
    // Signed, so an overdue entry stays overdue: 900 at a now of 1000 and a factor of 2 becomes
    // 950. Scaling keeps the order of times, so the heap needs no rebuilding.
    const int64_t remaining = static_cast<int64_t>(entry.time - now);
    const double scaled = static_cast<double>(remaining) / factor;
    entry.time = now + static_cast<uint64_t>(static_cast<int64_t>(scaled));
  }
}

}  // namespace tw
