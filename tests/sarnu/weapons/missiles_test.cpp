// What the weapons fire, and how their missiles fly, split, burn and seek.
#include <gtest/gtest.h>

#include "actor_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_thinker.h"

namespace tw::sarnu {
namespace {

using test::Make;
using test::MakePlayer;

// Calls the firing and missile actions directly on hand-made objects and checks what they
// launched, linked, set in motion or killed. The tests do not tick the world in between, so each
// step is an explicit call. Objects refer to one another through links whose sense depends on the
// type: link1 holds the quarry of a spirit but the next piece of a tail. The thing just struck is
// passed in the globals blocking_mobj and aim_target, which must be set before the action that
// reads them.
class MissilesTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetWorld(); }
  // play_host is global and two tests hang a lambda on it, so it is put back empty for whatever
  // test runs next.
  void TearDown() override { play_host = PlayHost{}; }

  static PlayerSprite& Overlay(Player& player) { return player.overlays[kWeaponOverlay]; }

  // Gives the objects of a type in the order of the thinker list. The tests count on that being
  // the order of making: a shard that splits stays at index 0 and its pieces follow.
  static std::vector<MapObject*> OfType(Thing type) {
    std::vector<MapObject*> found;
    for (MapObject& thing : Thinkers<MapObject>()) {
      if (thing.type == type) found.push_back(&thing);
    }
    return found;
  }
};

struct FireCase {
  const char* name;
  PlayerClass player_class;
  Weapon weapon;
  WeaponAction* fire;
  int32_t blue_spent;
  int32_t green_spent;
};

// Missiles that burst as they leave are not set up, and the shot still costs its mana.
TEST_F(MissilesTest, ShotsWhoseMissilesBurstAtOnceStillSpendTheirMana) {
  const FireCase cases[] = {
      {"greatsword", PlayerClass::Fighter, Weapon::Fourth, A_GreatswordFire, 14, 14},
      {"hammer", PlayerClass::Fighter, Weapon::Third, A_HammerThrow, 0, 3},
      {"serpent staff", PlayerClass::Cleric, Weapon::Second, A_SerpentStaffFire, 1, 0},
      {"firestorm", PlayerClass::Cleric, Weapon::Third, A_FirestormFire, 0, 4},
      {"spirit rod", PlayerClass::Cleric, Weapon::Fourth, A_SpiritRodFire, 18, 18},
      {"wand", PlayerClass::Mage, Weapon::First, A_WandFire, 0, 0},
      {"frost shards", PlayerClass::Mage, Weapon::Second, A_FrostShardsFire, 3, 0},
      {"lightning", PlayerClass::Mage, Weapon::Third, A_ArcFire, 0, 5},
      {"ember staff", PlayerClass::Mage, Weapon::Fourth, A_EmberStaffFire, 15, 15},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetWorld();
    // Set after the reset and before the shot: the launchers now record the request and return
    // null, so an action that links or turns its missile afterwards has to check for null first.
    test::missiles_burst = true;
    Player& player = MakePlayer(c.player_class);
    player.ready_weapon = c.weapon;
    player.mana[Mana::Blue] = player.mana[Mana::Green] = 100;
    player.body->scratch1 = 1;  // The hammer is free to be thrown.
    c.fire(player, Overlay(player));
    EXPECT_FALSE(test::launches.empty());
    EXPECT_EQ(player.mana[Mana::Blue], 100 - c.blue_spent);
    EXPECT_EQ(player.mana[Mana::Green], 100 - c.green_spent);
  }
}

TEST_F(MissilesTest, GreatswordFansFiveFlamesFromTopLeftToBottomRight) {
  Player& player = MakePlayer(PlayerClass::Fighter);
  player.ready_weapon = Weapon::Fourth;
  player.body->z = 20_units;
  A_GreatswordFire(player, Overlay(player));
  ASSERT_EQ(test::launches.size(), 5u);
  const Angle turns[] = {0x08000000, 0x04000000, 0, 0u - 0x04000000, 0u - 0x08000000};
  // The requests run ten units either side of the body's z of 20 in steps of five, so each flame
  // differs from its neighbour in height as well as in angle. The angle step is a 64th of a turn,
  // 5.625 degrees.
  const Fixed heights[] = {10_units, 15_units, 20_units, 25_units, 30_units};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(test::launches[i].type, Thing::SwordMissile);
    EXPECT_EQ(test::launches[i].angle, turns[i]);
    EXPECT_EQ(test::launches[i].z, heights[i]);
  }
}

TEST_F(MissilesTest, EmberBallsEachLookForTheirOwnQuarry) {
  Player& player = MakePlayer(PlayerClass::Mage);
  player.ready_weapon = Weapon::Fourth;
  MapObject& quarry = Make(Thing::Ettin);
  test::search_result = &quarry;
  // The hook writes into the same list as the searches, so the one comparison below also fixes the
  // order: three searches first, then the palette.
  play_host.show_palette = [](int number) { test::calls.push_back(std::to_string(number)); };
  player.damage_count = 5;
  A_EmberStaffFire(player, Overlay(player));
  ASSERT_EQ(test::launches.size(), 3u);
  EXPECT_EQ(test::launches[1].angle, 0u - Degrees(5));
  EXPECT_EQ(test::launches[2].angle, Degrees(5));
  for (MapObject* ball : OfType(Thing::EmberBall)) {
    EXPECT_EQ(ball->link1.get(), &quarry);
    EXPECT_EQ(ball->target.get(), player.body.get());
  }
  EXPECT_EQ(test::calls, (std::vector<std::string>{"search 10", "search 10", "search 10", "25"}));
  EXPECT_EQ(player.damage_count, 0);
}

TEST_F(MissilesTest, AfterglowPalettesShowOnlyOnTheConsolePlayersScreen) {
  play_host.show_palette = [](int number) { test::calls.push_back(std::to_string(number)); };
  Player& player = MakePlayer(PlayerClass::Cleric);
  for (int row = 0; row < 3; ++row) {
    // The palette follows from how far the state lies past the first afterglow state: the first
    // two rows have numbers of their own, the third gives 0.
    Overlay(player).state = Number(State::RodAfterglow) + row;
    A_SpiritRodPalette(player, Overlay(player));
  }
  for (int row = 0; row < 3; ++row) {
    Overlay(player).state = Number(State::EmberAfterglow) + row;
    A_EmberStaffPalette(player, Overlay(player));
  }
  EXPECT_EQ(test::calls, (std::vector<std::string>{"23", "24", "0", "26", "27", "0"}));
  test::calls.clear();
  game.console_player = 1;
  A_SpiritRodPalette(player, Overlay(player));
  EXPECT_TRUE(test::calls.empty());
}

TEST_F(MissilesTest, ShardsSplitIntoFasterOnesInTheirDirections) {
  MapObject& mage = Make(Thing::MagePlayer);
  MapObject& shard = Make(Thing::Shard, 0, 0, 40_units);
  shard.target = &mage;
  // Fifteen sets all four direction bits: 1 left, 2 right, 4 up, 8 down. The split makes one shard
  // per bit, turned about five degrees to its side or moved 8 up or 4 down, and each keeps only
  // its own bit. The generations drop from 3 to 2 in the pieces and to 0 in the shard itself.
  shard.scratch1 = 15;
  shard.scratch2 = 3;
  shard.vz = 3_units;
  A_ShardSplit(shard);
  EXPECT_EQ(shard.scratch2, 0);
  const std::vector<MapObject*> shards = OfType(Thing::Shard);
  ASSERT_EQ(shards.size(), 5u);
  struct Expected {
    Angle angle;
    Fixed speed;
    Fixed z;
    int32_t directions;
  };
  // Two generations are left: even, so that those above and below split only up and down.
  const Expected expected[] = {{59652323, 24_units, 40_units, 1},
                               {0u - 59652323, 24_units, 40_units, 2},
                               {0, 19_units, 48_units, 4},
                               {0, 19_units, 36_units, 8}};
  for (size_t i = 0; i < 4; ++i) {
    const MapObject& piece = *shards[i + 1];
    SCOPED_TRACE(i);
    EXPECT_EQ(test::launches[i].angle, expected[i].angle);
    EXPECT_EQ(piece.vx, M_FixedMultiply(expected[i].speed, Cosine(expected[i].angle)));
    EXPECT_EQ(piece.z, expected[i].z);
    EXPECT_EQ(piece.scratch1, expected[i].directions);
    EXPECT_EQ(piece.scratch2, 2);
    EXPECT_EQ(piece.vz, 3_units);
    EXPECT_EQ(piece.target.get(), &mage);
  }
  // A spent shard may be asked again: with no generations left it launches nothing.
  A_ShardSplit(shard);
  EXPECT_EQ(test::launches.size(), 4u);

  // With an odd number of generations left the upper and lower ones spread sideways too.
  MapObject& second = *shards[3];
  second.scratch2 = 2;
  A_ShardSplit(second);
  ASSERT_EQ(test::launches.size(), 5u);
  // The only bit of this shard is 4, so it makes one piece. Its 2 generations become 1 in that
  // piece, an odd number, so left and right are added to up: 4 + 1 + 2 = 7.
  EXPECT_EQ(OfType(Thing::Shard).back()->scratch1, 7);
}

TEST_F(MissilesTest, LightningBoltsArePartnersAndZapAtOnce) {
  Player& player = MakePlayer(PlayerClass::Mage);
  player.ready_weapon = Weapon::Third;
  A_ArcFire(player, Overlay(player));
  const std::vector<MapObject*> floors = OfType(Thing::FloorArc);
  const std::vector<MapObject*> ceilings = OfType(Thing::CeilingArc);
  ASSERT_EQ(floors.size(), 1u);
  ASSERT_EQ(ceilings.size(), 1u);
  MapObject& floor = *floors[0];
  MapObject& ceiling = *ceilings[0];
  EXPECT_EQ(floor.link2.get(), &ceiling);
  EXPECT_EQ(ceiling.link2.get(), &floor);
  EXPECT_EQ(floor.z, floor.floor_z);
  EXPECT_EQ(ceiling.z, ceiling.ceiling_z - ceiling.height);
  EXPECT_EQ(floor.health, floor.info().spawn_health - 8);
  EXPECT_EQ(OfType(Thing::ArcZap).size(), 2u);
  for (MapObject* zap : OfType(Thing::ArcZap)) {
    // A zap's link2 leads back to the bolt it came from, and the sign sends it across the room: up
    // from the floor bolt, down from the ceiling one.
    EXPECT_EQ(zap->vz, zap->link2->type == Thing::FloorArc ? 20_units : -20_units);
  }
}

TEST_F(MissilesTest, FloorLightningFollowsWhatTheCeilingTouched) {
  MapObject& floor = Make(Thing::FloorArc);
  MapObject& ceiling = Make(Thing::CeilingArc);
  MapObject& victim = Make(Thing::Ettin, 0, 100_units);
  floor.link2 = &ceiling;
  ceiling.link2 = &floor;
  ceiling.link1 = &victim;
  // The floor bolt has no quarry of its own and takes the one its partner touched, through link2
  // and then link1. The victim stands due north, so the bolt turns a quarter to the left and all
  // of its halved speed goes into vy.
  A_ArcClip(floor);
  // It stops its zig-zag to go straight at the victim.
  EXPECT_EQ(floor.angle, R_AngleFromPoint(floor, victim));
  EXPECT_EQ(floor.vy, M_FixedMultiply(floor.info().speed >> 1, Sine(floor.angle)));
  // A dead target bursts it.
  victim.health = 0;
  A_ArcClip(ceiling);
  EXPECT_EQ(ceiling.state, ceiling.info().death_state);
  // A bolt that has lost its partner clips alone and chases nothing.
  MapObject& alone = Make(Thing::FloorArc);
  alone.link2 = nullptr;
  A_ArcClip(alone);
  EXPECT_EQ(alone.angle, 0u);
}

TEST_F(MissilesTest, ZapBurstsOnceItsBoltIsGone) {
  struct Case {
    const char* name;
    bool has_bolt;
    bool deleted;
    bool dying;
    bool bursts;
  };
  const Case cases[] = {
      {"flying", true, false, false, false},
      {"dying", true, false, true, true},
      {"deleted", true, true, false, true},
      {"never had one", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetWorld();
    MapObject& bolt = Make(Thing::FloorArc);
    bolt.vx = 7;
    bolt.vy = 9;
    if (c.dying) P_ChangeMobjState(bolt, bolt.info().death_state);
    if (c.deleted) P_DeleteMobj(bolt);
    MapObject& zap = Make(Thing::ArcZap);
    // The bolt is already dying or deleted when this link is made, so the zap must look at the
    // bolt's condition and not take a link for a live one.
    if (c.has_bolt) zap.link2 = &bolt;
    A_ArcZapFollow(zap);
    EXPECT_EQ(zap.state == zap.info().death_state, c.bursts);
    if (!c.bursts) {
      EXPECT_EQ(zap.vx, 7);
    }
  }
}

TEST_F(MissilesTest, FirestormRingsWhatItStruckWithEightFlames) {
  MapObject& cleric = Make(Thing::ClericPlayer);
  MapObject& flame = Make(Thing::FlameMissile);
  flame.target = &cleric;
  MapObject& ettin = Make(Thing::Ettin, 100_units, 0, 8_units);
  blocking_mobj = &ettin;
  A_FirestormBurst(flame);
  EXPECT_EQ(flame.state, State::ScorchingPuff);
  const std::vector<MapObject*> ring = OfType(Thing::CircleFlame);
  ASSERT_EQ(ring.size(), 8u);
  // Each flame stands 18 units beyond the struck thing's radius and five above its base, 8 + 5 =
  // 13. The first two entries form a pair, placed straight across from each other with opposite
  // momentum.
  const Fixed distance = ettin.radius + 18_units;
  EXPECT_EQ(ring[0]->x, ettin.x + M_FixedMultiply(distance, Cosine(0)));
  EXPECT_EQ(ring[1]->x, ettin.x - M_FixedMultiply(distance, Cosine(0)));
  EXPECT_EQ(ring[1]->angle, kAngle180);
  EXPECT_EQ(ring[0]->z, 13_units);
  EXPECT_EQ(ring[0]->scratch1, M_FixedMultiply(0x7333, Cosine(0)));
  EXPECT_EQ(ring[1]->vx, -ring[0]->vx);
  EXPECT_EQ(ring[0]->target.get(), &cleric);

  test::ResetWorld();
  MapObject& other = Make(Thing::FlameMissile);
  MapObject& wall_thing = Make(Thing::Stump1);
  wall_thing.flags.Clear(Flag::Shootable);
  blocking_mobj = &wall_thing;
  A_FirestormBurst(other);
  EXPECT_TRUE(OfType(Thing::CircleFlame).empty());
  EXPECT_EQ(other.state, other.info().spawn_state);
}

TEST_F(MissilesTest, SpiritsLeaveWithTailsAndTheStruckThingAsQuarry) {
  MapObject& rod = Make(Thing::RodMissile);
  MapObject& ettin = Make(Thing::Ettin, 300_units, 0);
  aim_target = &ettin;
  A_SpiritRelease(rod);
  const std::vector<MapObject*> spirits = OfType(Thing::Spirit);
  ASSERT_EQ(spirits.size(), 4u);
  EXPECT_EQ(spirits[0]->angle, 0x30000000u);
  EXPECT_EQ(spirits[3]->angle, 0u - 0x30000000u);
  for (MapObject* spirit : spirits) {
    EXPECT_EQ(spirit->link1.get(), &ettin);
    EXPECT_TRUE(spirit->flags.Has(Flag::Charging));
    EXPECT_FALSE(spirit->flags.Has(Flag::Missile));
  }
  const std::vector<MapObject*> tails = OfType(Thing::SpiritTail);
  // Three tails follow each spirit, twelve for the four. They are chained by link1 from head to
  // end, where it is null, and the head holds the spirit in link2.
  ASSERT_EQ(tails.size(), 12u);
  EXPECT_EQ(tails[0]->link2.get(), spirits[0]);
  EXPECT_EQ(tails[0]->link1.get(), tails[1]);
  EXPECT_EQ(tails[1]->link1.get(), tails[2]);
  EXPECT_EQ(tails[2]->link1.get(), nullptr);
  EXPECT_EQ(Number(tails[1]->state), Number(tails[1]->info().spawn_state) + 1);
}

TEST_F(MissilesTest, TailWithoutItsSpiritGoesWhole) {
  MapObject& spirit = Make(Thing::Spirit);
  MapObject& head = Make(Thing::SpiritTail);
  MapObject& middle = Make(Thing::SpiritTail);
  MapObject& end = Make(Thing::SpiritTail);
  head.link2 = &spirit;
  head.link1 = &middle;
  middle.link1 = &end;
  P_DeleteMobj(spirit);
  // Only the head is linked to the spirit here, so it has to delete the ones behind it along
  // link1; they have no way to learn that the spirit is gone.
  A_SpiritTail(head);
  EXPECT_TRUE(test::Gone(head));
  EXPECT_TRUE(test::Gone(middle));
  EXPECT_TRUE(test::Gone(end));
}

// On every sixteenth tic a spirit with a quarry draws a new eagerness, whether it keeps that quarry
// or loses it on that tic: a demo stays in step only with that draw made in both cases.
TEST_F(MissilesTest, SpiritRedrawsItsEagernessEvenAsItLosesItsQuarry) {
  for (const bool keeps : {true, false}) {
    for (const int32_t time : {8, 9}) {
      SCOPED_TRACE(testing::Message() << "keeps " << keeps << ", time " << time);
      test::ResetWorld();
      MapObject& spirit = Make(Thing::Spirit);
      MapObject& quarry = Make(Thing::Ettin, 200_units, 0);
      spirit.health = 50;
      spirit.args[0] = 10;
      spirit.link1 = &quarry;
      if (!keeps) quarry.flags.Clear(Flag::Shootable);
      level.time = time;
      // Make the quarry's height match, so that no climb is drawn either.
      spirit.z = quarry.z;
      // Done after the objects are made, so that play_index counts just the draws of the call
      // below, whatever making them drew.
      M_ResetRandom();
      A_SpiritSeek(spirit);
      const int expected = time == 9 ? 3 : 2;  // The two weave draws, and the new eagerness.
      EXPECT_EQ(random_streams.play_index, expected);
      if (time == 9) {
        // The stream is wound back to replay its first draw, which pins the order too: the
        // eagerness is drawn before the two weave draws. A draw of 100 gives 5 + 5 = 10.
        M_ResetRandom();
        EXPECT_EQ(spirit.args[0], 5 + P_GameRandom() / 20);
      }
    }
  }
}

TEST_F(MissilesTest, SpiritForgetsQuarryThatCanNoLongerBeHurt) {
  MapObject& spirit = Make(Thing::Spirit);
  MapObject& quarry = Make(Thing::Ettin);
  MapObject& next = Make(Thing::Ettin);
  spirit.health = 50;
  spirit.link1 = &quarry;
  spirit.flags.Set(Flag::Charging);
  quarry.flags.Clear(Flag::Shootable);
  test::search_result = &next;
  A_SpiritSeek(spirit);
  EXPECT_EQ(spirit.link1.get(), &next);
  EXPECT_EQ(test::calls, std::vector<std::string>{"search 6"});
  // At the end of its life it slows and dies.
  spirit.health = 1;
  spirit.vx = 8_units;
  A_SpiritSeek(spirit);
  // The last point of health goes in this call, and a quarter of the momentum is left, 2 units out
  // of 8.
  EXPECT_EQ(spirit.vx, 2_units);
  EXPECT_EQ(spirit.state, spirit.info().death_state);
}

}  // namespace
}  // namespace tw::sarnu
