// What touching an item gives a player.
#include <algorithm>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "morvant/data/sprites.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_inter.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

constexpr Fixed kReachBelowFeet = 32_units;

// What a Take function reports back. It has already given the player whatever was due, and
// P_SpecialThing uses the answer to settle what becomes of the item.
enum class Taken {
  No,
  Yes,        // The common end follows: counts, bonus flash, sound, and the item goes.
  Dormant,    // An artifact, which went dormant itself.
  LeftThere,  // A key in a network game stays for the others.
};

using Take = Taken (*)(Player& player, MapObject& item);

Taken If(bool given) { return given ? Taken::Yes : Taken::No; }

// The amount is a template argument so that each variant is a plain function whose address fits in
// the table below.
template <int32_t points>
Taken Health(Player& player, MapObject&) {
  return If(P_AwardHealth(player, points));
}

template <int32_t armour_type>
Taken Shield(Player& player, MapObject&) {
  return If(P_AwardArmour(player, armour_type));
}

Taken BagOfHolding(Player& player, MapObject&) {
  if (!player.backpack) {
    // The limits are doubled before the ammunition is handed out, so a player who was full has
    // room for it. Later bags leave the limits alone.
    for (int32_t& most : player.max_ammo) most *= 2;
    player.backpack = true;
  }
  // The results are ignored, so a bag is taken even by a player who has no room for its contents.
  P_GiveAmmo(player, Ammo::WandCrystals, 10);
  P_GiveAmmo(player, Ammo::ClawOrbs, 10);
  P_GiveAmmo(player, Ammo::Arrows, 5);
  P_GiveAmmo(player, Ammo::Runes, 20);
  P_GiveAmmo(player, Ammo::FlameOrbs, 1);
  return Taken::Yes;
}

Taken MapScroll(Player& player, MapObject&) { return If(P_AwardPower(player, Power::ComputerMap)); }

// The text passes through DEH_LookupString so that a DeHackEd patch can replace it.
void Tell(Player& player, const char* message) { P_ShowMessage(player, DEH_LookupString(message)); }

// These are named arrays because a string literal cannot be a template argument, while the address
// of a static array can.
constexpr char kGreenKey[] = "GREEN KEY";
constexpr char kBlueKey[] = "BLUE KEY";
constexpr char kYellowKey[] = "YELLOW KEY";

// Told only the first time.
template <Key key, const char* message>
Taken KeyItem(Player& player, MapObject&) {
  // Asked before P_AwardKey, after which the key would count as held and the message would not be
  // shown.
  if (!player.Holds(key)) Tell(player, message);
  P_AwardKey(player, key);
  // Outside a network game the key is removed even if the player already had one of that colour.
  return game.netgame ? Taken::LeftThere : Taken::Yes;
}

template <Artifact artifact>
Taken ArtifactItem(Player& player, MapObject& item) {
  // The item is passed along so that P_GiveInventoryItem can count it. The Dormant branch of
  // P_SpecialThing does no counting, so the item is not counted twice.
  return P_GiveInventoryItem(player, artifact, &item) ? Taken::Dormant : Taken::No;
}

template <Ammo ammo>
Taken AmmoItem(Player& player, MapObject& item) {
  // The item's health field holds the amount of ammunition.
  return If(P_GiveAmmo(player, ammo, item.health));
}

template <Weapon weapon>
Taken WeaponItem(Player& player, MapObject&) {
  // In a cooperative game this comes out as No even when the weapon was given, and so the item
  // stays for the others.
  return If(P_AwardWeapon(player, weapon));
}

// One row of the table. The sprite is the key, not the type of the thing, so what an item gives
// follows from the picture it currently shows.
struct Pickup {
  Sprite sprite;
  Take take;
  const char* message;  // Null when `take` tells it.
  Sound sound = Sound::ItemPickup;
};

using enum Sprite;
constexpr Sound kKeySound = Sound::KeyPickup;
constexpr Sound kWeaponSound = Sound::WeaponPickup;

// clang-format off
constexpr Pickup kPickups[] = {
  {PTN1, Health<10>,                                  "CRYSTAL VIAL"},
  {SHLD, Shield<kSilverShield>,                       "SILVER SHIELD"},
  {SHD2, Shield<kEnchantedShield>,                    "ENCHANTED SHIELD"},
  {BAGH, BagOfHolding,                                "BAG OF HOLDING"},
  {SPMP, MapScroll,                                   "MAP SCROLL"},

  {AKYY, KeyItem<Key::Green, kGreenKey>,              nullptr,      kKeySound},
  {BKYY, KeyItem<Key::Blue, kBlueKey>,                nullptr,      kKeySound},
  {CKYY, KeyItem<Key::Yellow, kYellowKey>,            nullptr,      kKeySound},

  {INVU, ArtifactItem<Artifact::RingOfInvincibility>, "RING OF INVINCIBILITY"},
  {INVS, ArtifactItem<Artifact::VeilingLamp>,         "VEILING LAMP"},
  {PTN2, ArtifactItem<Artifact::HealerFlask>,         "HEALER FLASK"},
  {SOAR, ArtifactItem<Artifact::WingsOfGales>,        "WINGS OF GALES"},
  {PWBK, ArtifactItem<Artifact::TomeOfVigor>,         "TOME OF VIGOR"},
  {EGGC, ArtifactItem<Artifact::ChangeEgg>,           "CHANGE EGG"},
  {SPHL, ArtifactItem<Artifact::MenderUrn>,           "MENDER URN"},
  {TRCH, ArtifactItem<Artifact::Torch>,               "TORCH"},
  {FBMB, ArtifactItem<Artifact::TimeBomb>,            "TIME BOMB WITH SHORT FUSE"},
  {ATLP, ArtifactItem<Artifact::BlinkDevice>,         "BLINK DEVICE"},

  {AMG1, AmmoItem<Ammo::WandCrystals>,                "WAND CRYSTAL"},
  {AMG2, AmmoItem<Ammo::WandCrystals>,                "CRYSTAL GEODE"},
  {AMC1, AmmoItem<Ammo::Arrows>,                      "SPLINTER ARROWS"},
  {AMC2, AmmoItem<Ammo::Arrows>,                      "QUIVER OF SPLINTER ARROWS"},
  {AMB1, AmmoItem<Ammo::ClawOrbs>,                    "CLAW ORB"},
  {AMB2, AmmoItem<Ammo::ClawOrbs>,                    "ENERGY ORB"},
  {AMS1, AmmoItem<Ammo::Runes>,                       "LESSER RUNES"},
  {AMS2, AmmoItem<Ammo::Runes>,                       "GREATER RUNES"},
  {AMP1, AmmoItem<Ammo::FlameOrbs>,                   "FLAME ORB"},
  {AMP2, AmmoItem<Ammo::FlameOrbs>,                   "INFERNO ORB"},
  {AMM1, AmmoItem<Ammo::MaceSpheres>,                 "MACE SPHERES"},
  {AMM2, AmmoItem<Ammo::MaceSpheres>,                 "PILE OF MACE SPHERES"},

  {WBOW, WeaponItem<Weapon::Crossbow>,                "SPLINTER CROSSBOW",            kWeaponSound},
  {WBLS, WeaponItem<Weapon::Claw>,                    "WYVERN CLAW",                  kWeaponSound},
  {WSKL, WeaponItem<Weapon::Runestaff>,               "RUNESTAFF",                    kWeaponSound},
  {WPHX, WeaponItem<Weapon::Furnace>,                 "FURNACE ROD",                  kWeaponSound},
  {WMCE, WeaponItem<Weapon::Mace>,                    "BALLMACE",                     kWeaponSound},
  {WGNT, WeaponItem<Weapon::Gauntlets>,               "GAUNTLETS OF THE STORMCALLER", kWeaponSound},
};
// clang-format on

const Pickup& PickupFor(const MapObject& item) {
  // The search is linear and takes the first match, so a second row for the same sprite would have
  // no effect.
  const auto row = std::ranges::find(kPickups, static_cast<Sprite>(item.sprite), &Pickup::sprite);
  // A sprite outside the range or without a row is an error in the data and ends in I_Error. A new
  // kind of item therefore needs a row before it can be touched.
  if (item.sprite < 0 || item.sprite >= kNumSprites || row == std::end(kPickups)) {
    I_Error("P_SpecialThing: Unknown gettable thing");
  }
  return *row;
}

}  // namespace

void P_SpecialThing(MapObject& item, MapObject& toucher) {
  const Fixed above_feet = item.z - toucher.z;
  // The item may lie up to 32 units below the feet or as high as the toucher's own height, both
  // limits included. For a toucher at 0 with height 56, that is from -32 to 56.
  if (above_feet > toucher.height || above_feet < -kReachBelowFeet) return;
  // Corpses and things without a player behind them pick nothing up.
  if (toucher.health <= 0 || !toucher.player) return;

  Player& player = *toucher.player;
  const Pickup& pickup = PickupFor(item);
  // The call both gives and answers, so it must be made just once per touch.
  switch (pickup.take(player, item)) {
    case Taken::No:
      return;
    case Taken::Dormant:
      // An artifact skips the common end below. It was counted when it entered the inventory, and
      // P_MakeArtifactDormant sees to its sound and its possible return.
      Tell(player, pickup.message);
      P_MakeArtifactDormant(item);
      return;
    case Taken::LeftThere:
      // P_AwardKey has already made the flash and told the host, and leaving early keeps the key
      // in place.
      return;
    case Taken::Yes:
      break;
  }
  if (pickup.message) Tell(player, pickup.message);

  if (item.flags.Has(Flag::CountsAsItem)) ++player.item_count;
  // Only in deathmatch do items come back, and then only those placed on the map. Something
  // dropped is deleted in either case.
  if (game.deathmatch && !item.flags.Has(Flag::Dropped)) {
    P_HideItem(item);
  } else {
    // The item must not be used after this point. The sound below is read from the table row,
    // which outlives it.
    P_DeleteMobj(item);
  }
  // The flash is added to what remains, so several items taken in quick succession build up a
  // longer one.
  player.bonus_count += kBonusFlash;
  if (player.is_console()) {
    // There is no origin, so it is not tied to a place in the world, and only the player at this
    // machine hears it.
    S_PlaySound(nullptr, pickup.sound);
    play_host.palette_flash();
  }
}

}  // namespace tw::morvant
