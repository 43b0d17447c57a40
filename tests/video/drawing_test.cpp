/*
 * Draws small pictures, rectangles, raw blocks and the mouse speed bar into the shared
 * frame_buffer and compares what comes out with exact expectations; palettes and screenshots are
 * checked the same way. A drawing test calls the engine and then TakeDrawing, which reads the
 * frame back as 2x2 blocks in 320x200 coordinates and clears it, so that one test can check
 * several drawings in turn. The destination buffer, the colour translation and the clip callback
 * stay set between calls, so a test that sets one takes it back before it ends.
 */
#include <unistd.h>

#include <algorithm>
#include <map>

#include "engine/input/input_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "engine/video/video_settings.h"
#include "support/display.h"
#include "support/fresh_start.h"
#include "video/fixtures.h"

namespace tw::test {
namespace {

using Units = std::map<std::pair<int, int>, int>;
using Data = std::vector<uint8_t>;

// Each test draws on an empty frame, with the mouse settings that a program starts with.
const FreshStart kEmptyFrame([] {
  std::fill_n(frame_buffer, kFrameSize, 0);
  input_settings = {};
});

// The colour of each 2x2 block that has one (-1 if it is not all the same); clears the frame.
Units TakeDrawing() {
  // Blocks of plain colour 0 are left out, so an empty map means that nothing visible was drawn.
  Units units;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t* p = &FramePixel(2 * x, 2 * y);
      const bool even = p[0] == p[1] && p[0] == p[kFrameWidth] && p[0] == p[kFrameWidth + 1];
      // An uneven block is recorded even when its top left pixel is 0; otherwise a stray single
      // pixel would go unnoticed.
      if (!even || p[0] != 0) units[{x, y}] = even ? p[0] : -1;
    }
  }
  std::fill_n(frame_buffer, kFrameSize, 0);
  return units;
}

// Top row 1 3, bottom row 2 4.
const Data kSquare = PictureBytes({{1, 2}, {3, 4}});

Patch View(const Data& bytes) { return Patch::Parse(bytes).value(); }

// table[a * 256 + b] is 10 a + b + 100.
Lump BlendLump(const char* name) {
  Data table(kBlendTableSize);
  // The byte wraps at 256. Indexes 5 and 2 give 152 but 2 and 5 give 125, so the result shows
  // which of the two colours a drawing function used as the row.
  for (size_t i = 0; i < table.size(); ++i) table[i] = (i >> 8) * 10 + (i & 255) + 100;
  return {name, table};
}

TEST(Pictures, MalformedOnesAreRefused) {
  // Every proper prefix must fail, from the empty one to the one that lacks just the closing 0xff.
  for (size_t size = 0; size < kSquare.size(); ++size) {
    EXPECT_FALSE(Patch::Parse(Bytes(kSquare).first(size))) << size;
  }
  // A negative width and height, a far column offset, a long post.
  for (const int index : {1, 3, 11, 17}) {
    Data damaged = kSquare;
    // Bytes 1 and 3 are the high bytes of width and height, and 11 is the top byte of the first
    // column offset. The first column starts at 16, after the header and two offsets, so 17 is the
    // length of its post.
    damaged[index] = 0x80;
    EXPECT_FALSE(Patch::Parse(damaged)) << index;
  }
  // TINTTAB is one byte short of 256 x 256, and PLAYPAL holds a single palette of 768 bytes, so
  // palette 1 lies past its end.
  LoadLumps({{"BROKEN", Data(9, 1)}, {"TINTTAB", Data(65535)}, {"PLAYPAL", Data(768)}});
  EXPECT_FATAL(V_DrawPatch(0, 0, "BROKEN"), "BROKEN");
  EXPECT_FATAL(V_CopyRawScreen("BROKEN"), "BROKEN");
  EXPECT_FATAL(V_LoadTintTable(), "TINTTAB");
  EXPECT_FATAL(V_GamePalette(1), "PLAYPAL");
}

TEST(Pictures, AreDrawnAtTheirOffsetsWithGapsBetweenPosts) {
  // One column, four high, whose data starts at byte 12: colour 7 at row 0, colour 8 at row 3,
  // then 0xff as the end mark.
  const Data gapped = {1, 0, 4, 0, 3, 0, 0xfe, 0xff, 12, 0, 0,   0,  // Offsets 3 and -2.
                       0, 1, 0, 7, 0, 3, 1,    0,    8,  0, 0xff};
  LoadLumps({{"GAPPED", gapped}});
  DEH_AddStringReplacement("OTHER", "GAPPED");
  V_DrawPatch(10, 20, "OTHER");
  // Offsets are subtracted: 10 - 3 = 7 and 20 + 2 = 22, with the second post three rows lower.
  // Rows 23 and 24 belong to no post and stay untouched.
  EXPECT_EQ(TakeDrawing(), (Units{{{7, 22}, 7}, {{7, 25}, 8}}));

  Data translation(256, 50);
  translation[8] = 60;
  V_SetColourTranslation(translation.data());
  V_DrawPatch(10, 20, "GAPPED");
  EXPECT_EQ(TakeDrawing(), (Units{{{7, 22}, 50}, {{7, 25}, 60}}));
  V_SetColourTranslation(nullptr);  // The table is about to go.

  V_DrawPatchFlipped(0, 0, View(kSquare));
  // Flipping swaps the columns and leaves the rows in order.
  EXPECT_EQ(TakeDrawing(), (Units{{{0, 0}, 3}, {{0, 1}, 4}, {{1, 0}, 1}, {{1, 1}, 2}}));
}

TEST(Pictures, AreClippedAtTheRightAndBottom) {
  V_DrawPatch(319, 199, View(kSquare));
  // 320 and 200 are the furthest positions accepted. Nothing of the picture shows there, but it is
  // no error.
  V_DrawPatch(320, 0, View(kSquare));
  V_DrawPatch(0, 200, View(kSquare));
  V_DrawPatchFlipped(319, 0, View(kSquare));
  // Cut to one column, the flipped picture shows its first column, 1 over 2, and not the 3 over 4
  // with which the whole mirror image begins.
  EXPECT_EQ(TakeDrawing(), (Units{{{319, 199}, 1}, {{319, 0}, 1}, {{319, 1}, 2}}));

  // Neither an offset nor a post below the stated height gets past the edge.
  Data buffer(2 * kFrameSize);
  V_SetDestBuffer(buffer);
  V_DrawPatch(0, 0, View(PictureBytes({{1, 2}}, 0, -199)));
  V_DrawPatch(1, 190, View(PictureBytes({{1, 2}}, 0, 0, 9)));
  // Both pictures put their 1 on row 199 (0 + 199 and 190 + 9) and their 2 on row 200. Two blocks
  // of four pixels make 8.
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 1), 8);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 2), 0);
  EXPECT_EQ(TakeDrawing(), Units{});
  V_ResetDestBuffer();  // The buffer is about to go.
}

TEST(Pictures, TheClipCallbackComesBeforeTheBoundsCheck) {
  // The callback gets the position after the offsets are subtracted: a dot with offsets 1, 1 drawn
  // at 6, 2 arrives as 5, 1. The positions -50 and 500 would be fatal if the bounds were checked
  // first.
  V_SetPatchClipCallback([](Patch patch, int x, int y) { return x == 5 && y == patch.width(); });
  const Data dot = PictureBytes({{9}}, 1, 1);
  V_DrawPatch(-50, 0, View(dot));
  V_DrawPatchFlipped(500, 0, View(dot));
  V_DrawXlatabPatch(20, 20, View(dot));
  V_DrawPatch(6, 2, View(dot));
  EXPECT_EQ(TakeDrawing(), (Units{{{5, 1}, 9}}));
  V_SetPatchClipCallback(nullptr);
}

TEST(Pictures, BlendThroughTheirTables) {
  LoadLumps({BlendLump("TINTTAB"), BlendLump("XLATAB")});
  V_LoadTintTable();
  V_LoadXlaTable();
  const Data dot = PictureBytes({{2}});
  V_FillRect(0, 0, 6, 2, 5);
  V_DrawTLPatch(0, 0, View(dot));
  V_DrawAltTLPatch(1, 0, View(dot));
  V_DrawXlatabPatch(2, 0, View(dot));
  // The first two take the background as the row, 5 x 10 + 2 + 100 = 152; the third takes the
  // picture's colour, 2 x 10 + 5 + 100 = 125.
  EXPECT_EQ(TakeDrawing(), (Units{{{0, 0}, 152}, {{1, 0}, 152}, {{2, 0}, 125}}));

  V_DrawXlatabPatch(-1, -1, View(kSquare));
  // Of the square only its bottom right 4 is on the screen, over colour 0: 4 x 10 + 0 + 100 = 140.
  // Unlike the plain functions, this one clips at the left and top.
  EXPECT_EQ(TakeDrawing(), (Units{{{0, 0}, 140}}));

  V_FillRect(638, 4, 2, 2, 5);
  V_DrawShadowedPatch(318, 0, View(kSquare));  // Half of the shadow is off the screen.
  // The shadow lies one block right of and below the picture and blends the background with index
  // 0: 5 x 10 + 0 + 100 = 150. Its block at 319, 1 is covered by the picture.
  EXPECT_EQ(TakeDrawing(),
            (Units{{{318, 0}, 1}, {{318, 1}, 2}, {{319, 0}, 3}, {{319, 1}, 4}, {{319, 2}, 150}}));
}

TEST(Drawing, BadPlacementsAreFatal) {
  const Patch square = View(kSquare);
  const Data raw(kFrameSize);
  EXPECT_FATAL(V_DrawPatch(321, 0, square), "Bad V_DrawPatch");
  EXPECT_FATAL(V_DrawPatch(0, -1, square), "Bad V_DrawPatch");
  EXPECT_FATAL(V_DrawPatchFlipped(0, 201, square), "Bad V_DrawPatchFlipped");
  // The blended pictures must fit completely: 319 plus a width of 2 is refused here, while
  // V_DrawPatch would clip it.
  EXPECT_FATAL(V_DrawTLPatch(319, 0, square), "Bad V_DrawTLPatch");
  EXPECT_FATAL(V_DrawAltTLPatch(0, 199, square), "Bad V_DrawAltTLPatch");
  EXPECT_FATAL(V_DrawShadowedPatch(-1, 0, square), "Bad V_DrawShadowedPatch");
  EXPECT_FATAL(V_CopyRect(300, 0, raw, 21, 1, 0, 0), "Bad V_CopyRect");
  EXPECT_FATAL(V_CopyRect(0, 0, raw, 1, 1, 0, 201), "Bad V_CopyRect");
  // V_DrawBlock counts in frame pixels, so the limit is 640 here and not 320.
  EXPECT_FATAL(V_DrawBlock(639, 0, 2, 1, raw), "Bad V_DrawBlock");
  EXPECT_FATAL(V_DrawScaledBlock(0, 199, 1, 2, raw), "Bad V_DrawScaledBlock");
  EXPECT_FATAL(V_DrawScaledBlock(0, 0, 2, 2, Data(3)), "Bad V_DrawScaledBlock");
  // A frame takes 320 x 200 = 64000 bytes once each is doubled both ways; raw itself is long
  // enough.
  EXPECT_FATAL(V_CopyScaledBuffer({frame_buffer, kFrameSize}, raw, 64001),
               "Bad V_CopyScaledBuffer");
}

TEST(Drawing, CopiesRawBlocks) {
  V_DrawScaledBlock(318, 198, 2, 2, Data{1, 2, 3, 4});
  // Copied before TakeDrawing clears the frame, to serve as the source of the rectangles below.
  const Data saved(frame_buffer, frame_buffer + kFrameSize);
  EXPECT_EQ(TakeDrawing(),
            (Units{{{318, 198}, 1}, {{319, 198}, 2}, {{318, 199}, 3}, {{319, 199}, 4}}));

  V_CopyRect(318, 198, saved, 2, 2, 319, 5);
  V_CopyRect(318, 198, saved, 2, 2, 0, 199);
  EXPECT_EQ(TakeDrawing(), (Units{{{319, 5}, 1}, {{319, 6}, 3}, {{0, 199}, 1}, {{1, 199}, 2}}));

  V_DrawBlock(2, 4, 4, 2, Data{1, 1, 2, 2, 1, 1, 2, 2});
  EXPECT_EQ(TakeDrawing(), (Units{{{1, 2}, 1}, {{2, 2}, 2}}));

  Data screen(kRawScreenSize);
  screen[320] = 5;
  screen[321] = 6;
  screen.back() = 7;
  V_CopyRawScreen(screen);
  EXPECT_EQ(TakeDrawing(), (Units{{{0, 1}, 5}, {{1, 1}, 6}, {{319, 199}, 7}}));
  // The target starts at frame row 20, which is row 10 in blocks. The first 320 bytes are zeros
  // for that row, and byte 321 is the 5 that starts row 11.
  V_CopyScaledBuffer(std::span(frame_buffer, kFrameSize).subspan(20 * kFrameWidth), screen, 321);
  EXPECT_EQ(TakeDrawing(), (Units{{{0, 11}, 5}}));
}

TEST(Drawing, ShapesAreClippedAndAlwaysGoToTheFrame) {
  Data other(kFrameSize);
  V_SetDestBuffer(other);
  // Ten pixels from -8 leave two on the screen, which is exactly block 0, 0.
  V_FillRect(-8, -8, 10, 10, 1);
  V_FillRect(638, 398, 50, 50, 2);
  EXPECT_EQ(TakeDrawing(), (Units{{{0, 0}, 1}, {{319, 199}, 2}}));
  V_DrawBox(10, 20, 5, 4, 3);
  // An outline of 5 by 4 has 2 x 5 + 2 x 2 = 14 pixels.
  EXPECT_EQ(std::count(frame_buffer, frame_buffer + kFrameSize, 3), 14);
  EXPECT_EQ(FramePixel(14, 23), 3);

  // The box only grows, so it is compared with what earlier drawing left.
  const BoundingBox before = V_DirtyBox();
  V_MarkDirtyRect(0, 0, 100, 100);  // Not in the frame.
  EXPECT_EQ(V_DirtyBox().left, before.left);
  V_ResetDestBuffer();
  V_MarkDirtyRect(5, 6, 10, 10);
  EXPECT_EQ(V_DirtyBox().left, std::min(before.left, 5));
  // The box's top holds the largest y, here 6 + 10 - 1 = 15, hence the maximum.
  EXPECT_EQ(V_DirtyBox().top, std::max(before.top, 15));
}

TEST(Palettes, GoThroughTheGammaRowAndLoseTwoBits) {
  const int inputs[] = {0, 1, 2, 3, 120, 255};
  const int outputs[kGammaLevels][6] = {{1, 2, 3, 4, 121, 255},
                                        {2, 4, 5, 7, 132, 255},
                                        {4, 7, 9, 11, 145, 255},
                                        {8, 12, 16, 19, 160, 255},
                                        {16, 23, 28, 32, 175, 255}};
  // Starts one below and ends one above the valid settings; these two must act like rows 0 and 4.
  for (int setting = -1; setting <= kGammaLevels; ++setting) {
    video_settings.usegamma = setting;
    I_ApplyPalette(GreyPalette());
    const Palette& applied = I_AppliedPalette();
    EXPECT_TRUE(std::is_sorted(applied.begin(), applied.end()));
    for (int i = 0; i < 6; ++i) {
      // Colour i of the grey palette has the value i, so its red is the gamma table's entry for i,
      // less two bits: 121 becomes 120.
      EXPECT_EQ(applied[inputs[i] * 3], outputs[std::clamp(setting, 0, 4)][i] & 0xfc) << setting;
    }
  }
}

TEST(SpeedBar, ShowsTheSpeedBeforeAcceleration) {
  enum { kBlack, kWhite, kYellow, kRed, kGrey };
  // The colours stand in the order of the enumerators, and the rest of the palette is black.
  I_ApplyPalette({0, 0, 0, 255, 255, 255, 255, 255, 0, 255, 0, 0, 30, 30, 30});
  const auto draw = [](int speed) {
    V_ShowMouseSpeedBar(speed);
    const uint8_t* line = &FramePixel(511, 19);
    return std::pair<int, int>(std::count(line, line + 129, kWhite),
                               std::count(line, line + 129, kYellow));
  };
  EXPECT_EQ(draw(5), std::pair(20, 0));
  EXPECT_EQ(draw(21), std::pair(39, 19));  // 15 of 10 is 60 long; the mark covers one pixel.
  // The bar ends here however high the speed: 39 white, one pixel of the mark at 511 + 39 = 550,
  // and 78 yellow.
  EXPECT_EQ(draw(9999), std::pair(39, 78));
  EXPECT_EQ(FramePixel(550, 16), kRed);
  EXPECT_EQ(FramePixel(628, 22), kGrey);
  input_settings.mouse_acceleration = 0;
  // The frame still holds the long bar, so zero counts prove that it was painted over and not
  // merely left alone.
  EXPECT_EQ(draw(50), std::pair(0, 0));
  // Naming one member gives the others their defaults again, the acceleration included.
  input_settings = {.mouse_threshold = 0};
  EXPECT_EQ(draw(50), std::pair(0, 0));

  TakeDrawing();
  // So close to 1 the acceleration counts as none, and not even the box is drawn.
  input_settings.mouse_acceleration = 1.005f;
  V_ShowMouseSpeedBar(50);
  EXPECT_EQ(TakeDrawing(), Units{});
}

class Screenshots : public testing::Test {
 protected:
  Screenshots() {
    LoadLumps({PaletteLump(ColourfulPalette())});
    // V_ScreenShot gets relative names, so the working directory decides where the files go.
    EXPECT_EQ(chdir(folder.path().c_str()), 0);
  }
  ~Screenshots() override { video_settings.png_screenshots = saved_png; }

  // Initialised before the constructor's body, so it holds the value from before the test.
  const int saved_png = video_settings.png_screenshots;

  TempFolder folder;
};

TEST_F(Screenshots, DecodeToTheFrame) {
  const Palette palette = ColourfulPalette();
  Image expected{kFrameWidth, kFrameHeight};
  for (int i = 0; i < kFrameSize; ++i) {
    // The extra i / 700 shifts the cycle of 256 colours a little further along the frame, so a
    // misplaced row does not match by chance.
    frame_buffer[i] = static_cast<uint8_t>(i + i / 700);
    const uint8_t* rgb = &palette[frame_buffer[i] * 3];
    expected.pixels.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  }
  // Number 00 is taken for PNG but free for PCX, so the two shots become SHOT01.png and
  // SHOT00.pcx.
  folder.Write("SHOT00.png", "taken");
  EXPECT_TRUE(V_ScreenShot("SHOT%02i.%s"));
  video_settings.png_screenshots = 0;
  EXPECT_TRUE(V_ScreenShot("SHOT%02i.%s"));
  EXPECT_TRUE(ReadImage(folder / "SHOT01.png") == expected);
  EXPECT_TRUE(ReadImage(folder / "SHOT00.pcx") == expected);
}

TEST_F(Screenshots, FailureIsAWarningButRunningOutOfNamesIsFatal) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(V_ScreenShot("no/S%02i.%s"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no/S00.png"), std::string::npos);

  // Takes 00 to 98. The next shot gets 99, the last name of two digits, and the one after that
  // finds none.
  for (int i = 0; i < 99; ++i) folder.Write(M_Format("S%02i.png", i), "");
  EXPECT_TRUE(V_ScreenShot("S%02i.%s"));
  EXPECT_FATAL(V_ScreenShot("S%02i.%s"), "V_ScreenShot: Couldn't create a PCX");
}

}  // namespace
}  // namespace tw::test
