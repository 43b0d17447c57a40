// For the games in which height counts: things that bob, drift, fly, stand on one another and home
// in, and players who look up and down.
#pragma once

#include <array>

#include "world/p_actor.h"
#include "world/p_player.h"

namespace tw {

inline constexpr Fixed kAirFriction = 0xEB00;
inline constexpr Fixed kIceFriction = 0xF900;

// One cycle of a bobbing pickup's height above the floor.
extern const std::array<Fixed, 64> kFloatBobOffsets;

// At least 40 units up, with one draw; on the floor, with none, where there is little room.
Fixed P_RandomSpawnHeight(const Actor& self);

// Sector specials 40 to 51 blow east, north, south and west, at three strengths each.
void P_ApplyWind(Actor& self);

// What a flying player's height changes by on this tic.
Fixed P_HoverWobble();

// False when a thing at height `z` is wholly above or below the other.
inline bool P_HeightsOverlap(const Actor& self, Fixed z, const Actor& other) {
  return z <= other.top() && z + self.height >= other.z;
}

// The shorter way to face the target: true for counter-clockwise. `turn` gets its size, one short
// when the turn is the long way round from the first angle; demos depend on it.
bool P_TurnToward(const Actor& self, const Position& target, Angle& turn);

// A turn of more than `threshold` is halved, and then at most `max_turn`.
void P_SteerToward(Actor& missile, const Actor& target, Fixed speed, Angle threshold,
                   Angle max_turn);

// The slope of shots that aim at nothing.
constexpr Fixed P_LookSlope(const PlayerBase& player) { return Units(player.look_dir) / 173; }

// The two signed halves of a command's look and fly byte.
inline constexpr int32_t kLookOrFlyReset = -8;  // Recentre the view, or drop.
constexpr int32_t LookOf(const TicCommand& cmd) { return ((cmd.look_fly & 15) ^ 8) - 8; }
constexpr int32_t FlyOf(const TicCommand& cmd) { return ((cmd.look_fly >> 4) ^ 8) - 8; }

// One tic of looking up or down, or of the view's return to level.
void P_ApplyLookCommand(PlayerBase& player, bool& recentring);

// The view from a dead player's head as it rolls away, and from a corpse.
void P_TiltSeveredView(PlayerBase& player, bool on_ground);
void P_LevelDeadView(PlayerBase& player);

// The console player's torchlight, which wanders between colour maps 1 and 7.
struct TorchFlicker {
  void Step(int32_t& colormap);

  int32_t target = 0;
  int32_t step = 0;
};

}  // namespace tw
