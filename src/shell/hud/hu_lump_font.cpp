/*
 * Maps characters to consecutive lumps after a marker, and draws and measures text with them.
 * `GlyphLump` answers -1 for whatever has no picture, which both text functions turn into a blank
 * advance. Until `Load` has run, every character is a blank.
 */
#include "shell/hud/hu_lump_font.h"

#include <algorithm>

#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"

namespace tw {

void LumpFont::Load(std::string_view marker) {
  first_lump_ = W_GetNumForName(marker) + 1;
  loaded_glyphs_ = std::min(glyphs_, W_NumLumps() - first_lump_);
}

int LumpFont::Index(int c) const {
  const int index = c - kFirst;
  return index >= 0 && index < loaded_glyphs_ ? index : -1;
}

int LumpFont::GlyphLump(char c) const {
  // Bytes from 128 up become negative and so fall below `kFirst`.
  const int code = static_cast<signed char>(c);
  int index = Index(code);
  // Tried only when the small letter has no picture of its own. In a font of 59 glyphs 'a' would
  // be index 64, so 'A' at index 32 is used.
  if (index < 0 && folds_case_ && code >= 'a' && code <= 'z') index = Index(code - 'a' + 'A');
  return index < 0 ? -1 : first_lump_ + index;
}

bool TX_FitsScreen(int x, int y, Patch patch) {
  const int left = x - patch.left_offset();
  const int top = y - patch.top_offset();
  return left >= 0 && top >= 0 && left + patch.width() <= kScreenWidth &&
         top + patch.height() <= kScreenHeight;
}

int TX_DrawText(const LumpFont& font, const TextStyle& style, std::string_view text, int x, int y) {
  for (const char c : text) {
    const int lump = font.GlyphLump(c);
    if (lump < 0) {
      x += style.blank_advance;
      continue;
    }
    const Patch glyph = V_CachePatch(lump);
    if (TX_FitsScreen(x, y, glyph)) style.draw(x, y, glyph);
    // The pen moves on even when the picture was left out, so the rest keeps its place.
    x += glyph.width() - style.glyph_trim;
  }
  return x;
}

int TX_TextWidth(const LumpFont& font, const TextStyle& style, std::string_view text) {
  int width = 0;
  for (const char c : text) {
    const int lump = font.GlyphLump(c);
    // Must advance exactly as `TX_DrawText` does, or centred and right-aligned text would shift.
    width += lump < 0 ? style.blank_advance : V_CachePatch(lump).width() - style.glyph_trim;
  }
  return width;
}

}  // namespace tw
