// The menu fonts' layout: each picture advances its width less one, a blank 5 (small) or 8 (large).
#include "morvant/ui/mn_menu.h"
#include "morvant/ui/tx_font.h"

namespace tw::morvant {

void TX_LoadFonts() {
  small_lump_font.Load("FONTA_S");
  large_lump_font.Load("FONTB_S");
}

void MN_DrawTextSmall(std::string_view text, int x, int y) {
  TX_DrawText(small_lump_font, kMenuSmallStyle, text, x, y);
}
void MN_DrawTextLarge(std::string_view text, int x, int y) {
  TX_DrawText(large_lump_font, kMenuLargeStyle, text, x, y);
}
int MN_TextSmallWidth(std::string_view text) {
  return TX_TextWidth(small_lump_font, kMenuSmallStyle, text);
}
int MN_TextLargeWidth(std::string_view text) {
  return TX_TextWidth(large_lump_font, kMenuLargeStyle, text);
}

}  // namespace tw::morvant
