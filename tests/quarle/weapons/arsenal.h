// One room and a player, with recording stand-ins for the object, monster and player code that the
// weapons call on.
#pragma once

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
  int32_t armour_type;  // The victim's, as the blow lands.
  bool operator==(const Hit&) const = default;
};

struct Launch {
  Thing type;
  Angle angle;  // The source's facing as it fired.
  Fixed z;      // The source's z as it fired.
  bool aimed;   // By P_LaunchAimedMissile.
  MapObject* missile;
};

struct Push {
  Angle angle;
  Fixed move;
  bool operator==(const Push&) const = default;
};

struct WeaponCalls {
  std::vector<Hit> hits;
  std::vector<Launch> launches;
  std::vector<Thing> spawned;
  MapObject* last_spawned = nullptr;
  std::vector<Sound> sounds;
  std::vector<const MapObject*> alerted;  // The emitters.
  std::vector<const MapObject*> punched;
  std::vector<Push> pushes;
  int puffs = 0;
};

// Emptied by Start.
extern WeaponCalls calls;

// A room 1024 wide and 256 high, with the player at (100, 512) facing east, alive and holding
// only the dagger.
Player& Start();

// 16 units in radius and 56 high.
MapObject& Spawn(Thing type, int x, int y, int z = 0,
                 ActorFlags flags = {Flag::Solid, Flag::Shootable});

}  // namespace tw::quarle::test
