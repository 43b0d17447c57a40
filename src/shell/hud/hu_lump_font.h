// The menu fonts of the data, as the screens around a level draw them: a picture for each
// character from '!' on, found by its place after a marker lump. A character beyond the font is
// drawn as a blank (or, in a font that folds case, as its capital when there is one), and a picture
// that would leave the 320x200 screen is left out, so no text can make another lump be read as a
// picture or stop the program.
#pragma once

#include <string_view>

#include "engine/video/v_video.h"

namespace tw {

class LumpFont {
 public:
  static constexpr int kFirst = '!';

  explicit LumpFont(int glyphs, bool folds_case = false)
      : glyphs_(glyphs), folds_case_(folds_case) {}

  // The glyphs are the lumps after the marker; fatal when there is none.
  void Load(std::string_view marker);
  bool loaded() const { return first_lump_ >= 0; }
  int first_lump() const { return first_lump_; }

  // Of the character taken as a signed byte, or -1 for a blank.
  int GlyphLump(char c) const;

 private:
  int Index(int c) const;

  int glyphs_;
  bool folds_case_;
  int first_lump_ = -1;
  int loaded_glyphs_ = 0;  // Fewer when the directory ends first.
};

// How a screen lays a text out: what a blank and a picture advance, and how a picture is drawn.
struct TextStyle {
  int blank_advance = 5;
  int glyph_trim = 0;  // Taken off each picture's width.
  void (*draw)(int x, int y, Patch patch) = V_DrawPatch;
};

// The menus' own layouts: pictures advance their width less one; blanks 5 (small) or 8 (large).
inline constexpr TextStyle kMenuSmallStyle{.blank_advance = 5, .glyph_trim = 1};
inline constexpr TextStyle kMenuLargeStyle{.blank_advance = 8, .glyph_trim = 1};

// The text on one line from (x, y); returns the x after it. Pictures are cached purgeable.
int TX_DrawText(const LumpFont& font, const TextStyle& style, std::string_view text, int x, int y);
int TX_TextWidth(const LumpFont& font, const TextStyle& style, std::string_view text);

// Whether the whole picture, placed by its offsets at (x, y), lies on the screen.
bool TX_FitsScreen(int x, int y, Patch patch);

}  // namespace tw
