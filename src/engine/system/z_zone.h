// The zone: one block of memory for cached and long-lived data. A block's tag says how long it
// lives; its owner is the variable that points at it, which is cleared when the block goes.
#pragma once

#include <cstdint>
#include <cstdio>

namespace tw {

enum ZoneTag : int32_t {
  ZT_STATIC = 1,         // Until freed.
  ZT_MUSIC = 3,          // Until the song is stopped.
  ZT_FREE = 4,           // Not in use.
  ZT_LEVEL = 5,          // Until the level ends.
  ZT_LEVEL_SPECIAL = 6,  // Likewise.
  ZT_CACHE = 8,          // Any later Z_Malloc may purge it. Needs an owner.
};

inline constexpr int32_t ZONEID = 0x1D4A11;

constexpr bool Z_IsPurgeable(ZoneTag tag) { return tag > ZT_LEVEL_SPECIAL; }

void Z_Init();

// Never null. The data is aligned to 16 bytes and not cleared; its address also goes to `*owner`.
void* Z_Malloc(int64_t size, ZoneTag tag, void** owner = nullptr);
void Z_Free(void* data);
void Z_FreeTagRange(ZoneTag low, ZoneTag high);

void Z_ChangeTag(void* data, ZoneTag tag, const char* file = __builtin_FILE(),
                 int line = __builtin_LINE());
void Z_ChangeUser(void* data, void** owner);

// Ends the program when the list of blocks is damaged.
void Z_CheckHeap();
void Z_DumpHeap(ZoneTag low, ZoneTag high);
void Z_FileDumpHeap(std::FILE* file);

// The bytes in free and purgeable blocks, and in the whole zone (0 before Z_Init).
int Z_FreeMemory();
int Z_ZoneSize();

}  // namespace tw
