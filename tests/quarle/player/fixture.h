// A small level, with recording stand-ins for the object, monster and weapon code.
#pragma once

#include <string>
#include <vector>

#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "world/small_world.h"

namespace tw::quarle::test {

struct Calls {
  std::vector<Thing> spawned;
  std::vector<MapObject*> created;  // By P_CreateMobj.
  std::vector<const MapObject*> deleted;
  std::vector<State> states;
  std::vector<Sound> sounds;  // At things, and for the console player.
  std::vector<std::string> objectives;
  int alerts = 0;
  int weapons_lowered = 0;
  int overlay_tics = 0;
  int conversations = 0;
  bool slideshow = false;
  bool finale = false;
  // How the stand-ins answer.
  int32_t drop = 0;              // What every speaker's dialogue drops.
  MapObject* speaker = nullptr;  // The latest conversation's.
};

// Emptied by Start.
extern Calls calls;

// Loads the map (two rooms unless told otherwise), resets the players, the game and the options,
// and seeds the random numbers.
void Start(const sample::MapBuilder& map = tw::test::TwoRooms());

// 16 units in radius and 56 high, with 100 health, solid and shootable.
MapObject& Spawn(Thing type, int x, int y, int z = 0);

// A player in the game, with a body standing on the floor of the first room, full eyes and the
// usual limits of ammunition.
Player& Hero(int number = 0, int x = 64, int y = 64);

// Puts the items at the end of the inventory, beyond any limit.
void Carry(Player& player, Sprite sprite, Thing type, int32_t amount);

}  // namespace tw::quarle::test
