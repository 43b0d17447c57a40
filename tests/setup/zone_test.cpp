/*
 * Checks the zone allocator from outside. Requests it must refuse are run as death tests, where
 * the failure ends a child process and leaves this one's heap alone. The other tests follow owner
 * pointers, which are filled when a block is allocated and nulled when it goes, be it freed
 * singly, by tag range or by a purge.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/system/z_zone.h"
#include "setup/z_heap.h"

namespace tw {
namespace {

TEST(SetupZone, RefusesBadTagsAndPurgeableBlocksWithoutOwner) {
  struct Case {
    int tag;
    bool owner;
    const char* message;
  };
  const Case cases[] = {
      {4, true, "invalid tag: 4"},
      {9, true, "invalid tag: 9"},
      {-1, true, "invalid tag: -1"},
      {7, false, "an owner is required for purgable blocks"},
      {8, false, "an owner is required for purgable blocks"},
  };
  for (const Case& c : cases) {
    // A case with an owner passes this variable's address, so the tag alone is what gets refused;
    // the pointer in it may be null.
    void* owner = nullptr;
    EXPECT_DEATH(Z_Malloc(16, static_cast<ZoneTag>(c.tag), c.owner ? &owner : nullptr), c.message)
        << c.tag;
  }
  EXPECT_DEATH(Z_Malloc(-5, ZT_STATIC), "failed on allocation of -5 bytes");
  void* owner = nullptr;
  void* block = Z_Malloc(16, ZT_STATIC);  // Tag 1 needs no owner.
  Z_ChangeUser(block, &owner);            // A tag past the lists is refused all the same.
  for (const int tag : {9, -1}) {
    EXPECT_DEATH(Z_ChangeTag(block, static_cast<ZoneTag>(tag), "caller.cpp", 7),
                 "caller.cpp:7: Z_ChangeTag: invalid tag " + std::to_string(tag));
  }
  Z_Free(block);
}

TEST(SetupZone, KeepsDataAlignedAndClearsOwners) {
  void* first = nullptr;
  void* second = nullptr;
  void* kept = nullptr;
  Z_Malloc(3, ZT_CACHE, &first);
  Z_Malloc(5, ZT_CACHE, &second);
  Z_Malloc(7, ZT_STATIC, &kept);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 16, 0u);
  EXPECT_EQ(Z_HeaderSize() % 16, 0u);

  Z_Free(first);
  EXPECT_EQ(first, nullptr);
  Z_CheckHeap();
  // Both ends of the range are included, so the one tag named twice is freed and the static block
  // stays.
  Z_FreeTagRange(ZT_CACHE, ZT_CACHE);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(kept, nullptr);
  Z_CheckHeap();
  Z_Free(kept);
  EXPECT_EQ(kept, nullptr);
}

TEST(SetupZone, PurgesTheOldestCacheBlocksWhenTheHeapRefuses) {
  static int refusals;
  HeapSource& source = Z_HeapSource();
  const HeapSource original = source;
  // At a count of 1 the first request gets null and the next reaches malloc. The count is static
  // because the lambda captures nothing.
  source.allocate = [](size_t size) { return refusals-- > 0 ? nullptr : std::malloc(size); };

  std::vector<void*> owners(4, nullptr);
  Z_Malloc(100, ZT_CACHE, &owners[0]);
  Z_Malloc(100, ZT_CACHE, &owners[1]);
  Z_Malloc(100, ZT_STATIC, &owners[2]);
  Z_ChangeTag(owners[2], ZT_CACHE);  // Now the newest cache block.

  // The first two together cover 150 bytes and a header; the moved one outlives them.
  refusals = 1;
  void* fresh = Z_Malloc(150, ZT_STATIC, &owners[3]);
  EXPECT_EQ(owners[0], nullptr);
  EXPECT_EQ(owners[1], nullptr);
  EXPECT_NE(owners[2], nullptr);
  Z_CheckHeap();

  // Refuses the first try and the one after the purge, so the allocation gives up. The count falls
  // in the child only, but nothing below allocates.
  refusals = 2;
  EXPECT_DEATH(Z_Malloc(8, ZT_STATIC), "failed on allocation of 8 bytes");
  Z_Free(fresh);
  Z_FreeTagRange(ZT_STATIC, ZT_CACHE);
  source = original;
}

}  // namespace
}  // namespace tw
