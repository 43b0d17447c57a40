// What players are given: mana, health, armour, keys and powers; and the message line.
#include "sarnu/play/p_award.h"

#include <algorithm>

#include "engine/config/m_settings.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_weapon.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kMessageTics = 140;
constexpr int32_t kYellowMessageTics = 700;
constexpr Fixed kFlightLiftOff = 10;

// A normal message is dropped while a high one holds the line or when messages are switched off. A
// high one passes both tests and sets priority_message, which keeps normal ones out for as long as
// it stays set.
void Show(Player& player, std::string_view text, Priority priority, int32_t tics, bool yellow) {
  if (priority == Priority::Normal && (player.priority_message || !show_messages)) return;
  player.message.assign(text.substr(0, kMaxMessageLength));
  player.message_tics = tics;
  player.yellow_message = yellow;
  if (priority == Priority::High) player.priority_message = true;
  if (player.is_console()) play_host.message_changed();
}

int32_t PowerTics(Power power) {
  switch (power) {
    case Power::Invulnerability:
      return 1050;
    case Power::Light:
      return 4200;
    case Power::Flight:
      return 2100;
    case Power::Speed:
      return 1575;
    default:
      return 0;
  }
}

}  // namespace

void P_ShowMessage(Player& player, std::string_view text, Priority priority) {
  Show(player, text, priority, kMessageTics, false);
}

void P_ShowYellowMessage(Player& player, std::string_view text, Priority priority) {
  Show(player, text, priority, kYellowMessageTics, true);
}

// Only the time left is zeroed; the text and the priority mark stay as they are.
void P_ClearPlayerMessage(Player& player) { player.message_tics = 0; }

// Returns false when nothing was added, which is how callers learn that the mana was full.
bool P_GiveMana(Player& player, Mana kind, int32_t amount) {
  if (kind == Mana::Both || kind == Mana::None) return false;
  if (kind != Mana::Blue && kind != Mana::Green) I_Error("P_GiveMana: bad type %i", Number(kind));
  int32_t& mana = player.mana[kind];
  if (mana == kMaxMana) return false;
  // The easiest and hardest skills give half as much again, rounded down: 15 becomes 15 + 7 = 22.
  // The cap is applied afterwards.
  if (game.skill == Skill::Easiest || game.skill == Skill::Hardest) amount += amount >> 1;
  const int32_t before = mana;
  mana = std::min(mana + amount, kMaxMana);
  // The axe glows as soon as it has mana to spend.
  if (player.player_class == PlayerClass::Fighter && player.ready_weapon == Weapon::Second &&
      kind == Mana::Blue && before <= 0) {
    P_SetPlayerSprite(player, State::GlowingAxeReady);
  }
  return true;
}

bool P_GiveBothManas(Player& player, int32_t amount) {
  // Both calls are made before the results are joined; joined directly with ||, a gain of blue
  // would skip the green.
  const bool blue = P_GiveMana(player, Mana::Blue, amount);
  const bool green = P_GiveMana(player, Mana::Green, amount);
  return blue || green;
}

bool P_GrantHealth(Player& player, int32_t amount) {
  const int32_t limit = player.morphed() ? kPigHealth : kMaxHealth;
  if (player.health >= limit) return false;
  // Health is held in the player and in the body, and both must be written together, since damage
  // is tested against one and death against the other.
  player.health = player.body->health = std::min(player.health + amount, limit);
  return true;
}

Fixed P_Protection(const Player& player) {
  Fixed total = Units(player.info().automatic_armor);
  for (const Armor slot : kArmorSlots) total += player.armor_points[slot];
  return total;
}

// A whole piece fills its slot up to the class's value and is refused when the slot has that much.
// Smaller amounts add 5 points each.
bool P_GrantArmor(Player& player, Armor slot, int32_t amount) {
  const ClassInfo& info = player.info();
  Fixed& points = player.armor_points[slot];
  if (amount == kWholeArmorPiece) {
    const Fixed value = Units(info.armor_value[slot]);
    if (points >= value) return false;
    points = value;
    return true;
  }
  // The limit is checked before adding, so a total one point short of it takes all 5 and ends 4
  // above.
  if (P_Protection(player) >= Units(info.armor_limit)) return false;
  points += Units(5 * amount);
  return true;
}

bool P_GrantKey(Player& player, int key) {
  // Keys are bits in one word: key 3 is 1 << 3 = 8.
  const uint32_t bit = 1u << key;
  if (player.keys & bit) return false;
  player.bonus_count += kPickupFlash;
  player.keys |= bit;
  return true;
}

bool P_GrantPower(Player& player, Power power) {
  int32_t& tics = player.powers[power];
  MapObject& body = *player.body;
  switch (power) {
    case Power::Invulnerability:
    case Power::Light:
    case Power::Flight:
    case Power::Speed:
      // Time is reset and not added up, and a new dose is taken only when the old one has run down
      // to kPowerFadingTics or less.
      if (tics > kPowerFadingTics) return false;
      tics = PowerTics(power);
      break;
    case Power::Servant:
      tics = 875;
      return true;
    default:
      // Powers without a clock here are held or not held; a second one is refused.
      if (tics != 0) return false;
      tics = 1;
      return true;
  }
  if (power == Power::Invulnerability) {
    body.flags2.Set(Flag2::Invulnerable);
    if (player.player_class == PlayerClass::Mage) body.flags2.Set(Flag2::Reflective);
  } else if (power == Power::Flight) {
    body.flags2.Set(Flag2::Flies);
    body.flags.Set(Flag::NoGravity);
    // A player standing on the floor needs a push to leave it; one in the air starts flying from
    // where he is.
    if (body.z <= body.floor_z) player.fly_height = kFlightLiftOff;
  }
  return true;
}

}  // namespace tw::sarnu
