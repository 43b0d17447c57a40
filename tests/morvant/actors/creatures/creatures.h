// A small level for monsters and pickups, with the object and player routines that they call
// played by stand-ins which record what they are asked to do.
#pragma once

#include <string>
#include <vector>

#include "morvant/play/p_inter.h"
#include "morvant/play/p_player.h"
#include "world/small_world.h"

namespace tw::morvant::test {

struct Launch {
  Thing type;
  Angle angle;
  Fixed vz;
  bool aimed;  // At the target, rather than along an angle.
  bool operator==(const Launch&) const = default;
};

struct Heard {
  const Position* origin;  // Null when heard everywhere.
  Sound sound;
};

struct Record {
  bool Heard(Sound sound) const;
  bool HeardLoud(Sound sound) const;
  int Spawned(Thing type) const;

  std::vector<Thing> spawned;
  std::vector<MapObject*> created;
  std::vector<Launch> launched;
  std::vector<const MapObject*> deleted;
  std::vector<struct Heard> sounds;
  std::vector<Angle> steer_limits;  // Threshold and largest turn of each seeker step.
  std::vector<int32_t> healing_needed;
  std::vector<int> keys_shown;
  int launch_checks = 0;
  int splashes = 0;
  int mace_moves = 0;
  int players_morphed = 0;
  int things_morphed = 0;
  int weapons_dropped = 0;
  int palette_flashes = 0;
};
extern Record record;

// The console player's message, or nothing.
std::string Told();

// What the stand-ins answer.
struct Answers {
  bool missiles_burst_at_once = false;
  bool inventory_has_room = true;
  bool blink_device_saves = false;
};
extern Answers answers;

// A hall 1024 units square, floor 0, ceiling 256, centred on the origin.
sample::MapBuilder Hall();

// Loads the map, puts the game in single play at skill 2 with player 0 in it, and clears the
// record and the random streams.
void StartLevel(const sample::MapBuilder& map = Hall());

// A thing as the object code would make it, in its spawn state; not recorded.
MapObject& Spawn(Thing type, int x, int y, int z = 0);

// Player 0's body, at full health.
MapObject& Hero(int x, int y, int z = 0);

// The next play draw is the first table entry of this value after the start.
void NextDrawIs(int32_t value);

}  // namespace tw::morvant::test
