// What the long run needs to know of each game: how to start it and each leg, how to run a tic and
// draw a frame, and the buttons that only that game has.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/d_loop.h"
#include "world/p_game.h"
#include "world/p_player.h"

namespace tw::longplay {

// A seeded stream of numbers for the commands, apart from the game's own streams.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  int Below(int bound) {
    return bound > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(bound)) : 0;
  }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int chances) { return Below(chances) == 0; }

 private:
  uint64_t state_;
};

// A level and the skill at which it is played.
struct Leg {
  int episode = 1;
  int map = 1;
  Skill skill = Skill::Medium;
};

struct GameDriver {
  std::string_view name;
  std::string_view data_file;
  bool maps_by_episode = false;  // "E1M1" rather than "MAP01".
  int weapon_keys = 0;
  std::span<const Leg> legs;

  // Prepares the whole game from its command line, in a game at the leg.
  void (*start)(const std::vector<std::string>& command_line, const Leg& first) = nullptr;
  // Asks for a new game at the leg, which the next tic starts.
  void (*begin_leg)(const Leg& leg) = nullptr;
  void (*run_tic)(TicSet& set) = nullptr;
  void (*draw_frame)() = nullptr;
  // The console player, whose own buttons go into the command.
  PlayerBase& (*console_player)() = nullptr;
  int32_t (*ready_weapon)() = nullptr;
  void (*add_own_buttons)(TicCommand& command, Dice& dice) = [](TicCommand&, Dice&) {};
  // After each tic: whatever a player answers outside the tic commands.
  void (*after_tic)(Dice& dice) = [](Dice&) {};
};

// Sets the program's command line: the run's own words, then "-warp" to the leg's level (episode
// and map, or the map alone) and its "-skill".
void UseCommandLine(const std::vector<std::string>& command_line, const Leg& first,
                    bool maps_by_episode);

extern const GameDriver kVell;
extern const GameDriver kMorvant;
extern const GameDriver kSarnu;
extern const GameDriver kQuarle;

}  // namespace tw::longplay
