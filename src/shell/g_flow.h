// What the program is doing around the simulation: which screen is up, and how it was started.
#pragma once

#include <cstdint>
#include <string>

#include "world/p_game.h"

namespace tw {

enum class GameState : int32_t { None = -1, Level, Intermission, Finale, DemoScreen };

struct Flow {
  GameState state = GameState::DemoScreen;
  // A frame in any other state than this one begins with a wipe; None forces one.
  GameState wipe_state = GameState::DemoScreen;

  bool user_game = false;  // Somebody is playing a game that may be saved or ended.
  bool view_active = false;
  bool automap_active = false;
  bool menu_active = false;
  bool help_screen_shown = false;

  bool single_demo = false;  // The program ends with the demo.
  bool net_demo = false;     // The demo plays under network rules, but without peers.
  bool lowres_turn = false;  // Somebody records turns in 8 bits.

  bool dev_mode = false;
  bool test_controls = false;
  bool modified_game = false;  // Data files were added.
  bool main_loop_started = false;
  std::string save_directory;  // Empty, or with its trailing '/'.
};

inline Flow flow;

// The game that the command line, or the server, asks for.
struct StartOptions {
  Skill skill = Skill::Medium;
  int32_t episode = 1;
  int32_t map = 1;
  bool start_now = false;  // Instead of showing the title pages.
  int32_t load_slot = -1;
};

inline StartOptions start_options;

}  // namespace tw
