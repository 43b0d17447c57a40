/*
 * Checks the lump directory: how files are added, looked up, cached, merged and reloaded. The
 * fixture gives each test a folder, a 1 MiB zone and an empty directory. Its helpers write small
 * WAD files whose lumps share one text, so Listing, which joins names and contents, shows which
 * file each lump came from. Adding, merging and reloading renumber lumps, and many tests combine
 * this with PurgeCache to see that cached blocks still belong to the right lump.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "engine/util/m_file.h"
#include "engine/wad/w_merge.h"
#include "support/engine.h"

namespace tw {
namespace {

constexpr char kBase[] =
    "PLAYPAL S_START TROOA1 TROOA2A8 TROOB1 TROOB2 SARGA0 S_END F_START FLAT1 FLAT2 F_END TAIL";

class Wad : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    test::SetCommandLine({"-mb", "1"});
    Z_Init();
    test::ForgetWads();
  }

  // A file whose lumps have the names listed, and all the same contents.
  void Write(const std::string& path, const std::string& names, const std::string& contents) {
    std::vector<test::Lump> lumps;
    std::istringstream list(names);
    for (std::string name; list >> name;) lumps.push_back(test::TextLump(name, contents));
    ASSERT_TRUE(M_WriteWholeFile(path, test::WadBytes(lumps)));
  }

  void Add(const std::string& path, const std::string& names, const std::string& contents) {
    // A leading '~' marks the file for reloading and is not part of its name on disk.
    Write(path.substr(path.starts_with('~') ? 1 : 0), names, contents);
    ASSERT_TRUE(W_AddWadFile(path));
  }

  // Each lump's name followed by its contents.
  static std::string Listing() {
    std::string listing;
    for (int lump = 0; lump < W_NumLumps(); ++lump) {
      listing.append(lump > 0 ? " " : "").append(W_LumpName(lump));
      listing.append(AsText(W_CacheLumpNum(lump, ZT_CACHE)));
    }
    return listing;
  }

  // The listing after an option has brought in a file, whose lumps show with a '+'.
  std::string Merged(const std::string& option, const std::string& names) {
    Add("base.wad", kBase, "");
    Write("new.wad", names, "+");
    // The capitals must still find new.wad, and the missing file must not keep the others from
    // being added.
    test::SetCommandLine({option, "NEW.WAD", "missing.wad"});
    EXPECT_TRUE(W_AddFilesFromCommandLine());
    return Listing();
  }

  // A file of one 4-byte lump, with a number changed.
  void AddDamaged(size_t position, int32_t value) {
    ByteWriter wad;
    wad.Append(test::WadBytes({test::TextLump("ONE", "data")}));
    // The 32-byte file has a 12-byte header, 4 bytes of data at 12 and the directory entry at 16.
    wad.PatchU32(position, value);
    W_AddWadFile(folder.Write("bad.wad", wad.bytes()));
  }

  static void PurgeCache() {
    void* everything;
    // With its 64-byte header the block needs the whole zone, which evicts everything purgeable.
    // It ends in a fatal error if a block that can't be purged remains, so tests also use it to
    // show that such blocks were freed.
    Z_Free(Z_Malloc(Z_ZoneSize() - 64, ZT_STATIC, &everything));
  }

  test::TempFolder folder;
};

TEST_F(Wad, TheLastLumpOfANameWinsWithAndWithoutTheHash) {
  Add("a.wad", "PLAYPAL e1m1 LONGNAME", "a");
  W_BuildLumpHash();
  // Added after the hash was built, so a stale hash would still find lump 0 for PLAYPAL. The first
  // pass searches without a hash, the second with a new one.
  Add("b.WAD", "PLAYPAL", "b");
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(W_FindNumForName("playpal"), 3);
    EXPECT_EQ(W_FindNumForName("E1M1"), 1);
    // Names count up to 8 characters, so the 9 is ignored.
    EXPECT_EQ(W_FindNumForName("LONGNAME9"), 2);
    EXPECT_EQ(W_FindNumForName("E1M"), -1);
    W_BuildLumpHash();
  }
  EXPECT_EQ(W_HashLumpName("a"), 0x2B5E4U);  // 0x1505 ^ 0x2A0A0 ^ 'A'
  EXPECT_FATAL(W_GetNumForName("NONE"), "W_GetNumForName: NONE not found!");
  EXPECT_FATAL(W_LumpLength(4), "W_LumpLength: 4 >= numlumps");
  EXPECT_FATAL(W_CacheLumpNum(-1, ZT_CACHE), "W_CacheLumpNum: -1 >= numlumps");
}

TEST_F(Wad, AnyOtherFileIsOneLumpNamedAfterIt) {
  folder.Write("runs/demo1.lmp", "=tics");
  folder.Write("x", "=y");
  EXPECT_TRUE(W_AddWadFile("RUNS\\demo1.lmp"));
  EXPECT_TRUE(W_AddWadFile("x"));
  // A folder can't be added as a lump.
  EXPECT_FALSE(W_AddWadFile("runs"));
  EXPECT_EQ(Listing(), "DEMO1=tics X=y");
}

TEST_F(Wad, ALumpIsReadOnceUntilItIsPurged) {
  // Static so that the hook, a lambda without captures, can reach it; it is set to 0 again in case
  // the test is repeated.
  static int reads;
  reads = 0;
  W_SetReadHooks([] { ++reads; }, nullptr);
  Add("a.wad", "ONE", "data");
  const Bytes held = W_CacheLumpByName("ONE", ZT_STATIC);
  Add("b.wad", "TWO THREE", "");  // Moves the directory, and the cached block's owner with it.
  EXPECT_EQ(W_CacheLumpNum(0, ZT_LEVEL).data(), held.data());
  EXPECT_EQ(reads, 1);

  // Makes the static block purgeable. Without this PurgeCache would fail.
  W_ReleaseLumpByName("ONE");
  PurgeCache();
  EXPECT_EQ(AsText(W_CacheLumpNum(0, ZT_STATIC)), "data");
  EXPECT_EQ(reads, 2);
}

TEST_F(Wad, MappedLumpsTakeNoZoneAndAnUnmappableFileIsStillRead) {
  test::SetCommandLine({"-mmap"});
  Add("a.wad", "ONE TWO", "=data");
  W_CacheLumpNum(1, ZT_STATIC);
  // Even a lump asked for as static leaves the zone untouched when its file is mapped.
  EXPECT_EQ(Z_FreeMemory(), Z_ZoneSize());
  W_ReleaseLumpNum(1);
  // An empty file can't be mapped, but it still has to appear as a lump with no data.
  EXPECT_TRUE(W_AddWadFile(folder.Write("empty.lmp", "")));
  EXPECT_EQ(Listing(), "ONE=data TWO=data EMPTY");
}

// A mapping would read zeros, or fault, once an editor cuts the file short.
TEST_F(Wad, AFileThatIsEditedWhileTheGameRunsIsNeverMapped) {
  test::SetCommandLine({"-mmap"});
  Add("base.wad", "S_START S_END F_START F_END", "");
  Write("new.wad", "F_START FLAT F_END MAP LATER", std::string(5000, 'x'));
  W_MergeFile("~new.wad");
  // FLAT moves into the base section and MAP goes to the end, so both ways of taking in a lump are
  // covered. Using zone memory shows that the lump was read and not mapped.
  for (const char* name : {"FLAT", "MAP"}) {
    const int free_before = Z_FreeMemory();
    W_CacheLumpByName(name, ZT_STATIC);
    EXPECT_LT(Z_FreeMemory(), free_before) << name;
  }
  ASSERT_EQ(truncate("new.wad", 100), 0);
  // LATER has not been cached before, so it must be read from the shortened file.
  EXPECT_FATAL(W_CacheLumpByName("LATER", ZT_STATIC),
               "only read [0-9]+ of 5000 on lump [0-9]+ .LATER in new.wad");
}

TEST_F(Wad, DamageEndsInAMessage) {
  enum { kId = 0, kCount = 4, kDirectory = 8, kPosition = 16, kSize = 20 };
  EXPECT_FATAL(W_AddWadFile(folder.Write("short.wad", "PWAD")), "short.wad is too short for");
  EXPECT_FATAL(AddDamaged(kId, 0), "bad.wad doesn't have IWAD or PWAD id");
  // As a count, 0x10000000 entries of 16 bytes come to 2^32, which is 0 in 32 bits. The check must
  // not be fooled by that, nor by 30, which merely points past the 32-byte file.
  for (const int32_t value : {-1, 30, 0x10000000}) {
    EXPECT_FATAL(AddDamaged(kCount, value), "bad.wad has a damaged directory");
    EXPECT_FATAL(AddDamaged(kDirectory, value), "bad.wad has a damaged directory");
  }
  for (const char* option : {"-mmap", "-plain"}) {
    test::SetCommandLine({option});
    for (const int field : {kPosition, kSize}) {
      for (const int32_t value : {-1, 30, INT32_MAX}) {
        // A bad position or size is reported when the lump is read, which is why Listing is part
        // of the statement. The inner parentheses keep the comma from splitting the macro
        // argument.
        EXPECT_FATAL((AddDamaged(field, value), Listing()), "only read .* on lump 0 .ONE in ");
      }
    }
  }
}

TEST_F(Wad, AReloadReplacesOnlyTheMarkedFilesLumps) {
  Add("a.wad", "FIRST", "");
  // A missing file doesn't use up the single place for a reloadable one, as the next line shows.
  EXPECT_FALSE(W_AddWadFile("~missing.wad"));
  Add("~edit.wad", "MAP", "=old");
  Add("z.wad", "LAST", "=z");
  EXPECT_FATAL(W_AddWadFile("~z.wad"), "can only reload one WAD file");

  for (const std::string version : {"=1", "=2"}) {
    W_CacheLumpByName("MAP", ZT_STATIC);
    W_CacheLumpByName("LAST", ZT_CACHE);
    Write("edit.wad", "MAP MORE", version);
    W_ReloadWad();
    // Works only if the reload freed the static block of the old MAP. LAST has moved from 2 to 3,
    // and its cached block must clear the pointer at the new place.
    PurgeCache();
    EXPECT_EQ(Listing(), "FIRST MAP" + version + " MORE" + version + " LAST=z");
  }
}

TEST_F(Wad, AnotherGamesDataIsRefused) {
  Add("a.wad", "IMPXA1", "");
  W_CheckIwadKind(GameMission::Morvant);
  EXPECT_FATAL(W_CheckIwadKind(GameMission::Vell),
               "use a Morvant IWAD file with the twvell binary.*use the twmorvant binary");
}

TEST_F(Wad, TheDigestCoversNamesFilesPositionsAndSizes) {
  Add("a.wad", "A LONGNAME", "xy");
  Add("b.wad", "B", "");
  using namespace std::string_view_literals;
  // A record is the name with a closing zero, then file number, position and size as big-endian
  // 32-bit numbers. Octal 14 is 12, where the data starts after the header, and octal 16 is 14,
  // two bytes on. The sv suffix keeps the zeros in the text.
  EXPECT_EQ(W_ComputeDirectorySha1(), SHA1_Of(AsBytes("A\0\0\0\0\0\0\0\0\14\0\0\0\2"
                                                      "LONGNAME\0\0\0\0\0\0\0\0\16\0\0\0\2"
                                                      "B\0\0\0\0\1\0\0\0\14\0\0\0\0"sv)));
}

TEST_F(Wad, AFullMergeMovesSpritesAndFlatsIntoTheBaseSections) {
  // TROOA2A8 stays because only its rotation 2 is replaced, while TROOB0 serves every rotation and
  // removes TROOB1 and TROOB2. SARGA1 replaces one rotation of SARGA0, which stays. Doubled
  // markers such as SS_START count as section markers, and lumps outside the sections go to the
  // end.
  EXPECT_EQ(Merged("-merge",
                   "PLAYPAL FF_START FLAT1 FLAT3 F_END MAP01 "
                   "SS_START TROOA1 TROOA2 TROOB0 SARGA1 TROOA9 SS_END"),
            "PLAYPAL S_START TROOA2A8 SARGA0 TROOA1+ TROOA2+ TROOB0+ SARGA1+ TROOA9+ S_END "
            "F_START FLAT2 FLAT1+ FLAT3+ F_END TAIL PLAYPAL+ MAP01+");
}

TEST_F(Wad, ASectionThatEndsBeforeItStartsIsEmpty) {
  // S_START is dropped as a marker, while the two lumps before it are added as ordinary ones and
  // leave the base sprite alone.
  EXPECT_EQ(Merged("-merge", "S_END TROOA1 S_START"), std::string(kBase) + " S_END+ TROOA1+");
}

TEST_F(Wad, TheHidingMergeOnlyBlanksBaseSprites) {
  // TROOB1 loses its name but keeps its number, hence the two spaces. Nothing from the new file is
  // added, and FLAT1 is untouched.
  EXPECT_EQ(Merged("-nwtmerge", "TROOB1 FLAT1"),
            "PLAYPAL S_START TROOA1 TROOA2A8  TROOB2 SARGA0 S_END F_START FLAT1 FLAT2 F_END TAIL");
}

TEST_F(Wad, TheOverwritingMergesTouchOnlyTheirSections) {
  Add("base.wad", "S_START SPRA0 SPRB0 SPRC0 S_END F_START F1 F2 F3 F_END TAIL", "");
  Write("f.wad", "F1 SPRA0 TAIL", "=f");
  Write("s.wad", "F2 SPRB0", "=s");
  Write("a.wad", "F3 SPRC0 F4", "=a");
  // -as replaces sprites, -af flats and -aa both, and each leaves out lumps the base lacks, such
  // as F4. The s.wad given to -file is added whole at the end.
  test::SetCommandLine({"-file", "s.wad", "-aa", "a.wad", "-as", "s.wad", "-af", "f.wad"});
  W_AddFilesFromCommandLine();
  EXPECT_EQ(Listing(),
            "S_START SPRA0 SPRB0=s SPRC0=a S_END F_START F1=f F2 F3=a F_END TAIL F2=s SPRB0=s");
}

TEST_F(Wad, AMergeKeepsCachedLumpsAndFreesDroppedOnes) {
  Add("base.wad", kBase, "data");
  const Bytes kept = W_CacheLumpByName("TAIL", ZT_STATIC);
  W_CacheLumpByName("FLAT1", ZT_STATIC);
  Write("new.wad", "F_START FLAT1 FLAT3 F_END", "+");
  W_MergeFile("new.wad");
  // The block is kept at its address although TAIL has moved from 12 to 13. This call also makes
  // it purgeable for the next step.
  EXPECT_EQ(W_CacheLumpByName("TAIL", ZT_CACHE).data(), kept.data());
  PurgeCache();
  // The purge must have cleared the pointer in the new directory, not the one in the old.
  EXPECT_EQ(W_Lumps()[W_GetNumForName("TAIL")].cache, nullptr);
}

TEST_F(Wad, ReloadingAMergedFileLeavesTheSectionsAlone) {
  Add("base.wad", "S_START S_END F_START F_END", "");
  Write("new.wad", "F_START FLAT F_END MAP", "=1");
  W_MergeFile("~new.wad");
  Write("new.wad", "MAP", "=2");
  W_ReloadWad();
  // MAP changes, but FLAT keeps the first version although the file no longer has it.
  EXPECT_EQ(Listing(), "S_START S_END F_START FLAT=1 F_END MAP=2");
}

TEST_F(Wad, MergingNeedsBothBaseSections) {
  Add("base.wad", "F_START F_END", "");
  EXPECT_FATAL(W_MergeFile("base.wad"), "Sprites section not found in IWAD");
}

TEST_F(Wad, AnEmptyFileListStillMarksTheGameAsModified) {
  test::SetCommandLine({"-merge", "-file"});
  // A merge option without names doesn't count, nor does -file as the last word. Followed by
  // another option, -file does count.
  EXPECT_FALSE(W_AddFilesFromCommandLine());
  test::SetCommandLine({"-file", "-fast"});
  EXPECT_TRUE(W_AddFilesFromCommandLine());
}

}  // namespace
}  // namespace tw
