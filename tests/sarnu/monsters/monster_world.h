// A Sarnu level for the monsters, with stand-ins for the object, missile, damage and sound code
// that write down what was asked of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sampledata/format/map_builder.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_terrain.h"

namespace tw::sarnu::test {

// "damage 16 to 275 from 283", "missile 317 from 316 at 275", "state 2131 of 316", "create 318",
// "delete 282", "blast 128/128 from 322 hurting it", "splash 329", "dirt 303", ...
extern std::vector<std::string> calls;
// "sound 115 from 288", or "sound 101 loud" for one from no place; apart from the calls.
extern std::vector<std::string> sounds;

// Whether P_AttemptMove lets a thing go to a point; by default everywhere.
extern std::function<bool(const MapObject&, Fixed x, Fixed y)> may_move_to;
extern bool objects_fit;           // What P_FitsAtPosition answers.
extern bool launches_burst;        // The launchers' missiles burst at once.
extern Terrain terrain_underfoot;  // What P_TerrainUnderMobj answers.

// A room of 1024 units square, its south-west corner at the origin, unless the map says otherwise.
// Clears the things, the players, the game settings and the calls.
void StartLevel(const sample::MapBuilder& map);
void StartLevel();

// A linked object of the type, as its type record makes it, standing on the floor.
MapObject& Spawn(Thing type, int x, int y, int z = 0);

// Gives player 0 (or `slot`) a fighter's body in the game.
MapObject& SpawnPlayer(int x, int y, int slot = 0);

// Moves the play stream to where its next `count` draws each satisfy `wanted`.
void NextDrawsAre(const std::function<bool(int32_t)>& wanted, int count = 1);

}  // namespace tw::sarnu::test
