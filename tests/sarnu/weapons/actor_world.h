// Objects and players without a map, with stand-ins for the rest of the actors that record what
// the weapons and the scenery asked of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_player.h"

namespace tw::sarnu::test {

struct Aimed {
  Angle angle;
  Fixed range;
};

struct Launch {
  Thing type;
  Angle angle;
  Fixed z;
};

// What was asked, in order.
inline std::vector<Aimed> aims;
inline std::vector<Blow> blows;
inline std::vector<Launch> launches;
inline std::vector<std::string> calls;

// What the stand-ins answer.
inline std::function<MapObject*(Angle)> find_at_angle;  // Null finds nothing.
inline bool hitscan_puffs = true;
inline bool missiles_burst = false;  // The launchers return null.
inline bool things_fit = true;
inline MapObject* search_result = nullptr;

// Clears the world, the records and the random stream.
void ResetWorld();

// Of the type's size and flags, in its spawn state, at the floor of a room 128 high.
MapObject& Make(Thing type, Fixed x = 0, Fixed y = 0, Fixed z = 0);

// Player 0, in the game, with a body of the class and the first weapon ready at the top.
Player& MakePlayer(PlayerClass player_class);

// The next draws of the play stream, which is then put back as it was.
std::vector<int32_t> NextDraws(int count);

bool Gone(const MapObject& thing);

}  // namespace tw::sarnu::test
