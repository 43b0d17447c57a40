// The beak, the only weapon of a player who has been turned into a chicken.
#include "morvant/play/p_enemy.h"
#include "morvant/play/weapons/weapon.h"

namespace tw::morvant {
namespace {

constexpr int32_t kPeckRaise = 12;

// Both peck actions end here, differing only in damage and delay mask. The strike comes first,
// then one of three consecutive cries is picked by adding 0, 1 or 2 to the first. The peck value
// set here drives the beak's height in P_UpdateBeakHeight.
void Peck(Player& player, PlayerSprite& overlay, int32_t damage, int32_t delay_mask) {
  MapObject& body = *player.body;
  P_MeleeStrike(body, body.angle, kMeleeRange, damage, Thing::BeakPuff);
  const int32_t cry = P_GameRandom() % 3;
  S_PlaySound(&body, static_cast<Sound>(Number(Sound::ChickenPeck1) + cry));
  player.peck = kPeckRaise;
  // The mask must be one less than a power of two to give an even spread: 7 cuts 0 to 7 tics from
  // the current state, 3 cuts 0 to 3.
  overlay.tics -= P_GameRandom() & delay_mask;
}

}  // namespace

void P_RaiseBeak(Player& player) {
  player.pending_weapon = Weapon::NoChange;
  player.ready_weapon = Weapon::Beak;
  player.overlays[kWeaponOverlay].y = kWeaponTop;
  P_SetPlayerSprite(player, kWeaponOverlay, State::BeakReady);
}

void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon) {
  // The beak belongs to the chicken alone, so a request for it is turned into the staff, which
  // needs no ammunition.
  if (weapon == Weapon::Beak) weapon = Weapon::Staff;
  player.pending_weapon = Weapon::NoChange;
  player.ready_weapon = weapon;
  // Starting from the bottom lets the up state raise the weapon into view, whereas P_RaiseBeak
  // shows the beak at full height at once.
  player.overlays[kWeaponOverlay].y = kWeaponBottom;
  P_SetPlayerSprite(player, kWeaponOverlay, weapon_info[weapon].up_state);
}

void P_UpdateBeakHeight(Player& player) {
  // Each point of peck moves the beak half a unit, so a fresh peck of 12 puts it 6 units from its
  // resting height.
  player.overlays[kWeaponOverlay].y = kWeaponTop + player.peck * (kFracUnit / 2);
}

// The beak pecks for as long as attack is held.
void A_BeakIdle(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  if (player.cmd.buttons & kButtonFire) {
    player.attack_down = true;
    P_ChangeMobjState(body, State::ChickenPlayerPeck);
    const bool powered = player.power(Power::WeaponLevel2) != 0;
    P_SetPlayerSprite(player, kWeaponOverlay,
                      powered ? State::PoweredBeakAttack : State::BeakAttack);
    P_NoiseAlert(body, body);
  } else {
    // Only the pecking state is ended here; a body in some other state is left to finish it.
    if (body.state == State::ChickenPlayerPeck) {
      P_ChangeMobjState(body, State::ChickenPlayerStand);
    }
    player.attack_down = false;
  }
}

void A_BeakRaise(Player& player, PlayerSprite& overlay) {
  overlay.y = kWeaponTop;
  P_SetPlayerSprite(player, kWeaponOverlay, weapon_info[Weapon::Beak].ready_state);
}

void A_BeakPeck(Player& player, PlayerSprite& overlay) {
  const int32_t damage = 1 + (P_GameRandom() & 3);
  Peck(player, overlay, damage, 7);
}

void A_BeakPeckPowered(Player& player, PlayerSprite& overlay) {
  // Gives 4 to 32 in steps of 4; a draw whose low bits are 5 makes (5 + 1) * 4 = 24.
  const int32_t damage = ((P_GameRandom() & 7) + 1) * 4;
  Peck(player, overlay, damage, 3);
}

}  // namespace tw::morvant
