// The built-in texts against the sample set's fonts, and against the patch table that names them.
#include <set>
#include <string>
#include <string_view>

#include "engine/util/m_string.h"
#include "morvant/data/d_text.h"
#include "morvant/game/deh_offsets.h"
#include "morvant/ui/screens.h"
#include "morvant/ui/tx_font.h"
#include "shell/hud/hu_font.h"
#include "support/files.h"

namespace tw::morvant {
namespace {

class Texts : public test::Screens {
 protected:
  void SetUp() override {
    Screens::SetUp();
    TX_LoadFonts();
  }

  // Every character is one the font draws, or a blank.
  static bool Printable(const LumpFont& font, std::string_view text) {
    return std::ranges::all_of(text, [&](char c) { return c == ' ' || font.GlyphLump(c) >= 0; });
  }

  static int SmallWidth(std::string_view text) {
    return TX_TextWidth(small_lump_font, kMenuSmallStyle, text);
  }
  static int LargeWidth(std::string_view text) {
    return TX_TextWidth(large_lump_font, kMenuLargeStyle, text);
  }
};

// Patches find a text by its wording, so two equal texts could not be told apart.
TEST_F(Texts, EveryTextIsUniqueAndHasAnAddress) {
  std::set<std::string_view> table;
  for (const TextOffset& row : DEH_TextOffsets()) {
    EXPECT_TRUE(table.insert(row.text).second) << row.text;
  }
  for (const std::span<const char* const> list :
       std::initializer_list<std::span<const char* const>>{
           text::kLevelNames, text::kSixthEpisodeLevelNames, text::kEpisodeNames, text::kSkillNames,
           text::kEndingStories, text::kChatPrefixes, text::kKillers, text::kEndingFlats}) {
    for (const char* text : list) EXPECT_TRUE(table.contains(text)) << text;
  }
}

// Patch developers look the addresses up in the published table.
TEST_F(Texts, ThePublishedAddressesAreTheGamesOwn) {
  const std::string published = tw::test::ReadText(TW_DOCS_DIR "/morvant-texts.md");
  std::set<std::string> rows;
  for (size_t start = 0, end; start < published.size(); start = end + 1) {
    end = std::min(published.find('\n', start), published.size());
    const std::string_view line(published.data() + start, end - start);
    if (line.starts_with("| ") && line.find(" | `") != line.npos) rows.emplace(line);
  }
  EXPECT_EQ(rows.size(), DEH_TextOffsets().size());
  for (const TextOffset& row : DEH_TextOffsets()) {
    std::string shown;
    for (const char c : std::string_view(row.text)) {
      if (c == '\n' &&
          text::kEndingStories.end() != std::ranges::find(text::kEndingStories, row.text)) {
        shown += "\\n...";
        break;
      }
      shown += c == '\n' ? "\\n" : c == '|' ? "\\|" : std::string(1, c);
    }
    const std::string expected = "| " + std::to_string(row.offsets[0]) + " | " +
                                 std::to_string(row.offsets[1]) + " | " +
                                 std::to_string(row.offsets[2]) + " | `" + shown + "` |";
    EXPECT_TRUE(rows.contains(expected)) << expected;
  }
}

// What a message, menu row or heading shows: no lower case, no line breaks, no lump names.
TEST_F(Texts, ShownTextsFitTheFontAndTheScreen) {
  for (const TextOffset& row : DEH_TextOffsets()) {
    const std::string_view text = row.text;
    if (text.find_first_of("_\nabcdefghijklmnopqrstuvwxyz") != text.npos) continue;
    EXPECT_TRUE(Printable(small_lump_font, text)) << text;
    EXPECT_LE(SmallWidth(text), kScreenWidth) << text;
  }

  // Level names: on the automap in the small font, and without their code on the intermission,
  // centred in the large one.
  const auto check_level_name = [&](const char* name, int episode, int map) {
    const std::string code = "E" + std::to_string(episode) + "M" + std::to_string(map) + ":  ";
    EXPECT_EQ(std::string_view(name).substr(0, text::kLevelCodeLength), code);
    const std::string_view title = std::string_view(name).substr(text::kLevelCodeLength);
    EXPECT_TRUE(Printable(large_lump_font, title)) << name;
    EXPECT_LE(LargeWidth(title), kScreenWidth) << name;
    EXPECT_LE(20 + SmallWidth(name), kScreenWidth) << name;
    EXPECT_STREQ(text::LevelName(episode, map), name);
  };
  for (int i = 0; i < 45; ++i) check_level_name(text::kLevelNames[i], i / 9 + 1, i % 9 + 1);
  for (int map = 1; map <= 3; ++map) {
    check_level_name(text::kSixthEpisodeLevelNames[map - 1], 6, map);
  }
  for (const auto& [episode, map] : {std::pair{6, 4}, {7, 1}, {9, 9}, {1, 0}, {1, 10}, {0, 1}}) {
    EXPECT_STREQ(text::LevelName(episode, map), "") << episode << " " << map;
  }

  // The episode and skill menus' rows start 80 and 38 units in.
  for (const char* name : text::kEpisodeNames) EXPECT_LE(80 + LargeWidth(name), kScreenWidth);
  for (const char* name : text::kSkillNames) EXPECT_LE(38 + LargeWidth(name), kScreenWidth);
}

// Typed out from (20, 5), lines 9 apart, pictures advancing their width and blanks 5.
TEST_F(Texts, EndingStoriesFitTheirPage) {
  for (const char* story : text::kEndingStories) {
    int lines = 0;
    HU_ForEachLine(story, [&](std::string_view line) {
      ++lines;
      EXPECT_LE(line.size(), 36u) << line;
      int width = 0;
      for (const char c : line) {
        EXPECT_FALSE(c >= 'A' && c <= 'Z') << line;
        const int lump = small_lump_font.GlyphLump(static_cast<char>(M_ToUpper(c)));
        EXPECT_TRUE(c == ' ' || lump >= 0) << line;
        width += lump < 0 ? 5 : V_CachePatch(lump).width();
      }
      EXPECT_LE(20 + width, kScreenWidth) << line;
    });
    EXPECT_GE(lines, 18) << story;
    EXPECT_LE(lines, 21) << story;
    EXPECT_LE(5 + 9 * (lines - 1) + 9, kScreenHeight);
  }
}

}  // namespace
}  // namespace tw::morvant
