#include <map>

#include "engine/config/m_controls.h"
#include "morvant/ui/am_map.h"
#include "screen.h"

namespace tw::morvant {
namespace {

constexpr int kRows = 316;
constexpr int kGreen = 220;
constexpr int kNeverDrawnSpecial = 30;

// A long wall through the player's place, with three short lines above and below it: a secret,
// a green key door and a door that is never drawn. The map is 2048 x 1024 units.
class MorvantAutomap : public MorvantScreen {
 protected:
  void SetUp() override {
    MorvantScreen::SetUp();
    flow.state = GameState::Level;
    game.episode = 1;
    game.map = ++map_number;  // Another level each time, so that the window starts afresh.
    level = {};
    level.sectors.resize(2);
    level.vertices = {{Units(-1024), 0},           {Units(1024), 0},
                      {Units(-256), Units(-128)},  {Units(-256), Units(128)},
                      {Units(256), Units(-128)},   {Units(256), Units(128)},
                      {Units(128), Units(-128)},   {Units(128), Units(128)},
                      {Units(-1024), Units(-512)}, {Units(1024), Units(512)}};
    level.lines.resize(4);
    AddLine(0, 0, 1, false, 0, {});
    AddLine(1, 2, 3, true, 0, LineFlag::Secret);
    AddLine(2, 4, 5, true, 28, {});
    AddLine(3, 6, 7, true, kNeverDrawnSpecial, {});
    players[0].body = &body;
    AM_StartAutomap();
  }

  void TearDown() override {
    AM_StopAutomap();
    level = {};
  }

  void AddLine(int number, int a, int b, bool two_sided, int special, Flags<LineFlag> flags) {
    Line& line = level.lines[number];
    line.v1 = &level.vertices[a];
    line.v2 = &level.vertices[b];
    line.front_sector = &level.sectors[0];
    line.back_sector = two_sided ? &level.sectors[1] : nullptr;
    line.special = static_cast<int16_t>(special);
    line.flags = flags;
    line.flags.Set(LineFlag::Mapped);
  }

  // The pixels of a row that are not the parchment's, by column.
  static std::map<int, int> Drawn(int row) {
    std::map<int, int> drawn;
    for (int x = 0; x < kFrameWidth; ++x) {
      if (FramePixel(x, row) != ParchmentAt(x)) drawn[x] = FramePixel(x, row);
    }
    return drawn;
  }

  static int WallRow() {
    for (int row = 0; row < kRows; ++row) {
      if (FramePixel(100, row) == 96) return row;
    }
    return -1;
  }

  static inline int map_number = 0;
  MapObject body;
};

// A horizontal wall keeps its first ramp entry but fades within 32 pixels of the sides.
TEST_F(MorvantAutomap, WallsFadeTowardTheEdges) {
  AM_DrawMap();
  const int row = WallRow();
  ASSERT_GT(row, 32);
  const struct {
    int x;
    int colour;
  } pixels[] = {
      {0, 102},  // 7 entries up, held to 6 past the start.
      {4, 102}, {8, 101}, {20, 98}, {31, 96}, {100, 96}, {608, 96}, {620, 98}, {639, 102},
  };
  for (const auto& pixel : pixels) EXPECT_EQ(FramePixel(pixel.x, row), pixel.colour) << pixel.x;
}

TEST_F(MorvantAutomap, KeyDoorsShowTheirColourAndTheRevealCheatBlackensSecrets) {
  AM_DrawMap();
  const int row = WallRow() - 20;
  std::map<int, int> drawn = Drawn(row);
  ASSERT_EQ(drawn.size(), 2u);  // The secret line and the green door; never the other door.
  EXPECT_EQ(drawn.begin()->second, 96);
  EXPECT_EQ(drawn.rbegin()->second, kGreen);

  for (const char key : std::string_view("toskiv")) {
    EXPECT_FALSE(AM_HandleKey({EventType::KeyDown, key, key}));
  }
  EXPECT_EQ(AM_CheatLevel(), 1);
  AM_DrawMap();
  drawn = Drawn(row);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn.begin()->second, 0);
  EXPECT_EQ(drawn.rbegin()->second, kGreen);
  for (int i = 0; i < 2; ++i) {
    for (const char key : std::string_view("toskiv")) AM_HandleKey({EventType::KeyDown, key, key});
  }
  EXPECT_EQ(AM_CheatLevel(), 0);
}

// The start scale shows 0.7 of the map's height: 28891 in 16.16, so 100 units are 44 pixels, and
// the parchment moves half of that.
TEST_F(MorvantAutomap, TheParchmentScrollsWithTheFollowedPlayer) {
  AM_DrawMap();
  EXPECT_EQ(FramePixel(0, 0), ParchmentAt(0));
  body.x += Units(100);
  AM_AutomapTicker();
  AM_DrawMap();
  EXPECT_EQ(FramePixel(0, 0), ParchmentAt(22));
  EXPECT_EQ(FramePixel(617, 0), ParchmentAt(639));
  EXPECT_EQ(FramePixel(618, 0), ParchmentAt(0));
}

// Off the player, the parchment moves with the window; at the map's edge the pan stops for good,
// though the key is still held.
TEST_F(MorvantAutomap, PanningStopsAtTheMapsEdge) {
  AM_HandleKey({EventType::KeyDown, key_map_follow, key_map_follow});
  EXPECT_TRUE(AM_HandleKey({EventType::KeyDown, key_map_east}));
  const auto parchment_shown = [] {
    AM_DrawMap();
    return FramePixel(0, 0);
  };
  std::vector<int> shown;
  for (int tic = 0; tic < 300; ++tic) {
    AM_AutomapTicker();
    shown.push_back(parchment_shown());
  }
  EXPECT_NE(shown[0], shown[8]);  // 4 pixels a tic, so a new eighth of the pattern every 2 tics.
  EXPECT_EQ(shown[250], shown[299]);
  // Following lasts from one opening to the next, as the player left it.
  AM_HandleKey({EventType::KeyUp, key_map_east});
  AM_HandleKey({EventType::KeyDown, key_map_follow, key_map_follow});
}

TEST_F(MorvantAutomap, TheKeysShowAtTheEasiestSkillOnly) {
  constexpr int kYellow = 144;
  MapObject& key = P_NewThinker<MapObject>();
  key.type = Thing::YellowKey;
  key.x = Units(128);
  key.y = Units(64);
  const auto yellow_pixels = [] {
    int count = 0;
    for (int i = 0; i < kFrameWidth * kRows; ++i) count += frame_buffer[i] == kYellow;
    return count;
  };
  for (const Skill skill : {Skill::Easy, Skill::Easiest}) {
    game.skill = skill;
    AM_StopAutomap();
    AM_StartAutomap();
    AM_DrawMap();
    EXPECT_EQ(yellow_pixels() > 0, skill == Skill::Easiest);
  }
  // Once taken, a key that stays for the others shows no more.
  AM_ForgetKey(0);
  AM_DrawMap();
  EXPECT_EQ(yellow_pixels(), 0);
  P_ClearThinkers();
}

TEST_F(MorvantAutomap, OpensOnlyInLevelPlay) {
  AM_StopAutomap();
  flow.state = GameState::Intermission;
  EXPECT_FALSE(AM_HandleKey({EventType::KeyDown, key_map_toggle}));
  EXPECT_FALSE(flow.automap_active);
  flow.state = GameState::Level;
  EXPECT_TRUE(AM_HandleKey({EventType::KeyDown, key_map_toggle}));
  EXPECT_TRUE(flow.automap_active);
  EXPECT_TRUE(AM_HandleKey({EventType::KeyDown, key_map_toggle}));
  EXPECT_FALSE(flow.automap_active);
}

TEST(MorvantAutomapData, AShortParchmentIsFatalAndNamed) {
  EXPECT_FATAL(
      {
        test::TempFolder folder;
        test::LoadWad(folder.Write("short.wad", test::WadBytes({{"AUTOPAGE", {1, 2, 3}}})));
        flow.state = GameState::Level;
        players[0].body = new MapObject;
        AM_StartAutomap();
      },
      "AUTOPAGE");
}

// Every corner is its own multiple of 16/7 units, cut to whole fractions: the arrow's bars at -7
// lie exactly 16 units behind the player.
TEST(MorvantAutomapShapes, EachCornerIsItsOwnMultipleOfSixteenSevenths) {
  constexpr int kArrow[][4] = {
      {-6, 0, 0, 0},    {-6, 1, 8, 0},  {-6, -1, 8, 0},    {-6, -2, -6, 2}, {-7, -2, -7, 2},
      {-7, -2, -6, -2}, {-7, 2, -6, 2}, {-10, 1, -10, -1}, {-10, 1, -7, 1}, {-10, -1, -7, -1},
  };
  constexpr int kKeySquare[][4] = {
      {0, 0, 2, -4}, {2, -4, 4, -4}, {4, -4, 4, 4},   {4, 4, 2, 4},
      {2, 4, 0, 0},  {0, 0, -8, 0},  {-8, 0, -8, -4}, {-6, 0, -6, -2},
  };
  const auto at = [](int k) { return int64_t{k} * 16 * 65536 / 7; };
  const auto expect_shape = [&](std::span<const MapLine> shape, std::span<const int[4]> strokes) {
    ASSERT_EQ(shape.size(), strokes.size());
    for (size_t i = 0; i < shape.size(); ++i) {
      const int* k = strokes[i];
      EXPECT_EQ(shape[i].a, (MapPoint{at(k[0]), at(k[1])})) << i;
      EXPECT_EQ(shape[i].b, (MapPoint{at(k[2]), at(k[3])})) << i;
    }
  };
  expect_shape(AM_PlayerArrow(), kArrow);
  expect_shape(AM_KeySquare(), kKeySquare);
  EXPECT_EQ(AM_PlayerArrow()[4].a.x, -16 * 65536);
}

}  // namespace
}  // namespace tw::morvant
