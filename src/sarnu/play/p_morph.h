// Turning players and monsters into pigs and back. Each is false when nothing changed.
#pragma once

#include "sarnu/play/p_player.h"

namespace tw::sarnu {

bool P_TurnPlayerIntoPig(Player& player);
// Without room for its own body the player stays a pig for two more seconds.
bool P_UndoPlayerMorph(Player& player);

bool P_TurnMonsterIntoPig(MapObject& monster);
bool P_TryUnmorphMonster(MapObject& pig);

}  // namespace tw::sarnu
