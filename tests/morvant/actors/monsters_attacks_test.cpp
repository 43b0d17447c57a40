/*
 * Calls the monsters' attack actions one at a time and checks the damage, missiles, sounds and
 * states that come of them. Most tests start a level, place a monster and its prey, fix the next
 * random draw, call the action directly and then read the record. Thresholds are probed with draws
 * that lie on either side of them. Because the draws follow a fixed table from a fixed start, the
 * order in which an action draws is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "morvant/actors/creatures/creatures.h"
#include "morvant/play/p_actions.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

using namespace test;

// A monster at the origin facing east, and the hero `distance` units east of it.
struct Duel {
  // StartLevel must have run. The default of 40 units is close enough for a blow; the tests of
  // missiles pass 300.
  explicit Duel(Thing type, int distance = 40)
      : monster(Spawn(type, 0, 0)), hero(Hero(distance, 0)) {
    monster.target = &hero;
  }
  MapObject& monster;
  MapObject& hero;
};

TEST(MorvantMonsters, BlowsUpCloseDealTheirDice) {
  // The first draw of each blow is 222: (222 & 7) + 1 = 7 times the dice, 5 + 6 for an imp's claw,
  // 222 % 7 + 3 for a clink's bite, 1 + (222 & 1) for a chicken's peck.
  const struct {
    // The dice show in the damage: 14 is 7 times 2 for the mummy, 21 is 7 times 3 for the knight,
    // and 140 is 7 times 20 for the second sorcerer.
    Thing type;
    ObjectAction* action;
    int32_t damage;
    Sound sound;
  } cases[] = {
      {Thing::Imp, A_ImpClaw, 11, Sound::ImpClaw},
      {Thing::ImpLeader, A_ImpClawOrBall, 11, Sound::ImpLeaderAttack},
      {Thing::Mummy, A_MummyPunch, 14, Sound::MummyPunch},
      {Thing::MummyLeader, A_MummyPunchOrSkull, 14, Sound::None},
      {Thing::Knight, A_AxeAttack, 21, Sound::KnightChop},
      {Thing::Beast, A_BeastClawOrBall, 21, Sound::BeastAttack},
      {Thing::Clink, A_ClawBite, 8, Sound::ClinkAttack},
      {Thing::Wizard, A_WizardBlast, 28, Sound::WizardAttack},
      {Thing::Lich, A_LichAttack, 42, Sound::None},
      {Thing::Sorcerer, A_SorcererAttack, 56, Sound::RiderAttack},
      {Thing::Sorcerer2, A_BossAttack, 140, Sound::SorcererAttack},
      {Thing::Minotaur, A_MinotaurPunch, 28, Sound::StaffPowered},
      {Thing::Minotaur, A_MinotaurFan, 35, Sound::MinotaurAttack2},
      {Thing::Minotaur, A_MinotaurFloorFire, 35, Sound::None},
  };
  for (const auto& c : cases) {
    StartLevel();
    Duel duel(c.type);
    // Body and player are raised together, since each keeps a health. The hardest blow takes 140,
    // more than the 100 that Hero gives.
    duel.hero.health = players[0].health = 1000;
    NextDrawIs(222);
    c.action(duel.monster);
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(duel.hero.health, 1000 - c.damage);
    // A blow up close takes the place of the missile.
    EXPECT_TRUE(record.launched.empty());
    // Sound::None means that no sound is checked for, not that there must be silence.
    if (c.sound != Sound::None) {
      EXPECT_TRUE(record.Heard(c.sound));
    }
  }
}

// The blow also pushes the player's view down by 16 units, whether it comes from the punch or from
// the floor fire used up close.
TEST(MorvantMonsters, TheMinotaurKnocksAPlayerDown) {
  for (ObjectAction* blow : {A_MinotaurPunch, A_MinotaurFloorFire}) {
    StartLevel();
    Duel duel(Thing::Minotaur);
    blow(duel.monster);
    EXPECT_EQ(players[0].view_delta, -16_units);
  }
}

// A full turn is 2^32, so 0x4000000 is 5.625 degrees and 0x2000000 half of that. The wizard sends
// one aimed missile and one to each side, and the minotaur adds two more in between.
TEST(MorvantMonsters, FromAfarTheyShoot) {
  const Angle ahead = 0;  // The hero is due east.
  const struct {
    Thing type;
    ObjectAction* action;
    std::vector<Launch> launched;
  } cases[] = {
      {Thing::ImpLeader, A_ImpClawOrBall, {{Thing::ImpBall, ahead, 0, true}}},
      {Thing::Beast, A_BeastClawOrBall, {{Thing::BeastBall, ahead, 0, true}}},
      {Thing::Snake, A_SnakeBall, {{Thing::SnakeBall, ahead, 0, true}}},
      {Thing::Snake, A_SnakeBigBall, {{Thing::SnakeBigBall, ahead, 0, true}}},
      {Thing::MummyLeader, A_MummyPunchOrSkull, {{Thing::MummySkull, ahead, 0, true}}},
      {Thing::KnightGhost, A_AxeAttack, {{Thing::RedAxe, ahead, 0, true}}},
      {Thing::Wizard,
       A_WizardBlast,
       {{Thing::WizardMissile, ahead, 0, true},
        {Thing::WizardMissile, ahead - 0x4000000, 0, false},
        {Thing::WizardMissile, ahead + 0x4000000, 0, false}}},
      {Thing::Minotaur,
       A_MinotaurFan,
       {{Thing::MinotaurFanMissile, ahead, 0, true},
        {Thing::MinotaurFanMissile, ahead - 0x4000000, 0, false},
        {Thing::MinotaurFanMissile, ahead + 0x4000000, 0, false},
        {Thing::MinotaurFanMissile, ahead - 0x2000000, 0, false},
        {Thing::MinotaurFanMissile, ahead + 0x2000000, 0, false}}},
      {Thing::Sorcerer, A_SorcererAttack, {{Thing::SorcererMissile, ahead, 0, true}}},
      // 8 is below the 48 of a boss in good health.
      {Thing::Sorcerer2,
       A_BossAttack,
       {{Thing::SummoningMissile, ahead - kAngle45, 1_units / 2, false},
        {Thing::SummoningMissile, ahead + kAngle45, 1_units / 2, false}}},
  };
  for (const auto& c : cases) {
    StartLevel();
    Duel duel(c.type, 300);
    c.action(duel.monster);
    SCOPED_TRACE(static_cast<int>(c.type));
    // Compares the order and the number of missiles as well as their values.
    EXPECT_EQ(record.launched, c.launched);
  }
}

// Two draws on either side of the threshold: 16 gives the red axe and 66 the plain one.
TEST(MorvantMonsters, AKnightThrowsARedAxeOneTimeInAbout6) {
  for (const auto& [draw, axe] : {std::pair{16, Thing::RedAxe}, {66, Thing::KnightAxe}}) {
    StartLevel();
    Duel duel(Thing::Knight, 300);
    NextDrawIs(draw);
    A_AxeAttack(duel.monster);
    ASSERT_EQ(record.launched.size(), 1u);
    EXPECT_EQ(record.launched[0].type, axe);
  }
}

TEST(MorvantMonsters, TheMummyLeadersSkullHomesOnTheTarget) {
  StartLevel();
  Duel duel(Thing::MummyLeader, 300);
  A_MummyPunchOrSkull(duel.monster);
  ASSERT_EQ(record.created.size(), 1u);
  MapObject& skull = *record.created[0];
  // The skull keeps its prey in special1, because a missile's target is the one who fired it.
  EXPECT_EQ(skull.special1.object.get(), &duel.hero);
  A_SkullSeek(skull);
  // The two limits are about 14 and 28 degrees. One pair means that one call steers once.
  EXPECT_EQ(record.steer_limits, (std::vector<Angle>{0xA000000, 0x14000000}));
}

TEST(MorvantMonsters, TheSorcererFiresHarderAsHeWeakens) {
  // Above two thirds of 2000 one ball; from there three; below a third every other volley twice.
  const struct {
    // The values sit right at the limits. Two thirds of 2000 is 1333 in whole numbers, and 1333 is
    // not yet below it while 1332 is; a third is 666, and the second volley needs 665.
    int32_t health;
    size_t balls;
    State state;
  } cases[] = {{1333, 1, State::SorcererAttack},
               {1332, 3, State::SorcererAttack},
               {666, 3, State::SorcererAttack},
               {665, 3, State::SorcererVolley}};
  for (const auto& c : cases) {
    StartLevel();
    Duel duel(Thing::Sorcerer, 300);
    duel.monster.health = c.health;
    // Set by hand, as actions are called outside their states; it makes a change to SorcererVolley
    // visible.
    duel.monster.state = State::SorcererAttack;
    A_SorcererAttack(duel.monster);
    EXPECT_EQ(record.launched.size(), c.balls);
    EXPECT_EQ(duel.monster.state, c.state);
    if (c.state != State::SorcererVolley) continue;
    // The first call asked for another volley. This one must leave special1 at 0, so that the next
    // attack can start a new pair.
    A_SorcererAttack(duel.monster);
    EXPECT_EQ(duel.monster.special1.value, 0) << "the second volley ends the pair";
  }
}

// 66 lies between the 48 of a boss in good health and the 96 of a weak one, so the health alone
// decides. 1800 and 1700 are either side of the half.
TEST(MorvantMonsters, ABadlyHurtBossSummonsMoreOften) {
  // With the draw 66 a boss summons only below half health (96); otherwise a bolt.
  for (const auto& [health, summoned] : {std::pair{1800, false}, {1700, true}}) {
    StartLevel();
    Duel duel(Thing::Sorcerer2, 300);
    duel.monster.health = health;
    NextDrawIs(66);
    A_BossAttack(duel.monster);
    EXPECT_EQ(record.launched[0].type,
              summoned ? Thing::SummoningMissile : Thing::Sorcerer2Missile);
    // Loud means without an origin: the sound is heard everywhere, however far the boss is.
    EXPECT_TRUE(record.HeardLoud(Sound::SorcererAttack));
  }
}

// When the first missile bursts as it leaves, what would follow it is skipped.
TEST(MorvantMonsters, AMissileThatBurstAtOnceTakesNothingWithIt) {
  const struct {
    Thing type;
    ObjectAction* action;
    int32_t draw;  // 0: as it comes.
  } cases[] = {
      {Thing::Wizard, A_WizardBlast, 0},
      {Thing::Minotaur, A_MinotaurFan, 0},
      {Thing::Minotaur, A_MinotaurFloorFire, 0},
      {Thing::MummyLeader, A_MummyPunchOrSkull, 0},
      {Thing::Sorcerer, A_SorcererAttack, 0},
      {Thing::Lich, A_LichAttack, 66},   // A fire column at 300 units.
      {Thing::Lich, A_LichAttack, 211},  // A whirlwind.
  };
  for (const auto& c : cases) {
    StartLevel();
    Duel duel(c.type, 300);
    // Low enough for three balls, so that one launch proves the other two were skipped.
    duel.monster.health = 100;  // The sorcerer's triple volley.
    answers.missiles_burst_at_once = true;
    // Set after the things are placed and right before the action, so that the action's first draw
    // is this one.
    if (c.draw != 0) NextDrawIs(c.draw);
    c.action(duel.monster);
    SCOPED_TRACE(static_cast<int>(c.type));
    // The failed launch is still noted, so 1 means that the action tried one time and then gave
    // up.
    EXPECT_EQ(record.launched.size(), 1u);
    EXPECT_TRUE(record.created.empty());
    EXPECT_FALSE(record.Heard(Sound::MinotaurAttack1));
    // MinotaurAttack2 is ruled out for the floor fire alone; the fan may be heard even if its
    // missile bursts.
    EXPECT_FALSE(record.Heard(Sound::MinotaurAttack2) && c.action == A_MinotaurFloorFire);
    EXPECT_FALSE(record.Heard(Sound::LichAttack1) || record.Heard(Sound::LichAttack3));
  }
}

// The draws 66 and 154 are used at both distances and give different missiles, which shows that
// the distance shifts the limits.
TEST(MorvantMonsters, TheLichPrefersIceFromAfar) {
  // Near (300 units): ice below 50, fire below 150; far (700): ice below 150, fire below 200.
  const struct {
    int distance;
    int32_t draw;
    Thing missile;
  } cases[] = {
      {300, 16, Thing::IceBall}, {300, 66, Thing::FireColumn},  {300, 154, Thing::Whirlwind},
      {700, 66, Thing::IceBall}, {700, 154, Thing::FireColumn}, {700, 211, Thing::Whirlwind},
  };
  for (const auto& c : cases) {
    StartLevel();
    // The hall reaches from -512 to 512, so the lich stands at -400 to leave room for 700 units:
    // the hero is then at 300.
    MapObject& lich = Spawn(Thing::Lich, -400, 0);
    lich.target = &Hero(c.distance - 400, 0);
    NextDrawIs(c.draw);
    A_LichAttack(lich);
    ASSERT_EQ(record.launched.size(), 1u);
    EXPECT_EQ(record.launched[0].type, c.missile) << c.distance << " " << c.draw;
  }
}

TEST(MorvantMonsters, TheLichsFireColumnIsOneBaseAndFiveStackedFires) {
  StartLevel();
  Duel duel(Thing::Lich, 300);
  NextDrawIs(66);
  A_LichAttack(duel.monster);
  // The base comes from the launcher and is the one entry in launched; the five fires above it are
  // created as plain things.
  ASSERT_EQ(record.created.size(), 6u);
  const MapObject& base = *record.created[0];
  EXPECT_EQ(base.state, State::FireColumn);
  for (int i = 1; i <= 5; ++i) {
    const MapObject& fire = *record.created[i];
    EXPECT_EQ(fire.type, Thing::FireColumn);
    // The health counts the tics left to climb: 2 for the lowest fire and 10 for the top one,
    // which spreads them out in height.
    EXPECT_EQ(fire.health, 2 * i);
    // A fire does no harm while it climbs. Its damage is given back when it has reached its place.
    EXPECT_EQ(fire.damage, 0);
    EXPECT_EQ(fire.target.get(), base.target.get());
    // The same speed as the base keeps the column together as it travels.
    EXPECT_EQ(fire.vx, base.vx);
  }
  // Each stacked fire is checked one time; the base is not, as it came from the launcher.
  EXPECT_EQ(record.launch_checks, 5);
  // One sound for the whole column, not one for each fire.
  EXPECT_EQ(std::ranges::count(record.sounds, Sound::LichAttack1, &Heard::sound), 1);

  // A stacked fire climbs 9 units a tic until its health runs out, then burns for real.
  MapObject& top = *record.created[5];
  const Fixed start = top.z;
  // The top fire has health 10, so ten steps of 9 units lift it by 90 and the last of them sets it
  // burning.
  for (int tic = 0; tic < 10; ++tic) A_FireColumnGrow(top);
  EXPECT_EQ(top.z, start + 90_units);
  EXPECT_EQ(top.damage, thing_info[Thing::FireColumn].damage);
  EXPECT_EQ(top.state, State::FireColumn);
}

TEST(MorvantMonsters, AWhirlwindFollowsUnlessItsPreyIsVeiled) {
  StartLevel();
  Duel duel(Thing::Lich, 300);
  NextDrawIs(211);
  A_LichAttack(duel.monster);
  MapObject& wind = *record.created.at(0);
  EXPECT_EQ(wind.special1.object.get(), &duel.hero);
  EXPECT_EQ(wind.special2.value, 50);
  // Health is used as a clock here, not as strength: each step of the chase takes 3, so 700
  // becomes 697.
  EXPECT_EQ(wind.health, 700);
  // The launcher starts a missile 32 units up, and the attack takes those 32 off again, so the
  // wind starts at the lich's feet.
  EXPECT_EQ(wind.z, duel.monster.z + 32_units - 32_units);
  EXPECT_TRUE(record.Heard(Sound::LichAttack3));

  A_WhirlwindFollow(wind);
  EXPECT_EQ(wind.health, 697);
  EXPECT_EQ(record.steer_limits, (std::vector<Angle>{0xA000000, 0x1E000000}));
  duel.hero.flags.Set(Flag::PartlyInvisible);
  A_WhirlwindFollow(wind);
  // Still the two entries of the first step, so the veiled hero was not steered at.
  EXPECT_EQ(record.steer_limits.size(), 2u) << "it keeps its course";

  // 2 less 3 is below zero, which ends the wind: it stops, is no longer a missile and goes to its
  // death state.
  wind.health = 2;
  A_WhirlwindFollow(wind);
  EXPECT_EQ(wind.state, thing_info[Thing::Whirlwind].death_state);
  EXPECT_FALSE(wind.flags.Has(Flag::Missile));
  EXPECT_EQ(wind.vx, 0);
}

// The shards leave 45 degrees apart, so numbers 0, 2 and 4 go east, north and west. They fall at
// 0.6 of a unit a tic: 0.6 times 65536 is 39321.6, cut to 39321.
TEST(MorvantMonsters, AnIceBallShattersIntoEightShards) {
  StartLevel();
  MapObject& ball = Spawn(Thing::IceBall, 0, 0, 40);
  A_IceShatter(ball);
  ASSERT_EQ(record.created.size(), 8u);
  const Fixed speed = thing_info[Thing::IceShard].speed;
  EXPECT_EQ(record.created[0]->vx, Polar(0, speed).x);
  EXPECT_EQ(record.created[2]->vy, Polar(kAngle90, speed).y);
  EXPECT_EQ(record.created[4]->vx, Polar(kAngle180, speed).x);
  for (const MapObject* shard : record.created) EXPECT_EQ(shard->vz, -39321);
  // Each shard has to pass the launch check on its own, as it is not made by the launcher.
  EXPECT_EQ(record.launch_checks, 8);
}

TEST(MorvantMonsters, AnImpDivesAtItsPrey) {
  StartLevel();
  MapObject& imp = Spawn(Thing::Imp, 0, 0, 100);
  imp.target = &Hero(240, 0);
  // A low draw lets the imp dive; the 66 further down is too high and sends it back to the chase.
  NextDrawIs(16);
  A_ImpDive(imp);
  // 240 units away is 20 steps of 12; the hero's middle is 72 units below: -72 / 20 units.
  EXPECT_TRUE(imp.flags.Has(Flag::Charging));
  EXPECT_EQ(imp.vx, Polar(0, 12_units).x);
  EXPECT_EQ(imp.vy, Polar(0, 12_units).y);
  EXPECT_EQ(imp.vz, -72_units / 20);

  NextDrawIs(66);
  // The first dive left this flag set. Without clearing it, the last check could not tell that the
  // second call did not dive.
  imp.flags.Clear(Flag::Charging);
  A_ImpDive(imp);
  EXPECT_EQ(imp.state, thing_info[Thing::Imp].see_state);
  EXPECT_FALSE(imp.flags.Has(Flag::Charging));
}

TEST(MorvantMonsters, ABurntImpBurstsIntoItsCharredRemains) {
  for (const bool burnt : {false, true}) {
    StartLevel();
    // At z 0 the imp is already on the floor, so a single step of the fall reaches ImpCrash.
    MapObject& imp = Spawn(Thing::Imp, 0, 0, 0);
    (burnt ? A_ImpBurnStart : A_ImpFall)(imp);
    EXPECT_FALSE(imp.flags.Has(Flag::Solid));
    // A burning imp falls in a step of its own; the other imp has crashed by now.
    if (burnt) A_ImpBurnFall(imp);
    EXPECT_EQ(imp.state, State::ImpCrash);
    A_ImpBurst(imp);
    EXPECT_EQ(record.Spawned(Thing::ImpChunk1) + record.Spawned(Thing::ImpChunk2), 2);
    EXPECT_EQ(record.created[0]->vz, 9_units);
    // The burst leads to a different state for a burnt imp, so the way it died must be kept from
    // A_ImpBurnStart until here.
    EXPECT_EQ(imp.state, burnt ? State::ImpCrashBurnt : State::ImpCrash);
  }
}

TEST(MorvantMonsters, TheMinotaurChoosesBetweenChargeFloorFireAndFan) {
  const struct {
    int distance;
    int32_t draw;
    State state;
    bool charging;
  } cases[] = {
      {300, 16, State::MinotaurCharge, true},             // Within 64-512 and below 150.
      {300, 154, State::MinotaurFloorFireAttack, false},  // 154 fails the charge; 149 is below 220.
      {540, 16, State::MinotaurFloorFireAttack, false},   // Beyond the charge, within 576.
      {700, 16, State::MinotaurAttack, false},            // Only the fan is left.
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& minotaur = Spawn(Thing::Minotaur, -400, 0);
    minotaur.state = State::MinotaurAttack;
    // Not 0, so that the reset by the floor fire can be seen. A value left over would keep
    // A_MinotaurFloorFire from sending its second fire.
    minotaur.special2.value = 5;
    minotaur.target = &Hero(c.distance - 400, 0);
    NextDrawIs(c.draw);
    A_MinotaurChooseAttack(minotaur);
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(minotaur.state, c.state);
    EXPECT_EQ(minotaur.flags.Has(Flag::Charging), c.charging);
    if (c.charging) {
      EXPECT_EQ(minotaur.vx, Polar(0, 13_units).x);
      // The number of steps that A_MinotaurRush counts down before the charge ends.
      EXPECT_EQ(minotaur.special1.value, 17);
    }
    if (c.state == State::MinotaurFloorFireAttack) {
      EXPECT_EQ(minotaur.special2.value, 0);
    }
  }
}

TEST(MorvantMonsters, TheMinotaursChargeLeavesPuffsUntilItEnds) {
  StartLevel();
  MapObject& minotaur = Spawn(Thing::Minotaur, 0, 0);
  minotaur.flags.Set(Flag::Charging);
  // Two steps are left, so the first two calls leave a puff each, and the third finds 0, ends the
  // charge and leaves none.
  minotaur.special1.value = 2;
  for (int tic = 0; tic < 3; ++tic) A_MinotaurRush(minotaur);
  EXPECT_EQ(record.Spawned(Thing::FurnacePuff), 2);
  EXPECT_EQ(record.created[0]->vz, 2_units);
  EXPECT_FALSE(minotaur.flags.Has(Flag::Charging));
  EXPECT_EQ(minotaur.state, thing_info[Thing::Minotaur].see_state);
}

// At first the draw decides: 154 is low enough for a second fire and 211 is not. In the last case
// 16 would pass, but special2 says that the second was already sent, so the fires cannot go on
// without end.
TEST(MorvantMonsters, TheMinotaurMaySendASecondFloorFire) {
  for (const auto& [second_already, draw, again] :
       {std::tuple{0, 154, true}, {0, 211, false}, {1, 16, false}}) {
    StartLevel();
    Duel duel(Thing::Minotaur, 300);
    duel.monster.state = State::MinotaurFloorFireShot;
    duel.monster.special2.value = second_already;
    NextDrawIs(draw);
    A_MinotaurFloorFire(duel.monster);
    EXPECT_EQ(record.launched.at(0).type, Thing::FloorFire);
    EXPECT_EQ(duel.monster.state,
              again ? State::MinotaurSecondFloorFire : State::MinotaurFloorFireShot);
  }
}

TEST(MorvantMonsters, FloorFireLeavesATrailOwnedByTheMinotaur) {
  StartLevel();
  MapObject& minotaur = Spawn(Thing::Minotaur, -200, 0);
  MapObject& fire = Spawn(Thing::FloorFire, 0, 0, 12);
  fire.target = &minotaur;
  A_FloorFireTrail(fire);
  // The fire was placed 12 units up and is brought down to the floor.
  EXPECT_EQ(fire.z, 0);
  ASSERT_EQ(record.created.size(), 1u);
  const MapObject& trail = *record.created[0];
  EXPECT_EQ(trail.type, Thing::FloorFireTrail);
  // The trail takes its owner from the fire, not the fire itself, so that it belongs to the
  // minotaur.
  EXPECT_EQ(trail.target.get(), &minotaur);
  // The smallest step above zero, 1/65536 of a unit, so the trail is not quite at rest.
  EXPECT_EQ(trail.vx, 1);
  // The y pair is drawn first: 8 - 109, then 220 - 222.
  EXPECT_EQ(trail.y, (8 - 109) << 10);
  EXPECT_EQ(trail.x, (220 - 222) << 10);
}

TEST(MorvantMonsters, SnakesWithoutATargetGoBackToHunting) {
  StartLevel();
  MapObject& snake = Spawn(Thing::Snake, 0, 0);
  // Spawn gives the snake no target, so the attack must check for that before it aims.
  A_SnakeBall(snake);
  EXPECT_EQ(snake.state, State::SnakeRun);
  EXPECT_TRUE(record.launched.empty());
}

TEST(MorvantMonsters, WizardsFadeBetweenBlasts) {
  StartLevel();
  Duel duel(Thing::Wizard, 300);
  A_WizardFadeOut(duel.monster);
  EXPECT_TRUE(duel.monster.flags.Has(Flag::PartlyInvisible));
  A_WizardFadeIn(duel.monster);
  EXPECT_FALSE(duel.monster.flags.Has(Flag::PartlyInvisible));
  // Faded again without fading in, to show that the blast itself makes the wizard visible.
  A_WizardFadeOut(duel.monster);
  A_WizardBlast(duel.monster);
  EXPECT_FALSE(duel.monster.flags.Has(Flag::PartlyInvisible));
}

}  // namespace
}  // namespace tw::morvant
