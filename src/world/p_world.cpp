// The records that the whole simulation shares.
#include "world/p_game.h"
#include "world/p_level.h"
#include "world/p_rules.h"
#include "world/p_surfaces.h"

namespace tw {

Game game;
Level level;
Surfaces surfaces;
WorldRules world_rules;
uint32_t checkcount = 1;

}  // namespace tw
