// A font of capitals, one picture for each character from '!' to '_'.
#pragma once

#include <array>
#include <string_view>

#include "engine/util/m_function_ref.h"
#include "engine/video/v_patch.h"

namespace tw {

class HudFont {
 public:
  static constexpr int kFirst = '!';
  static constexpr int kLast = '_';
  static constexpr int kBlankWidth = 4;

  // The pictures "STCFN033" to "STCFN095", or with another third letter. They are held for good.
  void Load(char variant = 0);

  // Of the character's capital; null when the font has none.
  const Patch* Glyph(char c) const;
  int Advance(char c) const;

  int height() const { return glyphs_[0].height(); }
  int Width(std::string_view text) const;
  int Height(std::string_view text) const;

  // Leaves out a character that starts off the screen.
  void DrawCharacter(int x, int y, char c) const;

  // The whole text stops at the first character that would pass the right edge.
  void Draw(int x, int y, std::string_view text, int line_spacing) const;

 private:
  std::array<Patch, kLast - kFirst + 1> glyphs_;
};

// The small font of messages and menus.
inline HudFont hud_font;

// The parts of a text between its line breaks.
void HU_ForEachLine(std::string_view text, FunctionRef<void(std::string_view line)> visit);

}  // namespace tw
