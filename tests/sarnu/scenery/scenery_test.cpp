// The actions of the world's decorations and effects.
#include <gtest/gtest.h>

#include "../audio/sound_rig.h"
#include "../weapons/actor_world.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_mobj.h"
#include "sarnu/play/p_scenery.h"
#include "world/m_random.h"
#include "world/p_flight.h"
#include "world/p_thinker.h"

namespace tw::sarnu {
namespace {

using test::Make;
using test::MakePlayer;
using test::NextDraws;

// Gives a test an empty world. Tests that walk a table reset it again for a row where leftovers
// would upset their counts.
class SceneryTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetWorld(); }

  // Collects in the order of the thinker list. The tests use the first entry for the object made
  // first and the last for the newest.
  static std::vector<MapObject*> OfType(Thing type) {
    std::vector<MapObject*> found;
    for (MapObject& thing : Thinkers<MapObject>()) {
      if (thing.type == type) found.push_back(&thing);
    }
    return found;
  }
};

// Runs each row for a pot and for a suit of armour, which share the handling of the contents. With
// monsters barred a monster is withheld, but an item still comes out. Indexes past the table, up
// to the 255 that a byte can hold, give nothing.
TEST_F(SceneryTest, PotteryReleasesItsContentsUnlessTheyAreBarred) {
  struct Case {
    const char* name;
    uint8_t contents;  // Among the script types.
    bool no_monsters;
    Thing expected;  // MapSpot for none.
  };
  const Case cases[] = {
      {"empty", 0, false, Thing::MapSpot},
      {"a monster", 1, false, Thing::Centaur},
      {"a monster, with no monsters", 1, true, Thing::MapSpot},
      {"an item, with no monsters", 13, true, Thing::CrystalVial},
      {"past the table", 112, false, Thing::MapSpot},
      {"far past the table", 255, false, Thing::MapSpot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool armor : {false, true}) {
      test::ResetWorld();
      game.no_monsters = c.no_monsters;
      MapObject& pot = Make(armor ? Thing::SuitOfArmor : Thing::Pot1, 10_units, 20_units);
      pot.args[0] = c.contents;
      // Read ahead of the action, which uses this same draw for its count: the low two bits plus 3
      // give 3 to 6 pot bits. Armour breaks into a fixed 10.
      const int32_t pieces = armor ? 10 : (NextDraws(1)[0] & 3) + 3;
      (armor ? A_ArmorShatter : A_PotShatter)(pot);
      EXPECT_TRUE(test::Gone(pot));
      EXPECT_EQ(OfType(armor ? Thing::ArmorChunk : Thing::PotBit).size(), size_t(pieces));
      if (c.expected != Thing::MapSpot) {
        ASSERT_EQ(OfType(c.expected).size(), 1u);
        EXPECT_EQ(OfType(c.expected)[0]->x, 10_units);
      }
      size_t count = 0;
      // Skips the pot by its address, so the total holds whether or not a removed object is still
      // listed. The total shows that nothing beyond the pieces and the contents was made.
      for (MapObject& thing : Thinkers<MapObject>()) count += &thing != &pot;
      EXPECT_EQ(count, size_t(pieces) + (c.expected != Thing::MapSpot ? 1 : 0));
    }
  }
}

TEST_F(SceneryTest, PotBitsFlyUpAndApart) {
  MapObject& pot = Make(Thing::Pot1);
  // One draw for the number of bits and six for the first bit, in the order checked below: state,
  // upward speed, two for x and two for y. Changing the order of the draws in the action breaks
  // these checks.
  const std::vector<int32_t> r = NextDraws(7);
  A_PotShatter(pot);
  const MapObject& first = *OfType(Thing::PotBit).at(0);
  // Relies on the five starting states of a bit standing next to each other in the state table.
  EXPECT_EQ(Number(first.state), Number(first.info().spawn_state) + r[1] % 5);
  // The low three bits give 15 to 36, and the shift by 14 makes these quarters of a unit, so the
  // bit rises at 3.75 to 9 units a tic.
  EXPECT_EQ(first.vz, ((r[2] & 7) * 3 + 15) << 14);
  // The difference of two draws can go either way around zero. A difference of 64 is one unit a
  // tic.
  EXPECT_EQ(first.vx, (r[3] - r[4]) << 10);
  EXPECT_EQ(first.vy, (r[5] - r[6]) << 10);
}

TEST_F(SceneryTest, SummonerThatCannotHatchDropsADarkServant) {
  struct Case {
    const char* name;
    bool fits;
    bool has_master;
    bool hatched;
  };
  const Case cases[] = {
      {"room and a master", true, true, true},
      {"no room", false, true, false},
      {"no master", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetWorld();
    // Made in every row, so "no master" shows that the link in the summoner counts and not whether
    // a player is there.
    Player& player = MakePlayer(PlayerClass::Cleric);
    MapObject& summoner = Make(Thing::Summoner, 5_units, 6_units);
    if (c.has_master) summoner.link1 = player.body;
    test::things_fit = c.fits;
    // Four different bytes, to show how the servant stores the time: the lowest, 4, goes to
    // args[0] and the highest, 1, to args[3].
    level.time = 0x01020304;
    A_HatchServant(summoner);
    const std::vector<MapObject*> servants = OfType(Thing::Brumhorn);
    ASSERT_EQ(servants.size(), c.hatched ? 1u : 0u);
    const std::vector<MapObject*> artifacts = OfType(Thing::DarkServant);
    EXPECT_EQ(artifacts.size(), c.hatched ? 0u : 1u);
    if (!c.hatched) {
      // A failed summoning gives the artifact back at the summoner's place, marked as dropped.
      EXPECT_TRUE(artifacts[0]->flags2.Has(Flag2::Dropped));
      EXPECT_EQ(artifacts[0]->x, 5_units);
      // There is no servant in these rows, and the checks below would index an empty list.
      continue;
    }
    const MapObject& servant = *servants[0];
    EXPECT_EQ(servant.args[0], 4);
    EXPECT_EQ(servant.args[3], 1);
    EXPECT_EQ(servant.link1.get(), player.body.get());
    // The whole record is compared, so hatching does this one thing to the player and no more.
    EXPECT_EQ(test::calls, std::vector<std::string>{"power 8 to 0"});
    EXPECT_EQ(OfType(Thing::ArrivalSmoke).size(), 1u);
  }
}

TEST_F(SceneryTest, ServantOfADeadMasterServesNobody) {
  Player& player = MakePlayer(PlayerClass::Mage);
  // The master is still linked but dead. The servant hatches all the same, with no master and
  // without the power being given.
  player.body->flags.Set(Flag::Corpse);
  MapObject& summoner = Make(Thing::Summoner);
  summoner.link1 = player.body;
  A_HatchServant(summoner);
  EXPECT_EQ(OfType(Thing::Brumhorn).at(0)->link1.get(), nullptr);
  EXPECT_TRUE(test::calls.empty());
}

TEST_F(SceneryTest, QuakeLastsHalfItsDurationAndShakesThoseNear) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  player.body->x = 100_units;  // Within one cell of 64 units.
  MapObject& centre = Make(Thing::MapSpot);
  centre.tid = 7;
  // No object carries the tid 9, so no quake starts and the result is false.
  EXPECT_FALSE(P_StartLocalQuake({3, 4, 0, 2, 9}));
  ASSERT_TRUE(P_StartLocalQuake({3, 4, 0, 2, 7}));
  MapObject& focus = *OfType(Thing::QuakeFocus).at(0);
  // The arguments are copied except the second, the duration, which is halved from 4 to 2.
  EXPECT_EQ(focus.args, (SpecialArgs{3, 2, 0, 2, 7}));
  // The duration of 2 covers two shakes. The third call finds it used up, sets the player's quake
  // back to 0 and removes the focus.
  A_QuakeShake(focus);
  EXPECT_EQ(local_quakes[0], 3);
  A_QuakeShake(focus);
  A_QuakeShake(focus);
  EXPECT_EQ(local_quakes[0], 0);
  EXPECT_TRUE(test::Gone(focus));
  // No damage radius, no draws.
  EXPECT_TRUE(test::calls.empty());
  EXPECT_EQ(random_streams.play_index, 0);

  // Halved, a duration of 1 leaves nothing to shake.
  local_quakes[0] = 0;
  // 1 / 2 is 0 in whole numbers, so the very first call ends this quake without setting a
  // strength.
  P_StartLocalQuake({3, 1, 0, 2, 7});
  MapObject& brief = *OfType(Thing::QuakeFocus).back();
  A_QuakeShake(brief);
  EXPECT_EQ(local_quakes[0], 0);
  EXPECT_TRUE(test::Gone(brief));
}

TEST_F(SceneryTest, QuakeHurtsAndThrowsThoseOnTheGround) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  MapObject& body = *player.body;
  MapObject& focus = Make(Thing::QuakeFocus);
  focus.args = {2, 5, 1, 1, 0};
  // The action's coming draws, read beforehand. The first decides about the damage, and the test
  // follows whichever branch it selects.
  const std::vector<int32_t> r = NextDraws(3);
  A_QuakeShake(focus);
  if (r[0] < 50) {
    EXPECT_EQ(test::calls.size(), 1u);
    // Hurting takes one draw more than sparing, three against two, and makes a single outside
    // call.
    EXPECT_EQ(random_streams.play_index, 3);
  } else {
    EXPECT_TRUE(test::calls.empty());
    EXPECT_EQ(random_streams.play_index, 2);
  }
  // Holds in both branches: whoever stands on the ground is thrown, hurt or not. The bitwise or is
  // nonzero as soon as either speed is.
  EXPECT_NE(body.vx | body.vy, 0);
  // In the air it only shakes.
  body.z = 10_units;
  // Clears the first throw, so that a speed found after the second shake could only come from that
  // shake.
  body.vx = body.vy = 0;
  A_QuakeShake(focus);
  EXPECT_EQ(body.vx | body.vy, 0);
}

TEST_F(SceneryTest, LeavesGoAfterTwentyFluttersWhateverHappens) {
  MapObject& tree = Make(Thing::LeafEmitter);
  MapObject& leaf = Make(Thing::Leaf1);
  leaf.target = &tree;
  int flutters = 0;
  // The limit of 50 ends the loop if the leaf should never go, and the count then fails the check
  // instead of hanging the test.
  while (!test::Gone(leaf) && flutters < 50) {
    A_LeafFlutter(leaf);
    ++flutters;
  }
  EXPECT_EQ(flutters, 20);

  // One whose tree a saved game lost flutters all the same.
  MapObject& stray = Make(Thing::Leaf2);
  // Twenty calls with no target at all: the action has to do without the tree and still keep to
  // the same lifetime.
  for (int i = 0; i < 20; ++i) A_LeafFlutter(stray);
  EXPECT_TRUE(test::Gone(stray));
}

TEST_F(SceneryTest, BatEmitterWithoutSpreadFiresStraight) {
  MapObject& emitter = Make(Thing::BatEmitter);
  // An odd value, so that even a slight spread would show in the launch angle.
  emitter.angle = 0x12345678;
  emitter.args = {6, 0, 0, 10, 5};
  A_BatRelease(emitter);
  ASSERT_EQ(test::launches.size(), 1u);
  EXPECT_EQ(test::launches[0].angle, 0x12345678u);
  // The wait from args[0] is loaded as the bat leaves.
  EXPECT_EQ(emitter.scratch1, 6);
  const MapObject& bat = *OfType(Thing::Bat).at(0);
  // The fourth argument times eight: 10 * 8 = 80.
  EXPECT_EQ(bat.scratch2, 80);
  EXPECT_EQ(bat.args[4], 5);
  EXPECT_EQ(bat.target.get(), &emitter);
  // It waits out its count before the next.
  for (int i = 0; i < 6; ++i) A_BatRelease(emitter);
  EXPECT_EQ(test::launches.size(), 1u);
  A_BatRelease(emitter);
  EXPECT_EQ(test::launches.size(), 2u);

  // A bat that bursts as it leaves is not set up.
  test::missiles_burst = true;
  // Ends the wait by hand, so the next call launches at once. The attempt is still recorded
  // although the bat bursts.
  emitter.scratch1 = 0;
  A_BatRelease(emitter);
  EXPECT_EQ(test::launches.size(), 3u);
}

TEST_F(SceneryTest, BatsBobAtTheirEmittersHeight) {
  MapObject& emitter = Make(Thing::BatEmitter, 0, 0, 40_units);
  MapObject& bat = Make(Thing::Bat);
  bat.target = &emitter;
  // Near the end of the 64 offsets, to make the index wrap: it moves by 3, and 65 & 63 = 1.
  bat.args[0] = 62;
  bat.scratch2 = 4;
  A_BatFlap(bat);
  EXPECT_EQ(bat.z, 40_units + 2 * kFloatBobOffsets[62]);
  EXPECT_EQ(bat.args[0], 1);
  EXPECT_EQ(bat.scratch2, 2);
  bat.target = nullptr;
  bat.z = 3_units;
  A_BatFlap(bat);
  // Without an emitter there is no height to bob around, so the bat keeps its own.
  EXPECT_EQ(bat.z, 3_units);
  // The counter loses 2 a flap, from 4 to 2, then to 0 and below. By this fourth flap the bat is
  // in its death state.
  A_BatFlap(bat);
  A_BatFlap(bat);
  EXPECT_EQ(bat.state, bat.info().death_state);
}

TEST_F(SceneryTest, BridgeBallsCircleAtFifteenUnits) {
  // Fifteen times the table's cosine: 15 * 65535 = 983025, a shade less than 15 units because the
  // table stops short of 1.
  const Fixed xs[] = {983025, 982725, 981825, 980340};
  // Fifteen times the table's sine, which starts at 25 and not at 0: 15 * 25 = 375. The next is 15
  // * 1633, and the step of 1608 is a 256th of a circle, so a byte covers the orbit.
  const Fixed ys[] = {375, 24495, 48600, 72690};
  for (uint8_t i = 0; i < 4; ++i) {
    EXPECT_EQ(P_BridgeOrbitX(i), xs[i]) << int(i);
    EXPECT_EQ(P_BridgeOrbitY(i), ys[i]) << int(i);
  }
}

TEST_F(SceneryTest, BridgeBallsGoWithTheirBridge) {
  MapObject& bridge = Make(Thing::Bridge, 100_units, 200_units, 8_units);
  const int32_t start = NextDraws(1)[0];
  A_OrbitStart(bridge);
  const std::vector<MapObject*> balls = OfType(Thing::BridgeBall);
  ASSERT_EQ(balls.size(), 3u);
  // The balls sit 85 places apart, about a third of 256, and begin 3 past the draw. The third is
  // start + 173, which in a byte equals start - 83. A draw of 200 gives 203, 32 and 117.
  const uint8_t places[] = {uint8_t(start + 3), uint8_t(start + 88), uint8_t(start - 83)};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(balls[i]->args[0], places[i]);
    EXPECT_EQ(balls[i]->x, 100_units + P_BridgeOrbitX(places[i]));
    EXPECT_EQ(balls[i]->z, 8_units);
  }
  // Changes only the bridge. The balls stay until their own action next runs and finds the bridge
  // gone.
  P_RemoveBridge(bridge);
  EXPECT_FALSE(bridge.flags.Has(Flag::Solid));
  EXPECT_EQ(bridge.state, State::BridgeGone);
  A_OrbitBall(*balls[0]);
  EXPECT_TRUE(test::Gone(*balls[0]));
  // A ball that a saved game left without its bridge goes too.
  balls[1]->target = nullptr;
  A_OrbitBall(*balls[1]);
  EXPECT_TRUE(test::Gone(*balls[1]));
}

TEST_F(SceneryTest, FogDriftsForItsLifetimeThenFadesQuietly) {
  MapObject& emitter = Make(Thing::FogEmitter);
  // The third argument is the wait between clouds and the fourth their lifetime. The speed of 0 in
  // the first is raised to 1 and written back to the emitter.
  emitter.args = {0, 0, 3, 9, 0};
  A_FogEmit(emitter);
  EXPECT_EQ(emitter.scratch1, 3);
  EXPECT_EQ(emitter.args[0], 1);
  MapObject* fog = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    // Found by being the one thing besides the emitter, so the test does not depend on which type
    // of fog was made.
    if (&thing != &emitter) fog = &thing;
  }
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(fog->args[0], 1);
  EXPECT_EQ(fog->args[3], 9);
  EXPECT_EQ(fog->args[4], 1);
  EXPECT_EQ(fog->angle, emitter.angle);  // A spread of 0 counts as 1.
  // The bob index comes from a saved game: it wraps.
  fog->scratch2 = 1000;
  // One drift is left: the first call below still moves the fog, and the second puts it in its
  // death state.
  fog->args[3] = 1;
  A_DriftFog(*fog);
  // 1000 & 63 is 40, and the fog uses half of that offset. The index stored afterwards is 41.
  EXPECT_EQ(fog->z, kFloatBobOffsets[1000 & 63] >> 1);
  EXPECT_EQ(fog->scratch2, 1001 & 63);
  EXPECT_EQ(fog->vx, M_FixedMultiply(1_units, Cosine(fog->angle)));
  A_DriftFog(*fog);
  EXPECT_EQ(fog->state, fog->info().death_state);
}

TEST_F(SceneryTest, ThrustSpikeRisesThroughItsDirtAndSinksBack) {
  MapObject& spike = Make(Thing::RaisedSpike);
  A_SpikeSetDown(spike);
  // Sunk by its full height, the spike is wholly below the floor, and it is hidden as well. The
  // dirt clump in link1 marks the place.
  EXPECT_EQ(spike.floor_clip, spike.info().height);
  EXPECT_TRUE(spike.flags2.Has(Flag2::NotDrawn));
  ASSERT_NE(spike.link1.get(), nullptr);
  MapObject& clump = *spike.link1;
  EXPECT_EQ(clump.type, Thing::DirtClump);
  A_SpikeSetUp(spike);
  // A_SpikeSetUp has prepared a raised spike. These lines put it back below the ground, with its
  // clump, so that one object serves for the whole way up and down.
  spike.floor_clip = spike.info().height;
  spike.link1 = &clump;
  spike.args[0] = 0;
  A_SpikeRise(spike);
  EXPECT_TRUE(test::Gone(clump));
  // The link must be cleared together with the clump, or the spike would go on pointing at a
  // removed object.
  EXPECT_EQ(spike.link1.get(), nullptr);
  EXPECT_EQ(spike.scratch2, 6);
  // The limit keeps a spike that does not move from hanging the test. args[0] is 1 once the spike
  // is up and 0 once it is down.
  for (int i = 0; i < 100 && spike.floor_clip > 0; ++i) A_SpikeRise(spike);
  EXPECT_EQ(spike.state, State::SpikeUp);
  EXPECT_EQ(spike.args[0], 1);
  spike.args[1] = 1;  // It has impaled something.
  for (int i = 0; i < 100 && spike.args[0] != 0; ++i) A_SpikeSink(spike);
  EXPECT_EQ(spike.state, State::BloodySpikeDown);
}

TEST_F(SceneryTest, BombComesToRestOnlyWhenAlmostStill) {
  struct Case {
    Fixed vx;
    Fixed vz;
    bool rests;
  };
  // 0x18000 is 1.5 units, and the limit itself is already too fast, while one step less rests. The
  // negative row shows that the size of the speed counts and not its direction. The last row fails
  // on vertical speed alone.
  for (const Case c : {Case{0x17FFF, 0, true}, Case{-0x17FFF, 0, true}, Case{0x18000, 0, false},
                       Case{0, 2_units, false}}) {
    MapObject& bomb = Make(Thing::ThrownBomb, 0, 0, 5_units);
    P_ChangeMobjState(bomb, State::BombLanding);
    bomb.vx = c.vx;
    bomb.vz = c.vz;
    // Health serves as the fuse: the first call leaves 1 and may bring the bomb to rest, and the
    // second reaches 0 and sets it off whether it rests or not.
    bomb.health = 2;
    A_BombFuse(bomb);
    EXPECT_EQ(bomb.state == State::BombResting, c.rests) << c.vx << " " << c.vz;
    EXPECT_EQ(bomb.z == 0, c.rests);
    A_BombFuse(bomb);
    EXPECT_EQ(bomb.state, bomb.info().death_state);
  }
}

TEST_F(SceneryTest, CloudAndFogBobIndexesWrap) {
  MapObject& cloud = Make(Thing::PoisonCloud);
  // The last of the 64 offsets, so the next index must come back to 0. The cloud moves by a
  // sixteenth of the offset.
  cloud.scratch2 = 63;
  A_CloudHurt(cloud);
  EXPECT_EQ(cloud.scratch2, 0);
  EXPECT_EQ(cloud.z, kFloatBobOffsets[63] >> 4);
  EXPECT_EQ(test::calls, std::vector<std::string>{"repel"});

  MapObject& bag = Make(Thing::PoisonBag, 0, 0, 2_units);
  A_CloudStart(bag);
  // The last in the list, because the cloud from the first half of the test is still there.
  const MapObject& made = *OfType(Thing::PoisonCloud).back();
  EXPECT_EQ(made.z, 30_units);
  // The smallest speed there is, a 65536th of a unit: the cloud hardly moves, yet does not count
  // as standing still.
  EXPECT_EQ(made.vx, 1);
  EXPECT_EQ(made.radius, 20_units);
  EXPECT_FALSE(made.flags.Has(Flag::PassesWalls));
}

TEST_F(SceneryTest, FlagTogglesSetWhatTheyName) {
  MapObject& thing = Make(Thing::Ettin);
  A_Conceal(thing);
  EXPECT_TRUE(thing.flags2.Has(Flag2::NotDrawn));
  A_Reveal(thing);
  EXPECT_FALSE(thing.flags2.Has(Flag2::NotDrawn));
  A_MakeUnshootable(thing);
  // The two flags lie in different words and say opposite things, so the action has to change
  // both, and so does its reverse.
  EXPECT_TRUE(thing.flags2.Has(Flag2::NonShootable));
  EXPECT_FALSE(thing.flags.Has(Flag::Shootable));
  A_MakeShootable(thing);
  EXPECT_FALSE(thing.flags2.Has(Flag2::NonShootable));
  EXPECT_TRUE(thing.flags.Has(Flag::Shootable));

  MapObject& tree = Make(Thing::DryTree);
  tree.height = 10_units;
  tree.flags.Set(Flag::Corpse);
  A_TreeFall(tree);
  // Four times the height of 10 units set above.
  EXPECT_EQ(tree.height, 40_units);
  EXPECT_EQ(tree.health, 35);
  EXPECT_FALSE(tree.flags.Has(Flag::Corpse));
  tree.flags2.Set(Flag2::FireDamage);
  A_TreeFall(tree);
  // With the FireDamage flag the same action leads to another state, the one that the table keeps
  // as melee_state.
  EXPECT_EQ(tree.state, tree.info().melee_state);
}

TEST_F(SceneryTest, WindSpotBlowsEachTimeItsLoopComesRound) {
  // Static, so that the listener outlives this test for any sound code that still points to it.
  static rig::Body listener(0, 0);
  tw::test::SetCommandLine({});
  snd_channels = 8;
  rig::StartSound(listener, "Wind gust\nSwitch1 sw1\n", "");
  MapObject& spot = Make(Thing::WindSound, 64_units, 0);
  EXPECT_TRUE(rig::heard.started.empty());  // Placing it is silent.
  for (size_t round = 1; round <= 2; ++round) {
    // This world runs no actions on its own: run the one that the spot's row names.
    P_ChangeMobjState(spot, states[spot.state].next);
    // Both rows of the loop must name the action, which is why this is checked in each of the two
    // rounds.
    ASSERT_EQ(states[spot.state].action, Action::AmbientWind);
    A_AmbientWind(spot);
    ASSERT_EQ(rig::heard.started.size(), round);
    // Compares the sound's name alone and leaves what follows the @ open.
    EXPECT_EQ(rig::heard.started.back().substr(0, 5), "gust@");
  }
  EXPECT_EQ(spot.state, State::WindSound);  // Two rows, round and round.
  // The action blows only for the wind spot, whatever runs it.
  A_AmbientWind(Make(Thing::Ettin, 64_units, 64_units));
  // Still two: the call for the other thing started nothing.
  EXPECT_EQ(rig::heard.started.size(), 2u);
  // Ends the sounds while the objects they come from still exist.
  S_SilenceAll();
}

}  // namespace
}  // namespace tw::sarnu
