// How a player's body and eyes follow the command: turning, steps, jumps, looking up and down,
// the sway of the eyes, and the slow fall of a dead player's view.

#include <algorithm>

#include "quarle/play/p_player.h"
#include "quarle/play/p_weapon.h"
#include "world/p_motion.h"
#include "world/p_view.h"

namespace tw::quarle {
namespace {

constexpr Fixed kJumpSpeed = 8_units;
constexpr Fixed kAirThrustPerMove = 256;  // Only a forward move steers in the air.
constexpr Fixed kWadingDrop = 13_units;

constexpr int32_t kLookStep = 6;
constexpr int32_t kCentringStep = 8;
constexpr int32_t kLevelEnough = 7;  // A centring view that comes this close is level.
constexpr int32_t kLookHighest = 90;
constexpr int32_t kLookLowest = -110;
constexpr int32_t kDeadLookRise = 3;

bool OnGround(const MapObject& body) { return body.z <= body.floor_z; }

void LookUpOrDown(Player& player) {
  const uint8_t extra = player.cmd.extra_buttons;
  int32_t& pitch = player.look_dir;
  if (extra & kExtraCentreView) player.centring_view = true;
  if (player.centring_view) {
    if (pitch != 0) pitch += pitch > 0 ? -kCentringStep : kCentringStep;
    if (pitch >= -kLevelEnough && pitch <= kLevelEnough) {
      pitch = 0;
      player.centring_view = false;
    }
  }
  const auto tilt = [&](int32_t step) {
    if (pitch + step >= kLookLowest && pitch + step <= kLookHighest) pitch += step;
  };
  if (extra & kExtraLookUp) tilt(kLookStep);
  if (extra & kExtraLookDown) tilt(-kLookStep);
}

}  // namespace

void P_PushAlongAngle(Player& player, Angle angle, Fixed move) {
  P_Push(*player.body, angle, move);
}

void P_ComputeViewHeight(Player& player) {
  const MapObject& body = *player.body;
  P_UpdateBob(player, body);
  if (!OnGround(body)) {
    player.view_z = body.z + player.view_height;
    return;
  }
  const Fixed sway = P_ViewBob(player);
  if (player.player_state == PlayerState::Alive) P_RecoverViewHeight(player);
  Fixed view_z = body.z + player.view_height + sway;
  if (body.flags.Has(Flag::FeetClipped)) view_z -= kWadingDrop;
  view_z = std::min(view_z, body.ceiling_z - kHeadroom);
  player.view_z = std::max(view_z, body.floor_z);
}

void P_StepPlayerMovement(Player& player) {
  MapObject& body = *player.body;
  const TicCommand& cmd = player.cmd;
  body.angle += static_cast<Angle>(cmd.turn) << 16;
  if (OnGround(body)) {
    if ((cmd.extra_buttons & kExtraJump) && player.view_delta == 0) body.vz += kJumpSpeed;
    P_PushAlongAngle(player, body.angle, cmd.forward * kThrustPerMove);
    P_PushAlongAngle(player, body.angle - kAngle90, cmd.side * kThrustPerMove);
  } else if (cmd.forward != 0) {
    P_PushAlongAngle(player, body.angle, cmd.forward * kAirThrustPerMove);
  }
  if ((cmd.forward != 0 || cmd.side != 0) && body.state == State::PlayerStand) {
    P_ChangeMobjState(body, State::PlayerRun);
  }
  LookUpOrDown(player);
}

void P_DeadPlayerStep(Player& player) {
  MapObject& body = *player.body;
  P_TickWeaponSprites(player);
  player.view_height = std::max(player.view_height - 1_units, kDeadViewHeight);
  player.view_delta = 0;
  P_ComputeViewHeight(player);
  // The killer may have been removed since, and still be faced.
  if (P_TurnToKiller(body, player.attacker.get())) CountDown(player.damage_count);
  if (player.look_dir <= kLookHighest) player.look_dir += kDeadLookRise;
  if (player.cmd.buttons & kButtonUse) player.player_state = PlayerState::Reborn;
}

}  // namespace tw::quarle
