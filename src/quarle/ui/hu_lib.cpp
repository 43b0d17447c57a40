/*
 * Draws text in the HUD font from a given corner, starting a new line at each newline and wherever
 * a glyph would pass column 620, even inside a word.
 */
#include "quarle/ui/hu_lib.h"

#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "shell/hud/hu_font.h"

namespace tw::quarle {
namespace {

constexpr int kLineSpacing = 12;
constexpr int kWrapEdge = 620;

bool FitsScreen(int x, int y, const Patch& glyph) {
  const int left = x - glyph.left_offset();
  const int top = y - glyph.top_offset();
  return left >= 0 && top >= 0 && left + glyph.width() <= kScreenWidth &&
         top + glyph.height() <= kScreenHeight;
}

}  // namespace

void HU_DrawText(int x, int y, std::string_view text) {
  int pen_x = x;
  int pen_y = y;
  bool line_start = true;
  for (const char c : text) {
    if (c == '\n') {
      pen_x = x;
      pen_y += kLineSpacing;
      line_start = true;
      continue;
    }
    // Only spaces at the start or after a newline are dropped; one that follows a wrap still takes
    // its width.
    if (c == ' ' && line_start) continue;
    line_start = false;
    const Patch* glyph = c == '_' ? nullptr : hud_font.Glyph(c);
    if (!glyph) {
      pen_x += HudFont::kBlankWidth;
      continue;
    }
    if (pen_x + glyph->width() > kWrapEdge) {
      pen_x = x;
      pen_y += kLineSpacing;
    }
    // The first glyph that would leave the screen ends the whole text.
    if (!FitsScreen(pen_x, pen_y, *glyph)) return;
    V_DrawPatch(pen_x, pen_y, *glyph);
    pen_x += glyph->width();
  }
}

}  // namespace tw::quarle
