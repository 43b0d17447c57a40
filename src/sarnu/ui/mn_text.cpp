/*
 * Draws and measures menu text in three fonts, which MN_LoadFonts must have loaded before the
 * other functions are called, and types out a story up to a given number of characters.
 */
#include "sarnu/ui/mn_text.h"

#include "engine/util/m_string.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"

namespace tw::sarnu {

void MN_LoadFonts() {
  small_font.Load("FONTA_S");
  small_yellow_font.Load("FONTAY_S");
  large_font.Load("FONTB_S");
}

void MN_DrawTextA(std::string_view text, int x, int y) {
  TX_DrawText(small_font, kMenuSmallStyle, text, x, y);
}

void MN_DrawTextAYellow(std::string_view text, int x, int y) {
  TX_DrawText(small_yellow_font, kMenuSmallStyle, text, x, y);
}

int MN_WidthOfTextA(std::string_view text) {
  return TX_TextWidth(small_font, kMenuSmallStyle, text);
}

void MN_DrawTextB(std::string_view text, int x, int y) {
  TX_DrawText(large_font, kMenuLargeStyle, text, x, y);
}

int MN_WidthOfTextB(std::string_view text) {
  return TX_TextWidth(large_font, kMenuLargeStyle, text);
}

void MN_DrawStory(std::string_view text, int count, int left, int top) {
  constexpr int kLineSpacing = 9;
  constexpr int kBlankAdvance = 5;
  int x = left;
  int y = top;
  for (const char c : text.substr(0, count < 0 ? 0 : count)) {
    if (c == '\n') {
      x = left;
      y += kLineSpacing;
      continue;
    }
    // Bytes from 128 up are negative where char is signed; the first test keeps them from being
    // skipped as control characters.
    if (static_cast<signed char>(c) >= 0 && c < ' ') continue;
    const int lump = small_font.GlyphLump(c);
    if (lump < 0) {
      x += kBlankAdvance;
      continue;
    }
    const Patch glyph = V_CachePatch(lump);
    // There is no wrapping: the first glyph past the right edge ends the whole story, so the text
    // must bring its own line breaks.
    if (x + glyph.width() > kScreenWidth) return;
    if (TX_FitsScreen(x, y, glyph)) V_DrawPatch(x, y, glyph);
    x += glyph.width();
  }
}

}  // namespace tw::sarnu
