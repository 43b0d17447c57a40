#include <gtest/gtest.h>

#include <numeric>

#include "support/engine.h"
#include "vell/play/arena.h"
#include "vell/play/p_actions.h"
#include "vell/play/p_attack.h"
#include "vell/play/p_weapon.h"

namespace tw::vell::arena {
namespace {

constexpr TicCommand kFire{.buttons = kButtonFire};
constexpr int kDummyHealth = 1'000'000;

PlayerSprite& Overlay() { return Hero().overlays[kWeaponOverlay]; }

void Wield(Weapon weapon) {
  Hero().weapons_owned[weapon] = true;
  Hero().pending_weapon = weapon;
  RunTics(50);
  ASSERT_EQ(Hero().ready_weapon, weapon);
}

// Too heavy to push and too tough to kill.
MapObject& SpawnDummy(int x, int y = 0) {
  MapObject& dummy = Spawn(Thing::HangingVictim, x, y);
  dummy.health = kDummyHealth;
  return dummy;
}

int AmmoLeft() { return std::accumulate(Hero().ammo.begin(), Hero().ammo.end(), 0); }

TEST(VellWeapons, EachFiresAtItsPaceAndHits) {
  struct Case {
    Weapon weapon;
    int first_shot;  // Tics after the attack began.
    int period;
    int ammo_per_shot;
    Sound sound;
  };
  const Case cases[] = {
      {Weapon::Fist, 4, 17, 0, Sound::Punch},
      {Weapon::Chainsaw, 0, 4, 0, Sound::SawHit},
      {Weapon::Pistol, 4, 14, 1, Sound::Pistol},
      {Weapon::Shotgun, 3, 37, 1, Sound::Shotgun},
      {Weapon::DoubleShotgun, 3, 51, 2, Sound::BarrelsClose},
      {Weapon::Chaingun, 0, 4, 1, Sound::Pistol},
      {Weapon::RocketLauncher, 8, 20, 1, Sound::RocketLaunch},
      {Weapon::PlasmaRifle, 0, 3, 1, Sound::Plasma},
      {Weapon::ArcCannon, 30, 40, 40, Sound::ArcCharge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Number(c.weapon));
    StartLevel();
    Hero().ammo.fill(200);
    Wield(c.weapon);
    const MapObject& dummy = SpawnDummy(c.ammo_per_shot ? 250 : 50);

    int began = -1;
    std::vector<int> shots;
    for (int tic = 0; tic < 200 && shots.size() < 3; ++tic) {
      const auto gauge = [&] { return c.ammo_per_shot ? AmmoLeft() : dummy.health; };
      const int before = gauge();
      RunTics(1, kFire);
      if (began < 0 && Overlay().Is(weapon_info[c.weapon].attack_state)) began = tic;
      if (gauge() != before) shots.push_back(tic - began);
    }
    EXPECT_EQ(shots,
              (std::vector{c.first_shot, c.first_shot + c.period, c.first_shot + 2 * c.period}));
    EXPECT_EQ(AmmoLeft(), 800 - 3 * c.ammo_per_shot);
    RunTics(70);
    EXPECT_LT(dummy.health, kDummyHealth);
    EXPECT_TRUE(heard.Contains(c.sound));
    EXPECT_EQ(Hero().extra_light, 0);
    EXPECT_FALSE(Hero().overlays[kFlashOverlay].shown());
  }
}

TEST(VellWeapons, DamageAndDrawsComeInOrder) {
  struct Case {
    WeaponAction* action;
    bool berserk;
    int damage;
    int draws;  // A hit adds four for the blood and one for the pain.
  };
  // The first draw, 8, rolls a 9 of 10 and a 3 of 3.
  const Case cases[] = {{A_FistBlow, false, 18, 8},
                        {A_FistBlow, true, 180, 8},
                        {A_ChainsawCut, true, 18, 8},
                        {A_PistolShot, false, 15, 6}};
  for (const Case& c : cases) {
    StartLevel();
    Hero().powers[Power::Strength] = c.berserk;
    const MapObject& dummy = SpawnDummy(50);
    RewindRandom();
    c.action(Hero(), Overlay());
    EXPECT_EQ(kDummyHealth - dummy.health, c.damage);
    EXPECT_EQ(DrawsSinceRewind(), c.draws);
  }
  StartLevel();
  RewindRandom();
  A_DoubleBarrelBlast(Hero(), Overlay());
  EXPECT_EQ(DrawsSinceRewind(), 20 * (5 + 4));  // Each pellet, and its puff on the far wall.
}

TEST(VellWeapons, AnEmptyWeaponGivesWayToTheBestLoadedOne) {
  using enum Weapon;
  struct Case {
    GameMode mode;
    std::array<int32_t, kNumAmmoTypes> ammo;  // Bullets, shells, cells, rockets.
    std::vector<Weapon> lacks;
    Weapon next;
  };
  constexpr GameMode kFull = GameMode::Commercial;
  const Case cases[] = {
      {kFull, {9, 9, 1, 0}, {}, PlasmaRifle},
      {kFull, {9, 3, 0, 0}, {}, DoubleShotgun},
      {kFull, {9, 2, 0, 0}, {}, Chaingun},
      {kFull, {9, 2, 0, 0}, {Chaingun}, Shotgun},
      {kFull, {9, 0, 0, 0}, {Chaingun}, Pistol},
      {kFull, {0, 0, 99, 0}, {PlasmaRifle}, Chainsaw},
      {kFull, {0, 0, 41, 0}, {PlasmaRifle, Chainsaw}, ArcCannon},
      {kFull, {0, 0, 40, 0}, {PlasmaRifle, Chainsaw}, Fist},
      {GameMode::Shareware, {0, 9, 99, 0}, {}, Shotgun},
  };
  for (const Case& c : cases) {
    StartLevel();
    Wield(RocketLauncher);
    game.mode = c.mode;
    Hero().weapons_owned.fill(true);
    for (const Weapon weapon : c.lacks) Hero().weapons_owned[weapon] = false;
    Hero().ammo.Plain() = c.ammo;
    RunTics(1, kFire);
    RunTics(40);
    EXPECT_EQ(Hero().ready_weapon, c.next) << &c - cases;
  }
}

TEST(VellWeapons, AKeyStandsForTheBetterWeaponOfItsKind) {
  using enum Weapon;
  struct Case {
    Weapon ready, key, chosen;
    GameMode mode = GameMode::Commercial;
    bool berserk = false;
  };
  const Case cases[] = {
      {Pistol, Fist, Chainsaw},
      {Chainsaw, Fist, Chainsaw},
      {Chainsaw, Fist, Fist, GameMode::Commercial, true},
      {Pistol, Shotgun, DoubleShotgun},
      {DoubleShotgun, Shotgun, Shotgun},
      {Pistol, Shotgun, Shotgun, GameMode::Retail},
      {Pistol, ArcCannon, Pistol, GameMode::Shareware},
  };
  for (const Case& c : cases) {
    StartLevel();
    Wield(c.ready);
    game.mode = c.mode;
    Hero().weapons_owned.fill(true);
    Hero().powers[Power::Strength] = c.berserk;
    RunTics(1, {.buttons = WeaponButtons(Number(c.key))});
    RunTics(40);
    EXPECT_EQ(Hero().ready_weapon, c.chosen) << &c - cases;
  }
}

TEST(VellWeapons, TheLauncherWaitsForAFreshPress) {
  StartLevel();
  Hero().ammo[Ammo::Rockets] = 5;
  RunTics(20, kFire);
  Hero().pending_weapon = Weapon::RocketLauncher;
  RunTics(100, kFire);
  EXPECT_EQ(Hero().ammo[Ammo::Rockets], 5);
  RunTics(1);
  RunTics(10, kFire);
  EXPECT_EQ(Hero().ammo[Ammo::Rockets], 4);
}

TEST(VellWeapons, TheArcBurstFansOutFromTheShooter) {
  StartLevel();
  const MapObject& before_shooter = SpawnDummy(100, 50);
  const MapObject& before_ball = SpawnDummy(-400);
  MapObject& ball = Spawn(Thing::ArcBall, -600);
  ball.angle = 0;
  ball.target = &Body();
  A_ArcBurst(ball);
  EXPECT_GE(kDummyHealth - before_shooter.health, 15 * std::ssize(All(Thing::ArcFlash)));
  EXPECT_GT(All(Thing::ArcFlash).size(), 5U);
  EXPECT_EQ(before_ball.health, kDummyHealth);
}

TEST(VellWeapons, BlastsFallOffAndStopAtWalls) {
  MapBuilder map = Hall();
  map.AddPillar(Box(450, 30, 550, 40));
  StartLevel(map);
  const MapObject& near = SpawnDummy(600);
  const MapObject& sheltered = SpawnDummy(500, 70);
  const MapObject& colossus = Spawn(Thing::Colossus, 440, -40);
  A_ExplosionDamage(Spawn(Thing::Rocket, 500));
  EXPECT_EQ(kDummyHealth - near.health, 128 - (100 - 16));
  EXPECT_EQ(sheltered.health, kDummyHealth);
  EXPECT_EQ(colossus.health, 4000);
}

TEST(VellWeapons, PatchedWeaponsStayInsideTheirTables) {
  weapon_info[Weapon::Chaingun].ammo = Ammo::None;
  StartLevel();
  Wield(Weapon::Chaingun);
  const MapObject& dummy = SpawnDummy(100);
  const auto limits = Hero().max_ammo;
  RunTics(20, kFire);
  EXPECT_LT(dummy.health, kDummyHealth);
  EXPECT_EQ(AmmoLeft(), 50);
  EXPECT_EQ(Hero().max_ammo, limits);

  P_LowerReadyWeapon(Hero());  // With no change pending.
  RunTics(40);
  EXPECT_EQ(Hero().ready_weapon, Weapon::Chaingun);
  EXPECT_TRUE(Overlay().Is(State::ChaingunReady));

  P_SetPlayerSprite(Hero(), kFlashOverlay, State::RocketBurst);  // A map object's action.
  P_ChangeMobjState(Body(), State::PistolFire + 1);              // A weapon's action.
  EXPECT_EQ(Hero().health, 100);
  EXPECT_EQ(AmmoLeft(), 50);

  weapon_info[Weapon::Chaingun].flash_state = State{kNumStates - 1};
  EXPECT_FATAL(RunTics(20, kFire), "bad state 967");
  states[State::ChaingunReady].tics = 0;
  EXPECT_FATAL(RunTics(2), "endless chain");
}

// A raised weapon's ready state that raises it again: each entry runs inside the last one's
// action, so the cycle would overflow the stack before any chain of states grew long.
TEST(VellWeapons, PatchedActionsThatEnterEachOtherEndWithAMessage) {
  StartLevel();
  Wield(Weapon::Chaingun);
  states[State::ChaingunReady].tics = 0;
  states[State::ChaingunReady].action = Action::RaiseWeapon;
  EXPECT_FATAL(RunTics(2), "P_SetPlayerSprite: endless chain of states at 49");
}

}  // namespace
}  // namespace tw::vell::arena
