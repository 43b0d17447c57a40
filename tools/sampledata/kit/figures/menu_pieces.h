// The pictures of the menu engine that Morvant and Sarnu share.
#pragma once

#include <string_view>

#include "sampledata/kit/art/widgets.h"

namespace tw::sample {

// "Tarnwick" over the game's name, 144 by 58.
Canvas MenuLogo(std::string_view game);

// The two selector gems, the slider's pieces and knob, the save slot and "Paused", on panels of
// the colour given.
void AddMenuPieces(Album& album, Color panel);

}  // namespace tw::sample
