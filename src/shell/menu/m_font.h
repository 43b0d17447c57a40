// A font of pictures that follow a marker lump, one for each character from '!' on. A character
// past the font's last, or below '!', advances by the blank width; a glyph that would leave the
// 320x200 screen is left out, so that no text can stop the game.
#pragma once

#include <string_view>

namespace tw {

class MenuFont {
 public:
  static constexpr int kFirst = '!';

  MenuFont(int glyphs, int blank_width) : glyphs_(glyphs), blank_width_(blank_width) {}

  // The glyphs are the lumps after the marker; fatal when there is none.
  void Load(std::string_view marker);

  int Width(std::string_view text) const;
  void Draw(std::string_view text, int x, int y) const;
  // Centred on the screen.
  void DrawCentred(std::string_view text, int y) const;

  // The lump of a character, or -1 for a blank.
  int GlyphLump(char c) const;

 private:
  int glyphs_;
  int blank_width_;
  int first_lump_ = -1;
  int loaded_glyphs_ = 0;  // Fewer when the directory ends first.
};

}  // namespace tw
