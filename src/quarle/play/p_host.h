// What the simulation asks of the game flow, the conversations, the mission log and the speakers.
#pragma once

#include <cstdint>
#include <string_view>

#include "quarle/data/things.h"

namespace tw {
struct Sector;
}

namespace tw::quarle {

struct MapObject;
struct Player;

struct DoorSoundPair {
  Sound open = Sound::SmallMetalDoorOpen;
  Sound close = Sound::SmallMetalDoorClose;
};

struct PlayHost {
  void (*spawn_at_deathmatch_spot)(int player) = [](int) {};
  void (*console_player_spawned)() = [] {};
  void (*console_player_died)() = [] {};
  bool (*menu_pauses_game)() = [] { return false; };

  void (*request_level_exit)(int32_t map, int32_t spot, Angle angle) = [](int32_t, int32_t, Angle) {
  };
  void (*request_map_change)(int32_t map) = [](int32_t) {};  // 0 for the next one.
  void (*request_finale)() = [] {};                          // On the next tic...
  void (*begin_slideshow)() = [] {};                         // ...and at once.

  void (*start_conversation)(Player& player) = [](Player&) {};
  // The latest conversation's, if there has been one.
  MapObject* (*speaker)() = []() -> MapObject* { return nullptr; };
  // The type that a speaker's dialogue says it drops; 0 for its usual one, -1 for none.
  int32_t (*dialogue_drop)(Thing speaker, int32_t dialogue) = [](Thing, int32_t) { return 0; };

  void (*reset_objective)() = [] {};
  // Both names have been through DEH_LookupString, and a missing lump is no error.
  void (*load_objective)(std::string_view lump) = [](std::string_view) {};
  void (*play_voice)(std::string_view lump) = [](std::string_view) {};

  // Doors sound like the faces of their sector's lines, which only the renderer can read.
  DoorSoundPair (*door_sounds)(const Sector& door) = [](const Sector&) { return DoorSoundPair{}; };

  // The queue of items that come back in a network game; once a tic.
  void (*respawn_items)() = [] {};

  void (*start_level_music)() = [] {};
  void (*switch_music)(int32_t number) = [](int32_t) {};  // It loops. The number is unchecked.

  // The pictures of the level just set up, read ahead of its first frame.
  void (*precache_level_graphics)() = [] {};
};

// Set by P_Init.
inline PlayHost play_host;

struct PlayOptions {
  bool work = false;           // "-work": god mode, and the drop key toggles clipping.
  bool shuffle_items = false;  // "-random": items come back in each other's places.
};

inline PlayOptions play_options;

// Every counted monster hurts itself each tic.
inline bool cheat_killall = false;

}  // namespace tw::quarle
