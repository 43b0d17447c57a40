// What every game's map object has in common. A game derives its own record, which adds the type,
// the state, the target and whatever else it needs.
#pragma once

#include "engine/util/m_fixed.h"
#include "world/p_flags.h"
#include "world/p_thinker.h"

namespace tw {

struct Subsector;
struct Actor;

// A point in the map. Sounds come from one: a thing, or the middle of a sector.
struct Position {
  Fixed x = 0;
  Fixed y = 0;
  Fixed z = 0;
};

// The eight directions that monsters walk in.
enum class Direction : int32_t {
  East,
  NorthEast,
  North,
  NorthWest,
  West,
  SouthWest,
  South,
  SouthEast,
  None,
};

// A thing's place in the list of a sector or block.
struct ActorLink {
  Actor* next = nullptr;     // Survives unlinking, so a walk can go on past a thing it removed.
  Actor** holder = nullptr;  // The pointer that names this thing; null when it is not linked.
};

struct Actor : Thinker, Position {
  static constexpr ThinkerKind kKind = ThinkerKind::Actor;
  Actor() : Thinker(kKind) {}

  Fixed top() const { return z + height; }

  ActorLink in_block;
  Fixed radius = 0;
  Fixed height = 0;
  ActorFlags flags;
  ActorFlags2 flags2;

  Subsector* subsector = nullptr;
  ActorLink in_sector;
  Fixed floor_z = 0;  // The highest floor and lowest ceiling that it touches.
  Fixed ceiling_z = 0;

  Angle angle = 0;
  Fixed vx = 0;
  Fixed vy = 0;
  Fixed vz = 0;

  int32_t sprite = 0;
  int32_t frame = 0;
  Fixed floor_clip = 0;  // How deep its picture sinks into a liquid.
  int32_t tics = 0;      // Left in the current state.

  int32_t health = 0;
  Direction move_dir = Direction::East;
  int32_t move_count = 0;
  int32_t reaction_time = 0;
  int32_t threshold = 0;
  int32_t last_look = 0;
};

}  // namespace tw
