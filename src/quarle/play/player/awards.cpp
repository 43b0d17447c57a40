// What a player can be given one thing at a time: ammunition, weapons, health, armour, keys,
// powers and coins.

#include <algorithm>

#include "engine/system/i_system.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_weapon.h"

namespace tw::quarle {
namespace {

// Hands out gifts one at a time and reports by the result whether the player gained from them,
// with the network weapon rule in P_AwardWeapon as the exception. Weapons pass their ammunition on
// to P_GiveAmmo, which also holds the limits and the doubling by skill, and satchels do the same
// for each kind. A change of weapon is only requested, through pending_weapon. Powers live as tic
// counts in the player, while the matching looks are flags on the body, which may be null.
constexpr int32_t kKeyFlash = 12;
constexpr int32_t kStrengthHealth = 100;
constexpr int32_t kInvisibilityTics = 1925;
constexpr int32_t kEnvironmentSuitTics = 2800;
constexpr int32_t kTargeterTics = 5600;
constexpr Fixed kTargeterCentreX = 160_units;
constexpr Fixed kTargeterY = 100_units;
constexpr int32_t kArmourPointsPerClass = 100;

// On the easiest and the hardest skill every gift of ammunition is doubled.
bool DoublesAmmo() { return game.skill == Skill::Easiest || game.skill == Skill::Hardest; }

// A player who has nothing but the dagger in hand takes up a weapon for the first ammunition of
// its kind.
void TakeUpWeaponFor(Player& player, Ammo ammo) {
  // Only an owned weapon is taken up; otherwise the pending weapon stays as it was.
  const auto take_up = [&](Weapon weapon) {
    if (player.weapons_owned[weapon]) player.pending_weapon = weapon;
  };
  switch (ammo) {
    case Ammo::Bullets:
      return take_up(Weapon::AssaultGun);
    case Ammo::ElectricBolts:
      return take_up(Weapon::Crossbow);
    case Ammo::Cells:
      return take_up(Weapon::Searer);
    case Ammo::Missiles:
      return take_up(Weapon::MissileLauncher);
    default:
      return;
  }
}

// The crossbow, the grenade launcher and the searer come with their second modes.
void Own(Player& player, Weapon weapon) {
  player.weapons_owned[weapon] = true;
  switch (weapon) {
    case Weapon::Crossbow:
      player.weapons_owned[Weapon::PoisonCrossbow] = true;
      break;
    case Weapon::GrenadeLauncher:
      player.weapons_owned[Weapon::PhosphorusLauncher] = true;
      break;
    case Weapon::Searer:
      player.weapons_owned[Weapon::Torpedo] = true;
      break;
    default:
      break;
  }
}

bool HasAmmunition(Weapon weapon) {
  // False for a weapon whose ammunition kind has no entry in the player's table, so such a kind
  // never reaches P_GiveAmmo from P_AwardWeapon.
  return decltype(Player::ammo)::Contains(weapon_info[weapon].ammo);
}

void ShowTargeter(Player& player) {
  P_SetPlayerSprite(player, kTargeterCentre, State::TargeterCentre);
  P_SetPlayerSprite(player, kTargeterLeft, State::TargeterLeft);
  P_SetPlayerSprite(player, kTargeterRight, State::TargeterRight);
  // Positions follow the states, so nothing that the states do on entry can override them. The two
  // halves get no x here because P_TickWeaponSprites moves them with the accuracy.
  player.overlays[kTargeterCentre].x = kTargeterCentreX;
  player.overlays[kTargeterCentre].y = kTargeterY;
  player.overlays[kTargeterLeft].y = kTargeterY;
  player.overlays[kTargeterRight].y = kTargeterY;
}

}  // namespace

bool P_GiveAmmo(Player& player, Ammo ammo, int32_t clips) {
  if (ammo == Ammo::None) return false;
  if (!decltype(player.ammo)::Contains(ammo)) I_Error("P_GiveAmmo: bad type %i", Number(ammo));
  int32_t& held = player.ammo[ammo];
  const int32_t most = player.max_ammo[ammo];
  if (held >= most) return false;

  const int32_t clip = ammo_info[ammo].clip_size;
  // Half a clip rounds down. With a clip size of 10, two clips make 20, or 40 when doubled; a
  // player holding 175 of at most 200 ends at 200.
  int32_t amount = clips == kHalfClip ? clip / 2 : clips * clip;
  if (DoublesAmmo()) amount *= 2;
  // held is a reference into the player, so the old count must be kept before the next line
  // changes it.
  const int32_t before = held;
  held = std::min(held + amount, most);
  if (before == 0 && player.ready_weapon == Weapon::Dagger) TakeUpWeaponFor(player, ammo);
  return true;
}

void P_GiveSatchel(Player& player) {
  if (!player.backpack) {
    // The limits double once only, and before the clips are given, so a player who was full still
    // has room for them.
    for (int32_t& most : player.max_ammo) most *= 2;
    player.backpack = true;
  }
  // Kinds are given in order. With the dagger in hand and several kinds empty, the last one that
  // finds an owned weapon decides the pending weapon.
  for (int kind = 0; kind < kNumAmmoTypes; ++kind) P_GiveAmmo(player, Ammo{kind}, 1);
}

void P_GiveCoins(Player& player, int32_t count) {
  for (int32_t i = 0; i < count; ++i) P_AddInventoryItem(player, Sprite::COIN, Thing::Coin);
}

bool P_AwardWeapon(Player& player, Weapon weapon, bool dropped) {
  const bool fresh = !player.weapons_owned[weapon];
  if (fresh) {
    Own(player, weapon);
    // Only a weapon with a higher number than the ready one is brought up, and none numbered above
    // the relic.
    if (Number(player.ready_weapon) < Number(weapon) && weapon <= Weapon::Relic) {
      player.pending_weapon = weapon;
    }
  }

  // A weapon that the map placed stays there for the other players, who each take it once.
  if (game.netgame && game.deathmatch != 2 && !dropped) {
    // A player who already owns the weapon gets nothing from it, not even ammunition. A new owner
    // gets the flash and the sound here, since the result is false in both cases.
    if (!fresh) return false;
    player.bonus_count += kBonusFlash;
    if (HasAmmunition(weapon)) {
      P_GiveAmmo(player, weapon_info[weapon].ammo, game.deathmatch ? 5 : 2);
    }
    if (player.is_console()) player.Hear(Sound::WeaponPickup);
    return false;
  }

  if (!HasAmmunition(weapon)) return fresh;
  const bool loaded = P_GiveAmmo(player, weapon_info[weapon].ammo, dropped ? 1 : 2);
  // An owned weapon still counts as taken when its ammunition found room.
  return fresh || loaded;
}

bool P_AwardHealth(Player& player, int32_t amount) {
  const int32_t full = 100 + player.stamina;
  if (amount < 0) {
    // A negative amount is a percentage of full health to rise to. With stamina 20, full is 120,
    // so -50 lifts a player at 30 to 60 and is refused at 60 or more.
    const int32_t target = -amount * full / 100;
    if (player.health >= target) return false;
    player.health = target;
    return true;
  }
  if (player.health >= full) return false;
  player.health = std::min(player.health + amount, full);
  // A player who is not in the game has no body.
  if (MapObject* body = player.body.get()) body->health = player.health;
  return true;
}

bool P_AwardArmor(Player& player, int32_t type) {
  if (type < 0) {
    // A negative type is put on only by a player with no armour points left.
    if (player.armour_points > 0) return false;
    type = -type;
  }
  const int32_t points = kArmourPointsPerClass * type;
  // Points decide, not class: type 1 brings 100, so it is refused at 150 points of type 2 but
  // replaces type 2 at 90.
  if (player.armour_points >= points) return false;
  player.armour_type = type;
  player.armour_points = points;
  return true;
}

bool P_AwardKey(Player& player, Thing key) {
  if (!IsKey(key)) return false;
  // The key check has to come first, because the difference is used as an index. auto&& binds to a
  // plain element or to a proxy object alike.
  auto&& held = player.keys[key - Thing::BaseKey];
  if (held) return false;
  player.bonus_count = kKeyFlash;
  held = true;
  return true;
}

bool P_AwardPower(Player& player, Power power) {
  int32_t& tics = player.powers[power];
  MapObject* body = player.body.get();
  const bool faint = body && body->flags.Has(Flag::Faint);

  // Shadow armour over shadow armour makes its wearer fainter still, and lasts afresh.
  if (tics != 0) {
    if (power != Power::Invisibility || faint) return false;
    if (body) {
      body->flags.Clear(Flag::Faded);
      body->flags.Set(Flag::Faint);
    }
    tics = kInvisibilityTics;
    return true;
  }

  switch (power) {
    case Power::Strength:
      // The result is ignored, so the power is granted at full health too. The 1 only marks it as
      // held, which makes a second one refused above.
      P_AwardHealth(player, kStrengthHealth);
      tics = 1;
      break;
    case Power::Invisibility:
      if (faint) return false;
      if (body) body->flags.Set(Flag::Faded);
      tics = kInvisibilityTics;
      break;
    case Power::EnvironmentSuit:
      tics = kEnvironmentSuitTics;
      break;
    case Power::Map:
      tics = 1;
      // The power is also noted for this map, if its number fits the table.
      if (game.map >= 0 && game.map < kRememberedMaps) player.map_power[game.map] = 1;
      break;
    case Power::Communicator:
      tics = 1;
      break;
    case Power::Targeter:
      tics = kTargeterTics;
      ShowTargeter(player);
      break;
  }
  return true;
}

}  // namespace tw::quarle
