// What monsters of every game do alike: hear, and choose where to walk.
#pragma once

#include "engine/util/m_function_ref.h"
#include "world/p_actor.h"
#include "world/p_angles.h"

namespace tw {

// Makes `target` the sound target of every sector that a noise at the emitter reaches.
void P_WakeMonstersBySound(Actor& target, const Actor& emitter);

constexpr Direction Opposite(Direction direction) {
  if (direction == Direction::None) return direction;
  return static_cast<Direction>((Number(direction) + 4) % 8);
}

// One step of `speed` whole units. Any direction but the eight is fatal.
Vector2 P_StepOffset(Direction direction, int32_t speed);

// Snaps the facing to 45 degrees and turns it one such step towards the walking direction.
void P_TurnTowardMoveDir(Actor& monster);

// Sets the monster's direction to one after another, best first, until `try_step` succeeds.
void P_NewChaseDir(Actor& monster, const Position& target, FunctionRef<bool()> try_step);

}  // namespace tw
