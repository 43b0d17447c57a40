/*
 * Checks the scalers that enlarge the 640x400 frame to each screen mode, and the rules by which a
 * mode is chosen. kModes describes the blending of each mode as two short patterns, which Expand
 * repeats over the full width and height; the first test computes the expected pixels from them
 * and compares them with what the mode drew. In the grey palette colour i is grey level i, so a
 * blend looked up in the engine's tables equals plain arithmetic on the indexes. The tables and
 * video_settings belong to the whole process, so a test sets what it depends on.
 */
#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "engine/video/i_screen_mode.h"
#include "engine/video/video_settings.h"
#include "video/fixtures.h"

namespace tw::test {
namespace {

// One output pixel or row: `percent` of member a of its group, the rest from member b.
struct Share {
  // At 100 member b has no weight, which makes the share a plain copy of a.
  int percent = 100;
  int a = 0;
  int b = 0;

  int Of(int from_a, int from_b) const {
    // Rounds down, as the tables are expected to: a fifth of 10 and the rest of 14 is (200 + 1120)
    // / 100 = 13.
    return (percent * from_a + (100 - percent) * from_b) / 100;
  }
};

// "0 20:0,1 1" is member 0, a fifth of 0 blended into 1, member 1.
std::vector<Share> Expand(const std::string& pattern, int source_size, int size) {
  std::vector<Share> group;
  std::istringstream words(pattern);
  for (std::string word; words >> word;) {
    Share& share = group.emplace_back();
    // A plain number has no colon, so sscanf stops after storing it in percent and returns 1. It
    // is then moved to a and b.
    if (std::sscanf(word.c_str(), "%d:%d,%d", &share.percent, &share.a, &share.b) == 1) {
      share = {100, share.percent, share.percent};
    }
  }
  std::vector<Share> shares;
  // The number of source members that one group covers. For 480 rows the pattern has 6 words, and
  // 400 x 6 / 480 = 5 source rows.
  const int step = source_size * static_cast<int>(group.size()) / size;
  for (int first = 0; first < source_size; first += step) {
    for (const Share& share : group)
      shares.push_back({share.percent, first + share.a, first + share.b});
  }
  return shares;
}

// The patterns describe columns and rows separately, and poor is the expected poor_quality.
struct ModeCase {
  int width;
  int height;
  bool poor;
  const char* across;
  const char* down;
};

// A pattern must be long enough to cover whole source members: 512 columns take 4 words for 5
// source columns, 2400 rows take 6 equal words for one source row.
const ModeCase kModes[] = {
    {640, 480, false, "0", "0 20:0,1 40:1,2 40:3,2 20:4,3 4"},
    {1280, 960, false, "0 0", "0 0 40:0,1 1 20:2,1 2 2 20:2,3 3 40:4,3 4 4"},
    {1920, 1440, true, "0 0 0", "0 0 0 40:1,0 1 1 1 20:1,2 2 2 20:3,2 3 3 3 40:3,4 4 4 4"},
    {2560, 1920, true, "0 0 0 0",
     "0 0 0 0 20:1,0 1 1 1 1 40:2,1 2 2 2 2 40:2,3 3 3 3 3 20:3,4 4 4 4 4"},
    {3200, 2400, true, "0 0 0 0 0", "0 0 0 0 0 0"},
    {512, 400, true, "20:1,0 40:2,1 40:2,3 20:3,4", "0"},
    {800, 600, false, "0 25:0,1 50:1,2 25:2,3 3", "0 50:0,1 1"},
    {1024, 800, false, "0 40:1,0 1 20:1,2 20:3,2 3 40:3,4 4", "0 0"},
    {1600, 1200, false, "0 0 50:0,1 1 1", "0 0 0"},
    {2048, 1600, true, "0 0 0 20:0,1 1 1 40:1,2 2 2 40:3,2 3 3 20:4,3 4 4 4", "0 0 0 0"},
    {640, 400, false, "0", "0"},
    {1280, 800, false, "0 0", "0 0"},
    {1920, 1200, false, "0 0 0", "0 0 0"},
    {2560, 1600, true, "0 0 0 0", "0 0 0 0"},
    {3200, 2000, true, "0 0 0 0 0", "0 0 0 0 0"},
};

// Returns the engine's own entry and not a copy, because the mode tests compare addresses. A size
// in neither list ends the program.
const ScreenMode& Mode(int width, int height) {
  for (const bool corrected : {false, true}) {
    for (const ScreenMode& mode : I_ScreenModes(corrected)) {
      if (mode.width == width && mode.height == height) return mode;
    }
  }
  I_Error("No mode %ix%i", width, height);
}

TEST(Scalers, EachFollowsItsPatterns) {
  // Seeded with its fixed default, so each run draws the same frame.
  std::minstd_rand random;
  std::generate_n(frame_buffer, kFrameSize, [&] { return random() >> 8; });
  for (const ModeCase& c : kModes) {
    // 640x480 shows up as 6400480 in a failure message.
    SCOPED_TRACE(c.width * 10000 + c.height);
    const ScreenMode& mode = Mode(c.width, c.height);
    EXPECT_EQ(mode.poor_quality, c.poor);
    // Modes without blending may have no tables to build.
    if (mode.build_tables) mode.build_tables(GreyPalette());
    // Three spare bytes end each row. They are filled with 77 and expected to keep it, which
    // catches a scaler that writes too far or ignores the pitch.
    const int pitch = c.width + 3;
    std::vector<uint8_t> picture(pitch * c.height, 77);
    I_SetScaleTarget(frame_buffer, picture.data(), pitch);
    ASSERT_TRUE(mode.draw(0, 0, kFrameWidth, kFrameHeight));

    const std::vector<Share> columns = Expand(c.across, kFrameWidth, c.width);
    const std::vector<Share> rows = Expand(c.down, kFrameHeight, c.height);
    for (int y = 0; y < c.height; ++y) {
      // Checks the first 25 and last 24 rows and every 37th between them. The longest pattern has
      // 24 rows, so each pattern is seen whole at least once.
      if (y > 24 && y < c.height - 24 && y % 37 != 0) continue;
      std::vector<uint8_t> expected(pitch, 77);
      for (int x = 0; x < c.width; ++x) {
        const Share column = columns[x];
        const auto at = [&](int row) {
          return column.Of(FramePixel(column.a, row), FramePixel(column.b, row));
        };
        // Across first, then down. Each step rounds down, so the other order could differ by one.
        expected[x] = static_cast<uint8_t>(rows[y].Of(at(rows[y].a), at(rows[y].b)));
      }
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), &picture[y * pitch])) << "row " << y;
    }
  }
}

TEST(Scalers, OnlyWholeMultiplesDrawPartOfTheFrame) {
  std::fill_n(frame_buffer, kFrameSize, 1);
  std::vector<uint8_t> picture(1280 * 800);
  I_SetScaleTarget(frame_buffer, picture.data(), 1280);
  // This mode mixes neighbouring rows, so it refuses a part of the frame and reports that by
  // returning false.
  EXPECT_FALSE(Mode(640, 480).draw(10, 20, 13, 22));
  EXPECT_TRUE(Mode(1280, 800).draw(10, 20, 13, 22));
  // The area is 13 - 10 by 22 - 20 pixels, the end excluded, and doubled both ways. An exact count
  // also shows that the refused call drew nothing.
  EXPECT_EQ(std::count(picture.begin(), picture.end(), 1), 6 * 4);
  EXPECT_EQ(picture[40 * 1280 + 20], 1);
  // The last pixel of the area: 2 x 13 - 1 = 25 across and 2 x 22 - 1 = 43 down.
  EXPECT_EQ(picture[43 * 1280 + 25], 1);
}

// The tables last as long as the process, so this runs in a fresh one (the death test style that
// starts the program again), where none is built yet whatever ran before.
TEST(Scalers, TablesAreBuiltOnceAndRebuiltOnRequest) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A reset before any table exists does nothing, the first build prints its line, and a second
  // build with a black palette is ignored: had it counted, 9 blended with 9 would come out as
  // colour 0. After the reset with twins, colours 4 and 9 are both grey 9 and the blend finds 4.
  // Expectations that fail in the child do not reach the parent by themselves, so they are passed
  // on as exit code 1.
  EXPECT_EXIT(
      {
        EXPECT_EQ(Printed([] { I_ResetScaleTables(GreyPalette()); }), "");
        EXPECT_EQ(Printed([] { I_InitStretchTables(GreyPalette()); }),
                  "I_InitStretchTables: Generating lookup tables....\n");
        EXPECT_EQ(Printed([] { I_InitStretchTables(Palette{}); }), "");

        std::fill_n(frame_buffer, kFrameSize, 9);
        std::vector<uint8_t> picture(512 * 400);
        I_SetScaleTarget(frame_buffer, picture.data(), 512);
        Mode(512, 400).draw(0, 0, kFrameWidth, kFrameHeight);
        EXPECT_EQ(picture[0], 9);

        Palette twins = GreyPalette();
        std::fill_n(&twins[4 * 3], 3, 9);  // The lower of two equal colours wins.
        EXPECT_EQ(Printed([&] { I_ResetScaleTables(twins); }),
                  "I_ResetScaleTables: Regenerating lookup tables..\n");
        Mode(512, 400).draw(0, 0, kFrameWidth, kFrameHeight);
        EXPECT_EQ(picture[0], 4);
        std::exit(testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Distances are summed squares: (3, 4, 0) away is 25, nearer than (0, 0, 6) at 36. Of colours at
// the same distance the first wins, also when it is not an exact match.
TEST(Scalers, BlendsTakeTheFirstNearestColour) {
  Palette palette{};
  const auto set = [&](int index, int red, int green, int blue) {
    palette[index * 3] = static_cast<uint8_t>(red);
    palette[index * 3 + 1] = static_cast<uint8_t>(green);
    palette[index * 3 + 2] = static_cast<uint8_t>(blue);
  };
  // The colours not set below are white, so white itself must give index 0, the first of them.
  std::fill(palette.begin(), palette.end(), 255);
  set(7, 100, 100, 100);
  set(9, 103, 104, 100);
  set(12, 100, 100, 106);
  set(200, 20, 20, 20);
  set(250, 10, 10, 10);
  set(255, 0, 0, 0);
  // 100, 100, 103 is 9 away from both 7 and 12, and 15, 15, 15 is 75 away from both 200 and 250;
  // the lower index wins each time.
  const struct {
    int red, green, blue, nearest;
  } cases[] = {
      {100, 100, 100, 7}, {103, 104, 100, 9}, {103, 104, 101, 9}, {100, 100, 105, 12},
      {100, 100, 103, 7}, {15, 15, 15, 200},  {1, 0, 0, 255},     {255, 255, 255, 0},
  };
  const NearestColours nearest(palette);
  for (const auto& c : cases) {
    EXPECT_EQ(nearest.Of(c.red, c.green, c.blue), c.nearest)
        << c.red << "," << c.green << "," << c.blue;
  }
}

TEST(ScreenModes, TheLargestThatFitsIsChosen) {
  // With aspect correction a 640x400 window gets the smaller 512x400, but a full screen of exactly
  // 640x400 keeps its own size. Without correction 1280x1000 gets 1280x800 and not 1280x960.
  const struct {
    int fullscreen, corrected;
    ScreenSize window, mode;
  } cases[] = {
      {0, 1, {800, 600}, {800, 600}},    {0, 1, {700, 500}, {640, 480}},
      {0, 1, {640, 400}, {512, 400}},    {1, 1, {640, 400}, {640, 400}},
      {0, 0, {1280, 1000}, {1280, 800}}, {1, 1, {1920, 1080}, {1280, 960}},
  };
  for (const auto& c : cases) {
    video_settings.fullscreen = c.fullscreen;
    video_settings.aspect_ratio_correct = c.corrected;
    EXPECT_EQ(I_FindScreenMode(c.window.width, c.window.height),
              &Mode(c.mode.width, c.mode.height));
  }
  // One column less than the narrowest mode needs, so there is none, whatever the height.
  EXPECT_EQ(I_FindScreenMode(511, 1000), nullptr);
}

TEST(ScreenModes, ImpossibleSizesAreAdjusted) {
  // A configured size that is offered stays. Otherwise an offered one replaces it, and if none
  // will do, full screen is given up. A window too small for a mode falls back to 640x480.
  const struct {
    int fullscreen;
    ScreenSize configured;
    std::vector<ScreenSize> offered;
    int still_fullscreen;
    ScreenSize adjusted;
    const char* note;
  } cases[] = {
      {1, {1024, 768}, {{1280, 1024}, {1024, 768}}, 1, {1024, 768}, ""},
      // The nearest, 600x400, has only a poor mode.
      {1,
       {640, 400},
       {{1024, 768}, {800, 600}, {600, 400}, {320, 200}},
       1,
       {800, 600},
       "I_InitGraphics: 640x400 mode not supported on this machine.\n"},
      {1, {800, 600}, {{320, 200}}, 0, {800, 600}, ""},
      {1, {700, 500}, {}, 0, {640, 480}, "I_InitGraphics: Cannot run at specified mode: 700x500\n"},
      {0,
       {-5, 10},
       {{800, 600}},
       0,
       {640, 480},
       "I_InitGraphics: Cannot run at specified mode: -5x10\n"},
  };
  for (const auto& c : cases) {
    // Replaces all settings, so nothing carries over from the case before.
    video_settings = {.fullscreen = c.fullscreen,
                      .screen_width = c.configured.width,
                      .screen_height = c.configured.height};
    EXPECT_EQ(Printed([&] { I_AdjustScreenSize(c.offered); }), c.note);
    EXPECT_EQ(video_settings.fullscreen, c.still_fullscreen);
    EXPECT_EQ(video_settings.screen_width, c.adjusted.width);
    EXPECT_EQ(video_settings.screen_height, c.adjusted.height);
  }
}

}  // namespace
}  // namespace tw::test
