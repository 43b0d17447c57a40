// A room for the weapon tests, and the object, damage and award routines that the weapons call,
// which here do only the little that the tests look at and note what they were asked.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "morvant/play/p_pspr.h"

namespace tw::morvant::test {

struct Body final : MapObject {
  void Think() override {}
};

struct PlayedSound {
  const Position* origin;
  Sound sound;
  bool operator==(const PlayedSound&) const = default;
};

struct Launch {
  Thing type;
  Angle angle;
  bool operator==(const Launch&) const = default;
};

struct Hit {
  const MapObject* target;
  int32_t damage;
  Thing puff;  // The puff type in force as it struck.
  bool operator==(const Hit&) const = default;
};

// What the weapons asked of the routines around them, in order.
struct Calls {
  std::vector<Thing> spawned;
  std::vector<MapObject*> made;  // The same, as objects.
  std::vector<Launch> launched;
  std::vector<MapObject*> missiles;  // The same, as objects.
  std::vector<Hit> hits;
  std::vector<Thing> puffs;
  std::vector<PlayedSound> sounds;
  std::vector<const MapObject*> launch_checks;
  std::vector<const MapObject*> steered;
  std::vector<const MapObject*> deleted;
  std::vector<const MapObject*> splashed;
  int noises = 0;
  std::vector<int32_t> health_awards;
};
extern Calls calls;

// What the stand-ins answer.
struct Answers {
  bool missiles_burst = false;  // Player missiles explode on their first move.
  Terrain terrain = Terrain::Solid;
};
extern Answers answers;

// One room from (0, 0) to (512, 512), floor 0 and ceiling 128.
class WeaponTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Player 0 alive at (100, 256) facing east with the wand and the staff, its overlay empty.
  Player& Hero(Weapon ready = Weapon::Wand);
  // A thing of the type as the object code would make it, with its table's size and flags.
  MapObject& Spawn(Thing type, int x, int y, int z = 0);
  // Something to shoot at, which bleeds no blood: the shots then draw no random numbers of their
  // own.
  MapObject& Target(int x, int y);

  // Draws from the play stream, which the tests start at its beginning: 8, 109, 220, 222, ...
  static void Skip(int draws);
};

}  // namespace tw::morvant::test
