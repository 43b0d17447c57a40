/*
 * Tests the Brumhorn's actions one call at a time: a servant's lifespan, its search for a target,
 * roaming and pursuit, and then the attacks. A test sets up objects, switches and draws, calls an
 * action and compares `calls`, `launched` and the changed fields. The numbers in the expected
 * texts are those of types and states: 309 is the Brumhorn and 275 the player's body. A servant
 * differs from a placed Brumhorn by its link1, which points to its master, and by the summoning
 * time in its args.
 */
#include <gtest/gtest.h>

#include "boss_world.h"
#include "engine/util/m_string.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_damage.h"
#include "world/p_game.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

using namespace test;

class BrumhornTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWithMaster(); }
  void TearDown() override { Reset(); }

  // Also called inside a test to start a case afresh; objects from before the call must not be
  // used after it.
  void ResetWithMaster() {
    Reset();
    master = &PlayerBody(0, 0);
  }

  // A servant of player 0's body, summoned at the level time given.
  MapObject& Servant(uint32_t summoned_at, int x = 0) {
    MapObject& brumhorn = Spawn(Thing::Brumhorn, x, 0);
    brumhorn.link1 = master;
    // The cast keeps the lowest byte of each shift, so 0x01020304 becomes 4, 3, 2, 1. args[4]
    // stays free; the charge keeps its count there.
    for (int i = 0; i < 4; ++i) brumhorn.args[i] = static_cast<uint8_t>(summoned_at >> (8 * i));
    return brumhorn;
  }

  MapObject* master = nullptr;

  // Ties body and player to each other and marks the slot as in the game. All three are needed to
  // make a rival, and Reset undoes them.
  MapObject& PlayerBody(int slot, int x) {
    MapObject& body = Spawn(Thing::FighterPlayer, x, 0);
    body.player = &players[slot];
    players[slot].body = &body;
    game.player_in_game[slot] = true;
    return body;
  }
};

TEST_F(BrumhornTest, ServantDiesOnceItsTimeIsUp) {
  // The start time spans all four bytes, lowest first.
  constexpr uint32_t kStart = 0x01020304;
  struct Case {
    void (*action)(MapObject&);
    int32_t age;
    bool dies;
  };
  // An age of 874 still lives and 875 dies, so the limit itself is included. The flag is cleared
  // in both cases.
  for (const Case& c : {Case{A_BrumhornRoam, 874, false}, Case{A_BrumhornRoam, 875, true},
                        Case{A_BrumhornPursue, 874, false}, Case{A_BrumhornPursue, 900, true}}) {
    ResetWithMaster();
    MapObject& brumhorn = Servant(kStart);
    brumhorn.flags.Set(Flag::PartlyInvisible);
    level.time = static_cast<int32_t>(kStart) + c.age;
    c.action(brumhorn);
    EXPECT_FALSE(brumhorn.flags.Has(Flag::PartlyInvisible));
    EXPECT_EQ(Called(M_Format("damage %d to 309", kCertainDeath)), c.dies) << c.age;
    if (c.dies) {
      EXPECT_EQ(calls.size(), 1u) << "a dying servant does nothing more";
      EXPECT_EQ(DrawsTaken(), 0);
    }
  }
}

// Slot 0 is the master, slot 1 is dead and slot 2 too far away. Slot 4 is nearer than slot 3 but
// comes later, which shows that the first fit slot wins, not the nearest. The single entry in
// `calls` shows that no block search was made.
TEST_F(BrumhornTest, DeathmatchServantTakesFirstLivingRivalInSlotOrder) {
  game.deathmatch = 1;
  PlayerBody(1, 100).health = 0;
  PlayerBody(2, 900);  // Beyond 864.0.
  MapObject& near = PlayerBody(3, 200);
  PlayerBody(4, 100);
  MapObject& brumhorn = Servant(0);
  A_BrumhornLook(brumhorn);
  EXPECT_EQ(brumhorn.target, &near);
  EXPECT_EQ(calls, std::vector<std::string>{"quiet 2002 of 309"});
}

// Outside deathmatch the block search comes first. The type in its entry tells whose surroundings
// were searched: 275 for the master, 309 for the Brumhorn itself, be it that the master is dead or
// that there is none.
TEST_F(BrumhornTest, BlockSearchIsAroundALivingMasterElseAroundItself) {
  MapObject& monster = Spawn(Thing::Ettin, 500, 0);
  block_search_result = &monster;
  MapObject& brumhorn = Servant(0);
  A_BrumhornLook(brumhorn);
  EXPECT_EQ(brumhorn.target, &monster);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"search around 275 for 20 blocks", "quiet 2002 of 309"}));

  calls.clear();
  master->health = 0;
  A_BrumhornLook(brumhorn);
  EXPECT_EQ(calls.front(), "search around 309 for 20 blocks");

  calls.clear();
  MapObject& placed = Spawn(Thing::Brumhorn, 0, 0);
  A_BrumhornLook(placed);
  EXPECT_EQ(calls.front(), "search around 309 for 20 blocks");
}

// block_search_result is null after Reset, so the look goes on to the list of all thinkers. Each
// of the five objects spawned before the rival fails one condition, and a look that dropped that
// condition would choose it.
TEST_F(BrumhornTest, ThinkerSearchPassesOverMasterAndFellowServants) {
  MapObject& brumhorn = Servant(0);
  Servant(0, 50);                         // Serves the same master.
  Spawn(Thing::Ettin, 60, 0).health = 0;  // Dead.
  Spawn(Thing::Ettin, 70, 0).flags.Clear(Flag::Shootable);
  Spawn(Thing::Ettin, 2000, 0);  // Too far.
  Spawn(Thing::Bishop, 80, 0).flags.Clear(Flag::CountsAsKill);
  MapObject& rival = Spawn(Thing::Brumhorn, 90, 0);  // Placed, nobody's servant.
  MapObject& ettin = Spawn(Thing::Ettin, 100, 0);
  A_BrumhornLook(brumhorn);
  EXPECT_EQ(brumhorn.target, &rival);

  rival.health = 0;
  A_BrumhornLook(brumhorn);
  EXPECT_EQ(brumhorn.target, &ettin);

  ettin.health = 0;
  A_BrumhornLook(brumhorn);
  // The dead Ettin was still the target when this look began, so null shows that an old target is
  // not kept when none is found.
  EXPECT_EQ(brumhorn.target, nullptr);
  EXPECT_EQ(calls.back(), "quiet 2006 of 309");
}

TEST_F(BrumhornTest, RoamTurnsByOneStepWhenBlocked) {
  MapObject& brumhorn = Servant(0);
  step_succeeds = false;
  struct Case {
    Direction from;
    int32_t draw;
    Direction to;
  };
  // An odd draw goes one direction up, an even one goes one down. Both ends wrap: East less one is
  // SouthEast, and SouthEast plus one is East.
  for (const Case& c : {Case{Direction::East, 3, Direction::NorthEast},
                        Case{Direction::East, 4, Direction::SouthEast},
                        Case{Direction::SouthEast, 1, Direction::East}}) {
    brumhorn.move_dir = c.from;
    SetDraws({30, 6, c.draw});  // No look, no new direction, then the turn.
    A_BrumhornRoam(brumhorn);
    EXPECT_EQ(brumhorn.move_dir, c.to);
    EXPECT_EQ(brumhorn.angle, Number(c.to) * kAngle45);
    EXPECT_EQ(DrawsLeft(), 0);
  }
}

// The steps follow the order in which the action tries things: blow, missile, walk. The 30 that
// begins each script keeps it from looking for a new target, which would add a "quiet" entry.
TEST_F(BrumhornTest, PursueAttacksThenWalksThenGrumbles) {
  MapObject& brumhorn = Servant(0);
  brumhorn.target = &Spawn(Thing::Ettin, 100, 0);
  brumhorn.reaction_time = 5;

  in_melee_reach = true;
  SetDraws({30});
  A_BrumhornPursue(brumhorn);
  // Goes from 5 to 0 in a single call, not down by one.
  EXPECT_EQ(brumhorn.reaction_time, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{SoundFrom(Sound::BrumhornHamSwing, brumhorn),
                                             "state 2010 of 309"}));

  calls.clear();
  in_melee_reach = false;
  wants_missile = true;
  SetDraws({30});
  A_BrumhornPursue(brumhorn);
  EXPECT_EQ(calls, std::vector<std::string>{"state 2013 of 309"});

  calls.clear();
  wants_missile = false;
  step_succeeds = false;
  // The 5 is the draw that lets it grumble; with the 255 that follows a script it stays silent.
  SetDraws({30, 5});
  A_BrumhornPursue(brumhorn);
  EXPECT_EQ(calls, (std::vector<std::string>{"step", "new direction",
                                             SoundFrom(Sound::BrumhornActive, brumhorn)}));

  calls.clear();
  // A target that can no longer be shot ends the pursuit before the step, so "step" must be
  // missing from the record.
  brumhorn.target->flags.Clear(Flag::Shootable);
  SetDraws({30});
  A_BrumhornPursue(brumhorn);
  EXPECT_EQ(calls, std::vector<std::string>{"state 2000 of 309"});
}

TEST_F(BrumhornTest, DecideChargesAtAHeadHighTargetInRange) {
  MapObject& brumhorn = Spawn(Thing::Brumhorn, 0, 0);
  MapObject& target = Spawn(Thing::Ettin, 200, 0, 10);
  brumhorn.target = &target;
  SetDraws({229});
  A_BrumhornDecide(brumhorn);
  EXPECT_EQ(calls, std::vector<std::string>{"quiet 2020 of 309"});
  EXPECT_TRUE(brumhorn.flags.Has(Flag::Charging));
  EXPECT_EQ(brumhorn.angle, 0u);
  // The tolerances leave room for the fine tables, where the sine at angle 0 need not be exactly 0
  // nor the cosine exactly 1.
  EXPECT_NEAR(brumhorn.vx, 23_units, 64);
  EXPECT_NEAR(brumhorn.vy, 0, 1024);
  EXPECT_EQ(brumhorn.args[4], 17);

  // Each tic of the charge leaves a puff, until the count runs out.
  calls.clear();
  // The count of 17 covers 17 calls with one puff each; the 18th finds it at 0 and ends the
  // charge. Puffs are made by P_CreateMobj, so they are in `calls` but not in `launched`.
  for (int i = 0; i < 17; ++i) A_BrumhornChargeTick(brumhorn);
  EXPECT_EQ(calls.size(), 17u);
  EXPECT_EQ(launched.size(), 0u);
  A_BrumhornChargeTick(brumhorn);
  EXPECT_FALSE(brumhorn.flags.Has(Flag::Charging));
  EXPECT_EQ(calls.back(), "state 2002 of 309");
}

TEST_F(BrumhornTest, DecideRaisesFloorFireOrTurns) {
  MapObject& brumhorn = Spawn(Thing::Brumhorn, 0, 0);
  MapObject& target = Spawn(Thing::Ettin, -300, 0);
  target.height = 120_units;
  brumhorn.target = &target;
  // Marks a stomp that has already been extended. Decide clears it, so that the next attack may be
  // extended again.
  brumhorn.scratch2 = 1;
  // The target's top is above the Brumhorn's, so there is no charge and no draw for it.
  SetDraws({99});
  A_BrumhornDecide(brumhorn);
  EXPECT_EQ(calls, std::vector<std::string>{"state 2016 of 309"});
  EXPECT_EQ(brumhorn.scratch2, 0);

  calls.clear();
  target.x = -600_units;
  A_BrumhornDecide(brumhorn);
  // Counts from the Reset in SetUp: the one draw is the 99 of the first call, so the second took
  // none for a target 600.0 away.
  EXPECT_EQ(DrawsTaken(), 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(brumhorn.angle, R_AngleFromPoint(brumhorn, target));
}

TEST_F(BrumhornTest, StompExtendsAtMostOncePerAttack) {
  MapObject& brumhorn = Spawn(Thing::Brumhorn, 0, 0);
  brumhorn.target = &Spawn(Thing::Ettin, 300, 0);
  struct Case {
    int32_t draw;
    int32_t extended_before;
    bool extends;
  };
  // 191 extends and 192 does not. The last case has a draw low enough, but scratch2 already stands
  // at 1.
  for (const Case& c : {Case{191, 0, true}, Case{192, 0, false}, Case{0, 1, false}}) {
    calls.clear();
    brumhorn.scratch2 = c.extended_before;
    SetDraws({c.draw});
    A_BrumhornStomp(brumhorn);
    EXPECT_EQ(Called("state 2019 of 309"), c.extends) << c.draw;
    EXPECT_EQ(brumhorn.scratch2, c.extends ? 1 : c.extended_before);
  }
  // The launches of all three cases add up, since only `calls` is cleared: a stomp out of reach
  // sends its missile whether it is extended or not.
  EXPECT_EQ(launched.size(), 3u);
  EXPECT_EQ(launched[0]->type, Thing::FloorFireMissile);
}

TEST_F(BrumhornTest, StompUpCloseStaggersAPlayer) {
  MapObject& brumhorn = Spawn(Thing::Brumhorn, 0, 0);
  MapObject& victim = PlayerBody(1, 40);
  brumhorn.target = &victim;
  in_melee_reach = true;
  // The 255 is for the draw that could extend the stomp.
  SetDraws({2, 255});  // Damage (2 & 7) + 1 = 3, times 3.
  A_BrumhornStomp(brumhorn);
  EXPECT_TRUE(Called("damage 9 to 275"));
  EXPECT_EQ(players[1].view_delta, -16_units);
  EXPECT_TRUE(launched.empty());
}

TEST_F(BrumhornTest, WaveFansFiveAtTheFirstOnesClimb) {
  MapObject& brumhorn = Spawn(Thing::Brumhorn, 0, 0);
  brumhorn.target = &Spawn(Thing::Ettin, 0, 500);
  A_BrumhornWave(brumhorn);
  ASSERT_EQ(launched.size(), 5u);
  // 0x4000000 is a 64th of a turn, 5.625 degrees, and 0x2000000 half of that. Subtracting from 0u
  // wraps, which turns the other way.
  const Angle turns[] = {0, 0u - 0x4000000, 0x4000000, 0u - 0x2000000, 0x2000000};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(launched[i]->type, Thing::FireWave);
    EXPECT_EQ(launched[i]->angle, launched[0]->angle + turns[i]) << i;
    EXPECT_EQ(launched[i]->vz, 3_units);
  }

  // A first wave that bursts at once takes the others with it.
  Reset();
  MapObject& again = Spawn(Thing::Brumhorn, 0, 0);
  again.target = &Spawn(Thing::Ettin, 0, 500);
  // Has to come after Reset, which sets it to -1.
  failing_launch = 0;
  A_BrumhornWave(again);
  EXPECT_TRUE(launched.empty());
}

TEST_F(BrumhornTest, FloorFireLandsAtFourDrawsFromTheMissile) {
  MapObject& missile = Spawn(Thing::FloorFireMissile, 100, 200, 30);
  missile.floor_z = 8_units;
  missile.target = &Spawn(Thing::Ettin, 0, 0);
  // The first pair goes to y and the second to x: 10 - 4 = 6 and 200 - 100 = 100, each in 64ths of
  // a unit. Drawing x first would swap the two offsets.
  SetDraws({10, 4, 200, 100});
  A_BrumhornFloorFire(missile);
  EXPECT_EQ(missile.z, 8_units);
  EXPECT_EQ(calls, (std::vector<std::string>{"create 312", "start 312"}));
  const MapObject* fire = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::FloorFire) fire = &thing;
  }
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->x, 100_units + (100 << 10));
  EXPECT_EQ(fire->y, 200_units + (6 << 10));
  EXPECT_EQ(fire->target, missile.target);
  // The smallest speed a Fixed can hold: the fire counts as moving but hardly leaves its place.
  EXPECT_EQ(fire->vx, 1);
}

}  // namespace
}  // namespace tw::sarnu
