/*
 * Drives the weapon and flash overlays of a player tic by tic and checks the states, heights,
 * ammunition, sounds and random draws that follow. A hero comes from Start() and is usually armed,
 * raised by P_SetupWeaponSprites and ticked until ready before the behaviour under test begins;
 * some tests skip the raise and call an action or set a state directly. What the play code did to
 * the outside is read from the shared recorder `calls`. The loops over cases rely on Start() to
 * empty that recorder and renew the hero, since counts such as one alert are expected afresh in
 * case after case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arsenal.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_weapon.h"
#include "world/m_random.h"

namespace tw::quarle {
namespace {

using namespace test;

PlayerSprite& WeaponLayer(Player& player) { return player.overlays[kWeaponOverlay]; }
PlayerSprite& FlashLayer(Player& player) { return player.overlays[kFlashOverlay]; }

// Sets the fields alone and leaves the overlays as they were, so a test must still raise the
// weapon or set a state. Weapons owned before stay owned.
void Arm(Player& player, Weapon weapon) {
  player.weapons_owned[weapon] = true;
  player.ready_weapon = weapon;
  player.pending_weapon = Weapon::NoChange;
}

// Ticks until the weapon stands ready, or gives up.
int TicsToReady(Player& player) {
  // Looked up once, before ticking: if the ready weapon changes during the wait, the old one's
  // state is still awaited.
  const State ready = weapon_info[player.ready_weapon].ready_state;
  // Counting from 1 makes the result the number of ticks made, so a weapon that is already ready
  // still costs one.
  for (int tic = 1; tic <= 100; ++tic) {
    P_TickWeaponSprites(player);
    if (WeaponLayer(player).Is(ready)) return tic;
  }
  // Below 0, so that callers asserting a result above 0 stop here.
  return -1;
}

int Count(const std::vector<Launch>& launches, Thing type) {
  return static_cast<int>(std::count_if(launches.begin(), launches.end(),
                                        [&](const Launch& launch) { return launch.type == type; }));
}

TEST(QuarleWeaponOverlays, RaisingShowsEachWeaponsOverlay) {
  const struct {
    const char* what;
    Weapon weapon;
    // One less than the number of pieces held: 2 for three pieces, 4 for five.
    int32_t relic_piece;
    State overlay;
    bool flame_sound;
  } cases[] = {
      {"the crossbow's spark", Weapon::Crossbow, 0, State::CrossbowSpark, false},
      {"a relic of one piece shows nothing", Weapon::Relic, 0, State::Null, false},
      {"a relic of three pieces", Weapon::Relic, 2, State::RelicWithThree, false},
      {"a relic of five pieces", Weapon::Relic, 4, State::RelicWithFive, false},
      {"the flame thrower hisses", Weapon::FlameThrower, 0, State::Null, true},
      {"the assault gun", Weapon::AssaultGun, 0, State::Null, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Start();
    hero.relic_piece = c.relic_piece;
    // A targeter left showing from before, which the setup must take away.
    hero.overlays[kTargeterLeft].state = 10;
    Arm(hero, c.weapon);
    P_SetupWeaponSprites(hero);
    EXPECT_EQ(hero.pending_weapon, Weapon::NoChange);
    EXPECT_FALSE(hero.overlays[kTargeterLeft].shown());
    EXPECT_TRUE(WeaponLayer(hero).Is(weapon_info[c.weapon].up_state));
    EXPECT_EQ(FlashLayer(hero).state, static_cast<int32_t>(c.overlay));
    // Compared as a truth value, so the other weapons must not hiss at all, while the number of
    // hisses is left open.
    EXPECT_EQ(std::count(calls.sounds.begin(), calls.sounds.end(), Sound::FlameIdle) > 0,
              c.flame_sound);
    // 96 units at 6 a tic; the first step is taken as the raise is shown.
    EXPECT_EQ(TicsToReady(hero), 15);
    // Sixteen steps of 6 make exactly 96, so the weapon stops on the top without a remainder.
    EXPECT_EQ(WeaponLayer(hero).y, kWeaponTop);
  }
}

TEST(QuarleWeaponOverlays, TheFlashFollowsTheWeaponAndTheTargeterCloses) {
  Player& hero = Start();
  hero.accuracy = 40;
  Arm(hero, Weapon::Crossbow);
  P_SetupWeaponSprites(hero);
  P_TickWeaponSprites(hero);
  // After the setup and one tic the weapon has risen 2 steps of 16, so this compares the layers in
  // the middle of a raise, where a flash that stayed put would show.
  EXPECT_EQ(FlashLayer(hero).y, WeaponLayer(hero).y);
  EXPECT_EQ(FlashLayer(hero).x, WeaponLayer(hero).x);
  // With an accuracy of 40 the halves stand 60 units either side of 160, and 60 is 100 - 40.
  EXPECT_EQ(hero.overlays[kTargeterLeft].x, 100_units);
  EXPECT_EQ(hero.overlays[kTargeterRight].x, 220_units);
}

TEST(QuarleWeaponOverlays, AChangeLowersTheWeaponAndRaisesTheNext) {
  Player& hero = Start();
  hero.ammo[Ammo::Bullets] = 10;
  Arm(hero, Weapon::AssaultGun);
  hero.weapons_owned[Weapon::Crossbow] = true;
  P_SetupWeaponSprites(hero);
  ASSERT_GT(TicsToReady(hero), 0);
  hero.pending_weapon = Weapon::Crossbow;
  int tics = 0;
  // Stops in the very tic that swaps the weapons, so the checks below see the raise just begun.
  // The limit keeps a change that never comes from hanging the test.
  while (hero.ready_weapon == Weapon::AssaultGun && tics < 100) {
    P_TickWeaponSprites(hero);
    ++tics;
  }
  EXPECT_EQ(hero.ready_weapon, Weapon::Crossbow);
  EXPECT_TRUE(WeaponLayer(hero).Is(State::CrossbowRaise));
  EXPECT_EQ(hero.pending_weapon, Weapon::NoChange);
  // As long as a first raise: the tic that swapped the weapons has already taken the first of the
  // 16 steps.
  EXPECT_EQ(TicsToReady(hero), 15);
}

TEST(QuarleWeaponOverlays, ALoweredWeaponStaysDownForTheDeadAndVanishesAtNoHealth) {
  // The first two cases differ in player_state alone, which shows that being dead outweighs having
  // no health.
  const struct {
    const char* what;
    PlayerState state;
    int32_t health;
    bool shown;
  } cases[] = {
      {"dead: it stays at the bottom", PlayerState::Dead, 0, true},
      {"no health: it is taken away", PlayerState::Alive, 0, false},
      {"health below 0: taken away too", PlayerState::Alive, -20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Start();
    // Nothing is armed here, so the hero lowers the weapon that Start() gives, the dagger.
    P_SetupWeaponSprites(hero);
    ASSERT_GT(TicsToReady(hero), 0);
    hero.health = c.health;
    hero.player_state = c.state;
    P_LowerWeaponForDeath(hero);
    // The call above only starts the lowering; these tics carry it out and run on, so that the
    // resting state is what gets checked.
    for (int tic = 0; tic < 40; ++tic) P_TickWeaponSprites(hero);
    EXPECT_EQ(WeaponLayer(hero).shown(), c.shown);
    if (c.shown) {
      EXPECT_TRUE(WeaponLayer(hero).Is(State::DaggerLower));
      EXPECT_EQ(WeaponLayer(hero).y, kWeaponBottom);
    }
  }
}

TEST(QuarleWeaponOverlays, OutOfAmmunitionTheBestLoadedWeaponComesNext) {
  const struct {
    const char* what;
    Weapon ready;
    std::vector<Weapon> owned;
    int32_t bullets, bolts, cells;
    Weapon next;
  } cases[] = {
      {"the searer before the crossbow",
       Weapon::AssaultGun,
       {Weapon::Crossbow, Weapon::Searer},
       0,
       5,
       20,
       Weapon::Searer},
      {"a searer of 19 cells is passed over",
       Weapon::AssaultGun,
       {Weapon::Crossbow, Weapon::Searer},
       0,
       5,
       19,
       Weapon::Crossbow},
      {"19 cells put the searer away",
       Weapon::Searer,
       {Weapon::FlameThrower},
       0,
       0,
       19,
       Weapon::FlameThrower},
      {"29 cells put the torpedo away",
       Weapon::Torpedo,
       {Weapon::Searer},
       0,
       0,
       29,
       Weapon::Searer},
      {"nothing loaded: the dagger", Weapon::Crossbow, {Weapon::Torpedo}, 0, 0, 29, Weapon::Dagger},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Start();
    for (const Weapon weapon : c.owned) hero.weapons_owned[weapon] = true;
    // Comes after the owned weapons because it adds the ready one to them. The weapon is never
    // raised: P_HasAmmoToFire itself must put the layer into its down state.
    Arm(hero, c.ready);
    hero.ammo[Ammo::Bullets] = c.bullets;
    hero.ammo[Ammo::ElectricBolts] = c.bolts;
    hero.ammo[Ammo::Cells] = c.cells;
    EXPECT_FALSE(P_HasAmmoToFire(hero));
    EXPECT_EQ(hero.pending_weapon, c.next);
    EXPECT_TRUE(WeaponLayer(hero).Is(weapon_info[c.ready].down_state));
  }
  // The other side of the limit: 30 cells are enough for the torpedo where 29 were not, and no
  // change is asked for.
  Player& hero = Start();
  Arm(hero, Weapon::Torpedo);
  hero.ammo[Ammo::Cells] = 30;
  EXPECT_TRUE(P_HasAmmoToFire(hero));
  EXPECT_EQ(hero.pending_weapon, Weapon::NoChange);
}

TEST(QuarleWeaponOverlays, HoldingFireRepeatsOnlyTheWeaponsThatAllowIt) {
  const struct {
    const char* what;
    Weapon weapon;
    Ammo ammo;
    Thing missile;
    int shots;
  } cases[] = {
      {"the missile launcher fires once a press", Weapon::MissileLauncher, Ammo::Missiles,
       Thing::Rocket, 1},
      {"the crossbow fires again", Weapon::Crossbow, Ammo::ElectricBolts, Thing::ElectricBolt, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player& hero = Start();
    Arm(hero, c.weapon);
    // Plenty, so that a single shot cannot be put down to running out.
    hero.ammo[c.ammo] = 50;
    P_SetupWeaponSprites(hero);
    ASSERT_GT(TicsToReady(hero), 0);
    // Held from here on and never let go, so any second shot is a repeat and not a new press.
    hero.cmd.buttons = kButtonFire;
    for (int tic = 0; tic < 140; ++tic) P_TickWeaponSprites(hero);
    EXPECT_GE(Count(calls.launches, c.missile), c.shots);
    // The count above is a lower bound, enough for a weapon that repeats; one that must not repeat
    // needs the exact number.
    if (c.shots == 1) {
      EXPECT_EQ(Count(calls.launches, c.missile), 1);
    }
  }
}

TEST(QuarleWeaponOverlays, TheAssaultGunKeepsFiringStraightOnlyAtFirst) {
  Player& hero = Start();
  Arm(hero, Weapon::AssaultGun);
  hero.ammo[Ammo::Bullets] = 50;
  P_SetupWeaponSprites(hero);
  ASSERT_GT(TicsToReady(hero), 0);
  hero.cmd.buttons = kButtonFire;
  // Per shot: a straight one draws only its damage. Both shots of the first burst go before
  // any refire.
  std::vector<int> draws;
  int32_t bullets = hero.ammo[Ammo::Bullets];
  for (int tic = 0; tic < 60; ++tic) {
    const uint8_t before = random_streams.play_index;
    P_TickWeaponSprites(hero);
    // A drop in bullets marks the tic of a shot, and the draws made in that tic are charged to it.
    if (hero.ammo[Ammo::Bullets] != bullets) {
      bullets = hero.ammo[Ammo::Bullets];
      // The index is a byte that wraps, and the cast undoes it: from 254 to 1 is -253, which
      // becomes 3.
      draws.push_back(static_cast<uint8_t>(random_streams.play_index - before));
    }
  }
  ASSERT_GE(draws.size(), 3U);
  EXPECT_EQ(draws[0], 1);
  EXPECT_EQ(draws[1], 1);
  // The first refired shot draws two numbers more than a straight one.
  EXPECT_EQ(draws[2], 3);
  EXPECT_GT(hero.refire, 0);
  // Nothing has cleared the sounds since Start(), so this also shows that raising the gun was
  // silent.
  EXPECT_EQ(calls.sounds.front(), Sound::Rifle);
}

TEST(QuarleWeaponOverlays, OnlyTheDaggerAndCrossbowsFireUnheard) {
  const struct {
    Weapon weapon;
    bool heard;
  } cases[] = {
      {Weapon::Dagger, false},    {Weapon::Crossbow, false},    {Weapon::PoisonCrossbow, false},
      {Weapon::AssaultGun, true}, {Weapon::FlameThrower, true}, {Weapon::Relic, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.weapon));
    Player& hero = Start();
    Arm(hero, c.weapon);
    // Loads every kind of ammunition, so that no weapon is turned down for want of it.
    hero.ammo.fill(10);
    P_StartWeaponAttack(hero);
    EXPECT_EQ(calls.alerted.size(), c.heard ? 1U : 0U);
  }
}

TEST(QuarleWeaponOverlays, TheIdleWeaponRestsTheBodyAndPutsItselfAway) {
  Player& hero = Start();
  Arm(hero, Weapon::FlameThrower);
  hero.weapons_owned[Weapon::Crossbow] = true;
  hero.ammo[Ammo::Cells] = 10;
  P_SetPlayerSprite(hero, kWeaponOverlay, State::FlamerReady);
  hero.body->state = State::PlayerFlash;
  // Drops what was heard on the way here, so that the one hiss counted below belongs to the
  // A_WeaponIdle call.
  calls.sounds.clear();
  A_WeaponIdle(hero, WeaponLayer(hero));
  EXPECT_EQ(hero.body->state, State::PlayerStand);
  EXPECT_EQ(std::count(calls.sounds.begin(), calls.sounds.end(), Sound::FlameIdle), 1);

  hero.pending_weapon = Weapon::Crossbow;
  A_WeaponIdle(hero, WeaponLayer(hero));
  EXPECT_TRUE(WeaponLayer(hero).Is(State::FlamerLower));
}

// Damage takes a player's health below 0; the weapon then goes down, however fire is held.
TEST(QuarleWeaponOverlays, AWeaponBelowNoHealthIsPutAwayUnfired) {
  for (const bool refiring : {false, true}) {
    SCOPED_TRACE(refiring ? "refire" : "ready");
    Player& hero = Start();
    Arm(hero, Weapon::FlameThrower);
    hero.ammo[Ammo::Cells] = 10;
    P_SetPlayerSprite(hero, kWeaponOverlay, State::FlamerReady);
    hero.health = -5;
    // With fire held and cells to spare, only the health can keep the weapon from firing.
    hero.cmd.buttons = kButtonFire;
    if (refiring) {
      A_CheckRefire(hero, WeaponLayer(hero));
    } else {
      A_WeaponIdle(hero, WeaponLayer(hero));
      EXPECT_TRUE(WeaponLayer(hero).Is(State::FlamerLower));
    }
    EXPECT_EQ(hero.body->state, State::PlayerStand);
    EXPECT_EQ(hero.refire, 0);
    // Unspent cells are the proof that no flame left the weapon on either route.
    EXPECT_EQ(hero.ammo[Ammo::Cells], 10);
  }
}

}  // namespace
}  // namespace tw::quarle
