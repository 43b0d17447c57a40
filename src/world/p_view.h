// How a player's eyes and hands follow the body.
#pragma once

#include "world/p_level.h"
#include "world/p_player.h"

namespace tw {

inline constexpr Fixed kViewHeight = 41_units;
inline constexpr Fixed kDeadViewHeight = 6_units;
inline constexpr Fixed kHeadroom = 4_units;    // Kept between the eyes and the ceiling.
inline constexpr Fixed kThrustPerMove = 2048;  // For each unit of a command's forward or side.

inline void CountDown(int32_t& tics) {
  if (tics != 0) --tics;
}

// Sets how far the view and the weapon swing, by the body's speed.
void P_UpdateBob(PlayerBase& player, const Actor& body);
// Where in their swing the eyes are on this tic.
Fixed P_ViewBob(const PlayerBase& player);
void P_BobWeapon(const PlayerBase& player, PlayerSprite& overlay);

// The eyes stay where they were and catch up over the next tics.
void P_SmoothStepUp(PlayerBase& player, Fixed step, Fixed full_height = kViewHeight);
// Straightens up after a step or a hard landing. A delta of 0 means that it is over.
void P_RecoverViewHeight(PlayerBase& player, Fixed full_height = kViewHeight);

// What decides where a player's eyes are on this tic, besides the body's speed and height.
struct EyeCase {
  Fixed full_height;
  bool hovering;  // Flying clear of the ground: the view barely sways.
  bool morphed;   // A small animal sees from lower down, and without the sway.
  Fixed sink;     // How far wading feet pull the eyes down.
};

// The sway, the recovery after a landing for a living player, and the eyes' height in the map,
// kept clear of floor and ceiling.
void P_PlaceEyes(PlayerBase& player, const Actor& body, const EyeCase& eyes);

// The colour map of a power, which blinks as the power runs out.
inline constexpr int32_t kPowerWarningTics = 128;
inline constexpr int32_t kInverseColormap = 32;
constexpr int32_t P_BlinkingColormap(int32_t tics, int32_t colormap) {
  return tics > kPowerWarningTics || (tics & 8) ? colormap : 0;
}

// Forgets what the view of the last body showed.
void P_ResetView(PlayerBase& player, Fixed full_height = kViewHeight);

// Turns a dead body a little further. True once it faces the killer, or when there is none.
bool P_TurnToKiller(Actor& body, const Actor* killer);

// Hands the first special line within reach to `use`. False when a wall came before any.
bool P_UseLineAhead(const Actor& body, FunctionRef<void(Line&, LineSide)> use);

}  // namespace tw
