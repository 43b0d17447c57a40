#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/video/v_frame.h"
#include "pictures.h"
#include "quarle/play/p_player.h"
#include "quarle/ui/am_map.h"
#include "shell/g_flow.h"

namespace tw::quarle {

// The object code is not linked here.
void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)>) {}
void Player::Tell(const char* text) { message = text; }

namespace {

constexpr int kBackground = 240;

uint8_t FramePixel(int x, int y) { return frame_buffer[y * kFrameWidth + x]; }

void Press(KeyCode key, int typed = 0) { AM_HandleEvent({EventType::KeyDown, key, typed}); }

// A map 640 x 336 units around the player at the origin. Seen: a wall at y 50, a floor step at
// y -50 and a flush line at y 130. Unseen: a wall at y 100. With the whole map in sight, one unit
// is one pixel, and the point (x, y) is the frame pixel (320 + x, 168 - y).
class QuarleAutomap : public testing::Test {
 protected:
  void SetUp() override {
    game = {};
    game.player_in_game[0] = true;
    game.map = ++map_number;  // Another level each time, so that the window starts afresh.
    flow = {};
    level = {};
    level.sectors.resize(3);
    level.sectors[1].floor_height = 24_units;
    level.vertices = {{Units(-320), Units(-168)}, {Units(320), Units(168)},
                      {Units(-100), Units(50)},   {Units(100), Units(50)},
                      {Units(-100), Units(-50)},  {Units(100), Units(-50)},
                      {Units(-100), Units(130)},  {Units(100), Units(130)},
                      {Units(-100), Units(100)},  {Units(100), Units(100)}};
    level.lines.resize(4);
    AddLine(0, 2, 3, nullptr, true);
    AddLine(1, 4, 5, &level.sectors[1], true);
    AddLine(2, 6, 7, &level.sectors[2], true);
    AddLine(3, 8, 9, nullptr, false);
    players[0] = {};
    players[0].body = &body;
    std::fill_n(frame_buffer, kFrameSize, 0);  // As a program starts, with nothing drawn.
  }

  void TearDown() override {
    // Only the map's own key ends the whole-map view.
    if (flow.automap_active) Press(key_map_toggle);
    players[0] = {};
    level = {};
  }

  void AddLine(int number, int a, int b, Sector* back, bool seen) {
    Line& line = level.lines[number];
    line.v1 = &level.vertices[a];
    line.v2 = &level.vertices[b];
    line.front_sector = &level.sectors[0];
    line.back_sector = back;
    if (seen) line.flags.Set(LineFlag::Mapped);
  }

  static void OpenWholeMap() {
    Press(key_map_toggle);
    Press(key_map_maxzoom);
    AM_Draw();
  }

  static int ColourAtRow(int row) { return FramePixel(320, row); }

  // Following stays as the last level left it; with the map open, this turns it on.
  static void FollowThePlayer() {
    Press(key_map_follow);
    if (players[0].message != "Follow Mode ON") Press(key_map_follow);
  }

  static inline int map_number = 100;
  MapObject body;
};

TEST_F(QuarleAutomap, DrawsTheSeenLinesInTheirColours) {
  OpenWholeMap();
  EXPECT_TRUE(flow.automap_active);
  EXPECT_FALSE(flow.view_active);
  const struct {
    int x, y, colour;
  } pixels[] = {
      {220, 118, 5},           {420, 118, 5},          {421, 118, kBackground},
      {320, 117, kBackground}, {220, 218, 122},        {420, 218, 122},
      {320, 38, kBackground},  {320, 68, kBackground}, {0, 335, kBackground},
  };
  for (const auto& pixel : pixels) {
    EXPECT_EQ(FramePixel(pixel.x, pixel.y), pixel.colour) << pixel.x << ", " << pixel.y;
  }
  // The single player's arrow, from 16 units behind to 18 ahead. The sine table's first entry is
  // not quite 0, so the shaft's back half lies a pixel lower.
  EXPECT_EQ(FramePixel(304, 169), 224);
  EXPECT_EQ(FramePixel(320, 169), 224);
  EXPECT_EQ(FramePixel(321, 168), 224);
  EXPECT_EQ(FramePixel(338, 168), 224);
  EXPECT_EQ(FramePixel(339, 168), kBackground);
  EXPECT_EQ(FramePixel(320, 336), 0);  // The status bar's rows are left alone.
}

TEST_F(QuarleAutomap, UnseenLinesShowOnMapFifteenOrWithTheMapPower) {
  const struct {
    int map;
    int power;
    int colour;
  } cases[] = {{14, 0, kBackground}, {15, 0, 19}, {14, 1, 19}};
  for (const auto& c : cases) {
    game.map = c.map;
    players[0].powers[Power::Map] = c.power;
    OpenWholeMap();
    EXPECT_EQ(ColourAtRow(68), c.colour) << c.map;
    EXPECT_EQ(ColourAtRow(118), 5);
    Press(key_map_toggle);
  }
}

// The cheat goes 0, 1, 2, 0: at 1 flush lines are drawn too, at 2 also the objects.
TEST_F(QuarleAutomap, TheCheatRevealsLinesThenObjects) {
  MapObject thing;
  thing.x = Units(200);
  level.sectors[0].things = &thing;
  OpenWholeMap();
  const auto type_cheat = [] {
    bool taken = false;
    for (const char key : std::string_view("kesh")) {
      taken |= AM_HandleEvent({EventType::KeyDown, 0, key});
    }
    AM_Draw();
    return taken;
  };
  EXPECT_EQ(ColourAtRow(38), kBackground);
  EXPECT_FALSE(type_cheat());
  EXPECT_EQ(AM_RevealLevel(), 1);
  EXPECT_EQ(ColourAtRow(38), 16);
  EXPECT_EQ(ColourAtRow(68), 5);  // Unseen lines count as seen, and take their usual colours.
  EXPECT_EQ(FramePixel(535, 168), kBackground);
  type_cheat();
  EXPECT_EQ(AM_RevealLevel(), 2);
  // The triangle's nose, 16 units ahead; the cosine table's first entry is just under 1.
  EXPECT_EQ(FramePixel(535, 168), 233);
  EXPECT_EQ(FramePixel(512, 157), 233);  // A back corner, 8 back and 11.2 aside.
  thing.flags.Set(ActorFlag::Missile);
  thing.radius = 32_units;
  AM_Draw();
  EXPECT_EQ(FramePixel(551, 168), 227);  // Now as large as the object.
  type_cheat();
  EXPECT_EQ(AM_RevealLevel(), 0);
  EXPECT_EQ(FramePixel(551, 168), kBackground);
  level.sectors[0].things = nullptr;
}

TEST_F(QuarleAutomap, PanKeysAreNotTakenWhileFollowing) {
  const auto frame_after_tics = [] {
    for (int tic = 0; tic < 5; ++tic) AM_RunTic();
    AM_Draw();
    return std::vector<uint8_t>(frame_buffer, frame_buffer + kFrameSize);
  };
  Press(key_map_toggle);
  FollowThePlayer();
  const std::vector<uint8_t> on_player = frame_after_tics();
  EXPECT_FALSE(AM_HandleEvent({EventType::KeyDown, key_map_east}));
  EXPECT_EQ(frame_after_tics(), on_player);

  Press(key_map_follow);
  EXPECT_EQ(players[0].message, "Follow Mode OFF");
  EXPECT_TRUE(AM_HandleEvent({EventType::KeyDown, key_map_east}));
  EXPECT_NE(frame_after_tics(), on_player);
  AM_HandleEvent({EventType::KeyUp, key_map_east});
  Press(key_map_follow);
  EXPECT_EQ(players[0].message, "Follow Mode ON");
  EXPECT_EQ(frame_after_tics(), on_player);
}

// A pan key held while following is switched back on: letting go of north or south stops the pan,
// so the map stays on the player; east and west go on panning, which ends following again.
TEST_F(QuarleAutomap, ReleasingNorthOrSouthStopsThePanEvenWhileFollowing) {
  const auto frame_after_tics = [] {
    for (int tic = 0; tic < 5; ++tic) AM_RunTic();
    AM_Draw();
    return std::vector<uint8_t>(frame_buffer, frame_buffer + kFrameSize);
  };
  const struct {
    const KeyCode& key;
    bool stays_on_player;
  } kCases[] = {
      {key_map_north, true},
      {key_map_south, true},
      {key_map_east, false},
      {key_map_west, false},
  };
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.key);
    Press(key_map_toggle);  // Opening ends any pan.
    FollowThePlayer();
    const std::vector<uint8_t> on_player = frame_after_tics();
    Press(key_map_follow);
    Press(test_case.key);
    Press(key_map_follow);
    AM_HandleEvent({EventType::KeyUp, test_case.key});
    EXPECT_EQ(frame_after_tics() == on_player, test_case.stays_on_player);
    Press(key_map_toggle);
  }
}

TEST_F(QuarleAutomap, TheEleventhMarkReplacesTheTenth) {
  Press(key_map_toggle);
  for (int mark = 1; mark <= 11; ++mark) {
    Press(key_map_mark);
    EXPECT_EQ(players[0].message, "Marked Spot " + std::to_string(std::min(mark, 10)));
  }
  for (int mark = 0; mark < 10; ++mark) {
    players[0].message.clear();
    Press(key_map_clearmark);
    EXPECT_EQ(players[0].message, "Last Mark Cleared");
  }
  players[0].message.clear();
  // With no mark left the key is still the map's, and says nothing.
  EXPECT_TRUE(AM_HandleEvent({EventType::KeyDown, key_map_clearmark}));
  EXPECT_EQ(players[0].message, "");
}

// A mark at the view's centre, (320, 168), is drawn at (160, 84) over the arrow.
TEST_F(QuarleAutomap, MarksAreDrawnWhereTheyWereSet) {
  test::LoadPictures();
  OpenWholeMap();
  Press(key_map_mark);
  AM_Draw();
  EXPECT_EQ(FramePixel(320, 168), test::kMarkColour);
  EXPECT_EQ(FramePixel(323, 171), test::kMarkColour);
  EXPECT_EQ(FramePixel(324, 168), 224);
  Press(key_map_clearmark);
  AM_Draw();
  EXPECT_EQ(FramePixel(320, 168), kBackground);
  EXPECT_EQ(FramePixel(322, 168), 224);
}

TEST_F(QuarleAutomap, OpensOnlyOnItsKey) {
  EXPECT_FALSE(AM_HandleEvent({EventType::KeyDown, key_map_mark}));
  EXPECT_FALSE(AM_HandleEvent({EventType::KeyUp, key_map_toggle}));
  EXPECT_FALSE(flow.automap_active);
  EXPECT_TRUE(AM_HandleEvent({EventType::KeyDown, key_map_toggle}));
  EXPECT_TRUE(AM_HandleEvent({EventType::KeyDown, key_map_toggle}));
  EXPECT_FALSE(flow.automap_active);
  EXPECT_TRUE(flow.view_active);
}

// A level whose start gave the player no body has no map to show, and one that loses the body
// while the map is up leaves the map as it was.
TEST_F(QuarleAutomap, APlayerWithoutABodyGetsNoMap) {
  players[0].body = nullptr;
  EXPECT_FALSE(AM_HandleEvent({EventType::KeyDown, key_map_toggle}));
  EXPECT_FALSE(flow.automap_active);

  players[0].body = &body;
  OpenWholeMap();
  players[0].body = nullptr;
  for (const KeyCode key : {key_map_maxzoom, key_map_follow, key_map_east}) Press(key);
  AM_RunTic();
  AM_Draw();
  EXPECT_EQ(FramePixel(220, 118), 5);            // The seen wall, where it was.
  EXPECT_EQ(FramePixel(320, 169), kBackground);  // No arrow.
  players[0].body = &body;
}

// The status bar hears of every opening and closing. A map that a new game or a slideshow put
// out of sight is closed before it opens again, and its key then opens it at once.
TEST_F(QuarleAutomap, TellsTheStatusBarWhenItOpensAndCloses) {
  static std::vector<InputEvent> heard;
  heard.clear();
  automap_host.notify_status_bar = [](const InputEvent& event) { heard.push_back(event); };
  const InputEvent opened{.type = EventType::KeyUp, .data1 = kAutomapOpened};
  const InputEvent closed{.type = EventType::KeyUp, .data1 = kAutomapClosed};

  Press(key_map_toggle);
  Press(key_map_toggle);
  EXPECT_EQ(heard, (std::vector<InputEvent>{opened, closed}));

  heard.clear();
  Press(key_map_toggle);
  flow.automap_active = false;
  EXPECT_TRUE(AM_HandleEvent({EventType::KeyDown, key_map_toggle}));
  EXPECT_TRUE(flow.automap_active);
  EXPECT_EQ(heard, (std::vector<InputEvent>{opened, closed, opened}));
  automap_host = {};
}

}  // namespace
}  // namespace tw::quarle
