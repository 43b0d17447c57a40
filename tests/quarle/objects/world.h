// A small level for the object code, with recording stand-ins for the monsters, the weapons, the
// players, damage and sound.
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
  bool operator==(const Hit&) const = default;
};

struct Calls {
  std::vector<Hit> hits;
  std::vector<Sound> sounds;
  std::vector<Action> actions;  // Run, of either kind.
  int weapon_setups = 0;
  int console_spawns = 0;
};

// Emptied by Start.
extern Calls calls;

// One room from (0, 0) to (512, 512), floor 0 and ceiling 128, unless the map says otherwise.
// Its flat "WATER" is a liquid. Leaves the game in single-player at medium skill.
void Start(const sample::MapBuilder& map);
void Start();

}  // namespace tw::quarle::test
