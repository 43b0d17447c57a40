// Populates a level from its map things, and gives players their bodies.
#pragma once

#include <array>
#include <vector>

#include "sarnu/play/p_player.h"

namespace tw::sarnu {

inline constexpr int kPlayerStartGroups = 8;

// By group, then by player. A start's type is its player's number + 1, or 0 when the map lacks it.
inline std::array<std::array<MapThing, kMaxPlayerSlots>, kPlayerStartGroups> player_starts;
inline std::vector<MapThing> deathmatch_starts;

// Fatal when the map lacks that start.
const MapThing& P_PlayerStart(int32_t group, int player);

// Spawns or records one. Polyobject anchors and spots are passed over.
void P_SpawnMapThing(const MapThing& thing);

// Spawns all of `level.things` and lists their IDs. A deathmatch with too few starts is fatal.
// A player for whom the map has no start in group 0 is left without a body.
void P_LoadThings();

// The start's type names the player.
void P_SpawnPlayer(const MapThing& start);

// The colour bits for a body of this player's current class.
ActorFlags P_PlayerTranslation(const Player& player);

}  // namespace tw::sarnu
