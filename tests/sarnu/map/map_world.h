// Small Sarnu maps for the map queries, with stand-ins for the object, damage and sound code that
// write down what was asked of them.
#pragma once

#include <string>
#include <vector>

#include "sarnu/play/p_player.h"
#include "sarnu/play/p_terrain.h"
#include "world/small_world.h"

namespace tw::sarnu::test {

using sample::Box;
using sample::MapBuilder;
using sample::MapData;

// "damage 12 to 283 by 246 for 275", "create 272", "puff 227 at 100,0,40" (to the nearest unit),
// "sound 12 on 283", "state 1582 of 283", "delete 283", "touch 13 by 275", "blood spray on 283",
// "message ...", ...
extern std::vector<std::string> calls;
// What P_CreateMobj made last.
extern Ref<MapObject> last_created;
// What P_TerrainUnderMobj answers.
extern Terrain terrain;

// Loads the map with Sarnu's world rules; the sky flat is "F_SKY".
void StartMap(const MapData& map);
inline void StartMap(const MapBuilder& map) { StartMap(map.Build()); }

// A linked object with the flags of its type, 16 units in radius and 56 high, on the floor unless
// a height is given, with 100 health.
MapObject& Spawn(Thing type, int x, int y, std::optional<int> z = std::nullopt);

// A player's body of the class, in player slot `number`.
MapObject& SpawnPlayer(int x, int y, PlayerClass player_class = PlayerClass::Fighter,
                       int number = 0);

// Whether `calls` holds the entry.
bool Called(const std::string& entry);

}  // namespace tw::sarnu::test
