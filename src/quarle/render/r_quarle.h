// Quarle's renderer: two strengths of translucency for things and gratings, and seven colourings.
#pragma once

#include <string_view>

#include "render/r_main.h"

namespace tw::quarle {

struct RenderStartup {
  int screensize = kFullWidthViewBlocks;
  std::string_view back_flat = "F_PAVE01";
  bool developer = false;  // Progress is mostly printed as dots, in place of notches.
  void (*notch)() = [] {};
};

void R_Init(const RenderStartup& startup);

// `invisibility` is what is left of the player's power, in tics. `flip` mirrors the weapon.
void R_DrawPlayerView(const PlayerBase& player, const Actor& body, int invisibility, bool flip);

}  // namespace tw::quarle
