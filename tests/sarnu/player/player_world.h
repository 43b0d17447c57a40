// A room for the player tests, and the object, weapon, special and sound routines that the player
// code calls, which here only do the little that the tests look at and write down what was asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_terrain.h"

namespace tw::sarnu::test {

struct PlayedSound {
  const Actor* origin;  // Null for the listener.
  Sound sound;
  bool operator==(const PlayedSound&) const = default;
};

// What the player code asked of the routines around it, in order: "spawn 224", "state 1 of 275",
// "delete 122", "missile 53 at 90", "special 80 by 282", "teleport 282 to 400,100 facing 180", ...
struct Calls {
  std::vector<std::string> log;
  std::vector<PlayedSound> sounds;
  int weapon_ticks = 0;
  uint8_t weapon_buttons = 0;  // The buttons of the command when the weapon last moved.
  int palette_updates = 0;

  bool Has(std::string_view entry) const;
  bool Played(Sound sound) const;
};
extern Calls calls;

// What the stand-ins answer.
struct Answers {
  bool fits = true;             // P_FitsAtPosition.
  bool missiles_burst = false;  // The launchers return null.
  bool puzzle_fits = false;     // P_UsePuzzleLine.
  Terrain terrain = Terrain::Solid;
};
extern Answers answers;

// One sector, floor 0 and ceiling 128, that every object stands in.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The player, alive in a body of the class, with 100 health and the first weapon.
  Player& Hero(int number = 0, PlayerClass player_class = PlayerClass::Fighter, int x = 256,
               int y = 256, int z = 0);
  // A thing of the type with its table's size, flags, health and spawn state.
  MapObject& Spawn(Thing type, int x, int y, int z = 0);

  void Give(Player& player, Artifact type, int count = 1);
  // Runs one tic of the player with the command.
  void Tic(Player& player, const TicCommand& cmd);
};

}  // namespace tw::sarnu::test
