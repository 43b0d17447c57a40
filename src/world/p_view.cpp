/*
 * Places a player's eyes and weapon by how the body moves. P_PlaceEyes refreshes the bob first,
 * then adds the sway and the step recovery to the body's height; the stored bob also swings the
 * weapon in P_BobWeapon. Turning a dead body and using lines change no view state.
 */
#include "world/p_view.h"

#include <algorithm>

#include "world/p_geometry.h"
#include "world/p_trace.h"

namespace tw {
namespace {

constexpr Fixed kMaxBob = 16_units;
constexpr int32_t kBobPerTic = kFineAngles / 20;
constexpr Angle kDeadTurnSpeed = kAngle90 / 18;

}  // namespace

void P_UpdateBob(PlayerBase& player, const Actor& body) {
  // At 4 units a tic the bob is 16 / 4 = 4 units; from 8 units a tic on, the cap of 16 holds.
  const Fixed speed_squared = M_FixedMultiply(body.vx, body.vx) + M_FixedMultiply(body.vy, body.vy);
  player.bob = std::min(speed_squared >> 2, kMaxBob);
}

Fixed P_ViewBob(const PlayerBase& player) {
  return M_FixedMultiply(player.bob / 2, FineSine(level.time * kBobPerTic));
}

void P_BobWeapon(const PlayerBase& player, PlayerSprite& overlay) {
  overlay.x = 1_units + M_FixedMultiply(player.bob, FineCosine((level.time & 63) * 128));
  overlay.y = kWeaponTop + M_FixedMultiply(player.bob, FineSine((level.time & 31) * 128));
}

void P_SmoothStepUp(PlayerBase& player, Fixed step, Fixed full_height) {
  // Cancels the body's rise. From 41, a step of 8 gives a height of 33 and a delta of 1 unit, and
  // P_RecoverViewHeight is back at 41 after six calls.
  player.view_height -= step;
  player.view_delta = (full_height - player.view_height) >> 3;
}

void P_RecoverViewHeight(PlayerBase& player, Fixed full_height) {
  player.view_height += player.view_delta;
  if (player.view_height > full_height) {
    player.view_height = full_height;
    player.view_delta = 0;
  }
  if (player.view_height < full_height / 2) {
    player.view_height = full_height / 2;
    player.view_delta = std::max(player.view_delta, 1);
  }
  if (player.view_delta != 0) {
    player.view_delta += kFracUnit / 4;
    // A negative delta can land exactly on 0, which would end the recovery with the eyes still
    // low.
    if (player.view_delta == 0) player.view_delta = 1;
  }
}

void P_PlaceEyes(PlayerBase& player, const Actor& body, const EyeCase& eyes) {
  constexpr Fixed kHoveringBob = kFracUnit / 2;
  constexpr Fixed kMorphedViewDrop = 20_units;
  P_UpdateBob(player, body);
  if (eyes.hovering) player.bob = kHoveringBob;
  if (player.cheats.Has(Cheat::NoMomentum)) {
    player.view_z = body.z + player.view_height;
    return;
  }
  const Fixed sway = eyes.morphed ? -kMorphedViewDrop : P_ViewBob(player);
  if (player.player_state == PlayerState::Alive) P_RecoverViewHeight(player, eyes.full_height);
  player.view_z = body.z + player.view_height + sway - eyes.sink;
  // The floor comes last and wins in gaps under 8 units: floor 0 and ceiling 6 give 2, then 4.
  player.view_z = std::min(player.view_z, body.ceiling_z - kHeadroom);
  player.view_z = std::max(player.view_z, body.floor_z + kHeadroom);
}

void P_ResetView(PlayerBase& player, Fixed full_height) {
  player.damage_count = 0;
  player.bonus_count = 0;
  player.extra_light = 0;
  player.fixed_colormap = 0;
  player.view_height = full_height;
}

bool P_TurnToKiller(Actor& body, const Actor* killer) {
  if (!killer || killer == &body) return true;
  const Angle wanted = R_AngleFromPoint(body, *killer);
  const Angle turn = wanted - body.angle;
  // Angles wrap, so a small turn the other way is a huge value; the second test catches it.
  if (turn < kDeadTurnSpeed || turn > -kDeadTurnSpeed) {
    body.angle = wanted;
    return true;
  }
  body.angle += turn < kAngle180 ? kDeadTurnSpeed : -kDeadTurnSpeed;
  return false;
}

bool P_UseLineAhead(const Actor& body, FunctionRef<void(Line&, LineSide)> use) {
  bool open = true;
  P_TraceAhead(body, body.angle, kUseRange, TraceFor::Lines, [&](const Intercept& intercept) {
    Line& line = *intercept.line;
    // A special line ends the trace with `open` still true; only a closed plain line makes the
    // result false.
    if (line.special != 0) {
      use(line, P_SideOfLine(body.x, body.y, line));
      return false;
    }
    open = P_ComputeLineOpening(line).range > 0;
    return open;
  });
  return open;
}

}  // namespace tw
