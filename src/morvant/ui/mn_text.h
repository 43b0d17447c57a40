// Morvant's two fonts, for the menus, the bars, the intermission, the finale and the chat line.
// A character the font lacks is a blank, and a glyph that would leave the screen is left out.
#pragma once

#include <string_view>

#include "shell/menu/m_font.h"

namespace tw::morvant {

// The characters 33 to 91 follow "FONTA_S", and 33 to 90 "FONTB_S".
inline MenuFont small_font{59, 5};
inline MenuFont large_font{58, 8};

void MN_InitFonts();

void MN_DrawTextSmall(std::string_view text, int x, int y);
void MN_DrawTextLarge(std::string_view text, int x, int y);
int MN_TextSmallWidth(std::string_view text);
int MN_TextLargeWidth(std::string_view text);

}  // namespace tw::morvant
