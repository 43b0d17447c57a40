// The simulation as a whole: start-up and level set-up.
#pragma once

#include <cstdint>
#include <string>

#include "engine/system/i_timer.h"
#include "world/p_rules.h"

namespace tw::sarnu {

// Tics left of a timed deathmatch; 0 when there is no limit.
inline int32_t game_timer = 0;
// Whether P_LoadLevel caches the level's pictures ahead of time.
inline bool precache_graphics = true;

// What start-up and level set-up ask of the rest of the game, which fills this in before P_Init.
// Each step runs in the place that its comment gives.
struct LevelHost {
  // P_Init, after MAPINFO: switches, surface animations, terrain and lava, sprites.
  void (*start_up)() = [] {};
  // First: clears the players' counts and marks the console player's view as not yet set.
  void (*reset_players)() = [] {};
  // Before the old level goes; only when CD music is off.
  bool (*cd_music_in_use)() = [] { return false; };
  void (*play_loading_song)() = [] {};
  // After the map's lumps: the body queue and the deathmatch starts are emptied before it spawns.
  void (*load_things)() = [] {};
  // In deathmatch, after the polyobjects and scripts.
  void (*give_deathmatch_bodies)() = [] {};
  void (*spawn_specials)() = [] {};
  // After the skies: the map's colour maps (P_MapFadeTable).
  void (*set_view)(int map) = [](int) {};
  void (*cache_graphics)() = [] {};
  // Last: lightning, silence, then the map's song.
  void (*start_lightning)() = [] {};
  void (*stop_sounds)() = [] {};
  void (*start_song)(int map) = [](int) {};
};

inline LevelHost level_host;

// How the shared world code reads and moves Sarnu's maps.
extern const WorldRules kSarnuWorldRules;

// "MAP%02d".
std::string P_MapLumpName(int map);

// At start-up, after the renderer and the sound script.
void P_Init();

// Replaces the old level, gives every player in the game a body and starts the map's song.
void P_LoadLevel(int map);

// For a player without a body, which the search for a free spot needs.
void P_EnterDeathmatch(int player);

// One tic, unless the game is paused.
void P_RunPlayTick();

}  // namespace tw::sarnu
