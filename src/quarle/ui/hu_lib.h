// Quarle's heads-up text: the shared text lines, with a font that ends at '^', and multi-line
// texts that wrap.
#pragma once

#include <string_view>

#include "shell/hud/hu_text.h"

namespace tw::quarle {

// Characters after '^' are drawn as blanks. Backspace that finds nothing to delete is left for
// others.
inline constexpr TextStyle kHudText{.last_glyph = '^', .idle_backspace_taken = false};

// In `hud_font`: a line break goes back to x and 12 lower, a space that starts a line is left
// out, '_' is a narrow blank, and a line that would pass the wrap edge goes on below. It stops
// at the first character that would leave the screen.
void HU_DrawText(int x, int y, std::string_view text);

}  // namespace tw::quarle
