/*
 * A fixed ring of slots: queueing writes at the head and reading advances the tail.
 */
#include "engine/input/d_event.h"

#include <array>

namespace tw {
namespace {

constexpr int kSlots = 64;

struct {
  std::array<InputEvent, kSlots> slots;
  int head = 0;
  int tail = 0;
} queue;

}  // namespace

void D_QueueEvent(const InputEvent& event) {
  // Equal head and tail mean empty, so with head 63 and tail 0 the event is dropped.
  const int next_head = (queue.head + 1) % kSlots;
  if (next_head == queue.tail) return;
  queue.slots[queue.head] = event;
  queue.head = next_head;
}

const InputEvent* D_NextEvent() {
  if (queue.tail == queue.head) return nullptr;
  const InputEvent* event = &queue.slots[queue.tail];
  queue.tail = (queue.tail + 1) % kSlots;
  return event;
}

}  // namespace tw
