/*
 * Checks what a player gains from items and tokens given directly, without touching a thing in the
 * level. Items go through P_GiveItemByType, which is handed a picture as well as a type, and
 * tokens mostly through P_GiveToken. A test calls Start and Hero, gives something, then reads the
 * player's record and the notes in calls. Some tests change entries of thing_info, which all tests
 * share, and put them back straight after the gift.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "quarle/play/p_award.h"
#include "quarle/play/specials/doors.h"

namespace tw::quarle {
namespace {

using namespace test;

// Looks up the type's own picture, so that picture and type agree. Tests that need a mismatch or a
// type without a picture call P_GiveItemByType themselves.
bool Give(Player& player, Thing type) {
  return P_GiveItemByType(player, P_SpriteOfType(type), type);
}

// On the medium skill, by the picture of the thing.
TEST(QuarleGifts, Ammunition) {
  const struct {
    Thing type;
    Ammo kind;
    int32_t amount;
  } cases[] = {
      {Thing::Clip, Ammo::Bullets, 10},
      {Thing::BulletBox, Ammo::Bullets, 50},
      {Thing::MiniMissiles, Ammo::Missiles, 4},
      {Thing::MissileCrate, Ammo::Missiles, 20},
      {Thing::EnergyCell, Ammo::Cells, 20},
      {Thing::EnergyPack, Ammo::Cells, 100},
      {Thing::PoisonQuiver, Ammo::PoisonBolts, 10},
      {Thing::ElectricQuiver, Ammo::ElectricBolts, 20},
      {Thing::GrenadeAmmo, Ammo::Grenades, 6},
      {Thing::PhosphorusAmmo, Ammo::PhosphorusGrenades, 4},
  };
  // Each kind starts from an empty record, so the ammunition afterwards is exactly the gift.
  // Filled to the maximum, the same gift is refused, and the count of sounds staying at one shows
  // that a refusal is silent.
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero();
    EXPECT_TRUE(Give(hero, c.type)) << Number(c.type);
    EXPECT_EQ(hero.ammo[c.kind], c.amount) << Number(c.type);
    EXPECT_EQ(calls.sounds, std::vector{Sound::ItemPickup}) << Number(c.type);
    hero.ammo[c.kind] = hero.max_ammo[c.kind];
    EXPECT_FALSE(Give(hero, c.type)) << "full: " << Number(c.type);
    EXPECT_EQ(calls.sounds.size(), 1u) << Number(c.type);
  }
}

TEST(QuarleGifts, MiniMissilesTwiceAndOnTheHardestSkill) {
  Start();
  Player& hero = Hero();
  Give(hero, Thing::MiniMissiles);
  Give(hero, Thing::MiniMissiles);
  EXPECT_EQ(hero.ammo[Ammo::Missiles], 8);
  // The hardest skill doubles the gifts: the missiles give 4 * 2 = 8 and the crate 20 * 2 = 40, on
  // top of the 8 held from before, which makes 56.
  game.skill = Skill::Hardest;
  Give(hero, Thing::MiniMissiles);
  Give(hero, Thing::MissileCrate);
  EXPECT_EQ(hero.ammo[Ammo::Missiles], 8 + 8 + 40);
}

TEST(QuarleGifts, CoinsWeaponsPowersAndTheSatchel) {
  Start();
  Player& hero = Hero();
  for (const Thing coins : {Thing::Coin, Thing::TenCoins, Thing::CoinSack, Thing::CoinChest}) {
    EXPECT_TRUE(Give(hero, coins));
  }
  // All four kinds of money are counted together as Thing::Coin; 86 is the sum of the four gifts,
  // and none of them is carried as a kind of its own.
  EXPECT_EQ(P_InventoryCount(hero, Thing::Coin), 86);

  EXPECT_TRUE(Give(hero, Thing::AssaultGun));
  EXPECT_TRUE(hero.weapons_owned[Weapon::AssaultGun]);
  EXPECT_EQ(calls.sounds.back(), Sound::WeaponPickup);
  EXPECT_FALSE(Give(hero, Thing::AssaultGun)) << "owned already, whatever its ammunition";
  for (const auto& [type, weapon] : {std::pair{Thing::FlameThrower, Weapon::FlameThrower},
                                     {Thing::MissileLauncher, Weapon::MissileLauncher},
                                     {Thing::Searer, Weapon::Searer},
                                     {Thing::Crossbow, Weapon::Crossbow}}) {
    EXPECT_TRUE(Give(hero, type));
    EXPECT_TRUE(hero.weapons_owned[weapon]) << Number(type);
  }
  // The grenade launcher's picture is not among the weapons', so it is carried.
  EXPECT_TRUE(Give(hero, Thing::GrenadeLauncher));
  EXPECT_FALSE(hero.weapons_owned[Weapon::GrenadeLauncher]);
  EXPECT_EQ(P_InventoryCount(hero, Thing::GrenadeLauncher), 1);

  EXPECT_TRUE(Give(hero, Thing::Communicator));
  EXPECT_EQ(calls.sounds.back(), Sound::Yeah);
  // A communicator already owned is refused, unlike the satchel below.
  EXPECT_FALSE(Give(hero, Thing::Communicator));
  EXPECT_TRUE(Give(hero, Thing::AreaMap));
  EXPECT_EQ(hero.powers[Power::Map], 1);

  EXPECT_TRUE(Give(hero, Thing::Satchel));
  EXPECT_TRUE(hero.backpack);
  EXPECT_TRUE(Give(hero, Thing::Satchel)) << "never refused";
}

TEST(QuarleGifts, ArmourIsWornOverNoneAndCarriedOtherwise) {
  Start();
  Player& hero = Hero();
  EXPECT_TRUE(Give(hero, Thing::LeatherArmour));
  EXPECT_EQ(hero.armour_type, kLeatherArmour);
  EXPECT_EQ(hero.armour_points, 100);
  // The second armour is accepted but not worn: the type worn stays leather, and the metal armour
  // goes into a slot that keeps its picture for later use.
  EXPECT_TRUE(Give(hero, Thing::MetalArmour));
  EXPECT_EQ(hero.armour_type, kLeatherArmour);
  ASSERT_NE(hero.inventory.Find(Thing::MetalArmour), nullptr);
  EXPECT_EQ(hero.inventory.Find(Thing::MetalArmour)->sprite, Sprite::ARM1);
}

TEST(QuarleGifts, TheToughnessMedalComesWithBothMedalsAndAPurse) {
  Start();
  Player& hero = Hero();
  hero.accuracy = 20;
  EXPECT_TRUE(Give(hero, Thing::ToughnessMedal));
  EXPECT_EQ(P_InventoryCount(hero, Thing::ToughnessMedal), 1);
  EXPECT_EQ(P_InventoryCount(hero, Thing::AccuracyMedal), 1);
  // The purse depends on the accuracy the player had before the gift: with 20 it is 300 + 5 * 20 =
  // 400 coins.
  EXPECT_EQ(P_InventoryCount(hero, Thing::Coin), 300 + 5 * 20);
}

TEST(QuarleGifts, KeysQuestTokensAndQuestItems) {
  Start();
  Player& hero = Hero();
  EXPECT_TRUE(Give(hero, Thing::GoldKey));
  // Keys have no inventory slot; the index into keys is the distance of the type from BaseKey.
  EXPECT_TRUE(hero.keys[Thing::GoldKey - Thing::BaseKey]);
  EXPECT_TRUE(Give(hero, Thing::GoldKey)) << "a key is always taken";
  EXPECT_TRUE(calls.sounds.empty()) << "silently";

  const char* name = thing_info[Thing::Quest5].name;
  // The long name is in the table only during the gift. The message is compared after the old name
  // is back, so it has to hold its own copy of the text, here the first 38 characters.
  thing_info[Thing::Quest5].name = "A quest whose name is far too long for the message line";
  EXPECT_TRUE(P_GiveToken(hero, Thing::Quest5));
  thing_info[Thing::Quest5].name = name;
  EXPECT_EQ(hero.message, "A quest whose name is far too long for");
  EXPECT_EQ(hero.quest_flags, QuestBit(5));
  EXPECT_EQ(calls.sounds, std::vector{Sound::ItemPickup});
  // A quest token leaves only its bit behind and takes up no slot.
  EXPECT_EQ(hero.inventory.count, 0);

  // Cleared so that the comparison below sees the chalice's bit alone and not that of quest 5 as
  // well.
  hero.quest_flags = 0;
  ThingInfo& chalice = thing_info[Thing::Chalice];
  const ThingInfo saved = chalice;
  chalice.flags.Set(Flag::QuestItem);
  // For a quest item the speed field holds the number of the quest, so 12 must set QuestBit(12).
  // Unlike a token, the item is also carried.
  chalice.speed = 12;
  EXPECT_TRUE(Give(hero, Thing::Chalice));
  chalice = saved;
  EXPECT_EQ(hero.quest_flags, QuestBit(12));
  EXPECT_EQ(P_InventoryCount(hero, Thing::Chalice), 1);

  // Types that are zero or negative are refused, even with the picture of a token.
  EXPECT_FALSE(P_GiveItemByType(hero, Sprite::TOKN, Thing::None));
  EXPECT_FALSE(P_GiveItemByType(hero, Sprite::TOKN, Thing{-1}));
}

TEST(QuarleGifts, AFullInventoryRefusesANewKind) {
  Start();
  Player& hero = Hero();
  // Carry puts in one of each of kMaxInventoryKinds different types, passing by the limits and
  // effects of a real gift. The med patch would then need a slot more than there are.
  for (int32_t kind = 0; kind < kMaxInventoryKinds; ++kind) {
    Carry(hero, Sprite::TOKN, Thing{Number(Thing::Quest1) + kind}, 1);
  }
  EXPECT_FALSE(Give(hero, Thing::MedPatch));
  EXPECT_TRUE(calls.sounds.empty());
}

TEST(QuarleGifts, Tokens) {
  // Full health is 100 plus stamina. A health token lifts the player to a share of it set by the
  // skill: on medium, stamina 20 gives (100 + 20) / 2 = 60, so 30 becomes 60, while a player at 60
  // is refused. A stamina token adds 10 and then heals fully, so stamina 10 and health 30 become
  // 20 and 120. Stamina and accuracy stop at 100, where the token is refused and health is left
  // alone.
  const struct {
    const char* what;
    Thing token;
    Skill skill;
    int32_t health, stamina, accuracy, bullets;
    bool given;
    int32_t health_after, stamina_after, accuracy_after, bullets_after;
  } cases[] = {
      {"bullets made up to 50", Thing::AmmoToken, Skill::Medium, 100, 0, 0, 20, true, 100, 0, 0,
       50},
      {"but never fewer", Thing::AmmoToken, Skill::Medium, 100, 0, 0, 50, false, 100, 0, 0, 50},
      {"half of 120", Thing::HealthToken, Skill::Medium, 30, 20, 0, 0, true, 60, 20, 0, 0},
      {"already as healthy", Thing::HealthToken, Skill::Medium, 60, 20, 0, 0, false, 60, 20, 0, 0},
      {"three quarters", Thing::HealthToken, Skill::Easy, 30, 0, 0, 0, true, 75, 0, 0, 0},
      {"all of it", Thing::HealthToken, Skill::Hardest, 30, 0, 0, 0, true, 100, 0, 0, 0},
      {"stamina heals", Thing::StaminaToken, Skill::Medium, 30, 10, 0, 0, true, 120, 20, 0, 0},
      {"stamina at most", Thing::StaminaToken, Skill::Medium, 30, 100, 0, 0, false, 30, 100, 0, 0},
      {"accuracy", Thing::AccuracyToken, Skill::Medium, 30, 0, 90, 0, true, 30, 0, 100, 0},
      {"accuracy at most", Thing::AccuracyToken, Skill::Medium, 30, 0, 100, 0, false, 30, 0, 100,
       0},
  };
  for (const auto& c : cases) {
    Start();
    game.skill = c.skill;
    Player& hero = Hero();
    hero.health = c.health;
    hero.stamina = c.stamina;
    hero.accuracy = c.accuracy;
    hero.ammo[Ammo::Bullets] = c.bullets;
    EXPECT_EQ(P_GiveToken(hero, c.token), c.given) << c.what;
    EXPECT_EQ(hero.health, c.health_after) << c.what;
    EXPECT_EQ(hero.stamina, c.stamina_after) << c.what;
    EXPECT_EQ(hero.accuracy, c.accuracy_after) << c.what;
    EXPECT_EQ(hero.ammo[Ammo::Bullets], c.bullets_after) << c.what;
    // Tokens act at once; whether taken or refused, none of these ends up in a slot.
    EXPECT_EQ(hero.inventory.count, 0) << c.what;
  }
}

// The upgrades go to every player's record, also to those without a body.
TEST(QuarleGifts, UpgradesForAPlayerWhoIsNotThere) {
  Start();
  // Start has emptied this record and Hero was not called for it, so body is null and the upgrade
  // must do without one. Stamina goes from 0 to 10, and health to 100 + 10 = 110.
  Player& absent = players[5];
  absent.health = 100;
  P_GiveUpgrades(absent);
  EXPECT_EQ(absent.stamina, 10);
  EXPECT_EQ(absent.accuracy, 10);
  EXPECT_EQ(absent.health, 110);
}

TEST(QuarleGifts, TokensThatOpenDoors) {
  const struct {
    Thing token;
    int32_t tag;
    Door kind;
  } cases[] = {
      {Thing::OpenGateToken, 222, Door::Open},
      {Thing::CloseGateToken, 222, Door::Close},
      {Thing::PrisonPass, 223, Door::Open},
      {Thing::WardenDoorToken, 224, Door::Close},
  };
  for (const auto& c : cases) {
    // Each token is tried on a level with its own tag and on one with the next tag. It is accepted
    // both times, but only the matching tag starts a door, which shows that the tag is what
    // selects the sector.
    for (const int32_t tag : {c.tag, c.tag + 1}) {
      Start(tw::test::TwoRooms({.ceiling = 64, .tag = tag}));
      Player& hero = Hero();
      EXPECT_TRUE(P_GiveToken(hero, c.token));
      std::vector<Door> doors;
      for (VerticalDoor& door : Thinkers<VerticalDoor>()) doors.push_back(door.kind);
      EXPECT_EQ(doors, tag == c.tag ? std::vector{c.kind} : std::vector<Door>{})
          << Number(c.token) << " " << tag;
    }
  }
}

TEST(QuarleGifts, ThePrisonPassIsKeptOnlyOnThePrisonMap) {
  for (const int32_t map : {2, 3}) {
    Start();
    game.map = map;
    Player& hero = Hero();
    P_GiveToken(hero, Thing::PrisonPass);
    // The pass is carried on map 2 only. On map 3 the count stays zero, though the token still
    // opens its doors by tag, as the test above shows.
    EXPECT_EQ(P_InventoryCount(hero, Thing::PrisonPass), map == 2 ? 1 : 0) << map;
  }
}

TEST(QuarleGifts, TheSlideshowTokenAndOtherTokens) {
  for (const int32_t map : {9, 10}) {
    Start();
    game.map = map;
    Player& hero = Hero();
    EXPECT_TRUE(P_GiveToken(hero, Thing::SlideshowToken));
    EXPECT_TRUE(calls.finale);
    // The finale is requested on both maps, but quest 17 is completed only on map 10.
    EXPECT_EQ(hero.quest_flags, map == 10 ? QuestBit(17) : 0) << map;
  }

  Start();
  Player& hero = Hero();
  EXPECT_TRUE(P_GiveToken(hero, Thing::ThreeHundredCoins));
  EXPECT_EQ(P_InventoryCount(hero, Thing::Coin), 300);
  EXPECT_TRUE(P_GiveToken(hero, Thing::Report));
  ASSERT_NE(hero.inventory.Find(Thing::Report), nullptr);
  // An item given as a token is stored under the token picture TOKN.
  EXPECT_EQ(hero.inventory.Find(Thing::Report)->sprite, Sprite::TOKN);
}

TEST(QuarleGifts, TheAlarmSetsTheHunterOnTheSpeakersTarget) {
  Start();
  Player& hero = Hero();
  MapObject& speaker = Spawn(Thing::Acolyte, 200, 200);
  MapObject& victim = Spawn(Thing::Peasant1, 150, 200);
  speaker.target = &victim;
  calls.speaker = &speaker;
  // Made with P_CreateMobj and not Spawn, because P_FirstOfType searches only calls.created and
  // could not find the hunter otherwise.
  MapObject& hunter = P_CreateMobj(Units(100), Units(200), 0, Thing::WardenSpectre);
  EXPECT_TRUE(P_GiveToken(hero, Thing::AlarmToken));
  EXPECT_EQ(calls.alerts, 1);
  EXPECT_EQ(hunter.target.get(), &victim);
  EXPECT_EQ(hunter.state, thing_info[Thing::WardenSpectre].see_state);

  calls.speaker = nullptr;
  EXPECT_TRUE(P_GiveToken(hero, Thing::AlarmToken)) << "with nobody spoken to";
  // Without a speaker there is no target to pass on, and the hunter's earlier one is cleared, not
  // kept.
  EXPECT_EQ(hunter.target.get(), nullptr);
}

}  // namespace
}  // namespace tw::quarle
