// Turning the things that a map places into objects, players and spots.
#pragma once

#include <array>
#include <vector>

#include "morvant/play/p_player.h"

namespace tw::morvant {

// A start's type is its player's number plus 1, or 0 when the map lacks that start.
inline std::array<MapThing, kMaxPlayers> player_starts;
inline std::vector<MapThing> deathmatch_starts;

// Finds the starts of the level just read and spawns its things, in the order of the map.
void P_LoadThings();

inline constexpr int kMaxMaceSpots = 8;

}  // namespace tw::morvant
