// What monsters of every game do alike: hear, and choose where to walk.
#pragma once

#include "engine/util/m_function_ref.h"
#include "world/p_actor.h"
#include "world/p_angles.h"

namespace tw {

struct Line;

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

// After a blocked step: offers the special lines that it touched, last first, and makes the monster
// choose a new direction. True when any was of use.
bool P_UseTouchedLines(Actor& monster, FunctionRef<bool(Line&)> use);

// The body of a player in sight, or null. `slots` is the game's number of players, a power of two;
// `living_body` gives a player's body unless that player is dead.
enum class Look { Ahead, AllAround };
Actor* P_LookForPlayers(Actor& monster, Look look, int slots, FunctionRef<Actor*(int)> living_body);

// The same, with the game's last word on each body that the monster sees: take it, pass it over
// and go on looking, or give up the look.
enum class Notice { Take, PassOver, GiveUp };
Actor* P_LookForPlayers(Actor& monster, Look look, int slots, FunctionRef<Actor*(int)> living_body,
                        FunctionRef<Notice(Actor&)> notice);

}  // namespace tw
