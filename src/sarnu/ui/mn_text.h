// Sarnu's three menu fonts and the texts drawn with them, in 320x200 units. Each font folds
// small letters onto its capitals.
#pragma once

#include <string_view>

#include "shell/hud/hu_lump_font.h"

namespace tw::sarnu {

// Each holds '!' to '[': the cursor of the chat line is its last glyph.
inline LumpFont small_font{59, true};         // "FONTA_S"
inline LumpFont small_yellow_font{59, true};  // "FONTAY_S"
inline LumpFont large_font{59, true};         // "FONTB_S"

void MN_LoadFonts();

// A character code of 32 or less advances 5 units (8 in the large font); a picture advances its
// width less one.
void MN_DrawTextA(std::string_view text, int x, int y);
void MN_DrawTextAYellow(std::string_view text, int x, int y);
int MN_WidthOfTextA(std::string_view text);
void MN_DrawTextB(std::string_view text, int x, int y);
int MN_WidthOfTextB(std::string_view text);

// A story typed out in the small font: the first `count` characters from (left, top). A line break
// returns to the left and goes 9 units down; other codes below 32 are left out; a blank advances 5;
// letters are capitals. It stops at the first picture that would pass the screen's right edge.
void MN_DrawStory(std::string_view text, int count, int left, int top);

}  // namespace tw::sarnu
