// What the weapons share as they fire: the ready weapon's row, its ammunition, and the routines
// of the other actors that a shot calls on.
#pragma once

#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::quarle {

inline const WeaponInfo& ReadyWeaponInfo(const Player& player) {
  return weapon_info[player.ready_weapon];
}

// A patch file may give a weapon an ammunition type outside the table, which it then never runs
// out of. The shots spend from the type that the ready weapon's row names.
inline void SpendAmmo(Player& player, int32_t amount) {
  const Ammo ammo = ReadyWeaponInfo(player).ammo;
  if (decltype(player.ammo)::Contains(ammo)) player.ammo[ammo] -= amount;
}

inline bool HoldsAmmo(const Player& player, int32_t amount) {
  const Ammo ammo = ReadyWeaponInfo(player).ammo;
  return !decltype(player.ammo)::Contains(ammo) || player.ammo[ammo] >= amount;
}

// A random turn of the shot: the difference of two draws, shifted up. The shift may make the
// sum wrap, which an angle does.
inline Angle RandomTurn(int shift) {
  const int32_t first = P_GameRandom();
  const int32_t second = P_GameRandom();
  return static_cast<Angle>(first - second) << shift;
}

// The accuracy, from 0 to 100, narrows a player's spread by up to five steps.
inline int AccuracyShift(const Player& player, int widest) { return widest - player.accuracy / 20; }

// A player's bullet along the bullet slope. Only the first of a burst is accurate; the rest
// spread by the player's accuracy.
void P_GunShot(MapObject& shooter, bool accurate, Fixed slope);

// Defined with the monster code: a stabbed monster and its fellows nearby wake.
void P_AlertByPunch(MapObject& puncher, MapObject& punchee);

}  // namespace tw::quarle
