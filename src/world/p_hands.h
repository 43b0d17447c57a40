// The weapon in a player's hands, as far as the games agree: aiming it, holding it and changing it.
//
// The templates take a game's player record, which has `ready_weapon` and `pending_weapon`, and
// call that game's P_SetPlayerSprite, P_FireReadyWeapon, P_CheckWeaponAmmo and
// P_RaisePendingWeapon.
#pragma once

#include "world/p_player.h"
#include "world/p_shot.h"

namespace tw {

inline constexpr Fixed kAutoAimRange = 1024_units;

struct SweptAim : Aim {
  Angle angle = 0;
};

// Aims along the angle, then a little to the left and to the right; straight on without a target.
SweptAim P_SweepAim(Angle angle, FunctionRef<Aim(Angle, Fixed range)> aim_along);

// A saw bucks: it overshoots a victim that is nearly ahead and stops short of one that is not.
// On the next tic P_ObeyWeaponPull drags its wielder forward.
void P_BuckToward(Actor& body, const Position& victim);
void P_ObeyWeaponPull(PlayerBase& player, Actor& body);

// One tic of a ready weapon. True when it is to fire; otherwise it bobs. One that `needs_press`
// does not go off just because the button is still down.
bool P_PullsTrigger(PlayerBase& player, PlayerSprite& overlay, bool needs_press);

// One tic of bringing a weapon up. True when it is there.
bool P_RaiseOverlay(PlayerSprite& overlay);

template <typename Player>
bool P_HasPendingWeapon(const Player& player) {
  return player.pending_weapon != decltype(player.pending_weapon)::NoChange;
}

// In a game whose damage has no floor a dying player's health is below 0.
template <typename Player>
bool P_MustPutWeaponAway(const Player& player) {
  return P_HasPendingWeapon(player) || player.health <= 0;
}

template <typename Player>
void P_RefireOrRest(Player& player) {
  if ((player.cmd.buttons & kButtonFire) && !P_MustPutWeaponAway(player)) {
    ++player.refire;
    P_FireReadyWeapon(player);
  } else {
    player.refire = 0;
    P_CheckWeaponAmmo(player);
  }
}

// Once the weapon is out of sight the next one comes up, unless the player is dead.
template <typename Player>
void P_LowerOverlay(Player& player, PlayerSprite& overlay, Fixed speed = kWeaponSwapSpeed) {
  overlay.y += speed;
  if (overlay.y < kWeaponBottom) return;
  if (player.player_state == PlayerState::Dead) {
    overlay.y = kWeaponBottom;
  } else if (player.health <= 0) {
    P_SetPlayerSprite(player, kWeaponOverlay, {});
  } else {
    if (P_HasPendingWeapon(player)) player.ready_weapon = player.pending_weapon;
    P_RaisePendingWeapon(player);
  }
}

// A patched row can also move the overlay.
template <typename Row>
void P_PlaceOverlay(PlayerSprite& overlay, const Row& row) {
  if (row.misc1 == 0) return;
  overlay.x = Units(row.misc1);
  overlay.y = Units(row.misc2);
}

}  // namespace tw
