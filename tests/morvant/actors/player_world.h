// A small level for the player tests, and the object, award and weapon routines that the player
// code calls, which here only do the little that the tests look at and note what they were asked.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "morvant/play/p_player.h"

namespace tw::morvant::test {

struct Body final : MapObject {
  void Think() override {}
};

struct PlayedSound {
  const Position* origin;
  Sound sound;
  bool operator==(const PlayedSound&) const = default;
};

struct Missile {
  Thing type;
  Angle angle;
  bool operator==(const Missile&) const = default;
};

struct Damage {
  const MapObject* target;
  const MapObject* inflictor;
  int32_t amount;
  bool operator==(const Damage&) const = default;
};

// What the player code asked of the routines around it, in order.
struct Calls {
  std::vector<Thing> spawned;
  std::vector<State> body_states;
  std::vector<const MapObject*> deleted;
  std::vector<PlayedSound> sounds;
  std::vector<Missile> missiles;
  std::vector<Damage> damage;
  std::vector<State> overlay_states;
  int sprite_ticks = 0;
  int beaks_raised = 0;
  int status_bar_redraws = 0;
  std::optional<Weapon> weapon_restored;
};
extern Calls calls;

// One room from (0, 0) to (512, 512), floor 0 and ceiling 128, with a den from (512, 0) to
// (640, 128) whose ceiling is 40 units up and an icy strip from (0, 512) to (512, 640). The
// player start is at (100, 100) facing north, and there are two deathmatch starts.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Player 0, the console player, alive in a body at the spot, with the inventory empty.
  Player& Hero(int x = 256, int y = 256, int z = 0);
  // A thing of the type as the object code would make it, with its table's size and flags.
  MapObject& Spawn(Thing type, int x, int y, int z = 0);

  void Give(Player& player, Artifact artifact, int count = 1);
  // Runs one tic of the player with the command.
  void Tic(Player& player, const TicCommand& cmd);
};

}  // namespace tw::morvant::test
