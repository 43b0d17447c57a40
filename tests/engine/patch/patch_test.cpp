#include <gtest/gtest.h>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_mapping.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_flags.h"
#include "support/engine.h"

namespace tw {
namespace {

using namespace std::string_literals;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(Replacements, AreExactAndTheLastOneHolds) {
  const char* untouched = "hello";
  DEH_AddStringReplacement("Hello", "one");
  DEH_AddStringReplacement("Hello", "two");
  EXPECT_STREQ(DEH_LookupString("Hello"), "two");
  // Compares pointers: a string without a replacement comes back as itself, and "hello" is not
  // "Hello".
  EXPECT_EQ(DEH_LookupString(untouched), untouched);
}

TEST(Replacements, OfFormatsMustFitTheArguments) {
  constexpr char kRefused[] = "7 A x";
  // A replacement may use fewer arguments than the original, but must take them in order and in a
  // fitting type: %d may print the character 'A' as 65, while %s may not take the 7. A refused one
  // leaves the original format in use, which gives "7 A x".
  const std::pair<const char*, const char*> cases[] = {
      {"%03x %d %.1s", "007 65 x"},
      {"only %i", "only 7"},
      {"100%%", "100%"},
      {"%d%!", "7%!"},
      {"%s", kRefused},
      {"%c", kRefused},
      {"%d%c%s%d", kRefused},
      {"%d%c%n", kRefused},
      {"%*d", kRefused},
      {"%d%c%1$s", kRefused},
      {"%d%c%ls", kRefused},
      {"%d%c%S", kRefused},
      {"%d%C", kRefused},
      {"%lld", kRefused},
      {"%-%d%-%c%s", kRefused},
      {"%d%c%b %s", kRefused},
  };
  for (const auto& [replacement, text] : cases) {
    DEH_AddStringReplacement("%d %c %s", replacement);
    testing::internal::CaptureStdout();
    EXPECT_EQ(DEH_FormatReplaced("%d %c %s", 7, 'A', "x"), text) << replacement;
    // The right side compares pointers, so it holds just for the rows that were given kRefused
    // itself. Accepted rows must print no such warning.
    EXPECT_EQ(testing::internal::GetCapturedStdout().starts_with("WARNING: Unsafe dehacked"),
              text == kRefused);
  }

  DEH_AddStringReplacement("%*d%s", "<%*d%s>");
  EXPECT_EQ(DEH_FormatReplaced("%*d%s", 2, 7, "x"), "< 7x>");
  // The star takes an argument of its own, here the width 2. Without it %d would print the 2 and
  // %s would take the number 7, so the replacement is refused.
  DEH_AddStringReplacement("%*d%s", "<%d%s>");
  EXPECT_EQ(DEH_FormatReplaced("%*d%s", 2, 7, "x"), " 7x");
}

// Sections that write down what the loader asks of them.
std::string calls;

DehRow LogStart(DehStream&, const std::string& line) {
  calls += "<" + line + ">";
  // The loader hands this row on to LogLine, whose error then reads "row 5 is bad".
  return 5;
}

void LogLine(DehStream& stream, const std::string& line, DehRow row) {
  calls += "(" + line + ")";
  if (line == "bad") DEH_ReportError(stream, "row %i is bad", *row);
}

// The last section has neither init nor end, so the loader must cope with callbacks that are not
// set.
constexpr DehSection kSections[] = {
    {.name = "Thing",
     .init = [] { calls += "init"; },
     .start = LogStart,
     .line = LogLine,
     .end = [](DehStream&, DehRow) { calls += "end"; },
     .checksum = [](Sha1Context& context) { SHA1_FeedInt32(context, 1); }},
    kDehTextSection,
    {.name = "[STRINGS]",
     .start = LogStart,
     .line = LogLine,
     .checksum = [](Sha1Context& context) { SHA1_FeedString(context, "s"); }},
};

class Patches : public testing::Test {
 protected:
  void SetUp() override {
    DEH_SetSections(kSections);
    calls.clear();
    test::ForgetWads();
  }

  std::string Load(const std::string& body) {
    calls.clear();
    EXPECT_TRUE(DEH_LoadFile(folder.Write("a.deh", kSignature + body)));
    return calls;
  }

  const std::string kSignature = "Patch File for DeHackEd v3.0\r\n";
  test::TempFolder folder;
};

TEST_F(Patches, LinesGoToTheSectionAboveThem) {
  // Leading blanks, line ends and the null character are dropped, but the blank after "1" stays.
  // The blank line ends the section, so "c" goes nowhere. The end of the file does not call end,
  // hence none after "last".
  EXPECT_EQ(Load("junk\n THING 1\r\n a\0 = 1 \n # note\nb\\n\n \t\nc\nThing 2\nlast"s),
            "init<THING 1>(a = 1 )(b\\n)end<Thing 2>(last)");
  // A section's name must match as a whole word, and init is not called a second time.
  EXPECT_EQ(Load("Things\nx\n"), "");
  // The digest is the number 1 in four bytes, then "s" with its terminating null.
  EXPECT_EQ(DEH_ComputeSha1(), SHA1_Of(AsBytes("\0\0\0\1s\0"s)));
}

TEST_F(Patches, ExtendedStringsNeedPermissionInEachFile) {
  // In extended strings a backslash at the end of a line joins the next one without its leading
  // blanks, \n becomes a line break, and an unknown escape such as \q leaves just its letter.
  const std::string section = "[strings]\nA = x\\ny \\\r\n \t z\\\\\\q\n";
  EXPECT_EQ(Load("# *allow-extended-strings*\n" + section), "init<[strings]>(A = x\ny z\\q)");
  EXPECT_EQ(Load(section), "");
}

TEST_F(Patches, TextsAreCountedInCharacters) {
  // Carriage returns are not counted, so "a", a line break and "bc" make 4. The rest of the line
  // after the counted text is skipped. The last text is two characters short, and each missing one
  // becomes \xff.
  Load("Text 4 7\r\na\r\nbc1234\n\n7 ignored\n\nText 2 3\nxy!");
  EXPECT_STREQ(DEH_LookupString("a\nbc"), "1234\n\n7");
  EXPECT_STREQ(DEH_LookupString("xy"), "!\xff\xff");

  // Four characters may be replaced by seven, as above, but eight need the permission comment.
  EXPECT_FATAL(Load("Text 4 8\nfoureight!!!"), "a.deh:2: Replacement string is longer than");
  Load("#*allow-long-strings*\nText 4 8\nfoureight!!!");
  EXPECT_STREQ(DEH_LookupString("four"), "eight!!!");
}

TEST_F(Patches, ImpossibleTextLengthsReplaceNothing) {
  // Negative, huge and missing lengths only give a warning, and the text after them must not be
  // taken as a replacement.
  for (const std::string lengths : {"-1 1", "2 -1", "2 999999999", "2147483647 1", "2"}) {
    CaptureStderr();
    Load("Text " + lengths + "\nabc");
    EXPECT_EQ(GetCapturedStderr(), folder / "a.deh:2: warning: Parse error on section start\n");
  }
  EXPECT_STREQ(DEH_LookupString("ab"), "ab");
}

TEST_F(Patches, AnErrorInAFileIsFatalButAMissingFileIsNot) {
  EXPECT_FATAL(Load("\nThing\nbad\n"), "a.deh:4: row 5 is bad\nError parsing dehacked file");
  // The blank after the version is enough to make the signature invalid.
  EXPECT_FATAL(DEH_LoadFile(folder.Write("b.deh", "Patch File for DeHackEd v3.0 \n")),
               "b.deh:1: This is not a valid dehacked patch file!");

  test::SetCommandLine(
      {"-deh", folder / "none.deh", folder.Write("c.deh", kSignature + "Thing 3"), "-nocheats"});
  DEH_LoadCommandLineFiles();
  EXPECT_EQ(calls, "init<Thing 3>");
  EXPECT_FALSE(deh_apply_cheats);
}

TEST_F(Patches, ALumpMayBeAllowedLongTextsAndErrors) {
  test::LoadLumps({test::TextLump("DEHACKED", kSignature + "Text 1 5\nalong!\n\nThing\nbad\nx")});
  // Long texts are allowed here but errors are not. The lump's "bad" is its sixth line.
  EXPECT_FATAL(DEH_LoadLumpNum(0, true, false), "DEHACKED:6: .*Error parsing dehacked lump");
  EXPECT_FALSE(DEH_LoadLumpByName("OTHER", true, true));
  EXPECT_TRUE(DEH_LoadLumpByName("dehacked", true, true));
  // With errors allowed the load still succeeds, but reading stops at the bad line: "x" is never
  // passed on. The text replaced before it stays replaced.
  EXPECT_EQ(calls, "init<Thing>(bad)");
  EXPECT_STREQ(DEH_LookupString("a"), "long!");
  // The whole zone is free again, so the loads kept no lump in memory.
  EXPECT_EQ(Z_FreeMemory(), Z_ZoneSize());
}

TEST(Assignments, SplitAtTheFirstEqualsSign) {
  const auto assignment = DEH_SplitAssignment(" Hit points\t= a = b ");
  EXPECT_EQ(assignment->name + "|" + assignment->value, "Hit points|a = b");
  EXPECT_FALSE(DEH_SplitAssignment("none"));
}

enum class Colour : int32_t {};
enum class Trait : uint32_t {};

struct Common {
  int8_t small = 0;
};

struct Record : Common {
  int16_t medium = 0;
  Colour colour{};
  Flags<Trait> traits;
  char name[4] = "";
};

// A field with a name alone is recognised but cannot be set. Below(3) admits 0 to 2. The first
// entry reaches a member of the base class.
constexpr DehField<Record> kFields[] = {
    DehMember<&Record::small>("Small"),
    DehMember<&Record::medium>("Medium"),
    {"Unused"},
    DehMember<&Record::colour>("Colour").Below(3),
    DehMember<&Record::traits>("Bits"),
    DehMember<&Record::name>("Name"),
};

TEST(Mappings, StoreAndDigestEachMemberAtItsOwnWidth) {
  DehStream stream;
  Record record;
  EXPECT_TRUE(DEH_MapSetInteger(stream, kFields, record, "SMALL", 0x1ff));
  EXPECT_TRUE(DEH_MapSetInteger(stream, kFields, record, "Medium", -2));
  EXPECT_TRUE(DEH_MapSetInteger(stream, kFields, record, "Colour", 2));
  EXPECT_TRUE(DEH_MapSetInteger(stream, kFields, record, "Bits", INT32_MIN));
  EXPECT_TRUE(DEH_MapSetString(stream, kFields, record, "Name", "abcdef"));
  EXPECT_STREQ(record.name, "abc");

  Sha1Context context;
  DEH_MapDigest(context, kFields, record);
  // Each value is cut to its member's width and digested as an unsigned 32-bit number: 0x1ff
  // becomes 0xff, and -2 in 16 bits becomes 0xfffe. The name adds nothing to the digest.
  EXPECT_EQ(SHA1_Finish(context), SHA1_Of(AsBytes("\0\0\0\xff\0\0\xff\xfe\0\0\0\2\x80\0\0\0"s)));
}

TEST(Mappings, RefuseWhatTheyCannotStore) {
  DehStream stream{.name = "p", .line_number = 9};
  Record record;
  CaptureStderr();
  for (const char* name : {"Other", "Unused", "Colour"}) {
    EXPECT_FALSE(DEH_MapSetInteger(stream, kFields, record, name, 3));
  }
  EXPECT_FALSE(DEH_MapSetInteger(stream, kFields, record, "Colour", -1));
  // Unknown names and values out of range are only warnings. Using a field as the wrong type,
  // below, marks the stream as failed.
  EXPECT_FALSE(stream.failed);
  EXPECT_FALSE(DEH_MapSetInteger(stream, kFields, record, "Name", 1));
  EXPECT_FALSE(DEH_MapSetString(stream, kFields, record, "Small", "x"));
  EXPECT_TRUE(stream.failed);
  EXPECT_EQ(record.colour, Colour{});
  EXPECT_EQ(GetCapturedStderr(),
            "p:9: warning: Field named 'Other' not found\n"
            "p:9: warning: Field 'Unused' is unsupported\n"
            "p:9: warning: Invalid value for 'Colour': 3\n"
            "p:9: warning: Invalid value for 'Colour': -1\n"
            "p:9: Tried to set 'Name' as integer (BUG)\n"
            "p:9: Tried to set 'Small' as string (BUG)\n");
}

}  // namespace
}  // namespace tw
