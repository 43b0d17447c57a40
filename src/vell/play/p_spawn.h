// Turns the things that a map places into objects and players.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "vell/play/p_mobj.h"
#include "vell/play/p_player.h"

namespace tw::vell {

// A start's type is its player's number plus 1, or 0 when the map lacks that start.
inline std::array<MapThing, kMaxPlayers> player_starts;
inline std::vector<MapThing> deathmatch_starts;

// Finds the starts of the level just read and spawns its things.
void P_LoadThings();

void P_SpawnMapThing(const MapThing& spot);

// Gives the player that the start's type names a new body, if that player is in the game.
void P_SpawnPlayer(const MapThing& start);

std::optional<Thing> P_ThingForEditorNumber(int32_t editor_number);

// An object on the spot's floor or ceiling that faces the spot's way and remembers it.
MapObject& P_CreateAtSpot(const MapThing& spot, Thing type);

}  // namespace tw::vell
