// The specials of lines and sectors: what crossing, using or shooting a line does, and standing in
// a sector.
#pragma once

#include "quarle/play/p_player.h"

namespace tw::quarle {

// The thing crossed the line from `side`.
void P_WalkOverLine(Line& line, LineSide side, MapObject& thing);

// The special of a force-field line, which a tagged switch or its guard's death takes down.
inline constexpr int16_t kForceFieldSpecial = 148;

// The field stops blocking and loses its pictures. Only a line with both its sides is a field: one
// that claims two sides but has one is not.
void P_TakeDownForceField(Line& line);

// A hitscan struck the line.
void P_ShootLine(MapObject& shooter, Line& line);

// False when the line cannot be used from that side or by that thing.
bool P_UseLine(MapObject& user, Line& line, LineSide side);

// The switch texture of the line flips; one that may be used again flips back after a second.
void P_FlipSwitch(Line& line, bool use_again);

// Seven shards fly from the middle of the line toward its front.
void P_ShatterGlass(const Line& line);

// Flags of EV_TeleportThing.
inline constexpr int kTeleportNoStartSound = 0x01;
inline constexpr int kTeleportNoEndSound = 0x02;
inline constexpr int kTeleportNoEndFog = 0x10;
inline constexpr int kTeleportNoStartFog = 0x20;
inline constexpr int kTeleportSilently = 0x33;

// To the teleport spot in the tagged sectors. True when the thing moved.
bool EV_TeleportThing(const Line& line, LineSide side, MapObject& thing, int flags);

// Only while the player's feet are on the floor.
void P_PlayerInSpecialSector(Player& player);

// At start-up: the switch textures and the surface animations.
void P_InitSwitchList();
void P_InitPicAnims();

// What a floor is made of, by its flat. Liquids clip the feet of what stands in them.
enum class Terrain : int32_t { Water, Sludge, Solid };

// At start-up, once the flats are known.
void P_LoadTerrainTable();

// The terrain of the floor under a thing that stands on it or is landing; solid for a thing above
// its floor.
Terrain P_TerrainUnder(const MapObject& thing);

// Starts the level's sector specials and looks up the textures that they need.
void P_SpawnLevelSpecials();

// Each tic: the level timer, the animated and scrolling surfaces and the buttons.
void P_AnimateLevel();

// Ticks left of a deathmatch's time limit; 0 when there is none or it has run out.
int32_t P_LevelTimeLeft();

}  // namespace tw::quarle
