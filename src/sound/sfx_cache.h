// The converted sound effects, kept up to a number of bytes. A sound stays while a channel plays
// it; beyond that the least recently used go first.
#pragma once

#include <SDL/SDL_mixer.h>

#include <cstdint>

#include "sound/i_sound.h"

namespace tw {

// Header and samples are one block, the samples right behind the header.
struct SoundCacheEntry {
  SoundEffectInfo* owner = nullptr;  // Whose driver_data points back here.
  Mix_Chunk chunk{};
  int lock_count = 0;  // The channels playing it.
  SoundCacheEntry* next = nullptr;
  SoundCacheEntry* prev = nullptr;

  uint8_t* samples() { return reinterpret_cast<uint8_t*>(this + 1); }
};

// Makes room for a sound of that many bytes, evicting what it may, and gives its entry, which
// becomes the owner's driver_data. Null when even the unused sounds cannot make room. A limit of 0
// or below only evicts when memory runs out.
SoundCacheEntry* I_SDL_AllocateCacheEntry(SoundEffectInfo& owner, uint32_t bytes, int64_t limit);

// A locked entry cannot be evicted. Locking makes it the most recently used.
void I_SDL_LockSound(SoundCacheEntry& entry);
void I_SDL_UnlockSound(SoundCacheEntry& entry);

// Frees the least recently used entry that is not locked; false when there is none.
bool I_SDL_EvictSound();

// The bytes of samples held.
uint64_t I_SDL_CachedBytes();

}  // namespace tw
