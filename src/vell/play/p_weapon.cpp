/*
 * Drives the weapon overlays as chains of states whose actions call back into this code.
 * P_SelectWeapon only notes the wanted weapon in pending_weapon; A_WeaponIdle later lowers the old
 * one, P_RaisePendingWeapon starts the new one from the bottom, and A_RaiseWeapon enters its ready
 * state once it is up. Running short of ammunition starts the same change through
 * P_CheckWeaponAmmo.
 */
#include "vell/play/p_weapon.h"

#include "vell/data/tuning.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_actions.h"
#include "world/p_chase.h"
#include "world/p_hands.h"

namespace tw::vell {
namespace {

const WeaponInfo& ReadyWeapon(const Player& player) { return weapon_info[player.ready_weapon]; }

bool IsInThisEdition(Weapon weapon) {
  if (weapon == Weapon::DoubleShotgun) return game.mode == GameMode::Commercial;
  return game.mode != GameMode::Shareware ||
         (weapon != Weapon::PlasmaRifle && weapon != Weapon::ArcCannon);
}

bool CanUse(const Player& player, Weapon weapon) {
  return player.weapons_owned[weapon] && IsInThisEdition(weapon);
}

// The two heavy weapons ask for more than one shot's worth. Demos depend on it.
Weapon BestLoadedWeapon(const Player& player) {
  using enum Weapon;
  // The first match wins, so the order is the preference. In the commercial game, a player without
  // cells who owns both the double shotgun and the chaingun and has bullets gets the former with 3
  // shells and the latter with 2. Pistol and fist skip the ownership test, as each new life starts
  // with both.
  const auto& ammo = player.ammo;
  if (CanUse(player, PlasmaRifle) && ammo[Ammo::Cells] > 0) return PlasmaRifle;
  if (CanUse(player, DoubleShotgun) && ammo[Ammo::Shells] > 2) return DoubleShotgun;
  if (CanUse(player, Chaingun) && ammo[Ammo::Bullets] > 0) return Chaingun;
  if (CanUse(player, Shotgun) && ammo[Ammo::Shells] > 0) return Shotgun;
  if (ammo[Ammo::Bullets] > 0) return Pistol;
  if (CanUse(player, Chainsaw)) return Chainsaw;
  if (CanUse(player, RocketLauncher) && ammo[Ammo::Rockets] > 0) return RocketLauncher;
  // Cells seldom lead here: a usable plasma rifle has already claimed even a single one.
  if (CanUse(player, ArcCannon) && ammo[Ammo::Cells] > 40) return ArcCannon;
  return Fist;
}

int32_t AmmoPerShot(Weapon weapon) {
  if (weapon == Weapon::ArcCannon) return tuning.arc_cells_per_shot;
  return weapon == Weapon::DoubleShotgun ? 2 : 1;
}

// These do not go off just because the button is still down when they come up.
bool NeedsFreshPress(Weapon weapon) {
  return weapon == Weapon::RocketLauncher || weapon == Weapon::ArcCannon;
}

}  // namespace

// On false the change is already under way, with pending_weapon overwritten and the ready weapon
// going down, so the caller must not fire.
bool P_CheckWeaponAmmo(Player& player) {
  if (P_HasAmmo(player, AmmoPerShot(player.ready_weapon))) return true;
  player.pending_weapon = BestLoadedWeapon(player);
  P_LowerReadyWeapon(player);
  return false;
}

// Spends nothing itself; the actions of the attack states do that. Monsters are woken whether or
// not the shot hits.
void P_FireReadyWeapon(Player& player) {
  if (!P_CheckWeaponAmmo(player)) return;
  P_ChangeMobjState(*player.body, State::PlayerAttack);
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeapon(player).attack_state);
  P_WakeMonstersBySound(*player.body, *player.body);
}

// With no change pending, the ready weapon comes up again. ready_weapon is not set here, yet
// A_RaiseWeapon goes by it, so the caller must have made the two agree.
void P_RaisePendingWeapon(Player& player) {
  const Weapon weapon =
      player.pending_weapon == Weapon::NoChange ? player.ready_weapon : player.pending_weapon;
  if (weapon == Weapon::Chainsaw) S_PlaySound(*player.body, Sound::SawStart);
  player.pending_weapon = Weapon::NoChange;
  player.overlays[kWeaponOverlay].y = kWeaponBottom;
  P_SetPlayerSprite(player, kWeaponOverlay, weapon_info[weapon].up_state);
}

void P_SetPlayerSprite(Player& player, int slot, State state) {
  PlayerSprite& overlay = player.overlays[slot];
  // Each state entered is placed before its action runs. That action may call this function again
  // for the same overlay, as A_RaiseWeapon does.
  P_EnterOverlayState(overlay, state, P_StateInfo, [&](const StateInfo& row) {
    P_PlaceOverlay(overlay, row);
    P_RunAction(row.action, player, overlay);
  });
}

void P_SetupWeaponSprites(Player& player) {
  // Blanks the flash too, so none is carried over from the old body.
  for (PlayerSprite& overlay : player.overlays) overlay.state = Number(State::Null);
  player.pending_weapon = player.ready_weapon;
  P_RaisePendingWeapon(player);
}

void P_MoveWeaponSprites(Player& player) {
  P_TickOverlays(player, [&](int slot) {
    P_SetPlayerSprite(player, slot, P_StateInfo(State{player.overlays[slot].state}).next);
  });
}

void P_SelectWeapon(Player& player, Weapon wanted) {
  using enum Weapon;
  const bool fist_is_better = player.ready_weapon == Chainsaw && player.powers[Power::Strength];
  // The fist key means the chainsaw if it is owned, unless the chainsaw is already up and strength
  // makes the fist worth having.
  if (wanted == Fist && CanUse(player, Chainsaw) && !fist_is_better) wanted = Chainsaw;
  // Pressing the shotgun key again goes back from the double shotgun to the single one.
  if (wanted == Shotgun && CanUse(player, DoubleShotgun) && player.ready_weapon != DoubleShotgun) {
    wanted = DoubleShotgun;
  }
  // Ammunition is not asked about, so an empty weapon can be chosen.
  if (CanUse(player, wanted) && wanted != player.ready_weapon) player.pending_weapon = wanted;
}

void P_LowerReadyWeapon(Player& player) {
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeapon(player).down_state);
}

bool P_HasAmmo(const Player& player, int32_t amount) {
  const Ammo ammo = ReadyWeapon(player).ammo;
  return !player.ammo.Contains(ammo) || player.ammo[ammo] >= amount;
}

void P_SpendAmmo(Player& player, int32_t amount) {
  const Ammo ammo = ReadyWeapon(player).ammo;
  if (player.ammo.Contains(ammo)) player.ammo[ammo] -= amount;
}

void A_WeaponIdle(Player& player, PlayerSprite& overlay) {
  MapObject& body = *player.body;
  if (body.state == State::PlayerAttack || body.state == State::PlayerFlash) {
    P_ChangeMobjState(body, State::PlayerStand);
  }
  if (player.ready_weapon == Weapon::Chainsaw && overlay.Is(State::ChainsawReady)) {
    S_PlaySound(body, Sound::SawIdle);
  }
  // Putting the weapon away goes before the trigger, so a held fire button cannot delay a change.
  if (P_MustPutWeaponAway(player)) {
    P_LowerReadyWeapon(player);
  } else if (P_PullsTrigger(player, overlay, NeedsFreshPress(player.ready_weapon))) {
    P_FireReadyWeapon(player);
  }
}

void A_RepeatFire(Player& player, PlayerSprite&) { P_RefireOrRest(player); }

void A_CheckAmmoLeft(Player& player, PlayerSprite&) { P_CheckWeaponAmmo(player); }

void A_LowerWeapon(Player& player, PlayerSprite& overlay) { P_LowerOverlay(player, overlay); }

void A_RaiseWeapon(Player& player, PlayerSprite& overlay) {
  // Does nothing more until P_RaiseOverlay reports that the weapon is fully up.
  if (!P_RaiseOverlay(overlay)) return;
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeapon(player).ready_state);
}

}  // namespace tw::vell
