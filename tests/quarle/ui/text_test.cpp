#include <gtest/gtest.h>

#include <string>

#include "engine/video/v_frame.h"
#include "pictures.h"
#include "platform/keys.h"
#include "quarle/ui/hu_lib.h"
#include "render/r_border.h"
#include "render/r_main.h"
#include "shell/g_flow.h"

namespace tw::quarle {
namespace {

TEST(QuarleText, ALineHoldsEightyCharacters) {
  TextLine line(0, 0, kHudText);
  line.Add(std::string(79, 'A'));
  line.Add("BC");
  EXPECT_EQ(line.text(), std::string(79, 'A') + "B");
  line.DeleteLast();
  EXPECT_EQ(line.text().size(), 79u);
}

TEST(QuarleText, TypingStopsAtThePrefix) {
  InputText input(0, 0, kHudText);
  input.AddPrefix("1: ");
  EXPECT_TRUE(input.KeyIn('h'));
  EXPECT_TRUE(input.KeyIn('_'));
  EXPECT_FALSE(input.KeyIn('{'));  // Beyond what the font can show.
  EXPECT_EQ(input.text(), "1: H_");
  // Backspace is taken only while it has something to delete.
  EXPECT_TRUE(input.KeyIn(kKeyBackspace));
  EXPECT_TRUE(input.KeyIn(kKeyBackspace));
  EXPECT_FALSE(input.KeyIn(kKeyBackspace));
  EXPECT_FALSE(input.KeyIn(kKeyBackspace));
  EXPECT_EQ(input.text(), "1: ");
  EXPECT_TRUE(input.KeyIn(kKeyEnter));
  input.Reset();
  EXPECT_FALSE(input.KeyIn(kKeyBackspace));
  EXPECT_EQ(input.text(), "");
}

int UnitPixel(int x, int y) {
  return frame_buffer[y * kFrameScale * kFrameWidth + x * kFrameScale];
}

class QuarleTextDrawing : public testing::Test {
 protected:
  void SetUp() override {
    test::LoadPictures();
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  }
};

// The newest line is at y, the one before it a glyph's height and one above; characters past '^'
// and spaces are 4-unit blanks.
TEST_F(QuarleTextDrawing, AScrollAreaShowsTheNewestLineAtTheBottom) {
  ScrollText scroll(10, 100, 2, kHudText);
  scroll.AddMessage("", "OLD");
  scroll.AddMessage("A ", "_B");
  scroll.ShowFor(1);
  scroll.Draw();
  const struct {
    int x, y, colour;
  } pixels[] = {
      {10, 100, 'A'}, {15, 100, 0},  {19, 100, 0},  {23, 100, 'B'}, {27, 100, 'B'},
      {28, 100, 0},   {10, 92, 'O'}, {15, 92, 'L'}, {20, 92, 'D'},  {10, 99, 0},
  };
  for (const auto& pixel : pixels) {
    EXPECT_EQ(UnitPixel(pixel.x, pixel.y), pixel.colour) << pixel.x << ", " << pixel.y;
  }
  // A third message takes the bottom and pushes the one before it up, so that a message broken in
  // two never shows its second half above its first. Nothing shows once the time is up.
  scroll.AddMessage("", "C");
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  scroll.Draw();
  EXPECT_EQ(UnitPixel(10, 100), 'C');
  EXPECT_EQ(UnitPixel(10, 92), 'A');
  EXPECT_EQ(UnitPixel(23, 92), 'B');
  scroll.Tick();
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  scroll.Draw();
  EXPECT_EQ(UnitPixel(10, 100), 0);
}

TEST_F(QuarleTextDrawing, MultiLineTextSkipsLeadingSpacesAndStopsAtTheScreensEdge) {
  HU_DrawText(10, 10, "AB\n C_D");
  EXPECT_EQ(UnitPixel(10, 10), 'A');
  EXPECT_EQ(UnitPixel(15, 10), 'B');
  EXPECT_EQ(UnitPixel(10, 22), 'C');
  EXPECT_EQ(UnitPixel(19, 22), 'D');  // '_' is a narrow blank.

  // 64 glyphs fill the screen's 320 units; the text stops at the first that does not fit.
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  HU_DrawText(0, 150, std::string(70, 'E') + "\nF");
  EXPECT_EQ(UnitPixel(315, 150), 'E');
  EXPECT_EQ(UnitPixel(0, 162), 0);
}

// Erasing works on frame rows, at twice the text's units: a line at y 2 with 7-unit glyphs repairs
// rows 4 to 19, all across above the view; beside the view only its borders.
TEST_F(QuarleTextDrawing, ErasingRepairsTheBorderUnderTheWholeLine) {
  view_window = {.x = 64, .y = 32, .width = 512, .height = 200};
  R_SetBorderFlat(test::kBorderFlat);
  R_FillBorderBackground();
  flow.automap_active = false;
  const auto frame_pixel = [](int x, int row) { return frame_buffer[row * kFrameWidth + x]; };

  TextLine above(0, 2, kHudText);
  above.Erase();
  EXPECT_EQ(frame_pixel(0, 3), 0);
  EXPECT_EQ(frame_pixel(0, 4), test::kBorderFlatColour);
  EXPECT_EQ(frame_pixel(639, 19), test::kBorderFlatColour);
  EXPECT_EQ(frame_pixel(0, 20), 0);

  TextLine beside(0, 40, kHudText);
  beside.Erase();
  EXPECT_EQ(frame_pixel(0, 95), test::kBorderFlatColour);
  EXPECT_EQ(frame_pixel(64, 95), 0);
  EXPECT_EQ(frame_pixel(575, 95), 0);
  EXPECT_EQ(frame_pixel(639, 95), test::kBorderFlatColour);
  EXPECT_EQ(frame_pixel(0, 96), 0);

  // Once erased, a line that has not changed is left alone; a change erases it for four frames.
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  above.Erase();
  EXPECT_EQ(frame_pixel(0, 4), 0);
  above.Add("A");
  for (int frame = 0; frame < 5; ++frame) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    above.Erase();
    EXPECT_EQ(frame_pixel(0, 4), frame < 4 ? test::kBorderFlatColour : 0) << frame;
  }
  view_window = {};
  R_FillBorderBackground();
}

}  // namespace
}  // namespace tw::quarle
