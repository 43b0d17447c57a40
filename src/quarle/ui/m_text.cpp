/*
 * Draws text that breaks at a fixed right edge, or puts the breaks into the string beforehand so
 * that words stay whole where they can.
 */
#include "quarle/ui/m_text.h"

namespace tw::quarle {
namespace {

constexpr int kRightEdge = 300;
constexpr int kLineHeight = 11;
constexpr int kGapBelow = 12;

}  // namespace

int M_TextWidth(std::string_view text) { return hud_font.Width(text); }

int M_TextHeight(std::string_view text) { return hud_font.Height(text); }

int M_DrawText(int x, int y, std::string_view text) {
  int pen = x;
  bool line_start = true;
  for (const char c : text) {
    if (c == '\n') {
      pen = x;
      y += kLineHeight;
      line_start = true;
      continue;
    }
    if (c == ' ' && line_start) continue;
    line_start = false;
    if (!hud_font.Glyph(c)) {
      // A character without a glyph only moves the pen; the next drawn one starts a new line if
      // needed.
      pen += HudFont::kBlankWidth;
      continue;
    }
    if (pen + hud_font.Advance(c) > kRightEdge) {
      pen = x;
      y += kLineHeight;
    }
    hud_font.DrawCharacter(pen, y, c);
    pen += hud_font.Advance(c);
  }
  return y + kGapBelow;
}

void M_WrapText(int x, std::string& text, bool big) {
  const HudFont& font = big ? hud_big_font : hud_font;
  const int room = kRightEdge - x;
  constexpr size_t kNone = std::string::npos;
  size_t first = kNone;  // The line's first character after its leading spaces.
  int width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      first = kNone;
      width = 0;
      continue;
    }
    if (first == kNone) {
      if (text[i] == ' ') continue;
      first = i;
    }
    // With room for 36 and characters 8 wide, "ab cd" reaches 40 at the 'd', so the space becomes
    // the break.
    width += font.Advance(text[i]);
    if (width < room) continue;
    const size_t space = text.rfind(' ', i);
    // A space before `first` belongs to an earlier line or would leave this one empty.
    if (space != kNone && space > first) {
      text[space] = '\n';
      i = space;
    } else if (i > first) {
      // The break goes in before the character that did not fit, and the loop carries on with that
      // character.
      text.insert(i, 1, '\n');
    } else {
      continue;  // A character wider than the whole line stays where it is.
    }
    first = kNone;
    width = 0;
  }
}

}  // namespace tw::quarle
