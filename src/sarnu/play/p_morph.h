// Turning players and monsters into pigs and back. Each is false when nothing changed.
#pragma once

#include "sarnu/play/p_player.h"

namespace tw::sarnu {

bool P_TurnPlayerIntoPig(Player& player);
// Without room for its own body the player stays a pig for two more seconds.
bool P_UndoPlayerMorph(Player& player);

bool P_TurnMonsterIntoPig(MapObject& monster);

// The player whose servant this is: none for one that the map placed, or whose master has since
// changed bodies.
Player* P_ServantMaster(const MapObject& servant);
// The player's summoned servant that still lives and has time left, if any.
MapObject* P_FindActiveServant(const Player& player);
bool P_TryUnmorphMonster(MapObject& pig);

}  // namespace tw::sarnu
