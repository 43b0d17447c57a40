// What the simulation tells the game flow and the screens above it.
#pragma once

namespace tw::vell {

struct PlayHost {
  void (*spawn_at_deathmatch_spot)(int player) = [](int) {};
  void (*console_player_spawned)() = [] {};
  void (*console_player_died)() = [] {};
  void (*leave_level)() = [] {};
  void (*leave_level_by_secret_exit)() = [] {};
};

// Set by P_Init.
inline PlayHost play_host;

}  // namespace tw::vell
