// Quarle's drawers: the two blends through XLATAB, the recoloured columns, the seven translations
// and the packed span. The scene's XLATAB gives (3 * first + second) / 4 for table[first * 256 +
// second], and colour map 16 halves a colour.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/video/v_frame.h"
#include "quarle/render/r_quarle.h"
#include "render/r_view.h"
#include "render/scene.h"
#include "support/engine.h"

namespace tw::test {
namespace {

constexpr int kFrameColour = 40;
constexpr int kSourceColour = 200;  // Translation 7 makes it 8.
constexpr int kSecondRowColour = 192;

TEST(QuarleDrawers, BlendLightAndRecolourAsTheTableSays) {
  Scene scene(Title::Quarle, Room(320).Build());
  std::array<uint8_t, 128> source;
  source.fill(kSourceColour);
  source[2] = kSecondRowColour;  // Translation 7 makes it 1, which the colour map makes 0.
  Column column{.x = 5,
                .top = 0,
                .bottom = view.height - 1,
                .step = kFracUnit,
                .middle = Units(view.centre_y),  // Row y of the view shows source row y.
                .source = {source, 0},
                .colormap = R_Colormap(16),
                .translation = &quarle::R_Translation(7)};

  // Rows 0, 1, 2, 130 (which repeats row 2, or stays at the last row) and the last.
  const struct {
    ColumnDrawer draw;
    std::array<int, 5> pixels;
  } cases[] = {
      // (3 * 100 + 40) / 4 and (3 * 96 + 40) / 4; the edges are spared.
      {quarle::R_DrawFuzzColumn, {kFrameColour, 85, 82, 82, kFrameColour}},
      // (3 * 40 + 100) / 4 and (3 * 40 + 96) / 4.
      {quarle::R_DrawFuzzColumn2, {kFrameColour, 55, 54, 54, kFrameColour}},
      {quarle::R_DrawRecolourColumn, {4, 4, 0, 4, 4}},
      // (3 * 40 + 4) / 4 and (3 * 40 + 0) / 4, edges included.
      {quarle::R_DrawRecolourFuzzColumn, {31, 31, 30, 30, 31}},
  };
  for (const auto& test : cases) {
    ClearFrame(kFrameColour);
    test.draw(column);
    const std::array<int, 5> pixels{Pixel(5, 0), Pixel(5, 1), Pixel(5, 2), Pixel(5, 130),
                                    Pixel(5, view.height - 1)};
    EXPECT_EQ(pixels, test.pixels) << "case " << &test - cases;
    EXPECT_EQ(Pixel(4, 1), kFrameColour);
    EXPECT_EQ(Pixel(6, 1), kFrameColour);
  }

  column.top = 3;
  column.bottom = view.height;
  const std::pair<ColumnDrawer, const char*> faults[] = {
      {quarle::R_DrawFuzzColumn, "R_DrawFuzzColumn: 3 to 400 at 5"},
      {quarle::R_DrawFuzzColumn2, "R_DrawFuzzColumn2: 3 to 400 at 5"},
      {quarle::R_DrawRecolourColumn, "R_DrawColumn: 3 to 400 at 5"},
      {quarle::R_DrawRecolourFuzzColumn, "R_DrawColumn: 3 to 400 at 5"},
  };
  for (const auto& [draw, message] : faults) EXPECT_FATAL(draw(column), message);
}

// The table of colour ranges, tried in this order.
int TranslatedColour(int translation, int colour) {
  const int lo = colour & 15;
  const int t = translation - 1;
  const auto in = [&](int first, int last) { return colour >= first && colour <= last; };
  if (in(128, 143)) return std::array{64, 176, 16, 48, 80, 96, 144}[t] + lo;
  if (in(80, 95)) return translation >= 5 ? std::array{128, 16, 64}[t - 4] + lo : colour;
  if (in(208, 223)) return translation >= 5 ? std::array{176, 48, 16}[t - 4] + lo : colour;
  if (in(192, 207)) {
    if (translation < 5) return colour;
    if (translation == 7) return colour == 192 ? 1 : lo;
    return std::array{160, 32}[t - 4] + lo;
  }
  if (in(247, 251)) return translation == 1 ? colour - 6 : colour;
  if (in(241, 246)) return translation == 1 ? 223 + lo : colour;
  if (in(32, 63)) return translation == 3 || translation == 4 ? 208 + lo : colour - 32;
  return colour;
}

TEST(QuarleDrawers, SevenTranslationsRecolourTheirRanges) {
  for (int translation = 1; translation <= 7; ++translation) {
    const Translation& table = quarle::R_Translation(translation);
    for (int colour = 0; colour < 256; ++colour) {
      EXPECT_EQ(table[colour], TranslatedColour(translation, colour))
          << translation << " " << colour;
    }
  }
  const Translation& seventh = quarle::R_Translation(7);
  EXPECT_EQ(seventh[192], 1);
  for (int colour = 193; colour <= 207; ++colour) EXPECT_EQ(seventh[colour], colour - 192);
  for (const int translation : {3, 4}) {
    for (int colour = 32; colour < 64; ++colour) {
      EXPECT_EQ(quarle::R_Translation(translation)[colour], 208 + colour % 16);
    }
  }
}

TEST(QuarleDrawers, TheSpanCarriesFromItsRowsIntoItsColumns) {
  Scene scene(Title::Quarle, Room(320).Build());
  std::array<uint8_t, 4096> flat;
  for (size_t spot = 0; spot < flat.size(); ++spot) flat[spot] = spot % 256;

  // Each coordinate keeps ten fraction bits. Row 63 stepping on to row 0 adds 1/1024 to the
  // column, so that 1023/1024 becomes 1; a column stepping back from 0 goes to 63.
  const struct {
    Fixed u;
    Fixed v;
    Fixed u_step;
    Fixed v_step;
    std::array<int, 3> spots;
  } cases[] = {
      {1023 << 6, 63_units, 0, kFracUnit, {63 * 64, 1, 64 + 1}},
      {1022 << 6, 63_units, 0, kFracUnit, {63 * 64, 0, 64}},
      {0, 5_units, -kFracUnit, 0, {5 * 64, 5 * 64 + 63, 5 * 64 + 62}},
      {2_units + (1 << 5), -1_units, 0, -(kFracUnit / 2), {63 * 64 + 2, 62 * 64 + 2, 62 * 64 + 2}},
      {70_units, 0, 0, (1 << 6) - 1, {6, 6, 6}},  // Too fine a step is lost.
  };
  for (const auto& test : cases) {
    ClearFrame();
    R_DrawSpanPacked({.y = 3,
                      .first = 10,
                      .last = 12,
                      .u = test.u,
                      .v = test.v,
                      .u_step = test.u_step,
                      .v_step = test.v_step,
                      .flat = flat.data(),
                      .colormap = R_Colormap(0)});
    const std::array<int, 3> pixels{Pixel(10, 3), Pixel(11, 3), Pixel(12, 3)};
    std::array<int, 3> expected;
    for (int i = 0; i < 3; ++i) expected[i] = test.spots[i] % 256;
    EXPECT_EQ(pixels, expected) << "case " << &test - cases;
    EXPECT_EQ(Pixel(13, 3), 0);
  }

  EXPECT_FATAL(R_DrawSpanPacked({.y = 3, .first = 0, .last = 640, .flat = flat.data()}),
               "R_DrawSpan: 0 to 640 at 3");
}

}  // namespace
}  // namespace tw::test
