/*
 * Gives a player health, ammunition, weapons, armour, keys, powers and coins, and checks both what
 * was added and what each award returns. Most tests call Start and take a Hero with a body; those
 * whose award concerns the player's own fields alone use a bare Player. The cases follow one
 * pattern: an award that helps, then the same award at a limit or already held, which must be
 * refused and change nothing. Tables start afresh for each row where a level is used, so no row
 * inherits ammunition or weapons from the one before.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "quarle/play/p_award.h"
#include "support/engine.h"

namespace tw::quarle {
namespace {

using namespace test;

TEST(QuarleAwards, HealthUpToTheStaminasLimit) {
  // The limit is 100 plus the stamina, here 120, so 100 + 50 stops at 120 and one point more is
  // refused. A negative amount is a percentage of that limit to be raised to, not added: -50 means
  // 60, so a health of 30 becomes 60 rather than 90, and a second try is refused.
  Start();
  Player& hero = Hero();
  hero.stamina = 20;
  hero.health = 100;
  EXPECT_TRUE(P_AwardHealth(hero, 50));
  EXPECT_EQ(hero.health, 120);
  EXPECT_EQ(hero.body->health, 120);
  EXPECT_FALSE(P_AwardHealth(hero, 1));

  hero.health = 30;
  EXPECT_TRUE(P_AwardHealth(hero, -50));
  EXPECT_EQ(hero.health, 60);
  EXPECT_EQ(hero.body->health, 120) << "a percentage leaves the body's health";
  EXPECT_FALSE(P_AwardHealth(hero, -50));

  Player& absent = players[3];
  EXPECT_TRUE(P_AwardHealth(absent, 10)) << "no body to update";
  EXPECT_EQ(absent.health, 10);
}

// A clip is 10 bullets, 4 missiles or 20 cells, doubled on the easiest and the hardest skill.
TEST(QuarleAwards, AmmunitionByTheClip) {
  // The amount is clips times the clip's size, then the skill's doubling, then the cut at the
  // maximum. Five clips of cells on the easiest skill give 5 * 20 * 2 = 200, and 245 + 10 bullets
  // stop at 250. A player already at the maximum gets false, while a partly used clip still counts
  // as given.
  const struct {
    Ammo kind;
    int32_t clips;
    Skill skill;
    int32_t before, after;
    bool given;
  } cases[] = {
      {Ammo::Bullets, 1, Skill::Medium, 0, 10, true},
      {Ammo::Bullets, kHalfClip, Skill::Medium, 0, 5, true},
      {Ammo::Bullets, 5, Skill::Easy, 20, 70, true},
      {Ammo::Missiles, 1, Skill::Hardest, 0, 8, true},
      {Ammo::Cells, 5, Skill::Easiest, 0, 200, true},
      {Ammo::Bullets, 1, Skill::Medium, 245, 250, true},  // Up to the maximum.
      {Ammo::Bullets, 1, Skill::Medium, 250, 250, false},
      {Ammo::PhosphorusGrenades, kHalfClip, Skill::Hard, 3, 5, true},
  };
  for (const auto& c : cases) {
    Start();
    game.skill = c.skill;
    Player& hero = Hero();
    hero.ammo[c.kind] = c.before;
    EXPECT_EQ(P_GiveAmmo(hero, c.kind, c.clips), c.given) << Number(c.kind) << " " << c.before;
    EXPECT_EQ(hero.ammo[c.kind], c.after) << Number(c.kind) << " " << c.before;
  }
}

TEST(QuarleAwards, NoAmmunitionIsNoGiftAndAnUnknownKindIsFatal) {
  Start();
  Player& hero = Hero();
  // Having no kind of ammunition is an ordinary answer and returns false. The number 7 is the
  // first one past the seven kinds, and must stop the game instead of being used as an index.
  EXPECT_FALSE(P_GiveAmmo(hero, Ammo::None, 1));
  EXPECT_FATAL(P_GiveAmmo(hero, Ammo{7}, 1), "P_GiveAmmo: bad type 7");
}

// Only the first ammunition of a kind, and only with the dagger in hand.
TEST(QuarleAwards, TheFirstAmmunitionTakesUpAWeaponFromTheDagger) {
  const struct {
    Ammo kind;
    Weapon owned, ready;
    int32_t before;
    Weapon pending;
  } cases[] = {
      {Ammo::Bullets, Weapon::AssaultGun, Weapon::Dagger, 0, Weapon::AssaultGun},
      {Ammo::ElectricBolts, Weapon::Crossbow, Weapon::Dagger, 0, Weapon::Crossbow},
      {Ammo::Cells, Weapon::Searer, Weapon::Dagger, 0, Weapon::Searer},
      {Ammo::Missiles, Weapon::MissileLauncher, Weapon::Dagger, 0, Weapon::MissileLauncher},
      {Ammo::Cells, Weapon::FlameThrower, Weapon::Dagger, 0, Weapon::NoChange},
      {Ammo::Grenades, Weapon::GrenadeLauncher, Weapon::Dagger, 0, Weapon::NoChange},
      {Ammo::Bullets, Weapon::Dagger, Weapon::Dagger, 0, Weapon::NoChange},  // No gun.
      {Ammo::Bullets, Weapon::AssaultGun, Weapon::Dagger, 1, Weapon::NoChange},
      {Ammo::Bullets, Weapon::AssaultGun, Weapon::Crossbow, 0, Weapon::NoChange},
  };
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero();
    hero.weapons_owned[c.owned] = true;
    hero.ready_weapon = c.ready;
    // Cleared first, so that a weapon found pending afterwards can only come from the ammunition.
    hero.pending_weapon = Weapon::NoChange;
    hero.ammo[c.kind] = c.before;
    P_GiveAmmo(hero, c.kind, 1);
    EXPECT_EQ(hero.pending_weapon, c.pending) << Number(c.kind) << " " << Number(c.owned);
  }
}

TEST(QuarleAwards, Weapons) {
  // The result tells whether the pickup is used up, not whether the player got something. In the
  // two rows where it stays for others, the player still receives the weapon, its bullets and a
  // flash of 6, yet the result is false. Bullets show the clips at 10 each: two for a placed
  // weapon, one for a dropped one and five in deathmatch. A dropped weapon follows the ordinary
  // rules even in a network game.
  const struct {
    const char* what;
    Weapon weapon;
    bool dropped, netgame;
    int32_t deathmatch;
    bool owned_before;
    bool result;
    int32_t bullets, bolts, bonus;
  } cases[] = {
      {"a new one with two clips", Weapon::AssaultGun, false, false, 0, false, true, 20, 0, 0},
      {"a dropped one with one", Weapon::AssaultGun, true, false, 0, true, true, 10, 0, 0},
      {"the crossbow's bolts", Weapon::Crossbow, false, false, 0, false, true, 0, 8, 0},
      {"cooperative: left for others", Weapon::AssaultGun, false, true, 0, false, false, 20, 0, 6},
      {"deathmatch: five clips", Weapon::AssaultGun, false, true, 1, false, false, 50, 0, 6},
      {"once for each player", Weapon::AssaultGun, false, true, 1, true, false, 0, 0, 0},
      {"the second rules take it", Weapon::AssaultGun, false, true, 2, true, true, 20, 0, 0},
      {"dropped in a network game", Weapon::AssaultGun, true, true, 1, true, true, 10, 0, 0},
  };
  for (const auto& c : cases) {
    Start();
    game.netgame = c.netgame;
    game.deathmatch = c.deathmatch;
    Player& hero = Hero();
    hero.weapons_owned[c.weapon] = c.owned_before;
    EXPECT_EQ(P_AwardWeapon(hero, c.weapon, c.dropped), c.result) << c.what;
    // Holds for each row, also for those that return false.
    EXPECT_TRUE(hero.weapons_owned[c.weapon]) << c.what;
    EXPECT_EQ(hero.ammo[Ammo::Bullets], c.bullets) << c.what;
    EXPECT_EQ(hero.ammo[Ammo::ElectricBolts], c.bolts) << c.what;
    EXPECT_EQ(hero.bonus_count, c.bonus) << c.what;
    // The award makes its own sound only where the weapon stays behind. A nonzero bonus marks
    // those rows, so it also decides which sounds are expected.
    EXPECT_EQ(calls.sounds, c.bonus ? std::vector{Sound::WeaponPickup} : std::vector<Sound>{})
        << c.what;
  }
}

TEST(QuarleAwards, WeaponsBringTheirSecondModesAndComeUpWhenStronger) {
  Start();
  Player& hero = Hero();
  // With the bolts at their maximum no ammunition can be given, so the true result must come from
  // the weapon being new. The second award has neither reason left and is refused.
  hero.ammo[Ammo::ElectricBolts] = hero.max_ammo[Ammo::ElectricBolts];
  EXPECT_TRUE(P_AwardWeapon(hero, Weapon::Crossbow, false)) << "new, though full of bolts";
  EXPECT_TRUE(hero.weapons_owned[Weapon::PoisonCrossbow]);
  EXPECT_EQ(hero.pending_weapon, Weapon::Crossbow);
  EXPECT_FALSE(P_AwardWeapon(hero, Weapon::Crossbow, false));

  P_AwardWeapon(hero, Weapon::GrenadeLauncher, false);
  EXPECT_TRUE(hero.weapons_owned[Weapon::PhosphorusLauncher]);
  P_AwardWeapon(hero, Weapon::Searer, false);
  EXPECT_TRUE(hero.weapons_owned[Weapon::Torpedo]);

  // The weapon in hand decides whether a new one comes up: from the Searer the assault gun stays
  // down, but the relic is raised.
  hero.ready_weapon = Weapon::Searer;
  hero.pending_weapon = Weapon::NoChange;
  P_AwardWeapon(hero, Weapon::AssaultGun, false);
  EXPECT_EQ(hero.pending_weapon, Weapon::NoChange) << "a weaker weapon";
  EXPECT_TRUE(P_AwardWeapon(hero, Weapon::Relic, false)) << "needs no ammunition";
  EXPECT_EQ(hero.pending_weapon, Weapon::Relic);
  EXPECT_FALSE(P_AwardWeapon(hero, Weapon::Relic, false));
  // Puts the dagger back and clears the relic that is still pending, so that neither the Searer
  // nor the relic can decide the last case.
  hero.ready_weapon = Weapon::Dagger;
  hero.pending_weapon = Weapon::NoChange;
  P_AwardWeapon(hero, Weapon::PoisonCrossbow, false);
  EXPECT_EQ(hero.pending_weapon, Weapon::NoChange) << "a second mode is never brought up";
}

TEST(QuarleAwards, Armour) {
  // A negative award fits only a player without armour, so 50 points of leather refuse even metal.
  // A positive award is compared by points, leather being worth 100 and metal 200: metal replaces
  // 50 points of leather, but leather does not replace 100 of its own kind or 150 of metal.
  const struct {
    int32_t type, points, award;
    bool given;
    int32_t type_after, points_after;
  } cases[] = {
      {kNoArmour, 0, -kLeatherArmour, true, kLeatherArmour, 100},
      {kLeatherArmour, 50, -kMetalArmour, false, kLeatherArmour, 50},  // Only over none.
      {kLeatherArmour, 50, kMetalArmour, true, kMetalArmour, 200},
      {kLeatherArmour, 100, kLeatherArmour, false, kLeatherArmour, 100},
      {kMetalArmour, 150, kLeatherArmour, false, kMetalArmour, 150},
  };
  for (const auto& c : cases) {
    Player player;
    player.armour_type = c.type;
    player.armour_points = c.points;
    EXPECT_EQ(P_AwardArmor(player, c.award), c.given) << c.points << " " << c.award;
    EXPECT_EQ(player.armour_type, c.type_after) << c.points << " " << c.award;
    EXPECT_EQ(player.armour_points, c.points_after) << c.points << " " << c.award;
  }
}

TEST(QuarleAwards, AKeyFlashesOnlyWhenNew) {
  Player player;
  EXPECT_TRUE(P_AwardKey(player, Thing::GoldKey));
  EXPECT_TRUE(player.keys[Thing::GoldKey - Thing::BaseKey]);
  EXPECT_EQ(player.bonus_count, 12);
  // A value other than 12, so that a refused key would be caught if it started the flash again.
  player.bonus_count = 3;
  EXPECT_FALSE(P_AwardKey(player, Thing::GoldKey));
  EXPECT_EQ(player.bonus_count, 3);
  EXPECT_FALSE(P_AwardKey(player, Thing::Coin)) << "no key";
}

TEST(QuarleAwards, Powers) {
  Start();
  // The map number chooses the entry of map_power that remembers the map, here entry 3.
  game.map = 3;
  Player& hero = Hero();
  // Hurt first, because strength also heals to 100 and that would not show on a healthy player.
  hero.health = hero.body->health = 30;
  EXPECT_TRUE(P_AwardPower(hero, Power::Strength));
  EXPECT_EQ(hero.powers[Power::Strength], 1);
  EXPECT_EQ(hero.health, 100);
  EXPECT_TRUE(P_AwardPower(hero, Power::EnvironmentSuit));
  EXPECT_EQ(hero.powers[Power::EnvironmentSuit], 2800);
  EXPECT_TRUE(P_AwardPower(hero, Power::Communicator));
  EXPECT_EQ(hero.powers[Power::Communicator], 1);
  EXPECT_TRUE(P_AwardPower(hero, Power::Map));
  EXPECT_EQ(hero.powers[Power::Map], 1);
  EXPECT_EQ(hero.map_power[3], 1);
  // A power still held is refused. Shadow armour is the exception, and has a test of its own.
  for (const Power held : {Power::Strength, Power::EnvironmentSuit, Power::Map}) {
    EXPECT_FALSE(P_AwardPower(hero, held)) << Number(held);
  }

  EXPECT_TRUE(P_AwardPower(hero, Power::Targeter));
  EXPECT_EQ(hero.powers[Power::Targeter], 5600);
  EXPECT_TRUE(hero.overlays[kTargeterCentre].Is(State::TargeterCentre));
  EXPECT_TRUE(hero.overlays[kTargeterLeft].Is(State::TargeterLeft));
  EXPECT_TRUE(hero.overlays[kTargeterRight].Is(State::TargeterRight));
  EXPECT_EQ(hero.overlays[kTargeterCentre].x, 160_units);
  // The three parts share one height. With x at 160 and y at 100 the centre part is in the middle
  // of a 320 by 200 picture.
  for (const int layer : {kTargeterCentre, kTargeterLeft, kTargeterRight}) {
    EXPECT_EQ(hero.overlays[layer].y, 100_units) << layer;
  }
}

TEST(QuarleAwards, ShadowArmourOverShadowArmourGoesFainterOnce) {
  Start();
  Player& hero = Hero();
  MapObject& body = *hero.body;
  EXPECT_TRUE(P_AwardPower(hero, Power::Invisibility));
  EXPECT_TRUE(body.flags.Has(Flag::Faded));
  EXPECT_EQ(hero.powers[Power::Invisibility], 1925);

  // Lowered so that a refill to 1925 can be seen. The body's flags and not the time left decide
  // the step: with the same 700 left, a faded body turns faint and is refilled, while a faint one
  // is refused and keeps its 700.
  hero.powers[Power::Invisibility] = 700;
  EXPECT_TRUE(P_AwardPower(hero, Power::Invisibility));
  EXPECT_FALSE(body.flags.Has(Flag::Faded));
  EXPECT_TRUE(body.flags.Has(Flag::Faint));
  EXPECT_EQ(hero.powers[Power::Invisibility], 1925);

  hero.powers[Power::Invisibility] = 700;
  EXPECT_FALSE(P_AwardPower(hero, Power::Invisibility));
  EXPECT_EQ(hero.powers[Power::Invisibility], 700);
}

TEST(QuarleAwards, TheMapIsRememberedOnlyForTheFirstFortyMaps) {
  Start();
  // Map 3 uses entry 3, so map 40 would need a forty-first entry. The power itself is still given,
  // and only the remembering is left out.
  game.map = 40;
  Player& hero = Hero();
  EXPECT_TRUE(P_AwardPower(hero, Power::Map));
  for (const int32_t seen : hero.map_power) EXPECT_EQ(seen, 0);
}

TEST(QuarleAwards, TheSatchelDoublesTheLimitsOnce) {
  Start();
  Player& hero = Hero();
  // The first satchel doubles each limit, bullets from 250 to 500, and adds one clip of each kind.
  // The second finds the backpack already worn: it adds another 10 bullets, making 20, but leaves
  // the limit at 500.
  P_GiveSatchel(hero);
  EXPECT_TRUE(hero.backpack);
  EXPECT_EQ(hero.max_ammo.Plain(), (std::array<int32_t, 7>{500, 100, 50, 800, 200, 60, 32}));
  EXPECT_EQ(hero.ammo.Plain(), (std::array<int32_t, 7>{10, 4, 2, 20, 4, 6, 4}));
  P_GiveSatchel(hero);
  EXPECT_EQ(hero.max_ammo[Ammo::Bullets], 500);
  EXPECT_EQ(hero.ammo[Ammo::Bullets], 20);
}

TEST(QuarleAwards, CoinsComeOneByOneUpToTheirLimit) {
  Player player;
  P_GiveCoins(player, 1);
  // Stops the test here if nothing was stored, since the lines below read the first slot.
  ASSERT_EQ(player.inventory.count, 1);
  const InventorySlot& slot = player.inventory.slots[0];
  EXPECT_EQ(slot.sprite, Sprite::COIN);
  EXPECT_EQ(slot.type, Thing::Coin);
  EXPECT_EQ(slot.amount, 1);

  // The mass of a thing that can be carried is also the most that one slot holds. With the slot
  // set straight to that limit, 300 more coins must all be turned away and must not open a second
  // slot.
  const int32_t most = thing_info[Thing::Coin].mass;
  player.inventory.slots[0].amount = most;
  P_GiveCoins(player, 300);
  EXPECT_EQ(P_InventoryCount(player, Thing::Coin), most);
  EXPECT_EQ(player.inventory.count, 1);
}

}  // namespace
}  // namespace tw::quarle
