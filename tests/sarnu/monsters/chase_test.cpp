// Looking, reach, walking and the chase.
#include <gtest/gtest.h>

#include "monster_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_enemy.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_level.h"
#include "world/small_world.h"

namespace tw::sarnu {
namespace {

using test::Spawn;
using test::SpawnPlayer;
using test::StartLevel;

// Both reaches are half-open. Melee holds below 64 units and the lunge from 64 up to, but not
// including, 128, so at 64_units - 1 just the first is true and at 64_units just the second. A
// body whose feet are level with the monster's top is still in melee reach; one raw step of Fixed
// higher it is not.
TEST(SarnuMonsterReach, MeleeEndsAtSixtyFourAndLungeAtTwiceThat) {
  struct Case {
    Fixed east;
    Fixed rise;  // Of the target's feet above the monster's top.
    bool melee;
    bool lunge;
  };
  const Case cases[] = {
      {64_units - 1, -1_units, true, false},
      {64_units, -1_units, false, true},
      {128_units - 1, -1_units, false, true},
      {128_units, -1_units, false, false},
      {32_units, 0, true, false},
      {32_units, 1, false, false},
  };
  for (const Case& c : cases) {
    StartLevel();
    MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
    MapObject& body = SpawnPlayer(300, 300);
    // Things are looked up by where they were linked, so the body is unlinked before its position
    // changes and linked again afterwards.
    P_UnlinkThing(body);
    body.x += c.east;
    body.z = ettin.top() + c.rise;
    P_LinkThing(body);
    ettin.target = &body;
    EXPECT_EQ(P_InMeleeReach(ettin), c.melee) << c.east << " " << c.rise;
    EXPECT_EQ(P_InLungeReach(ettin), c.lunge) << c.east << " " << c.rise;
  }
}

TEST(SarnuMonsterLook, EndsWhenNoPlayerIsInTheGame) {
  for (const bool netgame : {false, true}) {
    StartLevel();
    // StartLevel resets game, so whatever a test sets in it has to follow that call.
    game.netgame = netgame;
    MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
    EXPECT_FALSE(P_SeekPlayerTarget(ettin, true));
    EXPECT_FALSE(ettin.target);
  }
}

TEST(SarnuMonsterLook, AFadedPlayerCreepingFarOffIsNotNoticed) {
  struct Case {
    int distance;
    Fixed speed;
    bool can_notice;
  };
  // At 200 units a speed of 4 units keeps the player unnoticed even on a draw of 225 or more. A
  // speed of 5 units, or standing still at 100 units, leaves it to the draw.
  for (const Case c : {Case{200, 4_units, false}, Case{200, 5_units, true}, Case{100, 0, true}}) {
    StartLevel();
    MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
    MapObject& body = SpawnPlayer(300 + c.distance, 300);
    body.flags.Set(Flag::PartlyInvisible);
    body.vx = c.speed;
    test::NextDrawsAre([](int32_t draw) { return draw >= 225; });
    EXPECT_EQ(P_SeekPlayerTarget(ettin, true), c.can_notice) << c.distance;
    // Even then it is noticed only seldom.
    if (c.can_notice) {
      // The look that succeeded has set a target, which is cleared so that the second look starts
      // afresh.
      ettin.target = nullptr;
      test::NextDrawsAre([](int32_t draw) { return draw < 225; });
      EXPECT_FALSE(P_SeekPlayerTarget(ettin, true));
    }
  }
}

TEST(SarnuMonsterLook, AnAllyPassesOverItsMaster) {
  StartLevel();
  game.netgame = true;
  MapObject& master = SpawnPlayer(200, 300, 0);
  MapObject& ally = Spawn(Thing::Brumhorn, 300, 300);
  ally.link1 = &master;
  EXPECT_FALSE(P_SeekPlayerTarget(ally, true));

  MapObject& stranger = SpawnPlayer(400, 300, 1);
  // The search starts at slot 0 again, so it meets the master first and has to go on to slot 1.
  ally.last_look = 0;
  ASSERT_TRUE(P_SeekPlayerTarget(ally, true));
  EXPECT_EQ(ally.target, &stranger);
}

TEST(SarnuMonsterLook, WithTheOnlyPlayerDeadMonstersTurnOnEachOtherButNotOnFellowAllies) {
  StartLevel();
  MapObject& master = SpawnPlayer(100, 100);
  players[0].health = 0;
  MapObject& ally = Spawn(Thing::Brumhorn, 300, 300);
  MapObject& fellow = Spawn(Thing::Brumhorn, 400, 300);
  ally.link1 = fellow.link1 = &master;
  // With draws of 16 or more, a low draw cannot be what leaves the fellow out; the shared link1
  // has to be.
  test::NextDrawsAre([](int32_t draw) { return draw >= 16; }, 4);
  EXPECT_FALSE(P_SeekMonsterTarget(ally));

  Spawn(Thing::Ettin, 300, 1000 + 300);  // Beyond 1024 units, and outside the map.
  MapObject& near = Spawn(Thing::Ettin, 300, 500);
  test::NextDrawsAre([](int32_t draw) { return draw >= 16; }, 4);
  // The look for players turns to the monsters by itself here, since its one player has no health
  // left.
  ASSERT_TRUE(P_SeekPlayerTarget(ally, true));
  EXPECT_EQ(ally.target, &near);
}

TEST(SarnuMonsterWalk, ChoosesTheDiagonalTowardItsTargetAndStopsWhenAllIsBlocked) {
  StartLevel();
  MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
  MapObject& body = SpawnPlayer(600, 700);
  ettin.target = &body;
  ettin.move_dir = Direction::South;
  // The target lies 300 units east and 400 north, which gives the diagonal. Choosing a direction
  // also takes the first step in it, hence the changed x and y.
  P_NewChaseDir(ettin);
  EXPECT_EQ(ettin.move_dir, Direction::NorthEast);
  EXPECT_GT(ettin.x, 300_units);
  EXPECT_GT(ettin.y, 300_units);

  test::may_move_to = [](const MapObject&, Fixed, Fixed) { return false; };
  P_NewChaseDir(ettin);
  EXPECT_EQ(ettin.move_dir, Direction::None);
  EXPECT_FALSE(P_StepMonster(ettin));
}

TEST(SarnuMonsterWalk, AMonsterThrownByABlastCountsEveryStepAsTaken) {
  StartLevel();
  MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
  ettin.move_dir = Direction::East;
  test::may_move_to = [](const MapObject&, Fixed, Fixed) { return false; };
  EXPECT_FALSE(P_TryStep(ettin));
  ettin.flags2.Set(Flag2::Blasted);
  // The move is refused as before, which the unchanged x shows; what differs is the answer.
  EXPECT_TRUE(P_TryStep(ettin));
  EXPECT_EQ(ettin.x, 300_units);
  EXPECT_LE(ettin.move_count, 15);
}

TEST(SarnuMonsterChase, TheHardestSkillHurriesAndFiresWheneverItWants) {
  struct Case {
    Skill skill;
    int32_t tics;
    int32_t tics_after;
    bool fires;
  };
  // The hardest skill takes away half the tics, rounded down, but leaves at least 3: 8 - 4 = 4, 7
  // - 3 = 4, 4 - 2 = 2 becomes 3, and 1 becomes 3.
  const Case cases[] = {
      {Skill::Hardest, 8, 4, true}, {Skill::Hardest, 7, 4, true}, {Skill::Hardest, 4, 3, true},
      {Skill::Hardest, 1, 3, true}, {Skill::Hard, 8, 8, false},
  };
  for (const Case& c : cases) {
    StartLevel();
    game.skill = c.skill;
    MapObject& centaur = Spawn(Thing::CentaurLeader, 300, 300);
    MapObject& body = SpawnPlayer(600, 300);
    centaur.target = &body;
    centaur.move_dir = Direction::East;
    // A count that has not run out holds the shot back on Hard but not on Hardest.
    centaur.move_count = 5;
    centaur.reaction_time = 0;
    centaur.tics = c.tics;
    centaur.flags.Set(Flag::JustHurt);  // So that it wants to fire.
    A_Pursue(centaur);
    // P_ChangeMobjState in monster_world.cpp leaves tics alone, so the shortened count can still
    // be read after the shot has changed the state.
    EXPECT_EQ(centaur.tics, c.tics_after);
    EXPECT_EQ(centaur.state == centaur.info().missile_state, c.fires);
    EXPECT_EQ(centaur.flags.Has(Flag::JustAttacked), c.fires);
  }
}

TEST(SarnuMonsterChase, WithoutATargetItLooksAndElseGoesBackToWaiting) {
  StartLevel();
  MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
  ettin.state = ettin.info().see_state;
  A_Pursue(ettin);
  EXPECT_EQ(ettin.state, ettin.info().spawn_state);

  MapObject& body = SpawnPlayer(600, 300);
  // The first chase left it in its spawn state. Put back here, the see state shows afterwards that
  // the look succeeded.
  ettin.state = ettin.info().see_state;
  A_Pursue(ettin);
  EXPECT_EQ(ettin.target, &body);
  EXPECT_EQ(ettin.state, ettin.info().see_state);
}

TEST(SarnuMonsterWatch, AnAmbusherIgnoresANoiseItCannotSeeTheMakerOf) {
  for (const bool ambush : {false, true}) {
    // Written as tw::test in full, because plain test inside this namespace means tw::sarnu::test.
    StartLevel(tw::test::TwoRooms());
    MapObject& ettin = Spawn(Thing::Ettin, 64, 32);
    if (ambush) ettin.flags.Set(Flag::Ambush);
    MapObject& body = SpawnPlayer(464, 32);
    SectorOf(ettin).sound_target = &body;
    A_WatchForEnemy(ettin);
    // The maker of the noise becomes the target either way; the flag just keeps the monster from
    // going over to its see state.
    EXPECT_EQ(ettin.target, &body);
    EXPECT_EQ(ettin.state == ettin.info().see_state, !ambush);
  }
}

}  // namespace
}  // namespace tw::sarnu
