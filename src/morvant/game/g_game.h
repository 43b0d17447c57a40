// The course of a Morvant game: new games, levels, exits, new lives, saved games and demos.
// Whatever changes what is being played is requested here and carried out between tics.
#pragma once

#include <string>

#include "morvant/play/p_player.h"
#include "shell/g_flow.h"

namespace tw::morvant {

enum class GameAction : int32_t {
  Nothing,
  LoadLevel,
  NewGame,
  LoadGame,
  SaveGame,
  PlayDemo,
  Completed,
  Victory,
  WorldDone,
  Screenshot,
};

inline GameAction game_action = GameAction::Nothing;

// At start-up: a playback that ends moves the title sequence on, and a recording is kept however
// the program ends.
void G_InitDemoRules();

// The tic at which the level in play was entered, and the map that the latest exit left.
inline int32_t level_start_tic = 0;
inline int32_t previous_map = 0;

// Whether entering a level reads its pictures beforehand. Demo playback turns it off.
inline bool precache_level = true;

void G_StartNewGame(Skill skill, int episode, int map);
void G_StartRequestedGame();
void G_EnterLevel();
void G_RespawnPlayer(Player& player);
void G_SpawnAtDeathmatchSpot(Player& player);
bool G_CheckSpot(Player& player, const MapThing& spot);
void G_PlayerLevelEnd(Player& player);
void G_LeaveLevel();
void G_LeaveLevelSecret();
void G_LevelCompleted();
void G_IntermissionDone();

// Requests, carried out at the start of the next tic.
void G_RequestNewGame(Skill skill, int episode, int map);
void G_RequestLoadGame(const std::string& file_name);
void G_RequestSaveGame(int slot, const char* description);
void G_RequestScreenshot();

// The slot's file in the save directory.
std::string SV_SaveFileName(int slot);

// What the next save-game action writes: set by G_RequestSaveGame, or by the save command of a
// tic, which names only the slot and falls back on a description of its own.
struct SaveRequest {
  int slot = 0;
  std::string description;
};
inline SaveRequest save_request;

// The load-game and save-game actions.
void G_ReadSaveGame();
void G_WriteSaveGame();

// Demos.
void G_PrepareDemoRecording(Skill skill, int episode, int map, const std::string& name);
void G_RequestDemoPlayback(const std::string& lump_name);
void G_StartDemoPlayback();
void G_StartTimeDemo(const std::string& lump_name);
// Ends playback or recording; a recording is written out.
bool G_FinishDemo();
// A tic's command from the demo that plays, and into the one that records.
void G_ReadDemoCommand(TicCommand& command);
void G_WriteDemoCommand(TicCommand& command);

}  // namespace tw::morvant
