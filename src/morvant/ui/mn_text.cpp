#include "morvant/ui/mn_text.h"

namespace tw::morvant {

void MN_InitFonts() {
  small_font.Load("FONTA_S");
  large_font.Load("FONTB_S");
}

void MN_DrawTextSmall(std::string_view text, int x, int y) { small_font.Draw(text, x, y); }
void MN_DrawTextLarge(std::string_view text, int x, int y) { large_font.Draw(text, x, y); }
int MN_TextSmallWidth(std::string_view text) { return small_font.Width(text); }
int MN_TextLargeWidth(std::string_view text) { return large_font.Width(text); }

}  // namespace tw::morvant
