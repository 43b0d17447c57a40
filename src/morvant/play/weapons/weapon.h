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

// Each weapon spends its own kind of ammunition, whatever the table says it shows.
inline void SpendAmmo(Player& player, Ammo ammo, int32_t amount) { player.ammo[ammo] -= amount; }

// `range` along `angle` from the body, turning it to face what it reached. Returns that thing.
Actor* P_MeleeStrike(MapObject& body, Angle angle, Fixed range, int32_t damage, Thing puff);

// Momentum `speed` along `angle`, on top of what the thing already had.
inline void P_SendAlong(MapObject& thing, Angle angle, Fixed speed, Fixed base_vx = 0,
                        Fixed base_vy = 0) {
  const Vector2 along = Polar(angle, speed);
  thing.vx = base_vx + along.x;
  thing.vy = base_vy + along.y;
}

// What a player's missile is aimed at as it leaves: the seekers keep turning towards it.
MapObject* P_AimedThing(const MapObject& body);

// Lying on the floor of water, lava or sludge.
bool P_SinksIntoFloor(const MapObject& missile);

}  // namespace tw::morvant
