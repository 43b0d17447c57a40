/*
 * Drives the actions of the boss Ulmar, and of the bolts, missiles and spirits he creates, one
 * call at a time. A test sets up a small map, fixes the random draws with SetDraws, calls an
 * action, and compares the lines logged in `calls`, the things gathered in `launched` and the
 * changed fields. Both lists keep growing within a test, so they are cleared where earlier steps
 * would mix in. In the log, 384 stands for Ulmar, 385 for the first spirit and 395 for the command
 * bolt.
 */
#include <gtest/gtest.h>

#include "boss_world.h"
#include "engine/util/m_string.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_motion.h"

namespace tw::sarnu {
namespace {

using namespace test;

class UlmarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    ulmar = &Spawn(Thing::Ulmar, 0, 0);
  }
  void TearDown() override { Reset(); }

  MapObject& Spot(int16_t tid, int x, int y) {
    MapObject& spot = Spawn(Thing::MapSpot, x, y);
    spot.tid = tid;
    return spot;
  }

  static std::string Script(int number) {
    return M_Format("script %d of map 0 with 0,0,0 by 384", number);
  }

  MapObject* ulmar = nullptr;
};

TEST_F(UlmarTest, BelowHalfScriptRunsOnceAndDoesNothingElse) {
  // Starts over so that a spot, not the Ulmar spawned by SetUp, is the first entry, the one the
  // search passes over.
  Reset();
  Spot(248, 10, 10);  // The search from position 0 passes over the first entry of the list.
  ulmar = &Spawn(Thing::Ulmar, 0, 0);
  Spot(248, 640, 320).angle = kAngle90;
  ulmar->target = &Spawn(Thing::FighterPlayer, 100, 0);
  ulmar->health = 2501;
  A_UlmarPursue(*ulmar);
  EXPECT_FALSE(Called(Script(249)));

  calls.clear();
  ulmar->health = 2500;
  // The call that runs the script ends there: it takes no draw, so no attack, grumble or roaming
  // teleport can follow. scratch2 becomes 1 and keeps the script from running again.
  const int draws_before = DrawsTaken();
  A_UlmarPursue(*ulmar);
  EXPECT_EQ(calls,
            (std::vector<std::string>{
                M_Format("teleport 384 to 640,320 facing %u with fog", kAngle90), Script(249)}));
  EXPECT_EQ(ulmar->scratch2, 1);
  EXPECT_EQ(DrawsTaken(), draws_before);

  calls.clear();
  A_UlmarPursue(*ulmar);
  EXPECT_FALSE(Called(Script(249)));
}

TEST_F(UlmarTest, BelowHalfScriptRunsWithoutASpot) {
  ulmar->health = 100;
  A_UlmarPursue(*ulmar);
  EXPECT_EQ(calls, std::vector<std::string>{Script(249)});
}

TEST_F(UlmarTest, PursueAttacksGrumblesAndTeleportsAmongSpots) {
  ulmar->target = &Spawn(Thing::FighterPlayer, 100, 0);
  // Marks the script as already run; otherwise the drop to 2499 below would run it instead of
  // reaching the draws.
  ulmar->scratch2 = 1;
  SetDraws({29});
  A_UlmarPursue(*ulmar);
  EXPECT_EQ(calls, std::vector<std::string>{"state 2795 of 384"});
  EXPECT_EQ(DrawsTaken(), 1) << "above half health there is no teleport draw";

  calls.clear();
  // The draws are asked in order: attack, grumble, teleport. 29 attacks and ends the call, while
  // 30 does not and leaves the second draw, 29, to the grumble.
  SetDraws({30, 29});
  A_UlmarPursue(*ulmar);
  EXPECT_EQ(calls, std::vector<std::string>{LoudSound(Sound::UlmarActive)});

  // Below half health he walks the spots in list order, and starts over after the last.
  Spot(249, 64, 0);
  Spot(249, 128, 0);
  ulmar->health = 2499;
  const std::string first = "teleport 384 to 64,0 facing 0 with fog";
  const std::string second = "teleport 384 to 128,0 facing 0 with fog";
  // The empty string is the call after the last spot: the search finds nothing, he stays put, and
  // the position returns to the start for the fourth call.
  for (const std::string& expected : {first, second, std::string{}, first}) {
    calls.clear();
    SetDraws({30, 30, 9});
    A_UlmarPursue(*ulmar);
    EXPECT_EQ(calls,
              expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
  }
}

TEST_F(UlmarTest, ChoosesArmsOrCommand) {
  for (const auto& [draw, state] :
       {std::pair{219, State::UlmarArms}, std::pair{220, State::UlmarCommand}}) {
    calls.clear();
    SetDraws({draw});
    A_UlmarChooseMove(*ulmar);
    EXPECT_EQ(calls, std::vector<std::string>{StateOf(state, *ulmar)});
  }
}

TEST_F(UlmarTest, CommandScriptsWidenAtHalfHealth) {
  struct Case {
    int32_t health;
    int32_t draw;
    int script;
  };
  // The script is 250 plus a remainder of the draw, by 4 above half health and by 5 from 2500
  // down. So 255 gives 253, and 4 gives 250 at 2501 but 254 at 2500.
  for (const Case& c : {Case{2501, 3, 253}, Case{2501, 4, 250}, Case{2501, 255, 253},
                        Case{2500, 4, 254}, Case{2500, 5, 250}}) {
    calls.clear();
    ulmar->health = c.health;
    SetDraws({c.draw});
    A_UlmarIssueCommand(*ulmar);
    EXPECT_EQ(calls, (std::vector<std::string>{SoundFrom(Sound::UlmarCommand, *ulmar), "create 395",
                                               Script(c.script)}))
        << c.health << " " << c.draw;
  }
}

TEST_F(UlmarTest, CommandBoltRisesToTheCeilingFromHisRightHand) {
  ulmar->z = 8_units;
  A_UlmarIssueCommand(*ulmar);
  MapObject* bolt = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::CommandBolt) bolt = &thing;
  }
  ASSERT_NE(bolt, nullptr);
  EXPECT_NEAR(bolt->x, 0, 1024);
  EXPECT_NEAR(bolt->y, -27_units, 64);
  EXPECT_EQ(bolt->z, 128_units);

  // A further bolt would stand 48 higher, at 128 + 48 = 176, with its top at 176 + 48 = 224. The
  // ceiling must be strictly above that, so the smallest fraction over 224 allows it and 224
  // itself does not.
  bolt->ceiling_z = 224_units + 1;
  calls.clear();
  A_BoltRaise(*bolt);
  ASSERT_EQ(calls, std::vector<std::string>{"create 395"});
  bolt->ceiling_z = 224_units;
  A_BoltRaise(*bolt);
  EXPECT_EQ(calls.size(), 1u);

  MapObject* child = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::CommandBolt && &thing != bolt) child = &thing;
  }
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->z, 176_units);
  calls.clear();
  for (int i = 0; i < 3; ++i) A_BoltLife(*child);
  EXPECT_TRUE(calls.empty());
  A_BoltLife(*child);
  EXPECT_EQ(calls, std::vector<std::string>{"state 0 of 395"});
}

TEST_F(UlmarTest, ArmsFireOneVolleyOfOneType) {
  ulmar->target = &Spawn(Thing::FighterPlayer, 500, 0);
  struct Case {
    int32_t draw;
    Thing type;
    Sound sound;
  };
  // One draw picks the type for the whole volley by its remainder by 6: 7 counts as 1, 14 as 2 and
  // 11 as 5.
  for (const Case& c : {Case{0, Thing::WraithBolt, Sound::WraithMissileFire},
                        Case{7, Thing::DemonFireball, Sound::DemonMissileFire},
                        Case{14, Thing::AshDemonFireball, Sound::DemonMissileFire},
                        Case{3, Thing::FireDemonMissile, Sound::FireDemonAttack},
                        Case{4, Thing::CentaurBolt, Sound::CentaurLeaderAttack},
                        Case{11, Thing::SerpentSpit, Sound::CentaurLeaderAttack}}) {
    calls.clear();
    launched.clear();
    SetDraws({c.draw});
    A_UlmarArms(*ulmar);
    EXPECT_EQ(calls, (std::vector<std::string>{SoundFrom(Sound::UlmarAttack, *ulmar),
                                               LoudSound(c.sound)}));
    ASSERT_EQ(launched.size(), 6u);
    for (const MapObject* missile : launched) EXPECT_EQ(missile->type, c.type) << c.draw;
  }

  // Facing east, the first three arms are on his right, the others on his left.
  const Fixed heights[] = {108_units, 82_units, 54_units, 104_units, 86_units, 53_units};
  const Fixed reaches[] = {40_units, 55_units, 55_units, 40_units, 55_units, 55_units};
  // `launched` still holds the last volley of the loop above. The sideways offset is the reach
  // times the sine of 85 degrees, so 40 becomes about 39.85.
  for (size_t arm = 0; arm < 6; ++arm) {
    const MapObject& missile = *launched[arm];
    EXPECT_EQ(missile.z, heights[arm]);
    EXPECT_EQ(missile.y < 0, arm < 3);
    const Fixed across = missile.y < 0 ? -missile.y : missile.y;
    EXPECT_NEAR(across, M_FixedMultiply(reaches[arm], Sine(Degrees(85))), 64);
  }

  // Without a target the sounds play but nothing flies.
  launched.clear();
  calls.clear();
  ulmar->target = nullptr;
  A_UlmarArms(*ulmar);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(launched.empty());
}

TEST_F(UlmarTest, DeathReleasesSixSpiritsWithTailsThenRunsTheDeathScript) {
  SetDraws({3, 12, 5, 7, 0, 255});
  A_UlmarDeath(*ulmar);
  ASSERT_EQ(launched.size(), 6u);
  // The largest angle is divided by 6 and rounded down before it is multiplied by the index, so
  // the fourth spirit is 2 short of an exact half turn.
  const Angle angles[] = {0, 715827882, 1431655764, 0x7FFFFFFE, 0xAAAAAAA8, 0xD5555552};
  // Each starts at 32 plus the low three bits of its draw: 12 leaves 4 and gives 36, 255 leaves 7
  // and gives 39.
  const int32_t weaves[] = {35, 36, 37, 39, 32, 39};
  for (int i = 0; i < 6; ++i) {
    const MapObject& spirit = *launched[i];
    EXPECT_EQ(spirit.type, Thing::UlmarSpirit1 + i);
    EXPECT_EQ(spirit.angle, angles[i]);
    EXPECT_EQ(spirit.vz, 5_units);
    EXPECT_EQ(spirit.health, 35);
    EXPECT_EQ(spirit.link1, ulmar);
    EXPECT_EQ(spirit.args[0], 10);
    EXPECT_EQ(spirit.scratch2, weaves[i]);
  }
  EXPECT_EQ(calls.back(), M_Format("script 255 of map 0 with 0,0,0 by 384"));

  // Each tail: a head that knows the spirit, and two more pieces, each linked from the one before.
  std::vector<MapObject*> tail;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::SpiritTail) tail.push_back(&thing);
  }
  ASSERT_EQ(tail.size(), 18u);
  for (size_t i = 0; i < 18; i += 3) {
    EXPECT_EQ(tail[i]->link2, launched[i / 3]);
    EXPECT_EQ(tail[i]->link1, tail[i + 1]);
    EXPECT_EQ(tail[i + 1]->link1, tail[i + 2]);
    EXPECT_EQ(tail[i + 2]->link1, nullptr);
    EXPECT_EQ(tail[i]->state, State::SpiritTail);
    EXPECT_EQ(tail[i + 1]->state, State::SpiritTailEnd);
    EXPECT_EQ(tail[i + 2]->state, State::SpiritTailEnd);
  }
}

TEST_F(UlmarTest, SpiritThatBurstsAtOnceIsNotSetUp) {
  // Counts from 0, so the third spirit fails. It takes no draw, so five are enough, and the third
  // draw, 3, gives the fourth spirit 32 + 3 = 35.
  failing_launch = 2;
  SetDraws({1, 2, 3, 4, 5});
  A_UlmarDeath(*ulmar);
  ASSERT_EQ(launched.size(), 5u);
  EXPECT_EQ(launched[2]->type, Thing::UlmarSpirit4);
  EXPECT_EQ(launched[2]->scratch2, 35) << "the third draw went to the fourth spirit";
  EXPECT_EQ(DrawsLeft(), 0);
  EXPECT_EQ(DrawsTaken(), 5);
}

TEST_F(UlmarTest, SpiritLivesThirtyFiveActions) {
  MapObject& spirit = Spawn(Thing::UlmarSpirit1, 0, 0);
  spirit.health = 35;
  // Health counts the actions left: 35 calls use it up, and the next one kills the spirit.
  for (int i = 0; i < 35; ++i) A_SpiritRoam(spirit);
  EXPECT_FALSE(Called("state 2825 of 385"));
  calls.clear();
  A_SpiritRoam(spirit);
  EXPECT_EQ(calls,
            (std::vector<std::string>{SoundFrom(Sound::SpiritDie, spirit), "state 2825 of 385"}));
}

TEST_F(UlmarTest, SpiritWeavesOnTwoRandomWaves) {
  MapObject& spirit = Spawn(Thing::UlmarSpirit1, 0, 0, 40);
  spirit.health = 10;
  spirit.scratch2 = 33;
  // 7 and 9 leave 2 and 4 when divided by 5, the steps of the side and height waves, whose indices
  // share scratch2 as its high and low halves. 49 lets the sound play.
  SetDraws({7, 9, 49});
  A_SpiritRoam(spirit);
  EXPECT_EQ(spirit.scratch2, 37 + (2 << 16));
  // The side wave goes from index 0 to 2 and the height wave from 33 to 37 (each index 1.0 / 64).
  EXPECT_NEAR(spirit.y, 4 * (2 << 10), 4);
  EXPECT_NEAR(spirit.x, 0, 4);
  EXPECT_EQ(spirit.z, 40_units + 2 * (4 << 10));
  EXPECT_EQ(calls, std::vector<std::string>{LoudSound(Sound::SpiritActive)});
}

TEST_F(UlmarTest, SpiritSteersTowardUlmarAndClimbsToHim) {
  MapObject& spirit = Spawn(Thing::UlmarSpirit1, 160, 0, 50);
  spirit.health = 10;
  spirit.link1 = ulmar;
  spirit.args[0] = 10;
  struct Case {
    int32_t time;
    Fixed z;
    int32_t draw;
    Fixed vz;  // 160.0 away at 8.0 a tic: 20 tics.
  };
  // At times 16 and 32 the climb is worked out anew, at 17 only if the spirit is above or below
  // him; otherwise vz keeps its mark of 1. The draw picks a height on his body, 128 being 57.5,
  // and the difference is held to 15 either way: (57.5 - 50) / 20 = 0.375, but from 116 it is -15
  // / 20 = -0.75.
  for (const Case& c : {Case{16, 50_units, 128, (3768320 - 50_units) / 20},
                        Case{17, 50_units, 128, 1}, Case{17, 116_units, 128, -15_units / 20},
                        Case{17, -80_units, 255, 15_units / 20}, Case{32, 0, 255, 15_units / 20}}) {
    level.time = c.time;
    spirit.x = 160_units;
    spirit.y = 0;
    spirit.z = c.z;
    spirit.vz = 1;
    spirit.scratch2 = 0;
    calls.clear();
    SetDraws({c.draw}, 0);
    A_SpiritRoam(spirit);
    EXPECT_EQ(calls.front(), M_Format("steer 385 within %u by %u", Degrees(10), Degrees(20)));
    EXPECT_EQ(spirit.vz, c.vz) << c.time << " " << c.z;
  }
}

}  // namespace
}  // namespace tw::sarnu
