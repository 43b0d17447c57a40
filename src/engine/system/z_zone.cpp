/*
 * Manages one large allocation as a ring of adjoining blocks, each with its header in front of its
 * data. Z_Malloc searches from a moving rover, releases the purgeable blocks it passes, and splits
 * what it finds. Release clears the owner's pointer and merges free neighbours, so code walking
 * the ring must go on from the block it returns. Z_Init has to come before the first allocation.
 * Misuse such as freeing an unknown pointer ends the program through I_Error.
 */
#include "engine/system/z_zone.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "platform/paths.h"

#ifdef TW_SANITIZE
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace tw {
namespace {

constexpr int kAlignment = 16;
// As large as a block header. A bigger rest is at least 80 bytes, since sizes are multiples of 16,
// and so has room for a header and some data.
constexpr int kLargestUnsplitRest = 64;

// The blocks tile the zone, and no two free ones are neighbours. To the address sanitizer only the
// fields of each header and the bytes that were asked for are accessible; the guards keep one
// block's data from touching either header.
struct alignas(kAlignment) ZoneBlock {
  uint8_t guard_before[8];
  int32_t size = 0;  // With the header.
  // The bytes the caller asked for, without header, padding or an unsplit rest. Zeroing and
  // scanning stop here, because what follows is poisoned.
  int32_t requested = 0;
  ZoneTag tag = ZT_FREE;
  // ZONEID while the block is in use and 0 once it is released, which is how a second free of the
  // same pointer is noticed.
  int32_t identifier = 0;
  void** owner = nullptr;
  ZoneBlock* next = this;
  ZoneBlock* previous = this;
  uint8_t guard_after[16];

  uint8_t* start() { return reinterpret_cast<uint8_t*>(this); }
  uint8_t* data() { return start() + sizeof(ZoneBlock); }
  uint8_t* end() { return start() + size; }
  bool is_free() const { return tag == ZT_FREE; }
};

struct {
  std::span<uint8_t> memory;
  ZoneBlock anchor{.tag = ZT_STATIC};  // Closes the ring; never merged or purged.
  ZoneBlock* rover = nullptr;          // Where the next search starts.
  bool zero_on_free = false;
  bool scan_on_free = false;
} zone;

std::span<uint8_t> I_AllocateZone() {
  constexpr int kLargestPossible = INT32_MAX >> 20;
  const std::optional<int> wanted = M_ArgInt("-mb");
  const int smallest = wanted.value_or(16);
  // Without "-mb" this tries 32 MiB and goes down to 16. With it both limits are the same, so
  // there is a single try. The upper bound of 2047 MiB keeps the zone's size within the int32_t of
  // a block header.
  for (int mib = wanted.value_or(32); mib >= smallest && mib > 0 && mib <= kLargestPossible;
       --mib) {
    const unsigned size = mib << 20;
    if (void* memory = std::malloc(size)) {
      std::printf("zone memory: %p, %x allocated for zone\n", memory, size);
      return {static_cast<uint8_t*>(memory), size};
    }
  }
  I_Error("Unable to allocate %i MiB of RAM for zone", smallest);
}

void InsertFreeBlock(ZoneBlock& previous, uint8_t* address, size_t size) {
  // The header may lie in poisoned memory, so it is opened before it is written; its guards are
  // closed again afterwards.
  ASAN_UNPOISON_MEMORY_REGION(address, sizeof(ZoneBlock));
  ZoneBlock* block = new (address)
      ZoneBlock{.size = static_cast<int32_t>(size), .next = previous.next, .previous = &previous};
  ASAN_POISON_MEMORY_REGION(block->guard_before, sizeof block->guard_before);
  ASAN_POISON_MEMORY_REGION(block->guard_after, sizeof block->guard_after);
  previous.next->previous = block;
  previous.next = block;
}

void AbsorbNext(ZoneBlock& block) {
  ZoneBlock* absorbed = block.next;
  block.size += absorbed->size;
  block.next = absorbed->next;
  block.next->previous = &block;
  // The absorbed header stops being a block, so a rover left on it would start the next search in
  // the middle of free memory.
  if (zone.rover == absorbed) zone.rover = &block;
  ASAN_POISON_MEMORY_REGION(absorbed, sizeof(ZoneBlock));
}

// Null unless the pointer is the data of a block in use. A stale pointer's header may be poisoned.
[[gnu::no_sanitize_address]] ZoneBlock* BlockInUse(void* data) {
  const uintptr_t offset =
      reinterpret_cast<uintptr_t>(data) - reinterpret_cast<uintptr_t>(zone.memory.data());
  // The subtraction is unsigned: a null pointer or one below the zone wraps to a huge offset and
  // is refused. An offset equal to the zone's size is allowed, because a block of zero bytes at
  // the very end has its data there.
  if (offset < sizeof(ZoneBlock) || offset > zone.memory.size() || offset % kAlignment != 0) {
    return nullptr;
  }
  ZoneBlock* block = static_cast<ZoneBlock*>(data) - 1;
  return block->identifier == ZONEID ? block : nullptr;
}

void ReportPointersInto(ZoneBlock& freed) {
  const auto low = reinterpret_cast<uintptr_t>(freed.data());
  const auto high = reinterpret_cast<uintptr_t>(freed.end());
  for (ZoneBlock* block = zone.anchor.next; block != &zone.anchor; block = block->next) {
    // Only these tags are scanned, so the freed block, already marked ZT_FREE, is passed over.
    if (block->tag != ZT_STATIC && block->tag != ZT_LEVEL && block->tag != ZT_LEVEL_SPECIAL) {
      continue;
    }
    for (int offset = 0; offset + int{sizeof(void*)} <= block->requested; offset += sizeof(void*)) {
      uintptr_t word;
      std::memcpy(&word, block->data() + offset, sizeof word);
      // This is a guess by value: a number that happens to lie in the range is reported too, while
      // a pointer not stored at a multiple of the pointer size is missed. An address just past the
      // block's end counts as inside.
      if (word < low || word > high) continue;
      std::fprintf(stderr, "%p has dangling pointer into freed block %p (%p -> %p)\n",
                   block->data(), freed.data(), block->data() + offset,
                   reinterpret_cast<void*>(word));
    }
  }
}

// Gives the free block that the released one has become part of.
ZoneBlock* Release(ZoneBlock* block) {
  // Cleared before the scan below, so an owner that itself lies in the zone is not reported as
  // dangling.
  if (block->owner) *block->owner = nullptr;
  block->owner = nullptr;
  block->tag = ZT_FREE;
  block->identifier = 0;
  if (zone.zero_on_free) std::memset(block->data(), 0, block->requested);
  if (zone.scan_on_free) ReportPointersInto(*block);
  // Zeroing has to come before this, and the scan before the merging, while the block still has
  // its own bounds.
  ASAN_POISON_MEMORY_REGION(block->data(), block->end() - block->data());

  // Looking at both sides is enough to keep free blocks apart, as neither neighbour can have
  // another free one beyond it. The anchor is never free, which stops merging at the ends of the
  // zone.
  if (block->previous->is_free()) {
    block = block->previous;
    AbsorbNext(*block);
  }
  if (block->next->is_free()) AbsorbNext(*block);
  return block;
}

// First fit between the block and the end of the zone, purging whatever cache it passes.
ZoneBlock* FindRoom(ZoneBlock* block, int64_t size) {
  for (; block != &zone.anchor; block = block->next) {
    // Release may step back to a free block before this one, so room adds up along the way: a free
    // block of 128 bytes followed by a cache block of 256 becomes one of 384. Blocks purged on the
    // way stay purged even if no room is found.
    if (Z_IsPurgeable(block->tag)) block = Release(block);
    if (block->is_free() && block->size >= size) return block;
  }
  return nullptr;
}

// Calls `report` for each broken rule between the block and the next one.
void CheckBlock(ZoneBlock& block, auto report) {
  ZoneBlock& next = *block.next;
  // The anchor lies outside the zone's memory, so the last block cannot touch it.
  if (&next == &zone.anchor) return;
  if (block.end() != next.start()) report("block size does not touch the next block");
  if (next.previous != &block) report("next block doesn't have proper back link");
  if (block.is_free() && next.is_free()) report("two consecutive free blocks");
}

void PrintSummary(std::FILE* file) {
  std::fprintf(file, "zone size: %i  location: %p\n", Z_ZoneSize(), zone.memory.data());
}

void PrintBlocks(std::FILE* file, ZoneTag low, ZoneTag high) {
  for (ZoneBlock* block = zone.anchor.next; block != &zone.anchor; block = block->next) {
    if (block->tag >= low && block->tag <= high) {
      std::fprintf(file, "block:%p    size:%7i    user:%p    tag:%3i\n", block->start(),
                   block->size, static_cast<void*>(block->owner), block->tag);
    }
    CheckBlock(*block, [file](const char* fault) { std::fprintf(file, "ERROR: %s\n", fault); });
  }
}

}  // namespace

void Z_Init() {
  if (!zone.memory.empty()) return;
  zone.memory = I_AllocateZone();
  ASAN_POISON_MEMORY_REGION(zone.memory.data(), zone.memory.size());
  InsertFreeBlock(zone.anchor, zone.memory.data(), zone.memory.size());
  zone.rover = zone.anchor.next;
  zone.zero_on_free = M_HasArg("-zonezero");
  zone.scan_on_free = M_HasArg("-zonescan");
}

void* Z_Malloc(int64_t size, ZoneTag tag, void** owner) {
  if (size < 0 || size > INT32_MAX || !zone.rover) {
    I_Error("Z_Malloc: failed on allocation of %" PRIi64 " bytes", size);
  }
  // Rounded up in 64 bits, so a size near INT32_MAX does not overflow. With a 64-byte header, 20
  // bytes need 32 + 64 = 96.
  const int64_t block_size = (size + kAlignment - 1) / kAlignment * kAlignment + sizeof(ZoneBlock);

  // Space freed just behind the rover would otherwise be passed over until the search wraps
  // around.
  ZoneBlock* first = zone.rover->previous->is_free() ? zone.rover->previous : zone.rover;
  ZoneBlock* block = FindRoom(first, block_size);
  // The second search covers the whole zone, not just the part before the rover, so it also finds
  // room that spans the first starting point.
  if (!block) block = FindRoom(zone.anchor.next, block_size);
  if (!block) I_Error("Z_Malloc: failed on allocation of %" PRIi64 " bytes", block_size);
  if (Z_IsPurgeable(tag) && !owner) I_Error("Z_Malloc: an owner is required for purgable blocks");

  // A small rest stays in the block: taking 320 bytes from 384 leaves 64, so `size` remains 384.
  // From 400, the remaining 80 become a new free block.
  if (const int64_t rest = block->size - block_size; rest > kLargestUnsplitRest) {
    block->size = static_cast<int32_t>(block_size);
    InsertFreeBlock(*block, block->end(), rest);
  }
  block->requested = static_cast<int32_t>(size);
  block->tag = tag;
  block->identifier = ZONEID;
  block->owner = owner;
  // Searching on from here leaves the newest block until last, so fresh cache data is not the
  // first to be purged.
  zone.rover = block->next;

  ASAN_UNPOISON_MEMORY_REGION(block->data(), size);
  if (owner) *owner = block->data();
  return block->data();
}

void Z_Free(void* data) {
  ZoneBlock* block = BlockInUse(data);
  // Unlike with std::free, a null pointer is an error here.
  if (!block) I_Error("Z_Free: freed a pointer without ZONEID");
  Release(block);
}

void Z_FreeTagRange(ZoneTag low, ZoneTag high) {
  for (ZoneBlock* block = zone.anchor.next; block != &zone.anchor; block = block->next) {
    // ZT_FREE lies between the other tags, so a range from ZT_STATIC to ZT_CACHE would include
    // free blocks without the first test.
    if (!block->is_free() && block->tag >= low && block->tag <= high) block = Release(block);
  }
}

void Z_ChangeTag(void* data, ZoneTag tag, const char* path, int line) {
  // The caller's source file, named without the folders of the machine it was built on. The
  // renderer retags lumps many times a frame, so the name is found only for a message.
  const auto file = [path] { return platform::FileNameOf(path).data(); };  // Still terminated.
  ZoneBlock* block = BlockInUse(data);
  if (!block) I_Error("%s:%i: Z_ChangeTag: block without a ZONEID!", file(), line);
  if (Z_IsPurgeable(tag) && !block->owner) {
    I_Error("%s:%i: Z_ChangeTag: an owner is required for purgable blocks", file(), line);
  }
  // Once the tag is purgeable, the next Z_Malloc may release the block and clear its owner.
  block->tag = tag;
}

void Z_ChangeUser(void* data, void** owner) {
  ZoneBlock* block = BlockInUse(data);
  if (!block) I_Error("Z_ChangeUser: Tried to change user for invalid block!");
  // The new owner is written through and must not be null. The former owner keeps its value but is
  // no longer cleared when the block goes.
  block->owner = owner;
  *owner = data;
}

void Z_CheckHeap() {
  for (ZoneBlock* block = zone.anchor.next; block != &zone.anchor; block = block->next) {
    CheckBlock(*block, [](const char* fault) { I_Error("Z_CheckHeap: %s\n", fault); });
  }
}

void Z_DumpHeap(ZoneTag low, ZoneTag high) {
  PrintSummary(stdout);
  std::printf("tag range: %i to %i\n", low, high);
  PrintBlocks(stdout, low, high);
}

void Z_FileDumpHeap(std::FILE* file) {
  PrintSummary(file);
  PrintBlocks(file, ZT_STATIC, ZT_CACHE);
}

int Z_FreeMemory() {
  int bytes = 0;
  for (ZoneBlock* block = zone.anchor.next; block != &zone.anchor; block = block->next) {
    // Headers are counted too, and the blocks may be scattered, so a single allocation of this
    // size can still fail.
    if (block->is_free() || Z_IsPurgeable(block->tag)) bytes += block->size;
  }
  return bytes;
}

int Z_ZoneSize() { return static_cast<int>(zone.memory.size()); }

}  // namespace tw
