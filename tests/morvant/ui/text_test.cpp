#include "morvant/ui/mn_menu.h"
#include "morvant/ui/tx_font.h"
#include "screen.h"

namespace tw::morvant {
namespace {

class MorvantText : public MorvantScreen {
 protected:
  void SetUp() override {
    MorvantScreen::SetUp();
    TX_LoadFonts();
  }
};

// Each glyph advances its width less one; a space 5 units.
TEST_F(MorvantText, CharactersBeyondTheFontAreBlanks) {
  const std::string text = "A~\x80 B";
  MN_DrawTextSmall(text, 10, 10);
  EXPECT_EQ(UnitPixel(10, 10), 'A');
  EXPECT_EQ(UnitPixel(12, 10), 'A');
  for (int x = 13; x < 27; ++x) EXPECT_EQ(UnitPixel(x, 10), 0) << x;
  EXPECT_EQ(UnitPixel(27, 10), 'B');  // 10 + 2 + 3 blanks of 5.
  EXPECT_EQ(MN_TextSmallWidth(text), 2 + 3 * 5 + 2);
  EXPECT_EQ(MN_TextSmallWidth("[\\"), 2 + 5);  // '[' is the font's last.
}

TEST_F(MorvantText, GlyphsThatWouldLeaveTheScreenAreLeftOut) {
  MN_DrawTextSmall("AB", 316, 10);  // B would reach 321.
  EXPECT_EQ(UnitPixel(316, 10), 'A');
  EXPECT_EQ(UnitPixel(318, 10), 'A');
  EXPECT_EQ(UnitPixel(319, 10), 0);
  MN_DrawTextSmall("C", 100, 199);
  MN_DrawTextSmall("D", -1, 50);
  EXPECT_EQ(UnitPixel(100, 199), 0);
  EXPECT_EQ(UnitPixel(0, 50), 0);
  // A long line, as a patch or a peer may send, ends at the edge.
  MN_DrawTextSmall(std::string(400, 'E'), 0, 100);
  EXPECT_EQ(UnitPixel(0, 100), 'E');
  EXPECT_EQ(UnitPixel(317, 100), 'E');
}

}  // namespace
}  // namespace tw::morvant
