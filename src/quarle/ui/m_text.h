// The menus' text: measured and drawn in the heads-up fonts, and broken into lines to fit the
// screen for the conversation screen and the mission pop-up.
#pragma once

#include <string>
#include <string_view>

#include "shell/hud/hu_font.h"

namespace tw::quarle {

// The pictures "STBFN033" to "STBFN095"; HU_Init loads them beside `hud_font`.
inline HudFont hud_big_font;

int M_TextWidth(std::string_view text);
int M_TextHeight(std::string_view text);

// Wraps at x 300 and gives the y below the last line, where the conversation screen puts its
// replies.
int M_DrawText(int x, int y, std::string_view text);

// Turns spaces into line breaks so that no line of the text, drawn from x, reaches x 300. A word
// too long for a line of its own is broken where it reaches the edge.
void M_WrapText(int x, std::string& text, bool big);

}  // namespace tw::quarle
