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
};

inline PlayHost play_host;

}  // namespace tw::sarnu
