// The weapon overlays: changing states, raising and lowering, the ready loop, and the switch to
// another weapon when the ammunition runs out.
#include "morvant/play/p_enemy.h"
#include "morvant/play/weapons/weapon.h"
#include "world/p_hands.h"
#include "world/p_view.h"

namespace tw::morvant {
namespace {

// The lists of charges per shot cover the eight weapons in hand; the beak uses none.
int32_t ChargesPerShot(const Player& player, Weapon weapon) {
  const auto index = static_cast<size_t>(weapon);
  if (index >= kAmmoPerShot.size()) return 0;
  // Deathmatch keeps the plain cost even under the tome, in step with PoweredCharges, which then
  // spends one charge instead of five.
  const bool powered = player.power(Power::WeaponLevel2) != 0 && !game.deathmatch;
  return powered ? kPoweredAmmoPerShot[index] : kAmmoPerShot[index];
}

bool HoldsMoreThanAShot(const Player& player, Weapon weapon, Ammo ammo) {
  // The test is strict: at a cost of 5, a stock of 5 is passed over and 6 is accepted.
  // P_CheckWeaponAmmo is looser and lets the weapon in hand fire its last full shot.
  return player.weapons_owned[weapon] && player.ammo[ammo] > ChargesPerShot(player, weapon);
}

// The heavier weapons come first; the wand is always owned, the staff needs nothing.
Weapon BestLoadedWeapon(const Player& player) {
  using enum Weapon;
  if (HoldsMoreThanAShot(player, Runestaff, Ammo::Runes)) return Runestaff;
  if (HoldsMoreThanAShot(player, Claw, Ammo::ClawOrbs)) return Claw;
  if (HoldsMoreThanAShot(player, Crossbow, Ammo::Arrows)) return Crossbow;
  if (HoldsMoreThanAShot(player, Mace, Ammo::MaceSpheres)) return Mace;
  if (player.ammo[Ammo::WandCrystals] > ChargesPerShot(player, Wand)) return Wand;
  // Ownership is enough here, so a player with gauntlets gets no further down the list to the
  // furnace rod or the staff.
  if (player.weapons_owned[Gauntlets]) return Gauntlets;
  if (HoldsMoreThanAShot(player, Furnace, Ammo::FlameOrbs)) return Furnace;
  return Staff;
}

// Straight on, then a little to either side.
SweptAim SweepAim(const MapObject& body) {
  return P_SweepAim(body.angle,
                    [&](Angle angle, Fixed range) { return P_AutoAimSlope(body, angle, range); });
}

const WeaponInfo& ReadyWeapon(const Player& player) {
  return P_WeaponInfo(player, player.ready_weapon);
}

}  // namespace

const WeaponInfo& P_WeaponInfo(const Player& player, Weapon weapon) {
  // The table is looked up afresh at each call, so when the tome starts or runs out the next state
  // chosen comes from the other table. Deathmatch makes no difference here, unlike in
  // ChargesPerShot.
  const WeaponTable& table =
      player.power(Power::WeaponLevel2) != 0 ? powered_weapon_info : weapon_info;
  return table[weapon];
}

void P_SetPlayerSprite(Player& player, int slot, State state) {
  PlayerSprite& overlay = player.overlays[slot];
  // The overlay is placed before the action runs, so an action that sets its own x and y, as the
  // mace and gauntlets do, has the last word. Actions may call P_SetPlayerSprite on the same slot
  // again, as A_WeaponIdle does when it drops or fires the weapon.
  P_EnterOverlayState(overlay, state, P_StateInfo, [&](const StateInfo& row) {
    P_PlaceOverlay(overlay, row);
    P_RunAction(row.action, player, overlay);
  });
}

void P_MovePlayerSprites(Player& player) {
  P_TickOverlays(player, [&](int slot) {
    P_SetPlayerSprite(player, slot, P_StateInfo(State{player.overlays[slot].state}).next);
  });
}

void P_RaisePendingWeapon(Player& player) {
  // With no change pending, the ready weapon itself is brought up again.
  if (player.pending_weapon == Weapon::NoChange) player.pending_weapon = player.ready_weapon;
  const Weapon weapon = player.pending_weapon;
  if (weapon == Weapon::Gauntlets) S_PlaySound(player.body, Sound::GauntletsActivate);
  // The choice was copied out above, so clearing it loses nothing. ready_weapon is not set here,
  // yet A_RaiseWeapon reads it to choose the ready state, so the two must agree by then.
  player.pending_weapon = Weapon::NoChange;
  player.overlays[kWeaponOverlay].y = kWeaponBottom;
  P_SetPlayerSprite(player, kWeaponOverlay, P_WeaponInfo(player, weapon).up_state);
}

void P_DropWeapon(Player& player) {
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeapon(player).down_state);
}

bool P_CheckWeaponAmmo(Player& player) {
  const Ammo ammo = ReadyWeapon(player).ammo;
  // A weapon whose row names no ammunition that the player's store contains can always fire. The
  // Contains test must come first, as it guards the index into the store.
  if (!player.ammo.Contains(ammo) ||
      player.ammo[ammo] >= ChargesPerShot(player, player.ready_weapon)) {
    return true;
  }
  // The replacement is recorded before the old weapon starts down. The false result makes
  // P_FireReadyWeapon give up the shot before the body's state changes or any noise is made.
  player.pending_weapon = BestLoadedWeapon(player);
  P_DropWeapon(player);
  return false;
}

void P_FireReadyWeapon(Player& player) {
  if (!P_CheckWeaponAmmo(player)) return;
  MapObject& body = *player.body;
  P_ChangeMobjState(body, State::PlayerFire);
  const WeaponInfo& info = ReadyWeapon(player);
  // A nonzero refire means that the attack is being held, which selects the hold state instead of
  // the opening one.
  P_SetPlayerSprite(player, kWeaponOverlay,
                    player.refire != 0 ? info.hold_attack_state : info.attack_state);
  P_NoiseAlert(body, body);
  // The sound belongs to the first strike only; held strikes have a nonzero refire.
  if (player.ready_weapon == Weapon::Gauntlets && player.refire == 0) {
    S_PlaySound(&body, Sound::GauntletsUse);
  }
}

Fixed P_AimBulletSlope(const MapObject& body) {
  const SweptAim aim = SweepAim(body);
  // Without a target the shot follows the player's own look up or down. The body must therefore
  // belong to a player, since its player pointer is followed.
  return aim.target ? aim.slope : P_LookSlope(*body.player);
}

MapObject* P_AimedThing(const MapObject& body) { return AsMapObject(SweepAim(body).target); }

void A_WeaponIdle(Player& player, PlayerSprite& overlay) {
  if (player.morph_tics != 0) {
    // The beak replaces whatever was ready, and the return keeps the rest of the idle work from
    // acting on the weapon just replaced.
    P_RaiseBeak(player);
    return;
  }
  MapObject& body = *player.body;
  if (body.state == State::PlayerAttack || body.state == State::PlayerFire) {
    P_ChangeMobjState(body, State::PlayerStand);
  }
  // The crackle is drawn for on each idle call and sounds on about half of them, 128 values out of
  // 256.
  if (player.ready_weapon == Weapon::Staff && overlay.Is(State::PoweredStaffReady) &&
      P_GameRandom() < 128) {
    S_PlaySound(&body, Sound::StaffCrackle);
  }
  // Putting the weapon away is settled before the trigger is read, so a weapon on its way down
  // does not fire from this call.
  if (P_MustPutWeaponAway(player)) {
    P_DropWeapon(player);
    return;
  }
  // The furnace rod goes off once for each press.
  if (P_PullsTrigger(player, overlay, player.ready_weapon == Weapon::Furnace)) {
    P_FireReadyWeapon(player);
  }
}

void A_RepeatFire(Player& player, PlayerSprite&) { P_RefireOrRest(player); }

void A_LowerWeapon(Player& player, PlayerSprite& overlay) {
  // A chicken has no time to put a weapon away.
  if (player.morph_tics != 0) {
    // The overlay is put at the bottom and then lowered by 0, so the usual end of lowering is
    // reached without the slow descent.
    overlay.y = kWeaponBottom;
    P_LowerOverlay(player, overlay, 0);
  } else {
    P_LowerOverlay(player, overlay);
  }
}

void A_RaiseWeapon(Player& player, PlayerSprite& overlay) {
  // Until the overlay is fully up there is nothing more to do, and the up state goes on calling
  // this action.
  if (!P_RaiseOverlay(overlay)) return;
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeapon(player).ready_state);
}

void A_FlashLightOff(Player& player, PlayerSprite&) { player.extra_light = 0; }

}  // namespace tw::morvant
