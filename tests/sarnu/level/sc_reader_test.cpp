/*
 * Exercises the script reader, which splits a text into tokens and keeps the current token, its
 * line and the end state in globals. A script is opened from a lump or a file, then read one token
 * at a time, and the tests compare the globals after the reads. Fatal errors are matched by their
 * message, which can carry the script's name and line.
 */
#include "sarnu/level/sc_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/engine.h"

namespace tw::sarnu {
namespace {

struct Token {
  std::string text;
  int32_t line;
  bool crossed_line;
};

// The globals change with the next read, so text, line and line flag are copied together for each
// token.
std::vector<Token> ReadAll() {
  std::vector<Token> tokens;
  while (SC_ReadToken()) tokens.push_back({sc_token, sc_line, sc_crossed_line});
  return tokens;
}

void OpenText(std::string_view text) {
  test::LoadLumps({test::TextLump("MAPINFO", text)});
  SC_Open("MAPINFO");
}

TEST(ScriptReader, SplitsTokens) {
  const std::string long_word(70, 'x');
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  // Outside quotes a semicolon hides the rest of its line, and the bytes 0x80 and 0xFF separate
  // words as blanks do. A quote in the middle of a word is an ordinary character. A token holds 63
  // characters, so 70 letters come out as 63 and 7.
  const std::vector<Case> cases = {
      {"map 1 \"Winnowing Hall\"", {"map", "1", "Winnowing Hall"}},
      {"\"\" \"a;b\"", {"", "a;b"}},
      {"SKY1 SKY2;comment\nnext", {"SKY1", "SKY2", "next"}},
      {"a;b\n;c\n\n;d", {"a"}},
      {"one\x80two\xfftab\tthree", {"one", "two", "tab", "three"}},
      {"mid\"quote x", {"mid\"quote", "x"}},
      {long_word, {std::string(63, 'x'), std::string(7, 'x')}},
      // Cut at its greatest length, a quoted token loses the byte after it.
      {"\"" + std::string(64, 'q') + "r\" s", {std::string(63, 'q'), "r\"", "s"}},
      // The end of the script closes a quote left open.
      {"first \"never closed", {"first", "never closed"}},
      {"\"", {""}},
  };
  for (const Case& c : cases) {
    OpenText(c.text);
    std::vector<std::string> tokens;
    for (const Token& token : ReadAll()) tokens.push_back(token.text);
    EXPECT_EQ(tokens, c.tokens) << c.text;
    EXPECT_TRUE(sc_at_end) << c.text;
  }
}

TEST(ScriptReader, CountsLines) {
  OpenText("SKY1 SKY2;comment\nnext ; more\n\n\"two\nlines\" last");
  const std::vector<Token> tokens = ReadAll();
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_FALSE(tokens[0].crossed_line);
  EXPECT_FALSE(tokens[1].crossed_line);
  EXPECT_EQ(tokens[2].text, "next");
  EXPECT_EQ(tokens[2].line, 2);
  EXPECT_TRUE(tokens[2].crossed_line);
  EXPECT_EQ(tokens[3].line, 4);
  EXPECT_TRUE(tokens[3].crossed_line);
  // A line end inside quotes is part of the token, not a new line.
  EXPECT_EQ(tokens[4].line, 4);
  EXPECT_FALSE(tokens[4].crossed_line);
}

TEST(ScriptReader, PushBackOutlastsTheEnd) {
  OpenText("only");
  ASSERT_TRUE(SC_ReadToken());
  EXPECT_FALSE(SC_ReadToken());
  EXPECT_TRUE(sc_at_end);
  // The last token can be pushed back even after the end was met; it is given once more, and then
  // the end comes again.
  SC_PushBack();
  ASSERT_TRUE(SC_ReadToken());
  EXPECT_EQ(sc_token, "only");
  EXPECT_FALSE(SC_ReadToken());

  // Opening again starts afresh.
  SC_PushBack();
  // The token pushed back just before belongs to the old script and must not turn up in the new
  // one.
  OpenText("again");
  EXPECT_EQ(sc_line, 1);
  EXPECT_FALSE(sc_at_end);
  ASSERT_TRUE(SC_ReadToken());
  EXPECT_EQ(sc_token, "again");
}

TEST(ScriptReader, ReadsNumbers) {
  // The prefix chooses the base, 0x for 16 and a leading 0 for 8, so 010 is 8. Numbers out of
  // range stop at the nearest limit of int32_t.
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"0x10", 16},
      {"0X1f", 31},
      {"010", 8},
      {"-12", -12},
      {"+7", 7},
      {"\"  42\"", 42},
      {"2147483647", 2147483647},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const auto& [text, value] : cases) {
    OpenText(text);
    ASSERT_TRUE(SC_GetNumber()) << text;
    EXPECT_EQ(sc_number, value) << text;
  }
  OpenText("");
  // An empty script gives false, whereas a word that is no number is fatal.
  EXPECT_FALSE(SC_GetNumber());
}

TEST(ScriptReader, MatchesWordsWithoutCase) {
  constexpr std::string_view kWords[] = {"map", "sky1", "cluster"};
  OpenText("SKY1 Cluster fade");
  SC_RequireWord("sky1");
  ASSERT_TRUE(SC_ReadToken());
  EXPECT_TRUE(SC_Is("CLUSTER"));
  // The list calls look at the current token without reading another, so both find cluster at
  // index 2.
  EXPECT_EQ(SC_FindInList(kWords), 2);
  EXPECT_EQ(SC_RequireInList(kWords), 2);
  ASSERT_TRUE(SC_ReadToken());
  EXPECT_EQ(SC_FindInList(kWords), -1);
}

// Kept outside the test because a lambda that becomes a plain function pointer can't capture a
// local list.
constexpr std::string_view kMapWord[] = {"map"};

TEST(ScriptReaderDeathTest, StopsOnBadSyntax) {
  struct Case {
    std::string text;
    void (*read)();
    std::string message;
  };
  const std::vector<Case> cases = {
      {"12abc", [] { SC_GetNumber(); },
       "SC_GetNumber: Bad numeric constant \"12abc\".\nScript MAPINFO, Line 1"},
      {"\n\n", [] { SC_RequireString(); }, "Script error, \"MAPINFO\" line 3: Missing string."},
      {"x", [] { SC_RequireWord("x"), SC_RequireWord("y"); }, "line 1: Missing string."},
      {"x", [] { SC_RequireWord("y"); }, "line 1: Bad syntax."},
      {"", [] { SC_RequireNumber(); }, "line 1: Missing integer."},
      {"fade", [] { SC_ReadToken(), SC_RequireInList(kMapWord); }, "line 1: Bad syntax."},
      {"", [] { SC_Fail(nullptr); }, "line 1: Bad syntax."},
      {"", [] { SC_Fail("Unknown keyword"); }, "\"MAPINFO\" line 1: Unknown keyword"},
  };
  for (const Case& c : cases) {
    // The text is opened inside the checked statement, and the checks below the loop count on no
    // script being open.
    EXPECT_FATAL(
        {
          OpenText(c.text);
          c.read();
        },
        c.message)
        << c.text;
  }
  EXPECT_FATAL(SC_ReadToken(), "SC_ call before SC_Open\\(\\)\\.");
  EXPECT_FATAL(SC_GetNumber(), "SC_ call before SC_Open\\(\\)\\.");
  // Closing twice is allowed; the error comes from the read that follows.
  EXPECT_FATAL(
      {
        OpenText("x");
        SC_CloseScript();
        SC_CloseScript();
        SC_ReadToken();
      },
      "SC_ call before SC_Open");
}

TEST(ScriptReader, ReadsFileScriptsFromTheFolderGiven) {
  const test::TempFolder folder;
  folder.Write("mine/MAPINFO.txt", "from the file");
  folder.Write("mine/SNDINFO.txt", "never read");
  test::LoadLumps(
      {test::TextLump("MAPINFO", "from the lump"), test::TextLump("SNDINFO", "lump sounds")});
  const std::string old_folder = std::filesystem::current_path().string();
  // The folder given below loses its drive letter and is looked up as mine under the current
  // folder. The test moves to the temporary folder for that reason, and moves back at the end.
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  test::SetCommandLine({"-scripts", "c:\\mine\\"});

  SC_Open("MAPINFO");
  ASSERT_TRUE(SC_ReadToken());
  EXPECT_EQ(sc_token, "from");
  // Errors name the file's base name.
  EXPECT_FATAL(SC_Fail("x"), "\"MAPINFO\" line 1");

  // sndinfo always comes from its lump.
  SC_OpenFromLump("SNDINFO");
  ASSERT_TRUE(SC_ReadToken());
  EXPECT_EQ(sc_token, "lump");

  // With a script folder given, a file that is not there is fatal, and the message names it.
  EXPECT_FATAL(SC_Open("ANIMDEFS"), "ANIMDEFS\\.txt");
  ASSERT_EQ(chdir(old_folder.c_str()), 0);
}

}  // namespace
}  // namespace tw::sarnu
