// Morvant's line and sector specials, as the rest of the simulation sees them.
#pragma once

#include "morvant/play/p_mobj.h"

namespace tw::morvant {

// At start-up.
void P_InitSwitchTextures();
void P_InitPicAnims();

// At the end of level set-up.
void P_SpawnSpecials();
// Once per world tic.
void P_UpdateSurfaceAnims();

// `side` is the one that the thing came from.
void P_CrossLineSpecial(Line& line, LineSide side, MapObject& thing);
void P_GunLineSpecial(MapObject& shooter, Line& line);
// For a line used from its front. False when the thing may not use it.
bool P_UseLineSpecial(MapObject& user, Line& line);
// What the floor under the player does to it, once per tic.
void P_PlayerInSpecialSector(Player& player);

}  // namespace tw::morvant
