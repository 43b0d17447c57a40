/*
 * Checks the zone allocator through what it hands out, reports and refuses. Apart from the check
 * of the default size, the tests start a 1 MiB zone in a fresh process through StartZone, so that
 * sizes can be worked out to the byte. An allocation can carry the address of an owner pointer,
 * which the zone clears when it takes the block away, and several tests watch such pointers. Which
 * tests come last depends on TW_SANITIZE.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "support/engine.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

constexpr int kMiB = 1 << 20;
constexpr int kHeader = 64;

void StartZone(std::vector<std::string> options = {}) {
  // The pair goes in at the end, so a test that passes its own -mb relies on the first one
  // counting.
  options.insert(options.end(), {"-mb", "1"});
  test::SetCommandLine(options);
  Z_Init();
}

// The zone is made once for the process, so each test makes its own in a fresh one.
TEST(Zone, HasThirtyTwoMiBUnlessTold) {
  test::InAFreshProcess([&] {
    for (const std::string size : {"0", "-3", "2048", "4097"}) {
      EXPECT_FATAL(StartZone({"-mb", size}), "Unable to allocate " + size + " MiB of RAM for zone");
    }
    // Called directly because StartZone would add -mb 1 and hide the default.
    Z_Init();
    EXPECT_EQ(Z_ZoneSize(), 32 * kMiB);
  });
}

TEST(Zone, SplitsOnlyWhenMoreThan64BytesRemain) {
  test::InAFreshProcess([&] {
    StartZone();
    // With its 64-byte header this block leaves 64 bytes over, too few to split off, so they stay
    // with it. The second request leaves 80, which becomes a free block.
    Z_Malloc(kMiB - kHeader - 64, ZT_LEVEL);
    EXPECT_EQ(Z_FreeMemory(), 0);
    Z_FreeTagRange(ZT_LEVEL, ZT_LEVEL_SPECIAL);
    Z_Malloc(kMiB - kHeader - 80, ZT_LEVEL);
    EXPECT_EQ(Z_FreeMemory(), 80);
  });
}

TEST(Zone, PurgesCacheOnBothSidesOfTheLastAllocation) {
  test::InAFreshProcess([&] {
    StartZone();
    void* first;
    void* second;
    Z_Malloc(kMiB / 4, ZT_CACHE, &first);
    Z_Malloc(kMiB / 4, ZT_CACHE, &second);
    // With its header this request needs the whole zone, so both quarter-MiB blocks have to go,
    // wherever the search for space starts.
    Z_Malloc(kMiB - kHeader, ZT_STATIC);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
  });
}

TEST(Zone, KeepsEveryLiveBlockIntactUnderChurn) {
  test::InAFreshProcess([&] {
    StartZone();
    struct Slot {
      void* data;
      size_t size;
      ZoneTag tag;
    } slots[200] = {};
    constexpr ZoneTag kTags[] = {ZT_STATIC, ZT_LEVEL, ZT_LEVEL_SPECIAL, ZT_CACHE, ZT_CACHE};
    std::minstd_rand random(1);

    for (int step = 1; step <= 5000; ++step) {
      const size_t index = random() % std::size(slots);
      Slot& slot = slots[index];
      if (slot.data) {
        ASSERT_EQ(std::string(static_cast<char*>(slot.data), slot.size),
                  std::string(slot.size, static_cast<char>(index)));
        // The zone knows &slot.data as the owner, so this also clears slot.data, and the check
        // after the branches then resets the tag.
        Z_Free(slot.data);
      } else {
        // A slot emptied by the test itself is marked ZT_FREE, while one emptied by the zone keeps
        // its old tag. Level and cache blocks may disappear that way.
        ASSERT_TRUE(slot.tag != ZT_STATIC) << "a static block was taken away";
        slot.size = random() % 6000;
        slot.tag = kTags[random() % std::size(kTags)];
        std::memset(Z_Malloc(slot.size, slot.tag, &slot.data), static_cast<int>(index), slot.size);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(slot.data) % 16, 0U);
      }
      if (!slot.data) slot.tag = ZT_FREE;
      if (step % 1000 == 0) Z_FreeTagRange(ZT_LEVEL, ZT_LEVEL_SPECIAL);
      Z_CheckHeap();
    }
    Z_FreeTagRange(ZT_STATIC, ZT_CACHE);
    // This request fills the zone to its last byte, so it needs the freed space as one merged
    // block.
    EXPECT_NE(Z_Malloc(kMiB - kHeader, ZT_STATIC), nullptr);
  });
}

TEST(Zone, MisuseIsFatal) {
  test::InAFreshProcess([&] {
    StartZone();
    void* block = Z_Malloc(10, ZT_STATIC);
    int outsider;
    EXPECT_FATAL(Z_Malloc(-1, ZT_STATIC), "Z_Malloc: failed on allocation of -1 bytes");
    EXPECT_FATAL(Z_Malloc(INT32_MAX, ZT_STATIC), "Z_Malloc: failed on allocation");
    // The size in the message includes the header: 1048576 + 64 = 1048640.
    EXPECT_FATAL(Z_Malloc(kMiB, ZT_STATIC), "failed on allocation of 1048640 bytes");
    EXPECT_FATAL(Z_Malloc(1, ZT_CACHE), "Z_Malloc: an owner is required");
    EXPECT_FATAL(Z_ChangeTag(block, ZT_CACHE), "^zone_test.cpp:[0-9]+: Z_ChangeTag: an owner is");
    EXPECT_FATAL(Z_Free(&outsider), "Z_Free: freed a pointer without ZONEID");
    // Freed after its neighbour, this block is merged into it and its header no longer starts a
    // block. A second free of either pointer must still be caught.
    void* merged_away = Z_Malloc(10, ZT_STATIC);
    Z_Free(block);
    Z_Free(merged_away);
    EXPECT_FATAL(Z_Free(block), "Z_Free: freed a pointer without ZONEID");
    EXPECT_FATAL(Z_Free(merged_away), "Z_Free: freed a pointer without ZONEID");
  });
}

TEST(Zone, DebuggingOptionsClearFreedBlocksAndReportPointersToThem) {
  test::InAFreshProcess([&] {
    StartZone({"-zonezero", "-zonescan"});
    // Will hold a pointer to the middle of text, so the scan must match addresses inside the block
    // and not just its start.
    auto* holder = static_cast<char**>(Z_Malloc(sizeof(char*), ZT_LEVEL));
    auto* text = static_cast<char*>(Z_Malloc(4, ZT_STATIC));
    std::strcpy(text, "abc");
    *holder = text + 2;

    testing::internal::CaptureStderr();
    Z_Free(text);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("has dangling pointer into freed block"),
              std::string::npos);
    // Getting the same address back matters, since the next check is about what the free left in
    // those bytes.
    ASSERT_EQ(Z_Malloc(4, ZT_STATIC), text);
    EXPECT_EQ(std::string(text, 4), std::string(4, '\0'));
  });
}

#ifdef TW_SANITIZE
TEST(Zone, TheSanitizerSeesStrayWrites) {
  test::InAFreshProcess([&] {
    StartZone();
    for (const int size : {0, 5, 16}) {
      auto* block = static_cast<volatile char*>(Z_Malloc(size, ZT_STATIC));
      // For size 5 the poison must begin at byte 5, not at the next multiple of 16.
      EXPECT_DEATH(block[size] = 1, "use-after-poison") << size;
      EXPECT_DEATH(block[-1] = 1, "use-after-poison") << size;
    }
    void* freed = Z_Malloc(8, ZT_STATIC);
    Z_Free(freed);
    EXPECT_DEATH(*static_cast<volatile char*>(freed) = 1, "use-after-poison");
  });
}
#else
TEST(Zone, TheHeapCheckSeesAnOverrun) {
  test::InAFreshProcess([&] {
    StartZone();
    void* block = Z_Malloc(16, ZT_STATIC);
    Z_Malloc(16, ZT_STATIC);
    // The last 12 bytes land in the header of the second block.
    std::memset(block, 1, 16 + 12);
    EXPECT_FATAL(Z_CheckHeap(), "Z_CheckHeap: block size does not touch the next block");

    testing::internal::CaptureStdout();
    Z_DumpHeap(ZT_STATIC, ZT_STATIC);
    const std::string dump = testing::internal::GetCapturedStdout();
    // 16 bytes asked for plus the 64-byte header.
    EXPECT_NE(dump.find("size:     80"), std::string::npos);
    EXPECT_NE(dump.find("ERROR: block size does not touch the next block\n"), std::string::npos);
  });
}
#endif

}  // namespace
}  // namespace tw
