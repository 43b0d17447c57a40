/*
 * Drives the automap through its event, tic and draw calls, then checks the pixels left in
 * frame_buffer and the texts that the automap host was asked to draw. The fixture loads a short
 * parchment page and gives player 0 a body; a test then builds a level of parallel vertical lines,
 * opens the map, draws and reads colours back. Game, flow, players, level and texts are globals,
 * so SetUp resets what it needs and TearDown closes the map before emptying players and level. The
 * shape of the player's arrow is checked apart, without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/video/v_frame.h"
#include "render/r_border.h"
#include "sarnu/play/p_mobj.h"
#include "sarnu/play/p_player.h"
#include "sarnu/ui/am_map.h"
#include "shell/g_flow.h"
#include "support/engine.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

constexpr int kRows = 316;
constexpr int kParchmentWidth = 320;
constexpr int kParchmentRows = 30;  // Of the page's 79 rows of 640 bytes; the rest is missing.

// Byte i of a row of the parchment, which no line colour shares.
int ParchmentAt(int i) { return 200 + i % 640 / 64; }

uint8_t FramePixel(int x, int y) { return frame_buffer[y * kFrameWidth + x]; }

struct Text {
  std::string text;
  int x;
  int y;
  bool operator==(const Text&) const = default;
};
// Filled by the draw_text hook in the order of drawing. It keeps growing from draw to draw, so a
// test clears it just before the draw that it wants to inspect.
std::vector<Text> texts;

// Vertical lines 128 units high, 64 apart from x = -448, each of its own kind, in a map 32768
// units wide, or 2048 for a small one.
struct LineSpec {
  bool two_sided = true;
  int special = 0;
  uint16_t flags = 0x100;  // Seen.
  Fixed floor = 0;
  Fixed ceiling = 0;
};
// Entry i stands at x = -448 + 64 * i, so the order here is the left-to-right order of the colours
// that Drawn() returns. Entry 3, for example, is at -256 and gives the fourth colour. Inserting or
// moving an entry shifts the expected lists, and entry 0 must stay a plain wall because the arrow
// test builds its level from that one alone.
const LineSpec kLines[] = {
    {.two_sided = false}, {.flags = 0x120},  // Secret.
    {.special = 13},      {.special = 83},      {.special = 70},
    {.special = 71},      {.special = 74},      {.special = 75},
    {.floor = 8_units},   {.ceiling = 8_units}, {},  // Flush.
    {.flags = 0},                                    // Never seen.
    {.flags = 0x80},                                 // Never seen, and hidden.
    {.flags = 0x180},                                // Seen, and hidden.
};

class SarnuAutomap : public testing::Test {
 protected:
  void SetUp() override {
    // Holds 30 * 640 = 19200 bytes where 79 whole rows would take 50560, so drawing meets a lump
    // that ends early.
    std::vector<uint8_t> page(kParchmentRows * 640);
    for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(ParchmentAt(i));
    test::LoadLumps({{"AUTOPAGE", page}});
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    texts.clear();
    automap_host.draw_text = [](std::string_view text, int x, int y) {
      // The text is copied, since a string_view does not keep its characters alive after the call.
      texts.push_back({std::string(text), x, y});
    };
    game = {};
    game.player_in_game[0] = true;
    game.map = ++map_number;  // Another level each time, so that the window starts afresh.
    flow = {};
    flow.state = GameState::Level;
    players = {};
    players[0].body = &body;
    // Two tests end with the reveal level at 2, which brings out hidden lines and things, so it is
    // put back here.
    AM_SetRevealLevel(0);
  }

  void TearDown() override {
    AM_Close();
    // players[0].body points at this fixture's own member, which is destroyed after the test.
    players = {};
    level = {};
  }

  // Vertices 0 and 1 belong to no line: they only stretch the map's extent to twice half_width by
  // 1024 units. Line i owns vertices 2 + 2i and 3 + 2i and back sector i + 1, and all the lines
  // share front sector 0.
  void BuildLevel(int half_width = 16384, std::span<const LineSpec> lines = kLines) {
    level = {};
    level.vertices.push_back({Units(-half_width), Units(-512)});
    level.vertices.push_back({Units(half_width), Units(512)});
    level.sectors.resize(lines.size() + 1);
    level.lines.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const Fixed x = Units(-448 + 64 * static_cast<int>(i));
      level.vertices.push_back({x, Units(-64)});
      level.vertices.push_back({x, Units(64)});
    }
    // Lines are linked in a second pass because push_back may move the vertices; a pointer taken
    // during the first pass could be left dangling.
    for (size_t i = 0; i < lines.size(); ++i) {
      const LineSpec& spec = lines[i];
      Line& line = level.lines[i];
      line.v1 = &level.vertices[2 + 2 * i];
      line.v2 = &level.vertices[3 + 2 * i];
      Sector& back = level.sectors[i + 1];
      back.floor_height = spec.floor;
      back.ceiling_height = spec.ceiling;
      line.front_sector = &level.sectors[0];
      line.back_sector = spec.two_sided ? &back : nullptr;
      line.special = static_cast<int16_t>(spec.special);
      line.flags.bits = spec.flags;
    }
  }

  // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on and
  // later expectations may fail as well.
  void Open() {
    ASSERT_TRUE(AM_HandleEvent({EventType::KeyDown, key_map_toggle}));
    ASSERT_TRUE(flow.automap_active);
  }

  static bool Press(int key) { return AM_HandleEvent({EventType::KeyDown, key, key}); }

  // The colours drawn across a row below the player's arrow, left to right. It shows the page's
  // row 17.
  static std::vector<int> Drawn() {
    // 316 / 2 + 17 = 175, and 175 - 2 * 79 = 17. That page row is among the 30 present ones; a
    // missing row would read as 0 and be taken for lines all the way across.
    constexpr int kRow = kRows / 2 + 17;
    std::vector<int> drawn;
    for (int x = 0; x < kFrameWidth; ++x) {
      // Pixels are compared with an unturned parchment, so this works only while the map has not
      // been panned or moved sideways.
      if (FramePixel(x, kRow) != ParchmentAt(x)) drawn.push_back(FramePixel(x, kRow));
    }
    return drawn;
  }

  static int Count(int colour) {
    return static_cast<int>(std::count(frame_buffer, frame_buffer + kFrameWidth * kRows, colour));
  }

  static inline int map_number = 0;
  MapObject body;
};

TEST_F(SarnuAutomap, LinesTakeTheColourOfTheirKind) {
  BuildLevel(1024);
  Open();
  AM_Draw();
  // Walls and steps show the first colour of their ramps.
  EXPECT_EQ(Drawn(), (std::vector<int>{83, 83, 198, 198, 157, 157, 177, 177, 96, 107}));

  // The whole-map power adds just the line never seen, in colour 43. The hidden ones stay out, as
  // does the flush one.
  players[0].powers[Power::WholeMap] = 1;
  AM_Draw();
  EXPECT_EQ(Drawn(), (std::vector<int>{83, 83, 198, 198, 157, 157, 177, 177, 96, 107, 43}));

  // At either reveal level all 14 lines show. The secret line gives up its wall colour for 0, and
  // the last four, flush, unseen or hidden, turn 40, which also replaces the 43 of the power still
  // held.
  for (const int level : {1, 2}) {
    AM_SetRevealLevel(level);
    AM_Draw();
    EXPECT_EQ(Drawn(),
              (std::vector<int>{83, 0, 198, 198, 157, 157, 177, 177, 96, 107, 40, 40, 40, 40}));
  }
}

TEST_F(SarnuAutomap, ThingsShowOnlyAtTheHighestReveal) {
  BuildLevel(1024);
  MapObject thing;
  thing.x = Units(300);
  thing.y = Units(200);
  level.sectors[0].things = &thing;
  Open();
  for (const int reveal : {0, 1, 2}) {
    AM_SetRevealLevel(reveal);
    AM_Draw();
    EXPECT_EQ(Count(8) > 0, reveal == 2) << reveal;
  }
  // The thing is a local that ends before TearDown runs, so the level must let go of it first.
  level.sectors[0].things = nullptr;
}

// Frame rows take the page's rows in turn, from the first again after all 79, down to row 321.
// Only 30 are there: the rest read as colour 0.
TEST_F(SarnuAutomap, TheParchmentFillsTheAreaAboveTheBarAndMissingBytesAreBlank) {
  BuildLevel();
  Open();
  // 1 is neither the blank colour nor a parchment byte, so a pixel that was never drawn can be
  // told from one drawn blank.
  std::fill(frame_buffer, frame_buffer + kFrameSize, 1);
  AM_Draw();
  // Row 79 is the page's row 0 again, row 316 = 4 * 79 is too, and row 321 is its row 5, all of
  // them present.
  for (const int row : {0, kParchmentRows - 1, 79, kRows, 321}) {
    EXPECT_EQ(FramePixel(639, row), ParchmentAt(639)) << row;
  }
  for (const int row : {kParchmentRows, 78}) EXPECT_EQ(FramePixel(639, row), 0) << row;
  EXPECT_EQ(FramePixel(639, 322), 1);
}

// Whether the frame's first row shows a row of the parchment, turned by up to its width.
bool ParchmentIsWhole() {
  // The page's rows are alike, so only the sideways turn has to be searched for, not the vertical
  // one.
  for (int turn = 0; turn < kParchmentWidth; ++turn) {
    bool whole = true;
    for (int x = 0; whole && x < kFrameWidth; ++x)
      whole = FramePixel(x, 0) == ParchmentAt(x + turn);
    if (whole) return true;
  }
  return false;
}

// Close up, a player who jumps far moves the parchment by many times its width.
TEST_F(SarnuAutomap, TheParchmentMovesWithinItselfWhenFollowingOrPanning) {
  // All 79 rows are loaded here, since blanks from a short page would look like a broken
  // parchment.
  std::vector<uint8_t> page(79 * 640);
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(ParchmentAt(i));
  test::LoadLumps({{"AUTOPAGE", page}});
  BuildLevel();
  Open();
  ASSERT_TRUE(Press(key_map_zoomin));
  // Zooming goes on while the key is held, so the tics run before the KeyUp.
  for (int tic = 0; tic < 300; ++tic) AM_RunTic();
  AM_HandleEvent({EventType::KeyUp, key_map_zoomin});
  AM_Draw();
  body.x += Units(3000);
  AM_RunTic();
  AM_Draw();
  EXPECT_TRUE(ParchmentIsWhole());

  Press(key_map_follow);
  EXPECT_EQ(players[0].message, "FOLLOW MODE OFF");
  ASSERT_TRUE(Press(key_map_east));
  for (int tic = 0; tic < 100; ++tic) {
    AM_RunTic();
    AM_Draw();
    ASSERT_TRUE(ParchmentIsWhole()) << "tic " << tic;
  }
  AM_HandleEvent({EventType::KeyUp, key_map_east});
  Press(key_map_follow);
  EXPECT_EQ(players[0].message, "FOLLOW MODE ON");
}

TEST_F(SarnuAutomap, TheWorldTimerCountsHoursAndDays) {
  BuildLevel();
  Open();
  // 35 tics make a second. The first case is 1 h 1 min 1 s plus 34 tics, and that unfinished
  // second is dropped.
  constexpr uint32_t kHour = 35 * 3600;
  constexpr uint32_t kDay = 24 * kHour;
  const struct {
    uint32_t tics;
    std::vector<Text> shown;
  } cases[] = {
      {kHour + 35 * 61 + 34, {{"01 : 01 : 01", 240, 8}}},
      {kDay, {{"00 : 00 : 00", 240, 8}, {"01 DAY", 240, 20}}},
      {4 * kDay + kHour, {{"01 : 00 : 00", 240, 8}, {"04 DAYS", 240, 20}}},
      {5 * kDay, {{"00 : 00 : 00", 240, 8}, {"05 DAYS", 240, 20}, {"TAKE A REST!", 230, 35}}},
  };
  for (const auto& test : cases) {
    players[0].world_timer = test.tics;
    texts.clear();
    AM_Draw();
    // Guards the iterator range and back() below: the expected texts and the map's name must both
    // be there.
    ASSERT_GE(texts.size(), test.shown.size() + 1);
    EXPECT_EQ(std::vector(texts.begin(), texts.begin() + test.shown.size()), test.shown);
    EXPECT_EQ(texts.back().x, 38);  // The map's name comes last.
    EXPECT_EQ(texts.back().y, 144);
  }
}

TEST_F(SarnuAutomap, ArrowsShowThePlayersThatTheGameAllows) {
  constexpr int kSecondPlayer = 177;
  // Only the plain wall is built, because 177, the second player's colour, is also that of two
  // special lines in kLines.
  BuildLevel(1024, std::span(kLines, 1));
  MapObject other;
  other.x = Units(200);
  players[1].body = &other;
  game.player_in_game[1] = true;
  const struct {
    bool netgame;
    int deathmatch;
    bool single_demo;
    bool shows_second;
    bool own_is_32;
  } cases[] = {
      {false, 0, false, false, true},
      {true, 0, false, true, false},
      {true, 1, false, false, false},
      {true, 1, true, true, false},
  };
  for (const auto& test : cases) {
    game.netgame = test.netgame;
    game.deathmatch = test.deathmatch;
    flow.single_demo = test.single_demo;
    // The toggle key closes a map that is open, so every case opens and closes its own.
    Open();
    AM_Draw();
    EXPECT_EQ(Count(kSecondPlayer) > 0, test.shows_second) << &test - cases;
    EXPECT_EQ(Count(32) > 0, test.own_is_32) << &test - cases;
    AM_Close();
  }
  players[1].body = nullptr;
}

TEST(SarnuAutomapArrow, EachCornerIsItsOwnMultipleOfSixteenSevenths) {
  // In steps of 16/7 units; the tail's bars at -7 lie exactly 16 units behind the player.
  constexpr int kStrokes[][4] = {
      {-6, 0, 0, 0},    {-6, 1, 8, 0},  {-6, -1, 8, 0},    {-6, -2, -6, 2}, {-7, -2, -7, 2},
      {-7, -2, -6, -2}, {-7, 2, -6, 2}, {-10, 1, -10, -1}, {-10, 1, -7, 1}, {-10, -1, -7, -1},
  };
  // Multiplies before dividing, so every corner is rounded by itself: 8 steps give 1198372, while
  // 8 times the rounded step would give 1198368.
  const auto at = [](int k) { return int64_t{k} * 16 * 65536 / 7; };
  const std::span<const MapLine> arrow = AM_PlayerArrow();
  ASSERT_EQ(arrow.size(), std::size(kStrokes));
  for (size_t i = 0; i < arrow.size(); ++i) {
    const int* k = kStrokes[i];
    EXPECT_EQ(arrow[i].a, (MapPoint{at(k[0]), at(k[1])})) << i;
    EXPECT_EQ(arrow[i].b, (MapPoint{at(k[2]), at(k[3])})) << i;
  }
  EXPECT_EQ(arrow[4].a.x, -16 * 65536);
}

TEST_F(SarnuAutomap, AWordTogglesTheFragTableInDeathmatch) {
  BuildLevel();
  game.netgame = true;
  game.deathmatch = 1;
  for (const int player : {0, 2, 5}) {
    game.player_in_game[player] = true;
    players[player].body = &body;
  }
  // Summed over the slots present, 0, 2 and 5, player 0 has 0 + 1 + 1 = 2, player 2 has 3 + 0 + 0
  // = 3 and player 5 has 1 + 2 - 1 = 2. The table runs from the highest sum down, and the tie
  // keeps slot order.
  players[0].frags = {0, 0, 1, 0, 0, 1};
  players[2].frags = {3, 0, 0, 9, 0, 0};  // Frags against a player who left do not count.
  players[5].frags = {1, 0, 2, 0, 0, -1};
  // Returns what the last key gave. Completing the word still gives false, so the key is left for
  // others to handle.
  const auto type = [&](std::string_view word) {
    bool consumed = false;
    for (const char key : word) consumed = Press(key);
    return consumed;
  };
  const auto table = [] {
    texts.clear();
    AM_Draw();
    std::vector<Text> rows;
    for (const Text& text : texts) {
      // Keeps the table's two columns, names at 8 and sums at 80, and drops the timer and the
      // map's name.
      if (text.x == 8 || text.x == 80) rows.push_back(text);
    }
    return rows;
  };
  Open();
  EXPECT_TRUE(table().empty());
  EXPECT_FALSE(type("talxly"));  // Broken off, and begun again too late.
  EXPECT_TRUE(table().empty());
  EXPECT_FALSE(type(kFragTableWord));
  EXPECT_EQ(table(), (std::vector<Text>{{"YELLOW:", 8, 15},
                                        {"3", 80, 15},
                                        {"BLUE:", 8, 25},
                                        {"2", 80, 25},
                                        {"WHITE:", 8, 35},
                                        {"2", 80, 35}}));
  type(kFragTableWord);
  EXPECT_TRUE(table().empty());

  game.deathmatch = 0;
  type(kFragTableWord);
  EXPECT_TRUE(table().empty());
}

TEST_F(SarnuAutomap, OpensOnlyInLevelPlayAndAsksForTheBorderOnClosing) {
  BuildLevel();
  flow.state = GameState::Intermission;
  EXPECT_FALSE(AM_HandleEvent({EventType::KeyDown, key_map_toggle}));
  EXPECT_FALSE(flow.automap_active);
  flow.state = GameState::Level;
  Open();
  EXPECT_FALSE(flow.view_active);
  // Cleared after opening, so that the request seen below can only come from closing.
  border_requests = {};
  EXPECT_TRUE(AM_HandleEvent({EventType::KeyDown, key_map_toggle}));
  EXPECT_FALSE(flow.automap_active);
  EXPECT_TRUE(flow.view_active);
  EXPECT_TRUE(border_requests.whole);
}

}  // namespace
}  // namespace tw::sarnu
