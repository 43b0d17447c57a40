/*
 * Puts monsters into a test level with the hero and checks how they wake, attack, die, come back
 * to life and change the map. The tests start a level, place things with Spawn or SpawnHunter, and
 * then either run tics or call an action function directly. Exact damage depends on the shared
 * random sequence, so tests that expect a certain roll call RewindRandom just before the attack.
 * The hero, the level and the thing and state tables are globals that the tests read and change in
 * place.
 */
#include <gtest/gtest.h>

#include "support/engine.h"
#include "vell/play/arena.h"
#include "vell/play/monsters/brain.h"
#include "vell/play/p_actions.h"
#include "vell/play/p_damage.h"
#include "vell/play/p_missile.h"
#include "world/p_geometry.h"

namespace tw::vell::arena {
namespace {

constexpr int kPlenty = 100'000;

// The order counts: the brawl places monsters by their index here, so moving or adding an entry
// changes its digest.
constexpr Thing kMonsters[] = {Thing::Rifleman,      Thing::Shotgunner,   Thing::Resurrector,
                               Thing::Stalker,       Thing::Bombardier,   Thing::Gunner,
                               Thing::Clawer,        Thing::Biter,        Thing::ShadowBiter,
                               Thing::Floater,       Thing::Warlord,      Thing::Champion,
                               Thing::ChargingSkull, Thing::GreatStrider, Thing::Strider,
                               Thing::Colossus,      Thing::SkullSpitter, Thing::Sentry};

void ToughenHero() {
  // Player and body each hold a health value, so both are set together.
  Hero().health = Body().health = kPlenty;
  Hero().weapons_owned.fill(true);
  Hero().ammo.fill(kPlenty);
}

TicCommand ShootAt(const MapObject& enemy, Weapon weapon) {
  // The command holds the upper 16 bits of the angle. A difference of 0xC0000000 becomes 0xC000,
  // which is -16384 as int16_t, so the hero turns the short way round.
  return {.turn = static_cast<int16_t>((R_AngleFromPoint(Body(), enemy) - Body().angle) >> 16),
          .buttons = static_cast<uint8_t>(kButtonFire | WeaponButtons(Number(weapon)))};
}

// Deals exactly the health that is left, so the thing ends at 0 with no surplus damage.
void Kill(MapObject& thing) { P_ApplyDamage(thing, nullptr, nullptr, thing.health); }

MapObject& SpawnHunter(Thing type, int x, int y = 0) {
  MapObject& monster = Spawn(type, x, y);
  // With a target set, an attack action can be called at once, without waiting for the monster to
  // wake.
  monster.target = &Body();
  return monster;
}

TEST(VellMonsters, EachWakesAttacksAndIsKilled) {
  for (const Thing type : kMonsters) {
    SCOPED_TRACE(Number(type));
    StartLevel();
    ToughenHero();
    // A Ref, because a killed charging skull is removed from the world and is still asked about
    // below.
    const Ref<MapObject> monster = &Spawn(type, 500, 40);
    ASSERT_TRUE(RunUntil([] { return Hero().health < kPlenty; }, 2000));
    // The spitter hurts only through the skulls it sends, so the hero's attacker is a skull.
    EXPECT_EQ(Hero().attacker->type, type == Thing::SkullSpitter ? Thing::ChargingSkull : type);

    // The aim is computed anew for each tic, since the monster keeps moving.
    for (int tic = 0; tic < 5000 && monster->health > 0; ++tic) {
      RunTics(1, ShootAt(*monster, Weapon::PlasmaRifle));
    }
    ASSERT_LE(monster->health, 0);
    RunTics(150);
    EXPECT_FALSE(monster->flags.Has({Flag::Solid, Flag::Shootable}));
    if (type == Thing::ChargingSkull) {
      EXPECT_TRUE(monster->removed());
    } else {
      // A corpse rests in a state without end and lies on the floor, even if the monster could
      // fly.
      EXPECT_EQ(monster->tics, kForever);
      EXPECT_EQ(monster->z, 0);
      EXPECT_EQ(Hero().kill_count, 1);
    }
  }
}

// A change of this digest means that recorded demos no longer play back.
TEST(VellMonsters, ABrawlOfThemAllReplaysToTheSameWorld) {
  MapBuilder map = Hall();
  map.AddPillar(Box(200, 200, 328, 328));
  map.AddSector(Box(-400, -100, -200, 100), {.floor = 24, .ceiling = 200});
  StartLevel(map);
  ToughenHero();
  int place = 0;
  for (const Thing type : kMonsters) {
    // Six columns 300 apart and three rows 600 apart: place 7 lands at x = 1 * 300 - 750 = -450, y
    // = 1 * 600 - 750 = -150.
    Spawn(type, place % 6 * 300 - 750, place / 6 * 600 - 750);
    Spawn(Thing::Barrel, place * 100 - 900, -450);
    ++place;
  }
  // The commands depend on nothing but the second, so each run gets the same input: 60 * 35 = 2100
  // tics, with another weapon every four seconds.
  for (int second = 0; second < 60; ++second) {
    RunTics(35, {.forward = static_cast<int8_t>(second % 3 * 25),
                 .side = static_cast<int8_t>(second % 5 * 10 - 20),
                 .turn = 320,
                 .buttons = static_cast<uint8_t>(kButtonFire | WeaponButtons(second / 4 % 8))});
  }
  EXPECT_GT(Hero().kill_count, 10);
  EXPECT_LT(P_CountRetiredThinkers(), 50U);
  EXPECT_EQ(WorldDigest(), "3dc520914b5e4b1c0f5901aab9ef394a5296e365");
}

TEST(VellMonsters, BlowsDealTheirDice) {
  struct Case {
    Thing type;
    ObjectAction* attack;
    int damage;  // For a draw of 8.
  };
  const Case cases[] = {
      {Thing::Clawer, A_ClawOrFireball, 3}, {Thing::Biter, A_BiteAttack, 36},
      {Thing::Floater, A_BiteOrBall, 30},   {Thing::Warlord, A_ClawOrBall, 10},
      {Thing::Stalker, A_PunchAttack, 54},
  };
  for (const Case& c : cases) {
    StartLevel();
    // The pair stands on either side of the edge of reach: 59 units is a hit, 60 is not. No tic
    // runs after the attacks, so a missile thrown instead of a blow cannot have landed.
    MapObject& near = SpawnHunter(c.type, 59);
    MapObject& far = SpawnHunter(c.type, 0, 60);
    RewindRandom();
    c.attack(near);
    EXPECT_EQ(Hero().health, 100 - c.damage);
    c.attack(far);
    EXPECT_EQ(Hero().health, 100 - c.damage);
  }
}

// Rewound, the sequence gives 8, 109 and 220. The first two go into the spread and the third into
// the damage, 100 - 97 = 3, so drawing in another order would change the result.
TEST(VellMonsters, ABulletDrawsItsSpreadBeforeItsDamage) {
  StartLevel();
  MapObject& rifleman = SpawnHunter(Thing::Rifleman, 60);
  RewindRandom();
  A_SingleBulletAttack(rifleman);
  EXPECT_EQ(Hero().health, 97);  // 8 - 109 is the spread, and 220 rolls a 1.
}

TEST(VellMonsters, NoticeWhatIsAheadCloseBehindOrLoud) {
  MapBuilder map = Hall();
  map.AddPillar(Box(-64, 200, 64, 264));
  StartLevel(map);
  MapObject& ahead = Spawn(Thing::Biter, 900);
  MapObject& close_behind = Spawn(Thing::Biter, -64);
  MapObject& behind = Spawn(Thing::Biter, -900);
  MapObject& hidden = Spawn(Thing::Biter, 0, 400);
  MapObject& ambusher = Spawn(Thing::Biter, 0, 500);
  ambusher.flags.Set(Flag::Ambush);
  // Relies on the order of the states: those in which a biter stands and looks come before
  // BiterRun.
  const auto awake = [](const MapObject& monster) { return monster.state >= State::BiterRun; };
  RunTics(25);
  EXPECT_TRUE(awake(ahead) && awake(close_behind));
  EXPECT_FALSE(awake(behind) || awake(hidden));

  // The shot is heard by the biters that cannot see the hero. The ambusher hears it too, but stays
  // put while the pillar blocks its view.
  RunTics(13, {.buttons = kButtonFire});
  EXPECT_TRUE(awake(behind) && awake(hidden));
  EXPECT_FALSE(awake(ambusher));
}

TEST(VellMonsters, LookingEndsWhenNobodyIsInTheGame) {
  StartLevel();
  MapObject& monster = Spawn(Thing::Clawer, 200);
  // With every player slot empty, a search that goes round until it finds somebody would never
  // return.
  game.player_in_game = {};
  RunTics(30);
  EXPECT_FALSE(monster.target);
}

// Loading a game leaves monsters and flames in any state, but without targets.
TEST(VellMonsters, NoStateNeedsATarget) {
  StartLevel();
  for (int number = Number(State::Blood); number < kNumStates; ++number) {
    MapObject& monster = Spawn(Thing::Resurrector, 500);
    // Odd states get a tracer and even ones none, so actions meet both cases while the target
    // stays null.
    monster.tracer = number % 2 ? &Body() : nullptr;
    P_ChangeMobjState(monster, State{number});
    P_DeleteMobj(monster);
  }
  EXPECT_EQ(All(Thing::HeavyFireball).size(), 6U);
  for (const Thing missile : {Thing::Fireball, Thing::ShockBall, Thing::AcidBall, Thing::PlasmaBolt,
                              Thing::HomingMissile, Thing::SpawnCube, Thing::Flame}) {
    EXPECT_TRUE(All(missile).empty()) << Number(missile);
  }
}

TEST(VellMonsters, MissilesSpareTheShootersSpecies) {
  const std::pair<Thing, bool> cases[] = {
      {Thing::Warlord, false}, {Thing::Champion, false}, {Thing::Floater, true}};
  for (const auto& [type, hurt] : cases) {
    StartLevel();
    // Nobody is left for the monsters to notice, so a bystander's target can come only from being
    // hit. The hero's body still serves as the aim, with the bystander in the line of fire.
    game.player_in_game = {};
    MapObject& shooter = Spawn(Thing::Warlord, 600);
    MapObject& bystander = Spawn(type, 300);
    P_LaunchMissileAt(shooter, Body(), Thing::AcidBall);
    RunTics(45);
    EXPECT_EQ(bystander.health < bystander.info().spawn_health, hurt);
    EXPECT_EQ(bystander.target == &shooter, hurt);
    EXPECT_EQ(Hero().health, 100);
  }
}

TEST(VellMonsters, TheResurrectorRaisesEveryRaisableCorpse) {
  for (const Thing type : kMonsters) {
    if (type == Thing::ChargingSkull) continue;
    SCOPED_TRACE(Number(type));
    StartLevel();
    MapObject& corpse = Spawn(type, 530);
    Kill(corpse);
    RunTics(150);
    // Puts the resurrector just east of the corpse, about to step west onto it. A radius of 20
    // gives 20 + 21 = 41, so it stands at 571.
    const int touching = (corpse.radius >> kFracBits) + 21;
    MapObject& resurrector = SpawnHunter(Thing::Resurrector, 530 + touching);
    resurrector.move_dir = Direction::West;
    A_PursueAndRaise(resurrector);

    const bool raisable =
        type != Thing::Resurrector && type != Thing::GreatStrider && type != Thing::Colossus;
    EXPECT_EQ(resurrector.state == State::ResurrectorHeal, raisable);
    if (!raisable) continue;
    EXPECT_EQ(corpse.health, corpse.info().spawn_health);
    // Death changes the height as well as the health, so both must be back at the values of the
    // type.
    EXPECT_EQ(corpse.height, corpse.info().height);
    EXPECT_TRUE(RunUntil([&] { return corpse.target == &Body(); }, 100));
  }
}

TEST(VellMonsters, TheFlameThrowsItsVictimUpUnlessItHasNoMass) {
  for (const int mass : {100, 0}) {
    thing_info[Thing::Player].mass = mass;
    StartLevel();
    MapObject& resurrector = SpawnHunter(Thing::Resurrector, 400);
    // The flame must be placed first, since the second part of the damage, 70 - 7 = 63, spreads
    // from it. With the direct 20 the hero is left with 17.
    A_PlaceFlame(resurrector);
    A_FlameBlast(resurrector);
    EXPECT_EQ(Hero().health,
              100 - 20 - (70 - 7));  // The flame is just under 8 units from its edge.
    EXPECT_EQ(Body().vz, mass ? 10_units : 0);
    EXPECT_EQ(Body().vx < 0, mass != 0);
  }
}

TEST(VellMonsters, AHomingMissileTurnsRoundAndSurvivesASpeedOfZero) {
  StartLevel();
  MapObject& stalker = SpawnHunter(Thing::Stalker, 700);
  A_HomingMissileAttack(stalker);
  MapObject& missile = *All(Thing::HomingMissile).at(0);
  // Facing north while the hero is to the west, the missile may turn by only one step in a tic:
  // 0xC000000, or 16.875 degrees.
  P_TurnMissile(missile, kAngle90);
  P_DeleteMobj(stalker);
  RunTics(1);
  EXPECT_EQ(missile.angle, kAngle90 + 0xC000000);
  ASSERT_TRUE(RunUntil([] { return Hero().health < 100; }, 200));
  EXPECT_EQ(Hero().attacker->type, Thing::Stalker);  // Long gone, but still readable.

  thing_info[Thing::HomingMissile].speed = 0;
  A_HomingMissileAttack(SpawnHunter(Thing::Stalker, 700));
  RunTics(8);
  EXPECT_EQ(All(Thing::HomingMissile).back()->x, 700_units);
}

TEST(VellMonsters, TheSpitterStopsAtTwentyOneSkulls) {
  StartLevel();
  // Twenty skulls still allow one more, which the first spitter adds. The second finds 21 and
  // sends none.
  for (int i = 0; i < 20; ++i) Spawn(Thing::ChargingSkull, i * 40, 800);
  A_SpitSkullAttack(SpawnHunter(Thing::SkullSpitter, 400));
  A_SpitSkullAttack(SpawnHunter(Thing::SkullSpitter, -400));
  ASSERT_EQ(All(Thing::ChargingSkull).size(), 21U);
  EXPECT_TRUE(All(Thing::ChargingSkull).back()->flags.Has(Flag::Charging));
}

TEST(VellMonsters, TheLastBossToDieChangesItsMap) {
  enum class Effect { Nothing, FloorLowers, FloorRises, DoorOpens, Exit };
  using enum Effect;
  struct Case {
    GameVersion version;
    int episode;  // 0 for the commercial game.
    int map;
    Thing boss;
    Effect effect;
  };
  constexpr GameVersion kOld = GameVersion::Vell1_9;
  constexpr GameVersion kNew = GameVersion::Ostrevan;
  const Case cases[] = {
      {kOld, 0, 7, Thing::Bombardier, FloorLowers},
      {kOld, 0, 7, Thing::Strider, FloorRises},
      {kOld, 0, 8, Thing::Bombardier, Nothing},
      {kOld, 0, 7, Thing::Colossus, Nothing},
      {kOld, 0, 32, Thing::HangingVictim, DoorOpens},
      {kOld, 1, 8, Thing::Colossus, FloorLowers},
      {kOld, 2, 8, Thing::Warlord, Nothing},
      {kOld, 2, 8, Thing::GreatStrider, Exit},
      {kNew, 1, 8, Thing::Warlord, FloorLowers},
      {kNew, 1, 8, Thing::Colossus, Nothing},
      {kNew, 2, 8, Thing::Colossus, Exit},
      {kNew, 3, 8, Thing::GreatStrider, Exit},
      {kNew, 4, 6, Thing::Colossus, DoorOpens},
      {kNew, 4, 8, Thing::GreatStrider, FloorLowers},
      {kNew, 5, 8, Thing::Warlord, Exit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    MapBuilder map = Hall();
    // Floor and ceiling both start at 64, so a lowered floor and an opened door can be told apart.
    // Tag 667 marks the sector whose floor rises.
    map.AddSector(Box(-900, 800, -800, 900), {.floor = 64, .ceiling = 64, .tag = 666});
    map.AddSector(Box(-700, 800, -600, 900), {.floor = -8, .ceiling = 256, .tag = 667});
    Game settings = SinglePlayerGame();
    // Episode 0 keeps the mode that SinglePlayerGame sets, and the other episodes need Retail.
    if (c.episode != 0) settings.mode = GameMode::Retail;
    settings.version = c.version;
    settings.episode = c.episode;
    settings.map = c.map;
    StartLevel(map, settings);
    Hero().cheats.Set(Cheat::God);
    const auto effect = [] {
      if (level.sectors[1].floor_height < 64_units) return FloorLowers;
      if (level.sectors[1].ceiling_height > 64_units) return DoorOpens;
      if (level.sectors[2].floor_height > -8_units) return FloorRises;
      return heard.exits > 0 ? Exit : Nothing;
    };

    // Two of the same boss are alive, so the first death must change nothing and only the second
    // may trigger the effect.
    MapObject& last = Spawn(c.boss, -500, -500);
    Kill(Spawn(c.boss, 500, 500));
    RunTics(150);
    EXPECT_EQ(effect(), Nothing);
    Kill(last);
    RunTics(150);
    EXPECT_EQ(effect(), c.effect);
  }
}

TEST(VellMonsters, CubesHatchMonstersUntilTheBrainDies) {
  StartLevel();
  Hero().cheats.Set(Cheat::God);
  Spawn(Thing::CubeShooter, 600, 900);
  Spawn(Thing::CubeTarget, 600, -600);
  ASSERT_TRUE(RunUntil([] { return !All(Thing::SpawnCube).empty(); }));
  const Ref<MapObject> cube = All(Thing::SpawnCube)[0];
  ASSERT_TRUE(RunUntil([&] { return cube->removed(); }));
  // The cube flies in whole steps and hatches near the target spot, not exactly on it.
  EXPECT_NEAR(cube->y, -600_units, 30_units);
  int hatched = 0;
  for (const Thing type : kMonsters) hatched += All(type).size();
  EXPECT_EQ(hatched, 1);

  Kill(Spawn(Thing::Brain, 0, 900));
  EXPECT_EQ(All(Thing::Rocket).size(), 65U);
  EXPECT_TRUE(RunUntil([] { return heard.exits == 1; }, 130));
}

TEST(VellMonsters, TheShooterCopesWithAnyNumberOfTargetSpots) {
  StartLevel();
  MapObject& shooter = Spawn(Thing::CubeShooter, -900);
  // Wakes the shooter while there are no target spots, so the shot that follows has nowhere to
  // send a cube.
  A_BrainWake(shooter);
  A_ShootSpawnCube(shooter);
  EXPECT_TRUE(All(Thing::SpawnCube).empty());

  for (int i = 0; i < 40; ++i) Spawn(Thing::CubeTarget, 500, i * 10);
  // A state of zero tics must not break the reckoning of the flight time, which comes out as 1
  // below.
  states[State::SpawnCube].tics = 0;
  P_ForgetCubeTargets();  // As after loading a game.
  for (int shot = 0; shot < 33; ++shot) A_ShootSpawnCube(shooter);
  const auto cubes = All(Thing::SpawnCube);
  // Shots take the spots in turn, but only the first 32 count: shot 31 goes to y = 31 * 10 = 310
  // and shot 32 starts again at y = 0.
  EXPECT_EQ(cubes.at(31)->target->y, 310_units);
  EXPECT_EQ(cubes.at(32)->target->y, 0);
  EXPECT_EQ(cubes[31]->reaction_time, 1);
}

}  // namespace
}  // namespace tw::vell::arena
