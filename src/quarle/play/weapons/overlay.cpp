// The weapon overlays: changing states, raising and lowering, the ready loop, refiring, and the
// switch to another weapon when the ammunition runs out.
#include "quarle/audio/s_sound.h"
#include "quarle/play/weapons/weapon.h"
#include "world/p_hands.h"
#include "world/p_view.h"

namespace tw::quarle {

// The names under which the shared overlay routines call Quarle's own.
void P_FireReadyWeapon(Player& player) { P_StartWeaponAttack(player); }
bool P_CheckWeaponAmmo(Player& player) { return P_HasAmmoToFire(player); }
void P_RaisePendingWeapon(Player& player) { P_StartWeaponRaise(player); }

namespace {

constexpr Fixed kTargeterLeftEdge = 60_units;
constexpr Fixed kTargeterRightEdge = 260_units;
// These two costs must match what A_FireSearer and A_FireTorpedo spend. A lower torpedo cost here
// would let a shot begin that takes the count below zero.
constexpr int32_t kSearerCells = 20;
constexpr int32_t kTorpedoCells = 30;

int32_t ShotCost(Weapon weapon) {
  switch (weapon) {
    case Weapon::Searer:
      return kSearerCells;
    case Weapon::Torpedo:
      return kTorpedoCells;
    default:
      return 1;
  }
}

bool CanFire(const Player& player, Weapon weapon) {
  const Ammo ammo = weapon_info[weapon].ammo;
  // The Contains test must come first, since it guards the index into the ammunition table. A type
  // outside the table counts as enough for any shot.
  return !decltype(player.ammo)::Contains(ammo) || player.ammo[ammo] >= ShotCost(weapon);
}

// The strongest loaded weapon comes first; the dagger is always there.
Weapon BestLoadedWeapon(const Player& player) {
  using enum Weapon;
  // The order of the list is the order of preference, so the torpedo is taken when nothing else is
  // loaded. An owned searer with 19 cells is passed over, as its shot costs 20. The relic is not
  // listed and is not switched to from here.
  for (const Weapon weapon : {Searer, AssaultGun, Crossbow, MissileLauncher, FlameThrower,
                              GrenadeLauncher, PoisonCrossbow, PhosphorusLauncher, Torpedo}) {
    if (player.weapons_owned[weapon] && CanFire(player, weapon)) return weapon;
  }
  return Dagger;
}

// The crossbow shows its spark, and the relic the pieces that it holds.
State OverlayOf(const Player& player, Weapon weapon) {
  if (weapon == Weapon::Crossbow) return State::CrossbowSpark;
  if (weapon == Weapon::Relic && player.relic_piece != 0) {
    // The relic's overlay states must follow RelicReady in order of the piece number: piece 2
    // shows RelicReady + 2. With piece 0 the overlay is empty.
    return static_cast<State>(static_cast<int32_t>(State::RelicReady) + player.relic_piece);
  }
  return State::Null;
}

// Two of the weapons need a fresh press of the button for each shot.
bool NeedsPress(Weapon weapon) {
  return weapon == Weapon::MissileLauncher || weapon == Weapon::Torpedo;
}

// The dagger and the crossbows make no noise that a monster hears.
bool IsSilent(Weapon weapon) {
  return weapon == Weapon::Dagger || weapon == Weapon::Crossbow || weapon == Weapon::PoisonCrossbow;
}

void LowerReadyWeapon(Player& player) {
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeaponInfo(player).down_state);
}

}  // namespace

// The action of an entered state receives the same player and overlay, and it may call this
// function again, as A_WeaponUp does to reach the ready state.
void P_SetPlayerSprite(Player& player, int slot, State state) {
  PlayerSprite& overlay = player.overlays[slot];
  P_EnterOverlayState(overlay, state, P_StateInfo,
                      [&](const StateInfo& row) { P_RunAction(row.action, player, overlay); });
}

void P_SetupWeaponSprites(Player& player) {
  // Every overlay is reset first, so nothing from before shows while the ready weapon is raised as
  // though it had just been chosen.
  for (PlayerSprite& overlay : player.overlays) overlay.state = 0;
  player.pending_weapon = player.ready_weapon;
  P_StartWeaponRaise(player);
}

void P_TickWeaponSprites(Player& player) {
  P_TickOverlays(player, [&](int slot) {
    // Advances the slot to the state that its present row names as the next.
    P_SetPlayerSprite(player, slot, P_StateInfo(State{player.overlays[slot].state}).next);
  });
  // The two halves close in as accuracy grows: from 60 and 260 at accuracy 0 to 160 for both at
  // accuracy 100, where they meet.
  player.overlays[kTargeterLeft].x = kTargeterLeftEdge + Units(player.accuracy);
  player.overlays[kTargeterRight].x = kTargeterRightEdge - Units(player.accuracy);
}

void P_StartWeaponRaise(Player& player) {
  // With no switch pending, the weapon already in hand is raised again.
  if (player.pending_weapon == Weapon::NoChange) player.pending_weapon = player.ready_weapon;
  const Weapon weapon = player.pending_weapon;
  if (weapon == Weapon::FlameThrower) S_PlaySound(player.body.get(), Sound::FlameIdle);
  // Set before the raising state is entered, so the climb starts from the bottom of its path.
  player.overlays[kWeaponOverlay].y = kWeaponBottom;
  P_SetPlayerSprite(player, kWeaponOverlay, weapon_info[weapon].up_state);
  // For a weapon without a standing overlay this is the null state, which clears what the last
  // weapon left in the flash slot.
  P_SetPlayerSprite(player, kFlashOverlay, OverlayOf(player, weapon));
  player.pending_weapon = Weapon::NoChange;
}

// More than a question: on false it has already picked a replacement and begun to lower the ready
// weapon. A caller that meant to fire must stop there, or the attack state would replace the
// lowering one.
bool P_HasAmmoToFire(Player& player) {
  if (CanFire(player, player.ready_weapon)) return true;
  // The replacement is recorded before the lowering starts, so it is known by the time the old
  // weapon is down.
  player.pending_weapon = BestLoadedWeapon(player);
  LowerReadyWeapon(player);
  return false;
}

void P_StartWeaponAttack(Player& player) {
  if (!P_HasAmmoToFire(player)) return;
  MapObject& body = *player.body;
  P_ChangeMobjState(body, State::PlayerAttack);
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeaponInfo(player).attack_state);
  // The noise comes from the player's own body, and a silent weapon skips it.
  if (!IsSilent(player.ready_weapon)) P_NoiseAlert(body, body);
}

void P_LowerWeaponForDeath(Player& player) { LowerReadyWeapon(player); }

void A_WeaponIdle(Player& player, PlayerSprite& overlay) {
  MapObject& body = *player.body;
  // Just the two firing states are reset, so that a walking body keeps its animation.
  if (body.state == State::PlayerAttack || body.state == State::PlayerFlash) {
    P_ChangeMobjState(body, State::PlayerStand);
  }
  if (player.ready_weapon == Weapon::FlameThrower &&
      player.overlays[kWeaponOverlay].Is(State::FlamerReady)) {
    S_PlaySound(&body, Sound::FlameIdle);
  }
  // Tested before the trigger, so a weapon that must go away is lowered even while the fire button
  // is held.
  if (P_MustPutWeaponAway(player)) {
    LowerReadyWeapon(player);
    return;
  }
  // The rocket launcher and the torpedo ask for a fresh press here; the other weapons go on firing
  // while the button is down.
  if (P_PullsTrigger(player, overlay, NeedsPress(player.ready_weapon))) {
    P_StartWeaponAttack(player);
  }
}

void A_CheckRefire(Player& player, PlayerSprite&) { P_RefireOrRest(player); }

void A_CheckAmmoLeft(Player& player, PlayerSprite&) {
  // The answer is ignored: the call is made for the switch to another weapon that it starts when
  // the ammunition has run out.
  P_HasAmmoToFire(player);
  if (player.ready_weapon == Weapon::Crossbow) {
    P_SetPlayerSprite(player, kFlashOverlay, State::CrossbowSpark);
  }
}

void A_WeaponDown(Player& player, PlayerSprite& overlay) { P_LowerOverlay(player, overlay); }

void A_WeaponUp(Player& player, PlayerSprite& overlay) {
  // False while the weapon is still on its way up; the ready state waits until it has arrived.
  if (!P_RaiseOverlay(overlay)) return;
  P_SetPlayerSprite(player, kWeaponOverlay, ReadyWeaponInfo(player).ready_state);
}

void A_ShowWeaponFlash(Player& player, PlayerSprite&) {
  P_ChangeMobjState(*player.body, State::PlayerFlash);
  P_SetPlayerSprite(player, kFlashOverlay, ReadyWeaponInfo(player).flash_state);
}

void A_SetExtraLightNone(Player& player, PlayerSprite&) { player.extra_light = 0; }
void A_SetExtraLightOne(Player& player, PlayerSprite&) { player.extra_light = 1; }
void A_SetExtraLightTwo(Player& player, PlayerSprite&) { player.extra_light = 2; }
void A_SetExtraLightInverse(Player& player, PlayerSprite&) { player.extra_light = -3; }

void A_ChargeRelic(Player& player, PlayerSprite&) {
  S_PlaySound(player.body.get(), Sound::RelicCharge);
  player.extra_light = 2;
}

void A_RelicOverlay(Player& player, PlayerSprite&) {
  // If another weapon is ready, the null state clears the slot, and that holds for the crossbow's
  // spark too.
  const State overlay =
      player.ready_weapon == Weapon::Relic ? OverlayOf(player, Weapon::Relic) : State::Null;
  P_SetPlayerSprite(player, kFlashOverlay, overlay);
}

}  // namespace tw::quarle
