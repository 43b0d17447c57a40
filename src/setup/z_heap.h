// The setup program's zone: the interface of "engine/system/z_zone.h" over the general heap, with a
// list of blocks for each tag.
#pragma once

#include <cstddef>

namespace tw {

// Where blocks come from; a test may refuse them to see the cache purged.
struct HeapSource {
  void* (*allocate)(size_t size);
  void (*release)(void* block);
};

HeapSource& Z_HeapSource();

// The bytes of a block's header, which precedes its data.
size_t Z_HeaderSize();

}  // namespace tw
