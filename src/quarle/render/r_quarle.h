// Quarle's renderer: two strengths of translucency for things and gratings, and seven colourings.
#pragma once

#include <string_view>

#include "render/r_draw.h"
#include "render/r_main.h"

namespace tw::quarle {

struct RenderStartup {
  int screensize = kFullWidthViewBlocks;
  std::string_view back_flat = "F_PAVE01";
  bool developer = false;  // Progress is mostly printed as dots, in place of notches.
  void (*notch)() = [] {};
};

void R_Init(const RenderStartup& startup);

// Reads the sprites' lumps. Each picture is drawn from its own lump between the markers, even when
// added files bring a later lump of that name.
void R_SetupSprites();

// The translucent drawers blend with the frame through XLATAB, as table[first * 256 + second]. Both
// spare the first and last row of the view, and repeat the source every 128 rows.
void R_DrawFuzzColumn(const Column& column);   // The source first: mostly the source.
void R_DrawFuzzColumn2(const Column& column);  // The frame first: mostly the frame.
// Recoloured by the column's translation; the first without the repeat.
inline constexpr ColumnDrawer R_DrawRecolourColumn = R_DrawMappedColumn;
inline constexpr ColumnDrawer R_DrawRecolourFuzzColumn = R_DrawRepeatingMappedTLColumn;

// Translation 1 to 7, the three bits of a thing's flags from 0x10000000 up.
const Translation& R_Translation(int number);

// `invisibility` is what is left of the player's power, in tics. `flip` mirrors the weapon.
void R_DrawPlayerView(const PlayerBase& player, const Actor& body, int invisibility, bool flip);

}  // namespace tw::quarle
