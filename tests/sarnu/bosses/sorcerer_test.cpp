/*
 * Tests the Sorcerer and the three balls that circle him, by calling the balls' action tic by tic.
 * The balls share their state through him: his scratch1 is the angle of ball 1, from which the
 * others take theirs, his scratch2 the type of the ball chosen to stop, and his args hold mode,
 * speed, rotations and shield time. An attack goes from SpeedingUp through Stopping to Casting and
 * ends in Stopped, for ball 1 perhaps by way of RapidFiring. Later tests cover the shield's
 * sparks, the dropped balls and the things that the spells leave behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "boss_world.h"
#include "engine/util/m_string.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_motion.h"
#include "support/engine.h"
#include "world/p_angles.h"

namespace tw::sarnu {
namespace {

using namespace test;

// The values found in args[kMode]; their order gives the numbers that the tests write and compare.
enum Mode : uint8_t { Slowing, SpeedingUp, Stopping, Casting, Stopped, Orbiting, RapidFiring };
// Indexes into the Sorcerer's args. Ball 1 has an args[4] of its own, which the tests also reach
// by kSpeed though it is no orbit speed there.
enum Byte { kShieldTime, kRotations, kGoalSpeed, kMode, kSpeed };

class SorcererTest : public ::testing::Test {
 protected:
  // The balls are made by P_CreateMobj, not by a launcher, so they have to be looked up among the
  // thinkers. The record is cleared last, so that a test does not see their creation. Some tests
  // call this again for each case, which replaces all four pointers.
  void SetUp() override {
    Reset();
    sorcerer = &Spawn(Thing::Sorcerer, 0, 0);
    A_SorcererSpawnBalls(*sorcerer);
    for (MapObject& thing : Thinkers<MapObject>()) {
      if (thing.type == Thing::HeadBall) head = &thing;
      if (thing.type == Thing::ShieldBall) shield = &thing;
      if (thing.type == Thing::BishopBall) bishop = &thing;
    }
    calls.clear();
  }
  void TearDown() override { Reset(); }

  // The order matters: ball 1 moves the shared angle on, and the two after it already use the new
  // one.
  void OrbitTic() {
    for (MapObject* ball : {head, shield, bishop}) A_SorcererBallOrbit(*ball);
  }

  // Keeps the order of launching, so a test can tell the first missile of a pair from the second.
  std::vector<MapObject*> Launched(Thing type) const {
    std::vector<MapObject*> found;
    for (MapObject* missile : launched) {
      if (missile->type == type) found.push_back(missile);
    }
    return found;
  }

  MapObject* sorcerer = nullptr;
  MapObject* head = nullptr;
  MapObject* shield = nullptr;
  MapObject* bishop = nullptr;
};

TEST_F(SorcererTest, SpawnsThreeBallsOrbitingSlowly) {
  ASSERT_NE(head, nullptr);
  ASSERT_NE(shield, nullptr);
  ASSERT_NE(bishop, nullptr);
  EXPECT_EQ(head->target, sorcerer);
  EXPECT_EQ(head->scratch2, 18);
  EXPECT_EQ(head->z, 110_units);
  EXPECT_EQ(sorcerer->args[kMode], Orbiting);
  EXPECT_EQ(sorcerer->args[kSpeed], 7);

  // Ball 1 moves the angle of all three on, the others a third and two thirds of a turn behind.
  OrbitTic();
  // The angle starts at 1 degree. Ball 1 takes its place there and then adds the speed of 7, so
  // the other two reckon from 8.
  EXPECT_EQ(static_cast<Angle>(sorcerer->scratch1), Degrees(8));
  EXPECT_EQ(head->angle, Degrees(1));
  EXPECT_EQ(shield->angle, Degrees(8) + 0x55555555);
  EXPECT_EQ(bishop->angle, Degrees(8) + 0xAAAAAAAA);
  EXPECT_EQ(head->z, 110_units);
}

TEST_F(SorcererTest, SpeedsUpOneDegreePerBallThenChoosesWhichBallStops) {
  A_SorcererSpeedUpBalls(*sorcerer);
  // The draw of 0 is for the choice of the ball, made when the top speed has been reached.
  SetDraws({}, 0);
  // Eighteen ball actions reach the top speed; the next one starts the stop.
  for (int tic = 0; tic < 7; ++tic) OrbitTic();
  EXPECT_EQ(sorcerer->args[kSpeed], 25);
  EXPECT_EQ(sorcerer->args[kMode], Stopping);
  EXPECT_EQ(DrawsTaken(), 1);

  struct Case {
    int32_t draw;
    uint8_t shield_time;
    int32_t health;
    Thing chosen;
  };
  // The draw is looked at first: 200 chooses ball 1 even for a weak, unshielded Sorcerer. Below
  // that, a missing shield chooses ball 2 whatever his health, and with a shield up his health
  // decides: 2500 still gives ball 1, 2499 gives ball 3.
  for (const Case& c : {Case{199, 0, 5000, Thing::ShieldBall}, Case{199, 0, 10, Thing::ShieldBall},
                        Case{199, 9, 5000, Thing::HeadBall}, Case{199, 9, 2500, Thing::HeadBall},
                        Case{199, 9, 2499, Thing::BishopBall}, Case{200, 0, 10, Thing::HeadBall}}) {
    sorcerer->args[kMode] = SpeedingUp;
    // Rotations from before the choice must not count towards the stop, so this 4 has to become 0.
    sorcerer->args[kRotations] = 4;
    sorcerer->args[kShieldTime] = c.shield_time;
    sorcerer->health = c.health;
    SetDraws({c.draw});
    A_SorcererBallOrbit(*head);
    EXPECT_EQ(sorcerer->scratch2, Number(c.chosen)) << c.draw << " " << c.health;
    EXPECT_EQ(sorcerer->args[kRotations], 0);
  }
}

TEST_F(SorcererTest, EachBallCountsARotationAsItPassesZeroAtTopSpeed) {
  sorcerer->args[kSpeed] = 25;
  // Ball 1 moves the angle on after it has taken its own place, so it lags a tic behind.
  for (int tic = 0; tic < 16; ++tic) OrbitTic();
  // At 25 degrees a tic, ball 1 stands at 351 degrees in tic 15 and passes zero in tic 16. Ball 2,
  // 120 degrees on, passes in tic 10 and ball 3 in tic 5, which makes one rotation each.
  EXPECT_EQ(sorcerer->args[kRotations], 3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), SoundFrom(Sound::SorcererBallWoosh, *head)), 1);

  // Sixteen tics of 24 degrees make 384, so each ball passes zero again, but below top speed that
  // is not counted.
  sorcerer->args[kSpeed] = 24;
  sorcerer->args[kRotations] = 0;
  for (int tic = 0; tic < 16; ++tic) OrbitTic();
  EXPECT_EQ(sorcerer->args[kRotations], 0);
}

TEST_F(SorcererTest, ChosenBallStopsInFrontOnlyAfterFiveRotations) {
  struct Case {
    uint8_t rotations;
    Angle ball_angle;  // Before this tic's step of 25 degrees.
    Thing chosen;
    bool stops;
  };
  // One step of the fine angles, so that the cases can stand right at the limit of 960 steps,
  // about 42 degrees.
  constexpr uint32_t kFine = 1u << kAngleToFineShift;
  for (const Case& c :
       {Case{6, 0, Thing::HeadBall, true}, Case{5, 0, Thing::HeadBall, false},
        Case{6, 0, Thing::ShieldBall, false}, Case{6, 959 * kFine, Thing::HeadBall, true},
        Case{6, 960 * kFine, Thing::HeadBall, false},
        Case{6, 0u - 959 * kFine, Thing::HeadBall, false}}) {
    sorcerer->angle = 0;
    sorcerer->args[kMode] = Stopping;
    sorcerer->args[kSpeed] = 25;
    sorcerer->args[kRotations] = c.rotations;
    sorcerer->scratch2 = Number(c.chosen);
    // scratch1 is signed, so angles of half a turn and more are negative in it; the cast back to
    // Angle restores them.
    sorcerer->scratch1 = static_cast<int32_t>(c.ball_angle);
    A_SorcererBallOrbit(*head);
    EXPECT_EQ(sorcerer->args[kMode] == Casting, c.stops) << int(c.rotations) << " " << c.ball_angle;
    if (c.stops) {
      EXPECT_EQ(sorcerer->args[kSpeed], 0);
      EXPECT_EQ(sorcerer->scratch1, 0) << "ball 1 now points along his facing";
    } else {
      EXPECT_EQ(static_cast<Angle>(sorcerer->scratch1), c.ball_angle + Degrees(25));
    }
  }
}

TEST_F(SorcererTest, BallOneCastsHeadsOrStartsTheRapidStream) {
  MapObject& player = Spawn(Thing::FighterPlayer, 300, 0);
  sorcerer->target = &player;
  sorcerer->args[kMode] = Casting;
  sorcerer->scratch2 = Number(Thing::HeadBall);
  // Does not show in the shots: they are spread around the Sorcerer's scratch1, still at 1 degree.
  head->angle = Degrees(90);
  SetDraws({200});
  A_SorcererBallOrbit(*head);
  EXPECT_EQ(sorcerer->args[kMode], Stopped);
  const auto heads = Launched(Thing::HeadMissile);
  ASSERT_EQ(heads.size(), 2u);
  const Angle angle = static_cast<Angle>(sorcerer->scratch1);
  EXPECT_EQ(heads[0]->angle, angle + Degrees(70));
  EXPECT_EQ(heads[1]->angle, angle - Degrees(70));
  for (const MapObject* missile : heads) {
    // The Sorcerer is the owner of the missile, while link1 is what it homes on.
    EXPECT_EQ(missile->target, sorcerer);
    EXPECT_EQ(missile->link1, &player);
    EXPECT_EQ(missile->args[4], 17);
    EXPECT_EQ(missile->args[3], 15);
    EXPECT_EQ(missile->vz, 0);
  }
  EXPECT_EQ(calls,
            (std::vector<std::string>{"quiet 2618 of 371", LoudSound(Sound::SorcererSpellCast),
                                      "quiet 2621 of 371"}));

  calls.clear();
  sorcerer->args[kMode] = Casting;
  // One lower than the draw above, and the rapid stream is chosen instead of the heads.
  SetDraws({199});
  A_SorcererBallOrbit(*head);
  EXPECT_EQ(sorcerer->args[kMode], RapidFiring);
  EXPECT_EQ(head->scratch2, 18);
  EXPECT_EQ(head->args[kSpeed], 128);
  // "quiet 2621" is missing because the attack goes on; it comes when the stream has run out.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"quiet 2618 of 371", LoudSound(Sound::SorcererSpellCast)}));
}

TEST_F(SorcererTest, RapidStreamFiresEighteenShotsSweepingTwentyDegrees) {
  for (const bool with_target : {false, true}) {
    SetUp();
    MapObject& player = Spawn(Thing::FighterPlayer, 240, 0, 100);
    if (with_target) sorcerer->target = &player;
    sorcerer->args[kMode] = RapidFiring;
    sorcerer->scratch2 = Number(Thing::HeadBall);
    head->scratch2 = 18;
    head->args[kSpeed] = 128;
    // One shot for each of the 18 actions. The next action finds the count at 0, fires nothing and
    // ends the attack.
    for (int tic = 0; tic < 18; ++tic) A_SorcererBallOrbit(*head);
    EXPECT_EQ(sorcerer->args[kMode], RapidFiring);
    A_SorcererBallOrbit(*head);
    EXPECT_EQ(sorcerer->args[kMode], Stopped);
    EXPECT_EQ(calls.back(), "quiet 2621 of 371");

    const auto shots = Launched(Thing::RapidShot);
    ASSERT_EQ(shots.size(), 18u);
    int32_t lowest = 0;
    int32_t highest = 0;
    for (const MapObject* shot : shots) {
      // Both sides of the division are signed. With an unsigned divisor, a shot 20 degrees to the
      // negative side would come out as 340.
      const int32_t degrees = static_cast<int32_t>(shot->angle - head->angle) / int32_t{kDegree};
      lowest = std::min(lowest, degrees);
      highest = std::max(highest, degrees);
      EXPECT_EQ(shot->scratch2, 87);
      // 240.0 away at 12.0 a tic: 20 tics to climb 100.0. Without a target it flies level.
      EXPECT_EQ(shot->vz, with_target ? 5_units : 0);
    }
    // The division cuts off towards zero, so a shot at 19.9 degrees counts as 19; that is why both
    // 19 and 20 pass.
    EXPECT_GE(lowest, -20);
    EXPECT_LE(lowest, -19);
    EXPECT_GE(highest, 19);
    EXPECT_LE(highest, 20);
  }
}

TEST_F(SorcererTest, BallThreeSendsTwoBishopsOnlyWhenItselfIsHurt) {
  struct Case {
    int32_t ball_health;
    int32_t draw;
    std::vector<Angle> turns;
    int draws;
  };
  // At a ball health of 332 both bishops go out and no draw is taken. From 333 on there is one,
  // and the draw picks its side: 127 gives plus 45 degrees, 128 minus 45.
  for (const Case& c : {Case{332, 0, {0u - Degrees(45), Degrees(45)}, 0},
                        Case{333, 127, {Degrees(45)}, 1}, Case{1000, 128, {0u - Degrees(45)}, 1}}) {
    SetUp();
    sorcerer->health = 10;  // His own health does not matter.
    sorcerer->args[kMode] = Casting;
    sorcerer->scratch2 = Number(Thing::BishopBall);
    bishop->health = c.ball_health;
    SetDraws({c.draw});
    A_SorcererBallOrbit(*bishop);
    const auto missiles = Launched(Thing::BishopMissile);
    ASSERT_EQ(missiles.size(), c.turns.size()) << c.ball_health;
    for (size_t i = 0; i < missiles.size(); ++i) {
      EXPECT_EQ(missiles[i]->angle, bishop->angle + c.turns[i]);
      EXPECT_EQ(missiles[i]->vz, 4_units);
      EXPECT_EQ(missiles[i]->target, sorcerer);
    }
    // Counts from the Reset in SetUp, so this also shows that making the balls takes no draw.
    EXPECT_EQ(DrawsTaken(), c.draws);
  }
}

TEST_F(SorcererTest, ShieldLastsWhileTheCounterClockwiseSparkCountsDown) {
  sorcerer->args[kMode] = Casting;
  sorcerer->scratch2 = Number(Thing::ShieldBall);
  A_SorcererBallOrbit(*shield);
  EXPECT_TRUE(sorcerer->flags2.Has(Flag2::Reflective));
  EXPECT_TRUE(sorcerer->flags2.Has(Flag2::Invulnerable));
  EXPECT_EQ(sorcerer->args[kShieldTime], 255);
  MapObject* first = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::ShieldSpark) first = &thing;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->z, 45_units);

  calls.clear();
  A_ShieldSplit(*first);
  std::vector<MapObject*> pair;
  for (MapObject& thing : Thinkers<MapObject>()) {
    // The first spark has been marked as removed but may still be in the list, so it is left out
    // by address.
    if (thing.type == Thing::ShieldSpark && &thing != first) pair.push_back(&thing);
  }
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(calls.back(), "state 0 of 376");
  MapObject& clockwise = *pair[0];
  MapObject& counter = *pair[1];
  // args[0] is the way round: 0 for clockwise, 1 for counter-clockwise.
  EXPECT_EQ(clockwise.args[0], 0);
  EXPECT_EQ(counter.args[0], 1);
  EXPECT_EQ(counter.target, sorcerer);

  sorcerer->args[kShieldTime] = 2;
  // Only one of the pair may count; if both did, the shield would last half as long.
  A_ShieldOrbit(clockwise);
  EXPECT_EQ(sorcerer->args[kShieldTime], 2);
  A_ShieldOrbit(counter);
  A_ShieldOrbit(counter);
  EXPECT_EQ(sorcerer->args[kShieldTime], 0);
  // Reaching 0 does not yet lower the shield. The next spark to act finds the 0, dies and clears
  // both flags, whichever way it circles.
  EXPECT_TRUE(sorcerer->flags2.Has(Flag2::Reflective));
  calls.clear();
  A_ShieldOrbit(clockwise);
  EXPECT_EQ(calls.front(), "quiet 2727 of 376");
  EXPECT_FALSE(sorcerer->flags2.Has(Flag2::Reflective));
  EXPECT_FALSE(sorcerer->flags2.Has(Flag2::Invulnerable));
}

TEST_F(SorcererTest, ShieldSparksCircleAtTheirOwnHeights) {
  MapObject& spark = Spawn(Thing::ShieldSpark, 0, 0);
  spark.target = sorcerer;
  // Anything above 0 keeps the sparks alive here.
  sorcerer->args[kShieldTime] = 100;
  sorcerer->z = 10_units;
  for (const uint8_t counter_clockwise : {0, 1}) {
    spark.args[0] = counter_clockwise;
    // A spark moves 10 degrees in each action: the clockwise one from 100 down to 90, the other
    // from 350 up to 0.
    spark.scratch1 = static_cast<int32_t>(counter_clockwise ? 0u - Degrees(10) : Degrees(100));
    calls.clear();
    A_ShieldOrbit(spark);
    // Both now stand at 90 degrees, the Sorcerer's radius of 32.0 away.
    const Angle now = static_cast<Angle>(spark.scratch1);
    EXPECT_EQ(now, counter_clockwise ? 0u : Degrees(90));
    // With his z at 10.0, these are 65.0 and 60.0 above his feet.
    EXPECT_NEAR(spark.z, counter_clockwise ? 70_units : 75_units, 64);
    EXPECT_EQ(calls, std::vector<std::string>{"create 377"});
  }
  // Checks the counter-clockwise spark, which the loop handles last: at angle 0 it stands straight
  // out along x.
  EXPECT_NEAR(spark.x, 32_units, 64);
  EXPECT_NEAR(spark.y, 0, 1024);
}

TEST_F(SorcererTest, WithoutTheirSorcererBallsDropAndSparksDie) {
  // Spawn leaves the target empty, so this spark has no Sorcerer from the start.
  MapObject& spark = Spawn(Thing::ShieldSpark, 0, 0);
  head->target = nullptr;
  A_SorcererBallOrbit(*head);
  A_ShieldOrbit(spark);
  EXPECT_EQ(calls, (std::vector<std::string>{"state 2662 of 372", "quiet 2727 of 376"}));

  // A dead Sorcerer's balls drop, still from where they circle.
  calls.clear();
  sorcerer->health = 0;
  A_SorcererBallOrbit(*shield);
  EXPECT_EQ(calls, std::vector<std::string>{"state 2672 of 373"});
  // The ball takes its place on the circle before it drops; otherwise it would still have the
  // height it was made with.
  EXPECT_EQ(shield->z, 110_units);
}

TEST_F(SorcererTest, DroppedBallsBounceForSecondsThenBurst) {
  // The draws are brought into a small range: 13 gives a vx of -2.0, while 2 gives a vy of -3.0.
  SetDraws({13, 2, 7});
  A_SorcererBallPop(*head);
  EXPECT_EQ(head->vx, -2_units);
  EXPECT_EQ(head->vy, -3_units);
  EXPECT_EQ(head->vz, 3_units);
  EXPECT_FALSE(head->flags.Has(Flag::NoGravity));
  EXPECT_TRUE(head->flags2.Has(Flag2::LowGravity));

  // 5 more seconds of 17 tics each after the first, counted by the actions.
  int actions = 0;
  // The limit of 200 only keeps a ball that does not burst from hanging the test.
  while (head->state != State::BallBurst && actions < 200) {
    A_BounceCountdown(*head);
    ++actions;
  }
  // A round takes 18 actions: 17 to bring the count to 0 and one that finds it there and starts
  // the next. Six rounds make 108.
  EXPECT_EQ(actions, 6 * 18);
  EXPECT_EQ(calls, (std::vector<std::string>{LoudSound(Sound::SorcererBallPop),
                                             LoudSound(Sound::SorcererBigBallExplode),
                                             "state 2684 of 372"}));

  // Its args are zero, so its time is already up and the first action makes it burst. It still
  // homes in that same action.
  MapObject& missile = Spawn(Thing::HeadMissile, 0, 0);
  calls.clear();
  A_Spell1Seek(missile);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       LoudSound(Sound::SorcererHeadScream), "state 2684 of 375",
                       M_Format("home 375 within %u by %u", Degrees(2), Degrees(6))}));
}

TEST_F(SorcererTest, SparksFlyFromBeforeHim) {
  sorcerer->angle = 0;
  // These three give the first spark fine angle 4 and separate speeds, 4 along x and 3 along y.
  // From then on the draws are 0, so the last spark has no speed along x.
  SetDraws({7, 9, 3}, 0);
  A_SorcererSparks(*sorcerer);
  std::vector<MapObject*> sparks;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::SorcererSpark) sparks.push_back(&thing);
  }
  ASSERT_EQ(sparks.size(), 5u);
  EXPECT_EQ(sparks[0]->vx, 4 * FineCosine(4));
  EXPECT_EQ(sparks[0]->vy, 3 * FineSine(4));
  EXPECT_EQ(sparks[0]->z, 55_units);
  EXPECT_EQ(sparks[4]->vx, 0);
  for (const MapObject* spark : sparks) EXPECT_EQ(spark->vz, 2_units);
}

TEST_F(SorcererTest, BishopMissileBecomesABishopWhereOneFits) {
  for (const bool fits : {true, false}) {
    MapObject& missile = Spawn(Thing::BishopMissile, 0, 0);
    objects_fit = fits;
    calls.clear();
    A_SorcererBishopSpawn(missile);
    std::vector<std::string> expected{"create 322"};
    // The bishop is made before its place is tested, so one that does not fit has to be removed
    // again. The missile goes in either case, and after the bishop.
    if (!fits) expected.push_back("state 0 of 322");
    expected.push_back("state 0 of 378");
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(SorcererTest, RapidShotLivesByItsCount) {
  MapObject& shot = Spawn(Thing::RapidShot, 0, 0);
  shot.scratch2 = 2;
  // Two calls use up the count without leaving an entry; the third finds it at 0 and ends the
  // shot.
  for (int i = 0; i < 3; ++i) A_RapidShotCheck(shot);
  EXPECT_EQ(calls, std::vector<std::string>{"quiet 2748 of 380"});
}

// Uses no fixture, as it needs no balls, and so has to call Reset itself.
TEST(SorcererDeathTest, OnlyHisThreeBallsMayOrbitHim) {
  Reset();
  MapObject& not_a_ball = Spawn(Thing::Bishop, 0, 0);
  // With a Sorcerer as its target, the object gets past the check for a missing owner, and only
  // its type is wrong.
  not_a_ball.target = &Spawn(Thing::Sorcerer, 0, 0);
  EXPECT_FATAL(A_SorcererBallOrbit(not_a_ball), "corrupted sorcerer");
}

}  // namespace
}  // namespace tw::sarnu
