// What the weapons share as they fire: ammunition, aiming and throwing things along the facing.
#pragma once

#include "morvant/play/p_actions.h"
#include "morvant/play/p_attack.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_pspr.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_flight.h"

namespace tw::morvant {

// Shots that ask for five charges under the tome ask for one in deathmatch.
inline int32_t PoweredCharges() { return game.deathmatch ? 1 : 5; }

// The kind of ammunition that the ready weapon's shots spend is the one its row of the weapon
// table names, which the ammunition check counts too. A patch may change it, or make it none.
inline Ammo ShotAmmo(const Player& player) {
  return P_WeaponInfo(player, player.ready_weapon).ammo;
}

// A weapon that fires several times in one attack stops once the last charge has gone.
inline bool HasACharge(const Player& player) {
  const Ammo ammo = ShotAmmo(player);
  return !player.ammo.Contains(ammo) || player.ammo[ammo] >= 1;
}

inline void SpendAmmo(Player& player, int32_t amount) {
  const Ammo ammo = ShotAmmo(player);
  if (player.ammo.Contains(ammo)) player.ammo[ammo] -= amount;
}

// A blow that reaches `range` along `angle`; the body turns to face what it struck.
void P_MeleeStrike(MapObject& body, Angle angle, Fixed range, int32_t damage, Thing puff);

// Sets the momentum to `speed` along `angle` plus the base momentum.
inline void P_SendAlong(MapObject& thing, Angle angle, Fixed speed, Fixed base_vx = 0,
                        Fixed base_vy = 0) {
  const Vector2 along = Polar(angle, speed);
  thing.vx = base_vx + along.x;
  thing.vy = base_vy + along.y;
}

// What a player's missile is aimed at as it leaves: the seekers keep turning towards it.
MapObject* P_AimedThing(const MapObject& body);

}  // namespace tw::morvant
