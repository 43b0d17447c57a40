// The course of a game: new games, levels, exits and new lives. Whatever changes what is being
// played is requested here and carried out at the start of the next tic, on every peer alike.
#pragma once

#include "world/p_game.h"

namespace tw::vell {

enum class GameAction : int32_t {
  Nothing,
  LoadLevel,
  NewGame,
  LoadGame,
  SaveGame,
  PlayDemo,
  LevelCompleted,
  IntermissionDone,  // On to the next level.
  Screenshot,
};

inline GameAction game_action = GameAction::Nothing;

// Requests.
void G_RequestNewGame(Skill skill, int episode, int map);
void G_LeaveLevel();
void G_LeaveLevelSecret();
void G_IntermissionDone();
inline void G_RequestScreenshot() { game_action = GameAction::Screenshot; }

// Whether a level's pictures are read before it starts.
enum class Precache { No, Yes };

// Starts a game at once.
void G_SetupNewGame(Skill skill, int episode, int map, Precache precache = Precache::Yes);

// The ticker's actions.
void G_StartRequestedGame();
void G_EnterLevel(Precache precache = Precache::Yes);
void G_LevelCompleted();
void G_NextLevel();

// Whether the data holds that level. The episode means nothing in commercial data.
bool G_HasLevel(int episode, int map);

// Zurb Quest plays as Vell does, and Tibz as Vell 2.
GameMission G_LogicalMission();

// Of the latest exit.
bool G_ExitWasSecret();

}  // namespace tw::vell
