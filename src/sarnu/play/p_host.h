// What the simulation tells the game flow and the screens above it.
#pragma once

namespace tw::sarnu {

struct PlayHost {
  // The console player starts a new life: the status bar and the view's angle offset are stale.
  void (*console_player_reset)() = [] {};
  void (*class_changed)() = [] {};
  void (*message_changed)() = [] {};
  // The console player's damage, bonus or poison count has changed.
  void (*update_palette)() = [] {};
  // Shows one palette of PLAYPAL until the tint next changes.
  void (*show_palette)(int number) = [](int) {};

  // Map and position are both kEndOfGame when the game is won.
  void (*request_level_exit)(int map, int position) = [](int, int) {};
  void (*spawn_at_deathmatch_spot)(int player) = [](int) {};
  // Loads game.map afresh at game.skill, for a saved game or a hub travel to build on.
  void (*restart_map)() = [] {};
};

inline constexpr int kEndOfGame = -1;

inline PlayHost play_host;

}  // namespace tw::sarnu
