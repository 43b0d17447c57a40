// Wall textures that come in pairs, and the buttons that flip back after a second.
#pragma once

#include <optional>
#include <span>

#include "world/movers/p_mover_rules.h"

namespace tw {

// At start-up. The names may be replaced by a patch file; a missing texture is fatal.
void P_ClearSwitchPairs();
void P_AddSwitchPair(const char* first, const char* second);

struct SwitchMatch {
  size_t pair;          // In the order they were added.
  int16_t Side::*part;  // Of the line's front side.
  int16_t other_texture;
};

// The first switch texture in the list that the line's front side shows, in its upper, middle or
// lower place, or in its middle place alone.
enum class SwitchPlaces { All, MiddleOnly };
std::optional<SwitchMatch> P_FindSwitch(const Line& line, SwitchPlaces places = SwitchPlaces::All);

// Shows the other texture of the pair; a repeatable switch flips back by itself.
void P_FlipSwitch(Line& line, const SwitchMatch& match, bool repeatable);

// The whole of using a switch: one that is not repeatable also loses its special.
void P_FlipSwitchTexture(Line& line, bool repeatable, SoundId sound);

// Whether a button is still to flip the line's switch back.
bool P_LineHasButton(const Line& line);

void P_ClearButtons();
void P_UpdateButtons();

}  // namespace tw
