// Touching an item: what each kind gives, when it stays on the floor, and what the player is told.

#include <cstdio>
#include <cstring>

#include "engine/patch/deh_str.h"
#include "quarle/play/p_award.h"
#include "quarle/play/player/damage.h"

namespace tw::quarle {

// One buffer for all players, overwritten by the next touch that gets as far as Take.
char pickup_message[kMessageBufferSize] = {};

namespace {

constexpr char kRefused = '!';
constexpr char kWritten = '+';
constexpr int32_t kHazardDamage = 5;
// How far below the toucher's feet an item may lie and still be reached.
constexpr Fixed kReachBelow = 8_units;
constexpr Weapon kRelic{7};

// What becomes of a touch. Only Taken leads P_PickUpThing to delete the item, flash the view and
// play the sound, and only Overloaded explains a failure to the player.
enum class Outcome {
  Taken,
  Refused,     // Silently: the player has no use for it.
  Overloaded,  // The inventory is full of its kind.
  Kept,        // Taken, but the thing stays for the others.
};

Outcome Unless(bool taken) { return taken ? Outcome::Taken : Outcome::Refused; }
Outcome UnlessFull(bool taken) { return taken ? Outcome::Taken : Outcome::Overloaded; }

// Whatever armour is already worn, better or worse, the new one goes into the inventory. It is put
// on at once only when the player wears none.
Outcome PutOnArmour(Player& player, const MapObject& item, int32_t type, int32_t points) {
  if (player.armour_type != kNoArmour) {
    return UnlessFull(P_AddInventoryItem(player, Sprite{item.sprite}, item.type));
  }
  player.armour_type = type;
  player.armour_points = points;
  return Outcome::Taken;
}

Outcome TakeWeapon(Player& player, Weapon weapon, bool dropped) {
  return Unless(P_AwardWeapon(player, weapon, dropped));
}

Outcome TakeRelic(Player& player, const MapObject& item, bool dropped) {
  if (!P_AwardWeapon(player, kRelic, dropped)) {
    // When the award gives nothing, the touch still counts: the item's frame becomes the player's
    // piece, and the relic stays where it lies.
    player.relic_piece = item.frame;
    return Outcome::Kept;
  }
  if (game.netgame) player.relic_piece = kLastRelicPiece;
  player.pending_weapon = kRelic;
  player.status_changed = true;
  return game.deathmatch ? Outcome::Kept : Outcome::Taken;
}

struct Effect {
  Outcome outcome;
  Sound sound;
};

// Goes by the item's picture, so types that share a sprite give the same thing; the type matters
// only for keys and for what goes into the inventory. It changes the player but never removes the
// item, which is left to P_PickUpThing.
Effect Take(Player& player, const MapObject& item) {
  const bool dropped = item.flags.Has(Flag::Dropped);
  const Sound item_sound{42};
  const Sound power_sound{38};
  const Sound weapon_sound{4};
  const auto ammo = [&](int32_t kind, int32_t clips) {
    return Effect{Unless(P_GiveAmmo(player, Ammo{kind}, clips)), item_sound};
  };
  const auto coins = [&](int32_t count) {
    P_GiveCoins(player, count);
    return Effect{Outcome::Taken, item_sound};
  };
  const auto weapon = [&](int32_t number, bool from_monster) {
    return Effect{TakeWeapon(player, Weapon{number}, from_monster), weapon_sound};
  };

  switch (Sprite{item.sprite}) {
    case Sprite::COMM:
      if (player.powers[Power::Communicator]) return {Outcome::Refused, power_sound};
      player.powers[Power::Communicator] = 1;
      return {Outcome::Taken, power_sound};
    case Sprite::ARM1:
      return {PutOnArmour(player, item, kMetalArmour, 200), item_sound};
    case Sprite::ARM2:
      return {PutOnArmour(player, item, kLeatherArmour, 100), item_sound};
    case Sprite::COIN:
      return coins(1);
    case Sprite::TENC:
      return coins(10);
    case Sprite::SACK:
      // A negative health carries the sack's own amount: -120 gives 120 coins. Zero or more means
      // the usual 25.
      return coins(item.health < 0 ? -item.health : 25);
    case Sprite::CHST:
      return coins(50);
    case Sprite::SHAD:
      return {UnlessFull(P_AddInventoryItem(player, Sprite{item.sprite}, item.type)), item_sound};
    case Sprite::AMAP:
      return {Unless(P_AwardPower(player, Power::Map)), power_sound};
    case Sprite::BLIT:
      return ammo(0, dropped ? kHalfClip : 1);
    case Sprite::BBOX:
      return ammo(0, 5);
    // The mini-missiles: the pack gives five clips and the crate one.
    case Sprite::ROKT:
      return ammo(4, 5);
    case Sprite::RCRT:
      return ammo(4, 1);
    case Sprite::BRY1:
      return ammo(3, 1);
    case Sprite::BRY5:
      return ammo(3, 5);
    case Sprite::PQRL:
      return ammo(2, 5);
    case Sprite::XQRL:
      return ammo(1, 5);
    case Sprite::GRN1:
      return ammo(5, 1);
    case Sprite::GRN2:
      return ammo(6, 1);
    case Sprite::STCL:
      // The result can be ignored, since the satchel's case in the gifts reports success whatever
      // the player already has.
      P_GiveItemByType(player, Sprite{item.sprite}, item.type);
      return {Outcome::Taken, item_sound};
    case Sprite::RIFL:
      return weapon(2, dropped);
    case Sprite::GRND:
      return weapon(4, dropped);
    case Sprite::CBOW:
      return weapon(1, dropped);
    case Sprite::FLAM: {
      // Passes false even for a dropped one, so the award treats it like a weapon placed on the
      // map.
      const Effect taken = weapon(5, false);
      // The extra ammunition comes only with the weapon; a refused one gives none and stays on the
      // floor.
      if (taken.outcome == Outcome::Taken) P_GiveAmmo(player, Ammo{3}, 3);
      return taken;
    }
    case Sprite::MMSL:
      return weapon(3, false);
    case Sprite::TRPD:
      return weapon(6, false);
    case Sprite::RELC:
      return {TakeRelic(player, item, dropped), weapon_sound};
    default:
      // Keys are told by type, not by picture. A key the player already has is taken all the same,
      // so it does not stay for others.
      if (IsKey(item.type)) {
        P_AwardKey(player, item.type);
        return {Outcome::Taken, item_sound};
      }
      return {UnlessFull(P_AddInventoryItem(player, Sprite{item.sprite}, item.type)), item_sound};
  }
}

void WriteMessage(char marker, const char* text) {
  pickup_message[0] = marker;
  // Text beyond 78 characters is cut, leaving room for the marker and the closing zero. Passing
  // the text through "%s" keeps a percent sign in a patched name from being read as a format.
  std::snprintf(pickup_message + 1, sizeof pickup_message - 1, "%s", text);
}

// Taking some quest items completes their quest.
void CompleteQuest(Player& player, const MapObject& item) {
  if (!item.flags.Has(Flag::QuestItem)) return;
  // For quest items the speed field holds the quest's number, as P_GiveItemByType also reads it.
  const int32_t quest = item.info().speed;
  // Quest 8 is not marked for a player who already has quest 6, though the item is still taken.
  if (quest == 8 && player.HasQuest(6)) return;
  player.quest_flags |= QuestBit(quest);
}

// Spectres and the Entity's brood burn whoever walks into them.
bool IsHazard(Thing type) {
  switch (type) {
    case Thing::RainSpectre:
    case Thing::PrelateSpectre:
    case Thing::WardenSpectre:
    case Thing::TovarSpectre:
    case Thing::PriestSpectre:
    case Thing::Entity:
    case Thing::EntityShard:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Past the hazard test the toucher must have a player, as the pointer is followed without a check.
// When the item is taken it is deleted here, so the caller must not use it afterwards.
void P_PickUpThing(MapObject& item, MapObject& toucher) {
  const Fixed rise = item.z - toucher.z;
  // For a toucher 56 units high, an item counts from 8 units below its feet up to 56 above them.
  // The dead pick up nothing.
  if (rise > toucher.height || rise < -kReachBelow || toucher.health <= 0) return;
  if (IsHazard(item.type)) {
    // Nobody is named as the cause, and the hazard itself stays in place.
    P_DamageMobj(toucher, nullptr, nullptr, kHazardDamage);
    return;
  }
  Player& player = *toucher.player;

  // Must come before the outcome is known: a touch that is refused or kept then leaves 0 here, not
  // the marker of an earlier pickup.
  pickup_message[0] = '\0';
  const auto [outcome, sound] = Take(player, item);
  switch (outcome) {
    case Outcome::Overloaded:
      WriteMessage(kRefused, "You cannot hold any more.");
      player.message = pickup_message + 1;
      return;
    case Outcome::Refused:
    case Outcome::Kept:
      return;
    case Outcome::Taken:
      break;
  }

  if (pickup_message[0] == '\0') {
    if (const char* name = item.info().name) {
      // A thing named "medical kit" leaves "+You picked up the medical kit." in the buffer, and
      // the player is shown the text after the marker.
      WriteMessage(kWritten,
                   DEH_FormatReplaced("You picked up the %s.", DEH_LookupString(name)).c_str());
    } else {
      WriteMessage(kWritten, "You picked up the item.");
    }
  }
  // The quest and the name are read from the item, so both steps have to precede its deletion.
  CompleteQuest(player, item);

  P_DeleteMobj(item);
  // Added to what is left of earlier flashes, so quick pickups build up; RunPowers counts it down.
  player.bonus_count += kBonusFlash;
  player.message = pickup_message + 1;
  if (player.is_console()) player.Hear(sound);
}

}  // namespace tw::quarle
