/*
 * Draws the title logo and the shared menu pictures with the kit's text, panel and figure helpers,
 * and puts all but the logo in the caller's album under fixed names.
 */
#include "sampledata/kit/figures/menu_pieces.h"

#include "sampledata/kit/figures/sprite_set.h"
#include "sampledata/kit/words.h"

namespace tw::sample {

Canvas MenuLogo(std::string_view game) {
  Canvas logo(144, 58);
  logo.DrawCentered(DrawText("Tarnwick", {12, 13, 3, kWhite, kIce}), 72, 4);
  logo.DrawCentered(DrawText(game, {17, 30, 5, kYellow, kRed}), 72, 22);
  return logo;
}

void AddMenuPieces(Album& album, Color panel) {
  for (const int lit : {0, 1}) {
    const Canvas gem =
        DrawFigure(figure::kGem, 15, {lit ? kYellow : kGold, lit ? kWhite : kOrange});
    album.Add(Numbered("M_SLCTR", lit + 1), gem.WithOrigin(0, -2));
  }
  // The left end reaches 8 pixels before the slider's place, up to its first step.
  const Canvas trough = Panel(panel, 32, 16);
  album.Add("M_SLDLT", trough);
  album.Add("M_SLDMD1", Panel(panel, 8, 16));
  album.Add("M_SLDMD2", Panel(panel * 0.8f, 8, 16));
  // The right end is the right half of the 32-wide trough, so both ends come from one drawing.
  album.Add("M_SLDRT", trough.Cut({16, 0, 16, 16}));
  album.Add("M_SLDKB", Knob(kGold, 8, 10).WithOrigin(0, 5));
  Canvas slot = Panel(panel, 190, 18);
  // Leaves a border of 3 on every side: 3 + 184 + 3 = 190 and 3 + 12 + 3 = 18.
  slot.Inset({3, 3, 184, 12});
  album.Add("M_FSLOT", slot);
  album.Add("PAUSED", DrawText("Paused", {12, 16, 3, kYellow, kRed}));
}

}  // namespace tw::sample
