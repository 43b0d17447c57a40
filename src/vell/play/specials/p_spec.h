// Line and sector specials, as the rest of the simulation sees them.
#pragma once

#include "vell/play/p_mobj.h"

namespace tw::vell {

// The sector special that wears a player down and then ends the level. Nobody dies in it.
inline constexpr int16_t kHurtAndExitSector = 11;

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
bool P_UseLineSpecial(MapObject& user, Line& line, LineSide side);
void P_PlayerInSpecialSector(Player& player);

// What the death of the last boss sets in motion, as a line with this tag would.
void EV_OpenTaggedDoors(int16_t tag);             // Door kind 3: they stay open.
void EV_OpenTaggedDoorsFast(int16_t tag);         // Door kind 6: likewise.
void EV_LowerTaggedFloors(int16_t tag);           // Floor kind 1: to the lowest neighbour.
void EV_RaiseTaggedFloorsByTexture(int16_t tag);  // Floor kind 5: by the shortest lower texture.

}  // namespace tw::vell
