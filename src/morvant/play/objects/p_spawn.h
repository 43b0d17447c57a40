// Turning the things that a map places into objects, players and spots.
#pragma once

#include "morvant/play/p_player.h"

namespace tw::morvant {

// Finds the starts of the level just read (player_starts, deathmatch_starts) and spawns its
// things, in the order of the map.
void P_LoadThings();

inline constexpr int kMaxMaceSpots = 8;

}  // namespace tw::morvant
