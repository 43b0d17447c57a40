// A small level with recording stand-ins for the object code, the players and the speakers.
#pragma once

#include <string>
#include <vector>

#include "quarle/play/p_mobj.h"
#include "quarle/play/p_player.h"
#include "world/small_world.h"

namespace tw::quarle::test {

struct Hit {
  const MapObject* target;
  const MapObject* inflictor;
  const MapObject* source;
  int32_t damage;
  bool operator==(const Hit&) const = default;
};

struct Kill {
  const MapObject* source;
  const MapObject* target;
  bool operator==(const Kill&) const = default;
};

struct ObjectCalls {
  std::vector<Hit> hits;
  std::vector<const MapObject*> picked_up;
  std::vector<const MapObject*> deleted;
  std::vector<Thing> spawned;
  std::vector<Sound> sounds;
  std::vector<std::string> messages;
  std::vector<State> states;
  std::vector<const MapObject*> alerted;  // The emitters.
  std::vector<Thing> given;
  std::vector<int> given_to;  // The player numbers, beside `given`.
  std::vector<Kill> kills;
  std::vector<int32_t> exits;  // Map, spot.
  std::vector<int32_t> map_changes;
  std::vector<int> ticked;  // Player numbers.
  int things_loaded = 0;
  int debris = 0;
  int puffs = 0;
  int blood = 0;
  int sparks = 0;
};

// Emptied by Start.
extern ObjectCalls calls;

// Loads the map with the world rules of the game. Each texture name gets a number of its own.
void Start(const sample::MapBuilder& map);
int32_t TextureNumber(std::string_view name);
int32_t FlatNumber(std::string_view name);

// 16 units in radius and 56 high.
MapObject& Spawn(Thing type, int x, int y, int z = 0,
                 ActorFlags flags = {Flag::Solid, Flag::Shootable});

// Player 0, with a body.
Player& Hero(int x, int y, int z = 0);

}  // namespace tw::quarle::test
