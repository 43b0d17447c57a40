// Vell's renderer: fuzzy shadows, low detail and the players' colours.
#pragma once

#include "render/r_main.h"

namespace tw::vell {

// Prints its progress dots. `commercial` chooses the border's flat.
void R_Init(int screenblocks, int detaillevel, bool commercial);

// `invisibility` is what is left of the player's power, in tics.
void R_DrawPlayerView(const PlayerBase& player, const Actor& body, int invisibility);

}  // namespace tw::vell
