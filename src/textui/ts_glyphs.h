// The pictures from which the fonts are made. Box, block and accented characters are mostly not
// among them: ts_font.cpp makes those by rule, except for a box character that a sheet draws.
#pragma once

#include <span>
#include <string_view>

namespace tw {

// Glyphs drawn side by side, one word of '#' and '.' for each on every line.
struct GlyphStrip {
  std::string_view characters;  // UTF-8
  int top;                      // The row of the glyph that the first line is.
  std::string_view picture;
};

struct GlyphSheet {
  int width;
  int height;
  int lower_case_top;  // The first row of a letter such as 'a'.
  std::span<const GlyphStrip> glyphs;
  GlyphStrip accents;  // Placed for a capital.
  int accent_drop;     // How much lower they sit on a small letter.
};

extern const GlyphSheet kSmallGlyphs;
extern const GlyphSheet kNormalGlyphs;

}  // namespace tw
