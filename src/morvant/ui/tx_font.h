// Morvant's two menu fonts.
#pragma once

#include "shell/hud/hu_lump_font.h"

namespace tw::morvant {

// "FONTA_S" holds '!' to '[', "FONTB_S" '!' to 'Z'.
inline LumpFont small_lump_font{59};
inline LumpFont large_lump_font{58};
void TX_LoadFonts();

}  // namespace tw::morvant
