// Gifts of any kind of thing, as conversations, cheats, specials and deaths hand them out: what
// each kind is worth to a player, by the picture that it has in the world.

#include <algorithm>
#include <array>
#include <string>

#include "engine/patch/deh_str.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_host.h"
#include "quarle/play/specials/doors.h"

namespace tw::quarle {
namespace {

constexpr size_t kTokenMessageLength = 38;
constexpr int32_t kMedalCoins = 300;
constexpr int32_t kMedalCoinsPerAccuracy = 5;
constexpr int32_t kTokenCoins = 300;
constexpr int32_t kAmmoTokenBullets = 50;
constexpr int32_t kUpgradeStep = 10;
constexpr int32_t kMostUpgrade = 100;
constexpr int32_t kStaminaTokenHealth = 200;

// The health token heals up to a share of the full health, which depends on the skill.
constexpr std::array<int32_t, 5> kHealthTokenShare{-100, -75, -50, -50, -100};

// The doors that the gate and prison tokens work, and the map on which the prison pass is also
// kept as a token.
constexpr int32_t kGateTag = 222;
constexpr int32_t kPrisonTag = 223;
constexpr int32_t kWardenDoorTag = 224;
constexpr int32_t kPrisonMap = 2;
// Seeing the slideshow there also completes a quest.
constexpr int32_t kSlideshowQuestMap = 10;
constexpr Thing kSlideshowQuest = Thing::Quest17;

// What the alarm token sends after the player.
constexpr Thing kAlarmHunter = Thing::WardenSpectre;

struct Gift {
  bool given;
  Sound sound = Sound::ItemPickup;
};

// The monsters that hear the player wake, and the first hunter goes after whomever the latest
// speaker was after.
void SoundTheAlarm(Player& player) {
  if (MapObject* body = player.body.get()) P_NoiseAlert(*body, *body);
  MapObject* hunter = P_FirstOfType(kAlarmHunter);
  if (!hunter) return;
  const MapObject* speaker = play_host.speaker();
  hunter->target = speaker ? speaker->target.get() : nullptr;
  P_ChangeMobjState(*hunter, hunter->info().see_state);
}

// Tokens stand for what the speakers of conversations can do for the player.
bool GiveToken(Player& player, Thing type) {
  switch (type) {
    case Thing::ThreeHundredCoins:
      P_GiveCoins(player, kTokenCoins);
      return true;
    case Thing::AmmoToken: {
      int32_t& bullets = player.ammo[Ammo::Bullets];
      if (bullets >= kAmmoTokenBullets) return false;
      bullets = kAmmoTokenBullets;
      return true;
    }
    case Thing::HealthToken: {
      const int skill = std::clamp<int>(Number(game.skill), 0, kHealthTokenShare.size() - 1);
      return P_AwardHealth(player, kHealthTokenShare[skill]);
    }
    case Thing::AlarmToken:
      SoundTheAlarm(player);
      return true;
    case Thing::OpenGateToken:
      EV_OpenTaggedDoors(kGateTag, Door::Open);
      return true;
    case Thing::CloseGateToken:
      EV_OpenTaggedDoors(kGateTag, Door::Close);
      return true;
    case Thing::PrisonPass:
      EV_OpenTaggedDoors(kPrisonTag, Door::Open);
      if (game.map == kPrisonMap) P_AddInventoryItem(player, Sprite::TOKN, type);
      return true;
    case Thing::WardenDoorToken:
      EV_OpenTaggedDoors(kWardenDoorTag, Door::Close);
      return true;
    case Thing::StaminaToken:
      if (player.stamina >= kMostUpgrade) return false;
      player.stamina += kUpgradeStep;
      P_AwardHealth(player, kStaminaTokenHealth);
      return true;
    case Thing::AccuracyToken:
      if (player.accuracy >= kMostUpgrade) return false;
      player.accuracy += kUpgradeStep;
      return true;
    case Thing::SlideshowToken:
      play_host.request_finale();
      if (game.map == kSlideshowQuestMap) P_GiveToken(player, kSlideshowQuest);
      return true;
    default:
      P_AddInventoryItem(player, Sprite::TOKN, type);
      return true;
  }
}

// Both medals, and a purse that grows with the player's aim.
void GiveMedals(Player& player) {
  P_AddInventoryItem(player, Sprite::TUFF, Thing::ToughnessMedal);
  P_AddInventoryItem(player, Sprite::AIMT, Thing::AccuracyMedal);
  P_GiveCoins(player, kMedalCoins + kMedalCoinsPerAccuracy * player.accuracy);
}

// Armour is put on when it is better than what the player wears, and carried otherwise.
void GiveArmour(Player& player, Sprite item, int32_t type, Thing thing) {
  if (!P_AwardArmor(player, -type)) P_AddInventoryItem(player, item, thing);
}

Gift Give(Player& player, Sprite sprite, Thing type) {
  const auto ammo = [&](Ammo kind, int32_t clips) { return Gift{P_GiveAmmo(player, kind, clips)}; };
  const auto coins = [&](int32_t count) {
    P_GiveCoins(player, count);
    return Gift{true};
  };
  const auto weapon = [&](Weapon kind) {
    const bool owned = player.weapons_owned[kind];
    return Gift{!owned && P_AwardWeapon(player, kind, false), Sound::WeaponPickup};
  };

  switch (P_SpriteOfType(type)) {
    case Sprite::COMM:
      return {P_AwardPower(player, Power::Communicator), Sound::Yeah};
    case Sprite::AMAP:
      return {P_AwardPower(player, Power::Map), Sound::Yeah};
    case Sprite::TOKN:
      return {GiveToken(player, type)};
    case Sprite::TUFF:
      GiveMedals(player);
      return {true};
    case Sprite::ARM1:
      GiveArmour(player, Sprite::ARM1, kMetalArmour, type);
      return {true};
    case Sprite::ARM2:
      GiveArmour(player, Sprite::ARM2, kLeatherArmour, type);
      return {true};
    case Sprite::COIN:
      return coins(1);
    case Sprite::TENC:
      return coins(10);
    case Sprite::SACK:
      return coins(25);
    case Sprite::CHST:
      return coins(50);
    case Sprite::BLIT:
      return ammo(Ammo::Bullets, 1);
    case Sprite::BBOX:
      return ammo(Ammo::Bullets, 5);
    case Sprite::ROKT:
      return ammo(Ammo::Missiles, 1);
    case Sprite::RCRT:
      return ammo(Ammo::Missiles, 5);
    case Sprite::BRY1:
      return ammo(Ammo::Cells, 1);
    case Sprite::BRY5:
      return ammo(Ammo::Cells, 5);
    case Sprite::PQRL:
      return ammo(Ammo::PoisonBolts, 5);
    case Sprite::XQRL:
      return ammo(Ammo::ElectricBolts, 5);
    case Sprite::GRN1:
      return ammo(Ammo::Grenades, 1);
    case Sprite::GRN2:
      return ammo(Ammo::PhosphorusGrenades, 1);
    case Sprite::STCL:
      P_GiveSatchel(player);
      return {true};
    case Sprite::RIFL:
      return weapon(Weapon::AssaultGun);
    case Sprite::FLAM:
      return weapon(Weapon::FlameThrower);
    case Sprite::MMSL:
      return weapon(Weapon::MissileLauncher);
    case Sprite::TRPD:
      return weapon(Weapon::Searer);
    case Sprite::CBOW:
      return weapon(Weapon::Crossbow);
    default:
      return {P_AddInventoryItem(player, sprite, type)};
  }
}

}  // namespace

bool P_GiveItemByType(Player& player, Sprite sprite, Thing type) {
  if (!decltype(thing_info)::Contains(type)) return false;
  const ThingInfo& info = thing_info[type];
  if (info.flags.Has(Flag::QuestItem)) player.quest_flags |= QuestBit(info.speed);

  if (IsKey(type)) {
    P_AwardKey(player, type);
    return true;
  }

  if (IsQuestToken(type)) {
    if (info.name) {
      player.message =
          std::string(DEH_LookupString(std::string_view(info.name))).substr(0, kTokenMessageLength);
    }
    player.quest_flags |= QuestBit(type - Thing::Quest1 + 1);
    if (player.is_console()) player.Hear(Sound::ItemPickup);
    return true;
  }

  const Gift gift = Give(player, sprite, type);
  if (!gift.given) return false;
  if (player.is_console()) player.Hear(gift.sound);
  return true;
}

void P_GiveUpgrades(Player& player) {
  P_GiveToken(player, Thing::StaminaToken);
  P_GiveToken(player, Thing::AccuracyToken);
}

}  // namespace tw::quarle
