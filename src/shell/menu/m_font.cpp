/*
 * Turns characters into lumps by their distance from '!', and measures and draws text with them.
 * Until Load has run, every character counts as a blank.
 */
#include "shell/menu/m_font.h"

#include <algorithm>

#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"

namespace tw {

void MenuFont::Load(std::string_view marker) {
  first_lump_ = W_GetNumForName(marker) + 1;
  loaded_glyphs_ = std::min(glyphs_, W_NumLumps() - first_lump_);
}

// The cast keeps characters above 127 from becoming negative. 'A' is 65, so its index is 65 - 33 =
// 32.
int MenuFont::GlyphLump(char c) const {
  const int index = static_cast<unsigned char>(c) - kFirst;
  return index >= 0 && index < loaded_glyphs_ ? first_lump_ + index : -1;
}

int MenuFont::Width(std::string_view text) const {
  int width = 0;
  for (const char c : text) {
    const int lump = GlyphLump(c);
    // Neighbouring glyphs share one column. Draw advances by the same amounts, which is what makes
    // centring come out right.
    width += lump < 0 ? blank_width_ : V_CachePatch(lump).width() - 1;
  }
  return width;
}

void MenuFont::Draw(std::string_view text, int x, int y) const {
  for (const char c : text) {
    const int lump = GlyphLump(c);
    if (lump < 0) {
      x += blank_width_;
      continue;
    }
    const Patch glyph = V_CachePatch(lump);
    const int left = x - glyph.left_offset();
    const int top = y - glyph.top_offset();
    if (left >= 0 && top >= 0 && left + glyph.width() <= kScreenWidth &&
        top + glyph.height() <= kScreenHeight) {
      V_DrawPatch(x, y, glyph);
    }
    // The pen moves on even when the glyph was left out, so the rest of the text keeps its place.
    x += glyph.width() - 1;
  }
}

void MenuFont::DrawCentred(std::string_view text, int y) const {
  Draw(text, kScreenWidth / 2 - Width(text) / 2, y);
}

}  // namespace tw
