// Turns the things that a map places into objects and players.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "quarle/play/p_player.h"

namespace tw::quarle {

// A start's type is its player's number plus 1, or 0 when the map lacks that start.
inline std::array<MapThing, kMaxPlayers> player_starts;
inline std::vector<MapThing> deathmatch_starts;
// Where a player comes in from another map: spot n is entry n - 1. Its type is 0 when it is absent.
inline std::array<MapThing, 10> arrival_spots;

// Finds the starts of the level just read and spawns its things.
void P_LoadThings();

// One thing of the map: a start, or an object if the game and the skill want it. A type that no
// row of the thing table has is fatal.
void P_SpawnMapThing(const MapThing& spot);

// Gives the player that the start's type names a new body, if that player is in the game.
void P_SpawnPlayer(const MapThing& start);

std::optional<Thing> P_ThingForEditorNumber(int32_t editor_number);

// An object on the spot's floor or ceiling that faces the spot's way and remembers it.
MapObject& P_CreateAtSpot(const MapThing& spot, Thing type);

// The flags that the spot's options ask for.
ActorFlags P_FlagsOfSpot(const MapThing& spot);

// Placed items that were taken come back, in the second deathmatch rules. Once a tic.
void P_RespawnItems();
void P_ClearItemRespawns();

}  // namespace tw::quarle
