/*
 * Pins down the edge behaviour of the small helpers the engine is built on: fixed-point
 * arithmetic, bounding boxes, byte and memory streams, cheat sequences, strings, files and SHA-1.
 * The tests stand alone and mostly compare results with literal values, many of them at the point
 * where a helper rounds, wraps, saturates or cuts. The file and digest tests work in a temporary
 * folder, and the digest is compared with the output of the sha1sum program.
 */
#include <gtest/gtest.h>

#include "engine/util/m_bbox.h"
#include "engine/util/m_cheat.h"
#include "engine/util/m_file.h"
#include "engine/util/m_fixed.h"
#include "engine/util/m_string.h"
#include "engine/util/memio.h"
#include "engine/util/sha1.h"
#include "support/engine.h"
#include "support/process.h"

namespace tw {
namespace {

TEST(Fixed, ProductsRoundDownAndWrap) {
  // Fixed has 16 fraction bits, so this is -0.5 * 2 = -1. The next product, -1/65536 before
  // rounding, goes down to -1 and not to 0, and the last one, 0xC0000000, wraps to a negative
  // number.
  EXPECT_EQ(M_FixedMultiply(-0x8000, 0x20000), -0x10000);
  EXPECT_EQ(M_FixedMultiply(-1, 1), -1);
  EXPECT_EQ(M_FixedMultiply(0x4000'0000, 3_units), static_cast<Fixed>(0xC000'0000));
}

TEST(Fixed, QuotientsTruncateAndSaturate) {
  // Saturation begins when a / b reaches 0x4000: 0x40000 / 16 does, although 0x40000000 would
  // still fit in 32 bits, and 0x3ffff / 16 does not. Division by zero takes the sign of a, with 0
  // counted as positive. INT32_MIN / -1 is 2^47, whose low 32 bits are 0.
  const Fixed cases[][3] = {
      {1, 4, 0x4000},
      {-1, 3, -0x5555},
      {0x3ffff, 16, 0x3ffff000},
      {0x40000, 16, INT32_MAX},
      {0x40000, -16, INT32_MIN},
      {0, 0, INT32_MAX},
      {-1_units, 0, INT32_MIN},
      {INT32_MIN, 0, INT32_MIN},
      {INT32_MIN, -1, 0},
      {5, INT32_MIN, INT32_MIN},
  };
  for (const auto& [a, b, quotient] : cases) {
    EXPECT_EQ(M_FixedDivide(a, b), quotient) << a << " / " << b;
  }
}

TEST(Fixed, SlopesAreLimitedAndTheirNumeratorWraps) {
  // The ratio is (numerator << 3) / (denominator >> 8), at most 2048. A denominator below 512
  // gives 2048 outright, where the formula would give 800 here.
  EXPECT_EQ(M_SlopeDivide(100, 511), 2048U);
  EXPECT_EQ(M_SlopeDivide(0x20000, 0x10000), 2048U);
  EXPECT_EQ(M_SlopeDivide(0x1000, 0x10000), 128U);
  // 0x20001000 << 3 loses its top bit and leaves 0x8000, so the result equals that for 0x1000.
  EXPECT_EQ(M_SlopeDivide(0x2000'1000, 0x10000), 128U);
}

TEST(BoundingBox, APointMovesOneEdgePerAxis) {
  BoundingBox box;
  M_BoxClear(box);
  M_BoxAddPoint(box, 5, 6);
  // Both points lower the left edge, and a point that moves one edge is not tried on the opposite
  // one. The right edge therefore keeps its cleared value, INT32_MIN.
  M_BoxAddPoint(box, 4, 9);
  EXPECT_EQ(std::vector({box.top, box.bottom, box.left, box.right}),
            std::vector({9, 6, 4, INT32_MIN}));
}

TEST(Bytes, AReaderStaysFailedOnceItRunsOut) {
  ByteWriter writer;
  writer.U16(-2);
  writer.BigU32(0x01020304);
  writer.Text("ab", 3);
  // The length is given because the text ends in a zero byte, the padding of "ab" to 3.
  EXPECT_EQ(AsText(writer.bytes()), std::string_view("\xfe\xff\1\2\3\4ab\0", 9));

  ByteReader reader(writer.bytes());
  EXPECT_EQ(reader.I16(), -2);
  EXPECT_EQ(reader.U32(), 0x04030201U);
  // Three bytes are left, too few for a U32, so the read gives 0 and marks the reader as failed.
  // Seeking back makes reads work again but does not clear the mark.
  EXPECT_EQ(reader.U32(), 0U);
  reader.Seek(6);
  EXPECT_EQ(reader.Text(3), "ab");
  EXPECT_FALSE(reader.ok());
}

// A '!' for each key that completes the cheat.
std::string Type(CheatSequence& cheat, std::string_view keys) {
  std::string marks;
  for (const char key : keys) marks += M_CheatTakeKey(cheat, key) ? '!' : '.';
  return marks;
}

TEST(Cheats, AWrongKeyIsNotTheStartOfANewTry) {
  CheatSequence cheat("abc");
  // The second 'a' in a row breaks the try and is not counted as a new first key, so the "bc"
  // after it leads nowhere. The final "abc" completes.
  EXPECT_EQ(Type(cheat, "abcaabcabc"), "..!......!");
  // A typed character is compared whole, not by its low byte.
  for (const int key : {int{'a'}, 'b' + 0x100, int{'c'}}) EXPECT_FALSE(M_CheatTakeKey(cheat, key));
  // The bytes 0xe9 may be negative as char, yet must match the positive key code.
  CheatSequence accented("\xe9t\xe9");
  for (const int key : {0xe9, int{'t'}}) EXPECT_FALSE(M_CheatTakeKey(accented, key));
  EXPECT_TRUE(M_CheatTakeKey(accented, 0xe9));
}

TEST(Cheats, ParametersFollowUnlessAPatchShortenedTheText) {
  CheatSequence cheat("go", 2);
  EXPECT_EQ(Type(cheat, "go12go34"), "...!...!");
  EXPECT_EQ(M_CheatCopyParameter(cheat), "34");
  for (const int key : {int{'g'}, int{'o'}, '5' + 0x100}) M_CheatTakeKey(cheat, key);
  EXPECT_TRUE(M_CheatTakeKey(cheat, '6'));
  // A parameter key that does not fit in a byte is kept as a zero.
  EXPECT_EQ(M_CheatCopyParameter(cheat), std::string({'\0', '6'}));
  // With the text shorter than it was at construction, typing it no longer leads on to the
  // parameters.
  cheat.sequence = "g";
  EXPECT_EQ(Type(cheat, "g123"), "....");
}

TEST(Strings, BoundedCopiesTerminateAndReportACut) {
  char buffer[4];
  EXPECT_TRUE(M_CopyString(buffer, "a"));
  EXPECT_TRUE(M_AppendString(buffer, "bc"));
  EXPECT_FALSE(M_AppendString(buffer, "d"));
  EXPECT_STREQ(buffer, "abc");
  EXPECT_FALSE(M_CopyString(buffer, "uvwxyz"));
  EXPECT_STREQ(buffer, "uvw");
  // Without a terminator in the buffer even an empty append has to report failure.
  buffer[3] = 'x';
  EXPECT_FALSE(M_AppendString(buffer, ""));
}

TEST(Strings, SearchingAndReplacing) {
  // The text must be longer than the prefix, so equal strings don't count.
  EXPECT_FALSE(M_HasPrefix("map", "map"));
  EXPECT_TRUE(M_HasPrefix("map1", "map"));
  EXPECT_EQ(M_FindSubstringNoCase("Next Frame", "FRAME"), 5U);
  EXPECT_EQ(M_StringReplace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(M_UpperCaseString("az{\xe9"), "AZ{\xe9");
  EXPECT_EQ(M_Format("%5000i", 1).size(), 5000U);
}

TEST(Strings, NumbersComeInThreeBases) {
  // "09" is not valid octal and is read as decimal. Leading blanks and trailing text are ignored,
  // but without a leading number there is no value.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0x1f", 31}, {"0X1F", 31}, {"010", 8}, {"  12cm", 12}, {"-5", -5},
      {"0", 0},     {"09", 9},    {"x1", {}}, {"", {}},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(M_ParseInt(text), value) << text;
}

TEST(Files, WholeFilesAndTheirNames) {
  const test::TempFolder folder;
  setenv("TEMP", folder.path().c_str(), 1);
  ASSERT_TRUE(M_WriteWholeFile(M_TempFilePath("big"), std::vector<uint8_t>(40000, 7)));
  // The file was written as "big", so the lookup has to ignore case.
  EXPECT_EQ(M_ReadWholeFile(folder / "BIG"), std::vector<uint8_t>(40000, 7));
  EXPECT_FATAL(M_ReadWholeFile(folder / "none"), "Couldn't read file .*none");
  unsetenv("TEMP");
  EXPECT_EQ(M_TempFilePath("x"), "./x");

  EXPECT_EQ(M_CopyFileBaseName("my.runs\\demo1.lmp"), "DEMO1");
  // A base name is cut to 8 characters, and a dot in a folder name doesn't end it.
  EXPECT_EQ(M_CopyFileBaseName("a.b/averylongname"), "AVERYLON");
}

TEST(Sha1, AgreesWithSha1sumAroundEveryPaddingBoundary) {
  const test::TempFolder folder;
  test::Launch sha1sum{{"sha1sum"}, folder.path()};
  std::string ours;
  // Padding takes at least 9 bytes, so 55 is the largest size that fits one 64-byte block and 56
  // needs a second. 119 and 120 are the same pair one block later.
  for (const size_t size : {0, 1, 55, 56, 63, 64, 65, 119, 120, 100000}) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * i + size);
    sha1sum.command.push_back(std::to_string(size));
    folder.Write(sha1sum.command.back(), data);

    Sha1Context context;
    // Feeding in two parts, split at a third, also tests input that waits in the context between
    // calls.
    SHA1_Feed(context, Bytes(data).first(size / 3));
    SHA1_Feed(context, Bytes(data).subspan(size / 3));
    ours += SHA1_ToHex(SHA1_Finish(context)) + "  " + sha1sum.command.back() + "\n";
  }
  EXPECT_EQ(test::RunToEnd(sha1sum).output, ours);
}

TEST(MemStream, ReadsWholeItemsOnly) {
  MemStream stream = MEM_OpenRead(AsBytes("0123456789"));
  uint8_t items[12] = {};
  // Ten bytes hold two whole items of 4. The last two bytes are neither copied nor skipped.
  EXPECT_EQ(MEM_Read(stream, items, 4), 2);
  EXPECT_EQ(AsText(items), std::string_view("01234567\0\0\0\0", 12));
  EXPECT_EQ(MEM_Tell(stream), 8U);
  EXPECT_EQ(MEM_Read(stream, items, 0), 0);
  EXPECT_FALSE(MEM_Write(stream, items));
}

TEST(MemStream, SeeksToAnyByteButNotToTheEnd) {
  MemStream stream = MEM_OpenWrite();
  MEM_Write(stream, AsBytes("abcd"));
  EXPECT_FALSE(MEM_Seek(stream, 0, MemSeek::End));
  EXPECT_FALSE(MEM_Seek(stream, -5, MemSeek::Current));
  ASSERT_TRUE(MEM_Seek(stream, 1, MemSeek::Start));
  MEM_Write(stream, AsBytes("X"));
  ASSERT_TRUE(MEM_Seek(stream, -1, MemSeek::End));
  MEM_Write(stream, AsBytes("YZ"));
  // X replaced 'b', then YZ replaced 'd' and grew the buffer by one byte.
  EXPECT_EQ(AsText(MEM_GetBuffer(stream)), "aXcYZ");
  EXPECT_EQ(MEM_Read(stream, {}), -1);
}

}  // namespace
}  // namespace tw
