// The game being played: what the flow above decides and the simulation obeys.
#pragma once

#include <array>
#include <cstdint>

#include "engine/wad/d_mode.h"

namespace tw {

inline constexpr int kMaxPlayerSlots = 8;

enum class Skill : int32_t { Easiest, Easy, Medium, Hard, Hardest };

struct Game {
  // The data set, and the executable version whose behaviour is emulated.
  GameMode mode{};
  GameMission mission{};
  GameVersion version{};

  Skill skill = Skill::Easiest;
  int32_t episode = 0;
  int32_t map = 0;

  bool netgame = false;
  int32_t deathmatch = 0;  // 0, or the number of the deathmatch rules.
  bool no_monsters = false;
  bool fast_option = false;       // As asked for by option, demo or server...
  bool respawn_option = false;    // ...and
  bool monsters_respawn = false;  // as in force, which the skill can also bring about.
  int32_t time_limit = 0;         // In minutes; 0 for none.

  std::array<bool, kMaxPlayerSlots> player_in_game{};
  int32_t console_player = 0;  // The one this program controls.
  int32_t display_player = 0;  // The one whose view is shown.

  bool paused = false;
  bool demo_playback = false;
  bool demo_recording = false;

  bool cooperative() const { return netgame && !deathmatch; }
};

extern Game game;

}  // namespace tw
