/*
 * Provides the zone's functions on top of malloc and free. Each block starts with a HeapBlock
 * header and hangs in the doubly linked list of its tag, with `heap.newest` at the newest end.
 * When the source refuses memory, Z_Malloc purges cache blocks and tries again. An owner is a
 * pointer that receives the data's address and is cleared when the block is freed or purged, which
 * shows its holder that the data is gone.
 */
#include "setup/z_heap.h"

#include <array>
#include <cstdlib>

#include "engine/system/i_system.h"
#include "engine/system/z_zone.h"

namespace tw {
namespace {

// The data after it keeps the heap's alignment of 16 bytes.
struct alignas(16) HeapBlock {
  // Z_Malloc writes ZONEID here, and the calls that take a data pointer check it before they touch
  // the lists.
  int32_t id;
  ZoneTag tag;
  int64_t size;  // Without the header.
  void** user;
  HeapBlock* next;  // Newer, in the list of the tag.
  HeapBlock* prev;  // Older.
};

// Tags index `newest` directly, so the valid ones run from 0 to 8.
constexpr int kTagCount = 9;

struct {
  std::array<HeapBlock*, kTagCount> newest{};  // Of each tag.
  HeapSource source{std::malloc, std::free};
} heap;

HeapBlock* BlockOf(void* data) { return static_cast<HeapBlock*>(data) - 1; }
void* DataOf(HeapBlock* block) { return block + 1; }

void Unlink(HeapBlock* block) {
  if (block->next) {
    block->next->prev = block->prev;
  } else {
    // Without a newer block this one heads its list, so `tag` must still be the one it was linked
    // under.
    heap.newest[block->tag] = block->prev;
  }
  if (block->prev) block->prev->next = block->next;
}

void PushNewest(HeapBlock* block) {
  block->next = nullptr;
  block->prev = heap.newest[block->tag];
  if (block->prev) block->prev->next = block;
  heap.newest[block->tag] = block;
}

// Frees cache blocks, oldest first, until their sizes add up to the amount.
void PurgeCache(int64_t needed) {
  HeapBlock* block = heap.newest[ZT_CACHE];
  while (block && block->prev) block = block->prev;
  while (block && needed > 0) {
    HeapBlock* newer = block->next;
    Unlink(block);
    if (block->user) *block->user = nullptr;
    // Headers are not counted. With 100 needed and blocks of 60, 30 and 20, the rest goes 40, 10,
    // -10, so all three are freed.
    needed -= block->size;
    heap.source.release(block);
    block = newer;
  }
}

}  // namespace

HeapSource& Z_HeapSource() { return heap.source; }
size_t Z_HeaderSize() { return sizeof(HeapBlock); }

void Z_Init() { heap.newest = {}; }

void* Z_Malloc(int64_t size, ZoneTag tag, void** owner) {
  if (tag < 0 || tag >= kTagCount || tag == ZT_FREE) {
    I_Error("Z_Malloc: attempted to allocate a block with an invalid tag: %i", tag);
  }
  if (Z_IsPurgeable(tag) && !owner) I_Error("Z_Malloc: an owner is required for purgable blocks");
  const int64_t total = size + static_cast<int64_t>(sizeof(HeapBlock));
  if (size < 0 || total > INT32_MAX) {
    I_Error("Z_Malloc: failed on allocation of %i bytes", static_cast<int>(size));
  }
  void* memory;
  // `total` includes the header and is above zero, so each purge frees at least one block, and the
  // loop ends with memory or, once the cache is empty, with the error.
  while (!(memory = heap.source.allocate(total))) {
    if (!heap.newest[ZT_CACHE]) {
      I_Error("Z_Malloc: failed on allocation of %i bytes", static_cast<int>(size));
    }
    PurgeCache(total);
  }
  auto* block = static_cast<HeapBlock*>(memory);
  *block = {.id = ZONEID, .tag = tag, .size = size, .user = owner};
  PushNewest(block);
  if (owner) *owner = DataOf(block);
  return DataOf(block);
}

void Z_Free(void* data) {
  HeapBlock* block = BlockOf(data);
  if (block->id != ZONEID) I_Error("Z_Free: freed a pointer without ZONEID");
  if (block->tag != ZT_FREE && block->user) *block->user = nullptr;
  Unlink(block);
  heap.source.release(block);
}

void Z_FreeTagRange(ZoneTag low, ZoneTag high) {
  for (int tag = low; tag <= high && tag < kTagCount; ++tag) {
    // The whole list goes, so no links are mended; the head is reset afterwards.
    for (HeapBlock* block = heap.newest[tag]; block;) {
      HeapBlock* older = block->prev;
      if (block->user) *block->user = nullptr;
      heap.source.release(block);
      block = older;
    }
    heap.newest[tag] = nullptr;
  }
}

void Z_ChangeTag(void* data, ZoneTag tag, const char* file, int line) {
  HeapBlock* block = BlockOf(data);
  if (block->id != ZONEID) I_Error("%s:%i: Z_ChangeTag: block without a ZONEID!", file, line);
  // The tag chooses the list that the block joins; there are only so many.
  if (tag < 0 || tag >= kTagCount) I_Error("%s:%i: Z_ChangeTag: invalid tag %i", file, line, tag);
  if (Z_IsPurgeable(tag) && !block->user) {
    I_Error("%s:%i: Z_ChangeTag: an owner is required for purgable blocks", file, line);
  }
  // Unlink needs the old tag and PushNewest the new one, so the tag changes between them. A block
  // just turned into cache is the newest there and is purged last.
  Unlink(block);
  block->tag = tag;
  PushNewest(block);
}

void Z_ChangeUser(void* data, void** owner) {
  HeapBlock* block = BlockOf(data);
  if (block->id != ZONEID) I_Error("Z_ChangeUser: Tried to change user for invalid block!");
  // The former owner's pointer keeps its value; the new one is written at once, so `owner` must
  // not be null.
  block->user = owner;
  *owner = data;
}

void Z_CheckHeap() {
  for (HeapBlock* newest : heap.newest) {
    const HeapBlock* newer = nullptr;
    for (HeapBlock* block = newest; block; newer = block, block = block->prev) {
      if (block->id != ZONEID) I_Error("Z_CheckHeap: Block without a ZONEID!");
      if (block->next != newer) I_Error("Z_CheckHeap: Doubly-linked list corrupted!");
    }
  }
}

void Z_DumpHeap(ZoneTag, ZoneTag) {}
void Z_FileDumpHeap(std::FILE*) {}
int Z_FreeMemory() { return -1; }
int Z_ZoneSize() { return 0; }

}  // namespace tw
