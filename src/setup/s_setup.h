// What every page of the setup program knows: the game whose settings it edits.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/wad/d_iwad.h"

namespace tw {

struct SetupGame {
  const char* display_name;
  GameMission mission;
  MissionMask iwads;        // The base data files it accepts.
  const char* game_name;    // For "-game", and to be found in the setup's own file name.
  void (*bind_settings)();  // Names the game's two files and binds the settings it keeps there.
  const char* program;
};

std::span<const SetupGame> SetupGames();

struct SetupState {
  const SetupGame* game = nullptr;
  GameMission mission = GameMission::Vell;
  std::vector<const IwadInfo*> iwads;  // Those that were found.
  std::string program_name;
  std::string game_name = "Vell";
};

inline SetupState setup;

void SetGame(const SetupGame& game);

bool IsMission(GameMission mission);

// The pages' help addresses.
const char* SetupHelpAddress(const char* path);

}  // namespace tw
