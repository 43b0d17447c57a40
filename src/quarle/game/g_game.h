// The course of a Quarle game: new games, levels, exits inside the hub of maps, new lives and the
// one game action that the next tic carries out.
#pragma once

#include <cstdint>

#include "net/d_ticcmd.h"
#include "quarle/play/p_player.h"
#include "shell/g_flow.h"
#include "world/p_game.h"

namespace tw::quarle {

// The numbers are stored nowhere, but the ticker's table lists the actions in this order.
enum class GameAction : int32_t {
  None,
  EnterLevel,
  NewGame,
  LoadLevelState,  // From `level_file_path` of the save folders.
  SaveGame,        // Into the chosen slot.
  PlayDemo,
  FinishLevel,
  Finale,  // The slideshow.
  EnterNextMap,
  Screenshot,
};

inline GameAction game_action = GameAction::None;

// Where a level exit leads: the map, the spot of the map's spot table (from 1; 0 for the map's
// start) and the facing there.
struct Destination {
  int32_t map = 0;
  int32_t spot = 0;
  Angle angle = 0;
};
inline Destination destination;

// A new game that the menu asked for.
inline Skill new_game_skill = Skill::Easy;
inline int32_t new_game_map = 2;

// The tic at which the level in play was entered, and the clock then.
inline int32_t level_start_tic = 0;
inline int32_t level_start_time = 0;

// Game actions, and what asks for them.
void G_EnterLevel();
void G_StartGame(Skill skill, int32_t map);
void G_RequestNewGame(Skill skill, int32_t map);
void G_BeginNewGame();
void G_FinishLevel();
void G_RequestLevelExit(int32_t map, int32_t spot, Angle angle);
void G_RequestMapChange(int32_t map);  // 0 for the next one.
void G_RequestFinale();
void G_RequestScreenshot();

// New lives and arrivals.
void G_ResetPlayerRecord(int player);
void G_RebornPlayer(int player);
bool G_IsSpawnSpotFree(Player& player, const MapThing& spot);
void G_SpawnAtDeathmatchSpot(int player);
void G_PlacePlayerAtSpot();
void G_TeleportToSpot(int32_t spot);

// One game tic.
void G_GameTicker();

}  // namespace tw::quarle
