/*
 * Keeps converted sounds in a doubly linked list ordered by use, with the oldest at the head.
 * Allocation evicts from the head to make room and appends the new entry at the tail; locking
 * moves an entry to the tail and shields it from eviction.
 */
#include "sound/sfx_cache.h"

#include <cstdlib>
#include <new>

#include "engine/system/i_system.h"

namespace tw {
namespace {

struct {
  SoundCacheEntry* head = nullptr;  // Least recently used.
  SoundCacheEntry* tail = nullptr;
  uint64_t bytes = 0;
} cache;

void Unlink(SoundCacheEntry& entry) {
  (entry.prev ? entry.prev->next : cache.head) = entry.next;
  (entry.next ? entry.next->prev : cache.tail) = entry.prev;
  entry.next = entry.prev = nullptr;
}

void Append(SoundCacheEntry& entry) {
  entry.prev = cache.tail;
  entry.next = nullptr;
  (cache.tail ? cache.tail->next : cache.head) = &entry;
  cache.tail = &entry;
}

}  // namespace

bool I_SDL_EvictSound() {
  SoundCacheEntry* entry = cache.head;
  while (entry && entry->lock_count > 0) entry = entry->next;
  if (!entry) return false;
  Unlink(*entry);
  // The owner must not keep a pointer to the freed block.
  entry->owner->driver_data = nullptr;
  cache.bytes -= entry->chunk.alen;
  entry->~SoundCacheEntry();
  std::free(entry);
  return true;
}

SoundCacheEntry* I_SDL_AllocateCacheEntry(SoundEffectInfo& owner, uint32_t bytes, int64_t limit) {
  if (limit > 0) {
    // Ends as well when the remaining entries are locked, so the total can then exceed the limit.
    // With a limit of 100 and 80 held, 30 more evicts at least one unlocked entry.
    while (cache.bytes + bytes > static_cast<uint64_t>(limit) && I_SDL_EvictSound()) {
    }
  }
  void* block;
  while (!(block = std::malloc(sizeof(SoundCacheEntry) + bytes))) {
    if (!I_SDL_EvictSound()) return nullptr;
  }
  auto* entry = new (block) SoundCacheEntry{.owner = &owner};
  entry->chunk = {
      .allocated = 1, .abuf = entry->samples(), .alen = bytes, .volume = MIX_MAX_VOLUME};
  cache.bytes += bytes;
  owner.driver_data = entry;
  // The new entry is not locked, so a later allocation may evict it until the caller locks it.
  Append(*entry);
  return entry;
}

void I_SDL_LockSound(SoundCacheEntry& entry) {
  ++entry.lock_count;
  Unlink(entry);
  Append(entry);
}

void I_SDL_UnlockSound(SoundCacheEntry& entry) {
  if (entry.lock_count < 1) I_Error("Sound effect released more times than it was locked...");
  --entry.lock_count;
}

uint64_t I_SDL_CachedBytes() { return cache.bytes; }

}  // namespace tw
