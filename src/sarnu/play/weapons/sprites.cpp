// The weapon overlay: its states, raising and lowering, the ready loop, firing and refiring, and
// the change to another weapon when the mana runs short.
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/weapons/weapon.h"
#include "world/p_hands.h"
#include "world/p_view.h"

namespace tw::sarnu {
namespace {

// Five degrees, as the turn toward a struck target counts them.
constexpr Angle kAimTurn = 59652320;

const StateInfo& RowOf(State state) { return states[state]; }

const WeaponInfo& InfoOf(const Player& player, Weapon weapon) {
  return player.info().weapons[weapon];
}

const WeaponInfo& ReadyInfo(const Player& player) { return InfoOf(player, player.ready_weapon); }

// The fighter's axe glows while there is blue mana to feed it.
bool AxeGlows(const Player& player, Weapon weapon) {
  return player.player_class == PlayerClass::Fighter && weapon == Weapon::Second &&
         player.mana[Mana::Blue] > 0;
}

// A state moves the overlay only in the directions that it gives.
void PlaceOverlay(PlayerSprite& overlay, const StateInfo& row) {
  if (row.misc1 != 0) overlay.x = Units(row.misc1);
  if (row.misc2 != 0) overlay.y = Units(row.misc2);
}

bool HasMana(const Player& player, Mana kind, int32_t amount) {
  // Both needs the full amount of each kind: with 20 blue and 5 green, a cost of 10 passes for
  // Blue but fails for Both. None passes at any amount.
  switch (kind) {
    case Mana::Both:
      return player.mana[Mana::Blue] >= amount && player.mana[Mana::Green] >= amount;
    case Mana::Blue:
    case Mana::Green:
      return player.mana[kind] >= amount;
    case Mana::None:
      break;
  }
  return true;
}

bool CanChangeTo(const Player& player, Weapon weapon, Mana kind) {
  // The cost is that of the weapon asked about, not of the one in hand.
  return player.weapon_owned[weapon] && HasMana(player, kind, InfoOf(player, weapon).mana_per_shot);
}

// The third weapon comes first, the first is always there.
Weapon BestWeaponWithMana(const Player& player) {
  using enum Weapon;
  if (CanChangeTo(player, Third, Mana::Green)) return Third;
  if (CanChangeTo(player, Second, Mana::Blue)) return Second;
  if (CanChangeTo(player, Fourth, Mana::Both)) return Fourth;
  return First;
}

bool InAttackStates(const Player& player, State state) {
  // This holds only while a class's attack states stand together in the state table, from first to
  // last.
  return state >= player.info().attack_state && state <= player.info().attack_end_state;
}

}  // namespace

// The overlay is placed before the action runs, so an action that moves it has the last word.
// Actions may call this again to enter another state, as A_WeaponUp does.
void P_SetPlayerSprite(Player& player, State state) {
  PlayerSprite& overlay = player.overlays[kWeaponOverlay];
  P_EnterOverlayState(overlay, state, RowOf, [&](const StateInfo& row) {
    PlaceOverlay(overlay, row);
    P_RunAction(row.action, player, overlay);
  });
}

// Enters the state without its action, so nothing fires, sounds or changes weapon.
void P_SetPlayerSpriteQuiet(Player& player, State state) {
  PlayerSprite& overlay = player.overlays[kWeaponOverlay];
  P_EnterOverlayState(overlay, state, RowOf,
                      [&](const StateInfo& row) { PlaceOverlay(overlay, row); });
}

void P_SetupWeaponSprites(Player& player) {
  for (PlayerSprite& overlay : player.overlays) overlay.state = 0;
  // P_StartWeaponRaise prefers the pending weapon, so a stale choice is overwritten with the one
  // in hand.
  player.pending_weapon = player.ready_weapon;
  P_StartWeaponRaise(player);
}

void P_TickWeaponSprites(Player& player) {
  P_TickOverlays(player, [&](int slot) {
    if (slot != kWeaponOverlay) return;
    P_SetPlayerSprite(player, RowOf(State{player.overlays[slot].state}).next);
  });
}

void P_StartWeaponRaise(Player& player) {
  if (player.pending_weapon == Weapon::NoChange) player.pending_weapon = player.ready_weapon;
  const Weapon weapon = player.pending_weapon;
  // The choice is used up here, but `ready_weapon` is left alone. Code below must therefore use
  // the local `weapon`, as ReadyInfo may still describe the old one.
  player.pending_weapon = Weapon::NoChange;
  player.overlays[kWeaponOverlay].y = kWeaponBottom;
  P_SetPlayerSprite(
      player, AxeGlows(player, weapon) ? State::GlowingAxeRaise : InfoOf(player, weapon).up_state);
}

int32_t P_ManaPerShot(const Player& player) { return ReadyInfo(player).mana_per_shot; }

// Neither checks nor clamps: the caller must know that the mana is there. The price is always that
// of the ready weapon, whichever kind is named.
void P_SpendMana(Player& player, Mana kind) {
  const int32_t amount = P_ManaPerShot(player);
  switch (kind) {
    case Mana::Both:
      player.mana[Mana::Blue] -= amount;
      player.mana[Mana::Green] -= amount;
      break;
    case Mana::Blue:
    case Mana::Green:
      player.mana[kind] -= amount;
      break;
    case Mana::None:
      break;
  }
}

// Has a side effect when it fails: the best weapon the player can feed becomes pending and the
// present one starts down. After false the caller must leave the overlay alone, or it would undo
// the lowering.
bool P_HasManaToFire(Player& player) {
  const WeaponInfo& info = ReadyInfo(player);
  if (HasMana(player, info.mana, info.mana_per_shot)) return true;
  player.pending_weapon = BestWeaponWithMana(player);
  P_SetPlayerSprite(player, info.down_state);
  return false;
}

void P_StartWeaponAttack(Player& player) {
  if (!P_HasManaToFire(player)) return;
  MapObject& body = *player.body;
  P_ChangeMobjState(body, player.info().attack_state);
  const WeaponInfo& info = ReadyInfo(player);
  // A nonzero `refire` picks the held attack. A glowing axe overrides either choice, since it has
  // one attack state of its own.
  State attack = player.refire != 0 ? info.held_attack_state : info.attack_state;
  if (AxeGlows(player, player.ready_weapon)) attack = State::GlowingAxeAttack;
  P_SetPlayerSprite(player, attack);
  P_AlertByHearing(body, body);
}

void P_LowerWeaponForDeath(Player& player) {
  P_SetPlayerSprite(player, ReadyInfo(player).down_state);
}

void P_ReadyPigWeapon(Player& player) {
  player.pending_weapon = Weapon::NoChange;
  player.ready_weapon = Weapon::First;
  // The snout appears at full height in its ready state, with no raising in between.
  player.overlays[kWeaponOverlay].y = kWeaponTop;
  P_SetPlayerSprite(player, State::SnoutReady);
}

void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon) {
  // The slot comes from a saved game.
  if (weapon < Weapon::First || weapon > Weapon::Fourth) weapon = Weapon::First;
  player.ready_weapon = weapon;
  // A choice made before the change must not survive it, or the restored weapon would be put away
  // again.
  player.pending_weapon = Weapon::NoChange;
  player.overlays[kWeaponOverlay].y = kWeaponBottom;
  // An axe comes up by its plain state here; A_WeaponUp looks for the glow once it has risen.
  P_SetPlayerSprite(player, InfoOf(player, weapon).up_state);
}

void P_TurnToAimTarget(MapObject& body) {
  const MapObject* target = aim_target;
  if (!target) return;
  const Angle bearing = R_AngleFromPoint(body, *target);
  // Unsigned subtraction read as signed gives the shorter way round. From 350 to 2 degrees it is
  // +12, so the body turns left by five, to 355.
  const auto difference = static_cast<int32_t>(bearing - body.angle);
  // The sign is dropped in unsigned arithmetic because negating the lowest int32_t, a target
  // straight behind, would overflow.
  const uint32_t size =
      difference < 0 ? 0u - static_cast<uint32_t>(difference) : static_cast<uint32_t>(difference);
  if (size <= kAimTurn) {
    body.angle = bearing;
  } else if (difference > 0) {
    body.angle += kAimTurn;
  } else {
    body.angle -= kAimTurn;
  }
}

void A_WeaponIdle(Player& player, PlayerSprite& overlay) {
  MapObject& body = *player.body;
  // The body is still in its attack pose when the weapon comes to rest, and this stands it up
  // again.
  if (InAttackStates(player, body.state)) P_ChangeMobjState(body, player.info().stand_state);
  // Tested before the fire button, so that holding fire cannot put off the lowering.
  if (P_MustPutWeaponAway(player)) {
    P_SetPlayerSprite(player, ReadyInfo(player).down_state);
    return;
  }
  player.attack_down = (player.cmd.buttons & kButtonFire) != 0;
  if (player.attack_down) {
    P_StartWeaponAttack(player);
    return;
  }
  // A pig's snout does not swing.
  if (!player.morphed()) P_BobWeapon(player, overlay);
}

void A_CheckRefire(Player& player, PlayerSprite&) { P_RefireOrRest(player); }

void A_WeaponDown(Player& player, PlayerSprite& overlay) {
  // A pig has no time to put anything away.
  if (player.morphed()) {
    // Already at the bottom, the overlay has no distance left to sink.
    overlay.y = kWeaponBottom;
    P_LowerOverlay(player, overlay, 0);
  } else {
    P_LowerOverlay(player, overlay);
  }
}

void A_WeaponUp(Player& player, PlayerSprite& overlay) {
  if (!P_RaiseOverlay(overlay)) return;
  // The glow is tested again at the top, as blue mana may have been gained or lost during the
  // climb.
  P_SetPlayerSprite(player, AxeGlows(player, player.ready_weapon) ? State::GlowingAxeReady
                                                                  : ReadyInfo(player).ready_state);
}

void A_WeaponLightOff(Player& player, PlayerSprite&) { player.extra_light = 0; }

}  // namespace tw::sarnu
