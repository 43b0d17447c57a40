// What the floor does to a player who stands on it.
#pragma once

#include "sarnu/play/p_player.h"
#include "sarnu/play/p_terrain.h"

namespace tw::sarnu {

// For a sector that has a special. An unknown one is fatal.
void P_PlayerInSpecialSector(Player& player);

void P_PlayerOnTerrain(Player& player, Terrain terrain);

}  // namespace tw::sarnu
