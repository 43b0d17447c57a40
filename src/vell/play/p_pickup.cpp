/*
 * Gives a touched item to the player who reached it. P_SpecialThing finds the item's row in
 * kPickups by sprite and calls its `take` function, which changes the player through the award
 * functions. A true result brings the message, the item count, the removal, the flash and the
 * sound. A false one ends the matter there, so a function that gives something and still returns
 * false must do its own announcing.
 */
#include "vell/play/p_pickup.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "vell/data/d_text.h"
#include "vell/data/tuning.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_award.h"
#include "world/p_game.h"

namespace tw::vell {
namespace {

// An item can be taken from 8 units below the feet up to the toucher's full height above them.
constexpr Fixed kReachBelowFeet = 8_units;

// Each of these is true when the item is used up. `dropped`: a dying monster left it.

bool GreenArmour(Player& player, bool) { return P_AwardArmour(player, tuning.green_armour_class); }
bool BlueArmour(Player& player, bool) { return P_AwardArmour(player, tuning.blue_armour_class); }
bool Stimpack(Player& player, bool) { return P_AwardHealth(player, 10); }

bool Medikit(Player& player, bool) {
  // Judged before healing, which would lift the player past the limit: at 20 health the answer is
  // yes, though 45 results. The table row has no message because this function picks one of two.
  const bool needed = player.health < 25;
  if (!P_AwardHealth(player, 25)) return false;
  player.Tell(needed ? text::kGotNeededMedikit : text::kGotMedikit);
  return true;
}

// Unlike a medikit, this is used up even when it adds nothing, and its ceiling comes from the
// tuning instead of the fixed 100.
bool HealthBonus(Player& player, bool) {
  P_SetHealth(player, std::min(player.health + 1, tuning.max_health));
  return true;
}

bool ArmourBonus(Player& player, bool) {
  player.armour_points = std::min(player.armour_points + 1, tuning.max_armour);
  // Points need a type to go with them, so the first bonus on a bare player counts as green
  // armour.
  if (player.armour_type == kNoArmour) player.armour_type = kGreenArmour;
  return true;
}

bool LifeOrb(Player& player, bool) {
  P_SetHealth(player, std::min(player.health + tuning.life_orb_health, tuning.max_life_orb));
  return true;
}

bool GreatOrb(Player& player, bool) {
  // In other game modes the item stays where it is and nothing is given.
  if (game.mode != GameMode::Commercial) return false;
  P_SetHealth(player, tuning.great_orb_health);
  // The result is ignored: a player with enough armour keeps it, and the item still goes.
  P_AwardArmour(player, kBlueArmour);
  return true;
}

// In a network game a key stays for the other players.
template <Key key, const char* message>
bool KeyItem(Player& player, bool) {
  // Must come before the award, which marks the key as held. In a network game the result is
  // false, so P_SpecialThing would not show a message; telling it here also keeps the player from
  // reading it again on each touch.
  if (!player.keys[key]) player.Tell(message);
  P_AwardKey(player, key);
  return !game.netgame;
}

template <Power power>
bool PowerUp(Player& player, bool) {
  return P_AwardPower(player, power);
}

// Always used up. P_AwardPower also heals the player to 100 if below that, and the fist is
// requested unless it is already in hand.
bool Berserk(Player& player, bool) {
  P_AwardPower(player, Power::Strength);
  if (player.ready_weapon != Weapon::Fist) player.pending_weapon = Weapon::Fist;
  return true;
}

template <Ammo ammo, int32_t clips>
bool Clips(Player& player, bool) {
  // False when the player is full, so the box stays for later.
  return P_GiveAmmo(player, ammo, clips);
}

bool BulletClip(Player& player, bool dropped) {
  // With a clip size of 10, a dropped clip holds 5 rounds and a placed one 10, before the skill
  // level doubles either.
  return P_GiveAmmo(player, Ammo::Bullets, dropped ? kHalfClip : 1);
}

bool Backpack(Player& player, bool) {
  if (!player.backpack) {
    // The limits double once, however many backpacks are found, and before the ammo is handed out
    // so that it has room. Later backpacks give just one clip of each type, and vanish even if all
    // are full.
    for (int32_t& maximum : player.max_ammo) maximum *= 2;
    player.backpack = true;
  }
  for (int ammo = 0; ammo < kNumAmmoTypes; ++ammo) P_GiveAmmo(player, static_cast<Ammo>(ammo), 1);
  return true;
}

template <Weapon weapon>
bool PlacedWeapon(Player& player, bool) {
  // Passing false gives two clips' worth of ammo and lets the weapon stay in most network games,
  // whatever the item's flag says.
  return P_AwardWeapon(player, weapon, false);
}

template <Weapon weapon>
bool DroppableWeapon(Player& player, bool dropped) {
  // A dropped weapon brings one clip instead of two, and is removed even where placed ones stay.
  return P_AwardWeapon(player, weapon, dropped);
}

struct Pickup {
  Sprite sprite;
  // Returns true to have the item removed and announced, false to leave it lying.
  bool (*take)(Player& player, bool dropped);
  const char* message = nullptr;  // Null when `take` chooses it.
  Sound sound = Sound::ItemPickup;
};

using enum Sprite;
using namespace text;
constexpr Sound kPowerSound = Sound::PowerPickup;
constexpr Sound kWeaponSound = Sound::WeaponPickup;

// clang-format off
constexpr Pickup kPickups[] = {
  {ARM1, GreenArmour,                            kGotArmor},
  {ARM2, BlueArmour,                             kGotHeavyArmor},
  {BON1, HealthBonus,                            kGotHealthBonus},
  {BON2, ArmourBonus,                            kGotArmorBonus},
  {STIM, Stimpack,                               kGotStimpack},
  {MEDI, Medikit},

  {BKEY, KeyItem<Key::BlueCard,                  kGotBlueCard>},
  {YKEY, KeyItem<Key::YellowCard,                kGotYellowCard>},
  {RKEY, KeyItem<Key::RedCard,                   kGotRedCard>},
  {BSKU, KeyItem<Key::BlueSkull,                 kGotBlueSkull>},
  {YSKU, KeyItem<Key::YellowSkull,               kGotYellowSkull>},
  {RSKU, KeyItem<Key::RedSkull,                  kGotRedSkull>},

  {SOUL, LifeOrb,                                kGotLifeOrb,         kPowerSound},
  {MEGA, GreatOrb,                               kGotGreatOrb,        kPowerSound},
  {PSTR, Berserk,                                kGotBerserk,         kPowerSound},
  {PINV, PowerUp<Power::Invulnerability>,        kGotInvulnerability, kPowerSound},
  {PINS, PowerUp<Power::Invisibility>,           kGotInvisibility,    kPowerSound},
  {SUIT, PowerUp<Power::RadiationSuit>,          kGotSuit,            kPowerSound},
  {PMAP, PowerUp<Power::ComputerMap>,            kGotMap,             kPowerSound},
  {PVIS, PowerUp<Power::LightAmplification>,     kGotVisor,           kPowerSound},

  {CLIP, BulletClip,                             kGotClip},
  {AMMO, Clips<Ammo::Bullets, 5>,                kGotBulletBox},
  {SHEL, Clips<Ammo::Shells, 1>,                 kGotShells},
  {SBOX, Clips<Ammo::Shells, 5>,                 kGotShellBox},
  {CELL, Clips<Ammo::Cells, 1>,                  kGotCell},
  {CELP, Clips<Ammo::Cells, 5>,                  kGotCellPack},
  {ROCK, Clips<Ammo::Rockets, 1>,                kGotRocket},
  {BROK, Clips<Ammo::Rockets, 5>,                kGotRocketBox},
  {BPAK, Backpack,                               kGotBackpack},

  {CSAW, PlacedWeapon<Weapon::Chainsaw>,         kGotChainsaw,        kWeaponSound},
  {SHOT, DroppableWeapon<Weapon::Shotgun>,       kGotShotgun,         kWeaponSound},
  {SGN2, DroppableWeapon<Weapon::DoubleShotgun>, kGotSuperShotgun,    kWeaponSound},
  {MGUN, DroppableWeapon<Weapon::Chaingun>,      kGotChaingun,        kWeaponSound},
  {LAUN, PlacedWeapon<Weapon::RocketLauncher>,   kGotLauncher,        kWeaponSound},
  {PLAS, PlacedWeapon<Weapon::PlasmaRifle>,      kGotPlasmaGun,       kWeaponSound},
  {BFUG, PlacedWeapon<Weapon::ArcCannon>,        kGotArcCannon,       kWeaponSound},
};
// clang-format on

const Pickup& PickupFor(const MapObject& item) {
  // The sprite decides the effect, not the type, so an item must show a listed sprite in every
  // state in which it can be touched. A missing row ends the program.
  const auto row = std::ranges::find(kPickups, static_cast<Sprite>(item.sprite), &Pickup::sprite);
  if (row == std::end(kPickups)) I_Error("P_SpecialThing: Unknown gettable thing");
  return *row;
}

}  // namespace

void P_SpecialThing(MapObject& item, MapObject& toucher) {
  const Fixed above_feet = item.z - toucher.z;
  if (above_feet > toucher.height || above_feet < -kReachBelowFeet) return;
  // Corpses still sliding about collect nothing, and neither does an object without a player.
  if (toucher.health <= 0 || !toucher.player) return;

  Player& player = *toucher.player;
  const Pickup& pickup = PickupFor(item);
  if (!pickup.take(player, item.flags.Has(Flag::Dropped))) return;

  if (pickup.message) player.Tell(pickup.message);
  // Counted before the deletion, while the item is still in play.
  if (item.flags.Has(Flag::CountsAsItem)) ++player.item_count;
  P_DeleteMobj(item);
  // Added to what is left, so items taken in quick succession flash more strongly.
  player.bonus_count += kBonusFlash;
  if (player.is_console()) S_PlaySound(nullptr, pickup.sound);
}

}  // namespace tw::vell
