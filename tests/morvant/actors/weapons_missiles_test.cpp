// What the weapons' missiles do as they fly and burst. The play stream starts 8, 109, 220, 222,
// 241, 149, ...
#include "morvant/play/p_actions.h"
#include "support/engine.h"
#include "weapons_world.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_blockmap.h"

namespace tw::morvant::test {
namespace {

// The table's cosine and sine: of east 65535 and 25, of north -25 and 65535.
constexpr Fixed Along(Fixed speed, int32_t table_value) {
  // The product needs 64 bits: 14 units times 65535 is far beyond 32. The shift rounds down, so
  // opposite directions need not mirror each other: 85196 gives 32 with 25, but -33 with -25.
  return static_cast<Fixed>(int64_t{speed} * table_value >> 16);
}

class WeaponMissiles : public WeaponTest {
 protected:
  // The colour counts from zero and picks the type of the drops, so 2 rains RainDrop3. In a
  // network game it is also the number of the player who owns the storm.
  MapObject& Storm(int32_t health, int32_t colour = 2) {
    MapObject& storm = Spawn(Thing::PoweredRunestaffMissile, 256, 256, 100);
    storm.health = health;
    storm.special2.value = colour;
    return storm;
  }
};

// With both places taken, the storm with less health is cut to at most 16 and the newcomer takes
// its place, while the other keeps its own. With 50 against 100, the first drops to 16 and rain1
// becomes the third; with 100 against 10, the second is already below 16 and keeps its 10.
TEST_F(WeaponMissiles, APlayerKeepsTwoStormsAndAThirdEndsTheWeaker) {
  const struct {
    int32_t first_health, second_health;
    bool second_ended;     // Else the first.
    int32_t ended_health;  // Cut to 16 when above.
  } cases[] = {
      {100, 50, true, 16},
      {50, 100, false, 16},
      {80, 80, true, 16},  // A tie ends the second.
      {100, 10, true, 10},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    MapObject& first = Storm(140);
    MapObject& second = Storm(140);
    MapObject& third = Storm(140);
    A_RegisterRain(first);
    A_RegisterRain(second);
    ASSERT_EQ(player.rain1.get(), &first);
    ASSERT_EQ(player.rain2.get(), &second);
    // Set after both are registered: the comparison reads the health the storms have when the
    // third one comes, not what they started with.
    first.health = c.first_health;
    second.health = c.second_health;
    A_RegisterRain(third);
    MapObject& ended = c.second_ended ? second : first;
    EXPECT_EQ(ended.health, c.ended_health);
    EXPECT_EQ(player.rain1.get(), c.second_ended ? &first : &third);
    EXPECT_EQ(player.rain2.get(), c.second_ended ? &third : &second);
    TearDown();
  }
}

TEST_F(WeaponMissiles, AStormIsOwnedOnlyByALivingPlayerInTheGame) {
  const struct {
    bool netgame, in_game, alive;
    int owner;  // -1: nobody takes it.
  } cases[] = {
      {false, true, true, 0},  // Outside network games the first player owns every storm.
      {true, true, true, 1},
      {true, false, true, -1},
      {true, true, false, -1},
  };
  for (const auto& c : cases) {
    SetUp();
    game.netgame = c.netgame;
    game.player_in_game[1] = c.in_game;
    players[0].health = players[1].health = c.alive ? 100 : 0;
    MapObject& storm = Storm(140, 1);
    A_RegisterRain(storm);
    // Both players are looked at, since a storm that its own player can't take must not fall to
    // the other. Colour 1 names player 1, yet outside a network game player 0 gets it.
    for (int number = 0; number < 2; ++number) {
      EXPECT_EQ(players[number].rain1.get(), number == c.owner ? &storm : nullptr) << number;
    }
    TearDown();
  }
}

// A call takes one off the health whether it is dry or not, so 3 of health lasts for three calls
// and the fourth ends the storm. A wet call draws three numbers: one for the chance and two for
// the place.
TEST_F(WeaponMissiles, AStormRainsUntilItsHealthIsGone) {
  Player& player = Hero();
  MapObject& storm = Storm(3);
  storm.target = player.body;
  A_RegisterRain(storm);

  A_RainStorm(storm);  // 8 is below 25: a dry call, which is not counted.
  EXPECT_EQ(storm.health, 2);
  EXPECT_TRUE(calls.spawned.empty());
  EXPECT_EQ(storm.special1.value, 0);

  A_RainStorm(storm);  // 109; the drop lands (220 & 127) - 64 and (222 & 127) - 64 away.
  ASSERT_EQ(calls.spawned, std::vector{Thing::RainDrop3});
  const MapObject& drop = *calls.made[0];
  EXPECT_EQ(drop.x, 256_units + 28_units);
  EXPECT_EQ(drop.y, 256_units + 30_units);
  EXPECT_EQ(drop.z, 128_units - drop.height);
  // A raw 1, the smallest step of a fixed-point number, not one unit.
  EXPECT_EQ(drop.vx, 1);
  EXPECT_EQ(drop.vz, -12_units);
  EXPECT_EQ(drop.special2.value, 2);
  EXPECT_EQ(drop.target.get(), player.body);
  EXPECT_EQ(calls.launch_checks, std::vector<const MapObject*>{&drop});
  EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&storm, Sound::Rain}}));
  EXPECT_EQ(storm.special1.value, 1);
  EXPECT_EQ(random_streams.play_index, 4);

  A_RainStorm(storm);  // 241: a drop, heard only every 32nd.
  EXPECT_EQ(calls.spawned.size(), 2u);
  EXPECT_EQ(calls.sounds.size(), 1u);
  EXPECT_EQ(storm.health, 0);
  EXPECT_EQ(player.rain1.get(), &storm);

  // With no health left, this call draws nothing: the index stays at 1 + 3 + 3 = 7. It also clears
  // the owner's rain1, which frees the place for another storm.
  A_RainStorm(storm);
  EXPECT_EQ(storm.state, State::Null);
  EXPECT_EQ(player.rain1.get(), nullptr);
  EXPECT_EQ(calls.spawned.size(), 2u);
  EXPECT_EQ(random_streams.play_index, 7);
}

TEST_F(WeaponMissiles, ADropSplashesInTheAirInItsColourAndNowAndThenOnTheFloor) {
  MapObject& drop = Spawn(Thing::RainDrop4, 256, 256, 40);
  drop.special2.value = 3;
  // In the air the splash state follows the colour, 3 giving RainSplash4, and no number is drawn:
  // the next call still gets the 8 that opens the stream.
  A_RainDropImpact(drop);
  EXPECT_EQ(drop.state, State::RainSplash4);
  drop.z = drop.floor_z;
  A_RainDropImpact(drop);  // 8 is below 40.
  A_RainDropImpact(drop);  // 109 is not.
  EXPECT_EQ(calls.splashed, std::vector<const MapObject*>{&drop});
}

TEST_F(WeaponMissiles, AMaceBallLosesSpeedAndFallsAfterFourFrames) {
  MapObject& ball = Spawn(Thing::MaceBall, 256, 256, 40);
  ball.special1.value = 16;
  ball.vx = 20_units;
  ball.vz = 3_units;
  // special1 goes down by 4 a call, to 12, 8 and 4, with the flight unchanged. The fourth call
  // reaches 0, and only then is the speed replaced by 7 units, the climb halved and low gravity
  // turned on.
  for (int frame = 0; frame < 3; ++frame) A_MaceBallDropCheck(ball);
  EXPECT_EQ(ball.special1.value, 4);
  EXPECT_EQ(ball.vx, 20_units);
  EXPECT_FALSE(ball.flags2.Has(Flag2::LowGravity));
  A_MaceBallDropCheck(ball);
  EXPECT_EQ(ball.special1.value, 0);
  EXPECT_TRUE(ball.flags2.Has(Flag2::LowGravity));
  EXPECT_EQ(ball.vx, Along(7_units, 65535));
  EXPECT_EQ(ball.vy, Along(7_units, 25));
  EXPECT_EQ(ball.vz, 3_units / 2);
  A_MaceBallDropCheck(ball);  // Once fallen, nothing more.
  EXPECT_EQ(ball.vz, 3_units / 2);
}

// A bounce needs the ball on the floor, solid ground, some vertical speed and no mark from an
// earlier bounce; the rows after the first each take away at least one of these. Water swallows
// the ball only when it is down on it, so above water it bursts as it does against a wall.
TEST_F(WeaponMissiles, AMaceBallBouncesOnceThenBursts) {
  const struct {
    const char* name;
    int z;
    Fixed vz;
    int32_t mark;
    Terrain terrain;
    bool removed, bounces;
  } cases[] = {
      {"first landing", 0, 4_units, 0, Terrain::Solid, false, true},
      {"second landing", 0, 4_units, 1234, Terrain::Solid, false, false},
      {"landed still", 0, 0, 0, Terrain::Solid, false, false},
      {"against a wall", 30, 4_units, 0, Terrain::Solid, false, false},
      {"in water", 0, 4_units, 0, Terrain::Water, true, false},
      {"above water", 30, 4_units, 0, Terrain::Water, false, false},
  };
  for (const auto& c : cases) {
    SetUp();
    MapObject& ball = Spawn(Thing::MaceBall, 256, 256, c.z);
    ball.state = State::MaceBallBurst;
    ball.vz = c.vz;
    ball.special1.value = c.mark;
    ball.flags.Clear(Flag::NoGravity);
    // These flags let both outcomes show: a bounce gives up BouncesOnFloor and keeps LowGravity,
    // while a burst does the reverse and also sets NoGravity, so that it doesn't fall.
    ball.flags2.Set({Flag2::BouncesOnFloor, Flag2::LowGravity});
    answers.terrain = c.terrain;
    A_MaceBallBounce(ball);
    EXPECT_EQ(calls.deleted.size(), c.removed ? 1u : 0u) << c.name;
    if (c.removed) {
      TearDown();
      continue;
    }
    EXPECT_EQ(ball.state, c.bounces ? State::MaceBall : State::MaceBallBurst) << c.name;
    // A bounce keeps three quarters of the speed, 4 units giving 3, and writes the mark into
    // special1 that turns the next landing into a burst.
    EXPECT_EQ(ball.vz, c.bounces ? 3_units : c.vz) << c.name;
    EXPECT_EQ(ball.special1.value, c.bounces ? 1234 : c.mark) << c.name;
    EXPECT_EQ(ball.flags2.Has(Flag2::BouncesOnFloor), !c.bounces) << c.name;
    EXPECT_EQ(ball.flags2.Has(Flag2::LowGravity), c.bounces) << c.name;
    EXPECT_EQ(ball.flags.Has(Flag::NoGravity), !c.bounces) << c.name;
    const Sound sound = c.bounces ? Sound::Bounce : Sound::MaceHit;
    EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&ball, sound}})) << c.name;
    TearDown();
  }
}

TEST_F(WeaponMissiles, ALobbedBallSplitsInTwoWhileItBouncesHighEnough) {
  Player& player = Hero();
  MapObject& ball = Spawn(Thing::LobbedBall, 256, 256);
  ball.target = player.body;
  ball.vx = 2_units;
  ball.vz = 4_units;
  A_MaceBallSplit(ball);
  EXPECT_EQ(ball.vz, 3_units);
  EXPECT_EQ(ball.state, State::LobbedBall);
  ASSERT_EQ(calls.spawned, (std::vector{Thing::SplitBall, Thing::SplitBall}));
  // Each goes half the ball's speed, plus 3 - 1 units to its side: north, then south.
  const MapObject& left = *calls.made[0];
  const MapObject& right = *calls.made[1];
  EXPECT_EQ(left.angle, kAngle90);
  // Half of the ball's 2 units, plus 2 units turned north, where the table's cosine of -25 takes
  // off 50 raw steps.
  EXPECT_EQ(left.vx, 1_units + Along(2_units, -25));
  EXPECT_EQ(left.vy, Along(2_units, 65535));
  EXPECT_EQ(right.angle, kAngle270);
  EXPECT_EQ(right.vx, 1_units + Along(2_units, 25));
  EXPECT_EQ(right.vy, Along(2_units, -65535));
  for (const MapObject* half : calls.made) {
    EXPECT_EQ(half->vz, 3_units);
    EXPECT_EQ(half->target.get(), player.body);
  }
  EXPECT_EQ(calls.launch_checks.size(), 2u);

  calls = {};
  // One raw step under 2 units is already too slow: nothing splits off, and the ball stops where
  // it is.
  ball.vz = 2_units - 1;
  ball.flags2.Set({Flag2::LowGravity, Flag2::BouncesOnFloor});
  A_MaceBallSplit(ball);
  EXPECT_TRUE(calls.spawned.empty());
  EXPECT_EQ(ball.vx | ball.vy | ball.vz, 0);
  EXPECT_TRUE(ball.flags.Has(Flag::NoGravity));
  EXPECT_FALSE(ball.flags2.Has(Flag2::LowGravity) || ball.flags2.Has(Flag2::BouncesOnFloor));

  answers.terrain = Terrain::Sludge;
  A_MaceBallSplit(ball);
  EXPECT_EQ(calls.deleted, std::vector<const MapObject*>{&ball});
}

TEST_F(WeaponMissiles, TheDeathBallTurnsToItsVictimOrLooksRoundForANewOne) {
  const struct {
    const char* name;
    bool marked, victim_shootable;
    bool turns;
  } cases[] = {
      {"marked", true, true, true},
      {"marked, but dead", true, false, false},
      {"searching", false, true, true},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    // Its thrower stands where the search starts, to the east; the victim is to the north.
    MapObject& ball = Spawn(Thing::DeathBall, 256, 256);
    player.body->x = 320_units;
    player.body->y = 256_units;
    P_UnlinkThing(*player.body);
    P_LinkThing(*player.body);
    ball.target = player.body;
    ball.vx = 5_units;
    ball.vz = 3_units;
    MapObject& victim = Target(256, 320);
    if (!c.victim_shootable) victim.flags.Clear(Flag::Shootable);
    // A marked ball goes for its victim; an unmarked one must find it first and then carries it in
    // special1. A mark that can't be shot is dropped, and the ball flies straight on at its 5
    // units. A turn sets the speed as well, to 7 units along the new angle.
    if (c.marked) ball.special1.object = &victim;
    A_DeathBallBounce(ball);
    EXPECT_EQ(ball.special1.object.get(), c.victim_shootable ? &victim : nullptr) << c.name;
    // Just short of a right angle, by the table of slopes.
    const Angle north = AngleOf(0, 64_units);
    EXPECT_EQ(ball.angle, c.turns ? north : 0) << c.name;
    EXPECT_EQ(ball.vx, c.turns ? Polar(north, 7_units).x : 5_units) << c.name;
    EXPECT_EQ(ball.vy, c.turns ? Polar(north, 7_units).y : 0) << c.name;
    EXPECT_EQ(ball.state, State::DeathBall) << c.name;
    EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&ball, Sound::PlatformStop}})) << c.name;
    TearDown();
  }

  // The last pass has torn its world down, so this ball needs another, which the fixture's own
  // TearDown closes after the body. At a height of 20 the ball is off the floor, so it bursts
  // instead of bouncing.
  SetUp();
  MapObject& ball = Spawn(Thing::DeathBall, 256, 256, 20);
  ball.state = State::DeathBallBurst;
  A_DeathBallBounce(ball);
  EXPECT_TRUE(ball.flags.Has(Flag::NoGravity));
  EXPECT_EQ(ball.state, State::DeathBallBurst);
  EXPECT_EQ(calls.sounds, (std::vector<PlayedSound>{{&ball, Sound::FurnaceHit}}));
}

TEST_F(WeaponMissiles, TheFlameThrowerBurnsItsFuelAndThrowsFlamesWithTheLook) {
  const struct {
    ActorFlags2 flags2;
    int32_t look, refire, time;
    Fixed z, vz;
    bool roars;
  } cases[] = {
      // 10 units a tic times the look slope plus a tenth: 6553.
      {{}, 0, 0, 5, 26_units, Along(10_units, 6553), true},
      // 20 x 65536 / 173 is 7576.
      {{}, 20, 3, 38, 26_units + 7576, Along(10_units, 7576 + 6553), true},
      {{Flag2::FeetClipped}, 0, 3, 39, 16_units, Along(10_units, 6553), false},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero(Weapon::Furnace);
    MapObject& body = *player.body;
    body.flags2 = c.flags2;
    body.vx = 1_units;
    player.look_dir = c.look;
    player.refire = c.refire;
    // A first shot, with refire at 0, roars even at 5. A held one roars at 38 but not at 39.
    level.time = c.time;
    PlayerSprite& overlay = player.overlays[kWeaponOverlay];
    A_FurnaceFlameStart(player, overlay);
    A_FurnaceFlame(player, overlay);
    // The start fills the fuel, and the one flame thrown takes 1 off it.
    EXPECT_EQ(player.flame_count, 349);
    ASSERT_EQ(calls.spawned, std::vector{Thing::Flame});
    const MapObject& flame = *calls.made[0];
    // Scattered by (8 - 109) << 9 and (220 - 222) << 9.
    EXPECT_EQ(flame.x, 100_units - (101 << 9));
    EXPECT_EQ(flame.y, 256_units - (2 << 9));
    // The look raises both the starting height and the climb. Clipped feet lower the start by 10
    // units, from 26 to 16, and leave the climb alone.
    EXPECT_EQ(flame.z, c.z);
    EXPECT_EQ(flame.vx, 1_units + Along(10_units, 65535));
    EXPECT_EQ(flame.vy, Along(10_units, 25));
    EXPECT_EQ(flame.vz, c.vz);
    EXPECT_EQ(flame.target.get(), &body);
    EXPECT_EQ(calls.launch_checks, std::vector<const MapObject*>{&flame});
    const std::vector<PlayedSound> roar{{&body, Sound::FurnaceFlame}};
    EXPECT_EQ(calls.sounds, c.roars ? roar : std::vector<PlayedSound>{});
    TearDown();
  }
}

TEST_F(WeaponMissiles, WhenTheFuelIsGoneTheFlameStopsAndCostsAnOrb) {
  Player& player = Hero(Weapon::Furnace);
  player.ammo[Ammo::FlameOrbs] = 7;
  player.flame_count = 1;
  player.refire = 4;
  // The last of the fuel is spent before a flame is thrown, so none comes of it. The same call
  // goes on to the end state, with refire back at 0 and one orb gone.
  P_SetPlayerSprite(player, kWeaponOverlay, State::PoweredFurnaceHold);
  EXPECT_TRUE(player.overlays[kWeaponOverlay].Is(State::FurnaceFlameEnd));
  EXPECT_EQ(player.refire, 0);
  EXPECT_EQ(player.ammo[Ammo::FlameOrbs], 6);
  EXPECT_TRUE(calls.spawned.empty());
}

TEST_F(WeaponMissiles, BurstsAndTrailsMakeTheirFragments) {
  Player& player = Hero();
  MapObject& blaster = Spawn(Thing::BlasterMissile, 200, 200, 16);
  blaster.target = player.body;
  A_SpawnRipperRing(blaster);
  ASSERT_EQ(calls.made.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const MapObject& ripper = *calls.made[i];
    EXPECT_EQ(ripper.type, Thing::Ripper);
    // The ring has a ripper every 45 degrees starting from the east, so number 2 points north and
    // its speed shows in y.
    EXPECT_EQ(ripper.angle, kAngle45 * static_cast<Angle>(i));
    EXPECT_EQ(ripper.z, 16_units);
    EXPECT_EQ(ripper.target.get(), player.body);
  }
  EXPECT_EQ(calls.made[0]->vx, Along(14_units, 65535));
  EXPECT_EQ(calls.made[2]->vy, Along(14_units, 65535));
  EXPECT_EQ(calls.launch_checks.size(), 8u);

  calls = {};
  MapObject& fireball = Spawn(Thing::FurnaceMissile, 200, 200, 16);
  fireball.vz = 1_units;
  // The trail also steers the missile. Its puffs part to either side at 1.3 units, 85196 raw, and
  // the second one shows that the missile's climb of 1 unit is not passed on.
  A_FurnaceTrail(fireball);
  EXPECT_EQ(calls.steered, std::vector<const MapObject*>{&fireball});
  ASSERT_EQ(calls.spawned, (std::vector{Thing::FurnacePuff, Thing::FurnacePuff}));
  EXPECT_EQ(calls.made[0]->vx, Along(85196, -25));
  EXPECT_EQ(calls.made[0]->vy, Along(85196, 65535));
  EXPECT_EQ(calls.made[1]->vx, Along(85196, 25));
  EXPECT_EQ(calls.made[1]->vy, Along(85196, -65535));
  EXPECT_EQ(calls.made[1]->vz, 0);

  calls = {};
  MapObject& bolt = Spawn(Thing::PoweredBolt, 200, 200, 16);
  // Clearing the records doesn't wind the stream back. This call gets the opening 8 because the
  // ring and the trail drew nothing.
  A_BoltSparks(bolt);  // 8 is not above 50.
  EXPECT_TRUE(calls.spawned.empty());
  A_BoltSparks(bolt);  // 109 is; then (220 - 222) << 10 and (241 - 149) << 10.
  ASSERT_EQ(calls.spawned, std::vector{Thing::BoltSpark});
  EXPECT_EQ(calls.made[0]->x, 200_units - (2 << 10));
  EXPECT_EQ(calls.made[0]->y, 200_units + (92 << 10));

  A_RunestaffSeek(bolt);
  EXPECT_EQ(calls.steered, std::vector<const MapObject*>{&bolt});
}

TEST_F(WeaponMissiles, FlamesAndPuffsRiseAndTheStormHidesAboveTheCeiling) {
  MapObject& flame = Spawn(Thing::Flame, 200, 200, 16);
  A_FlameRise(flame);
  EXPECT_EQ(flame.vz, 3_units / 2);
  MapObject& puff = Spawn(Thing::FurnacePuff, 200, 200, 16);
  A_PuffRise(puff);
  // 1.8 units in raw steps, rounded down from 117964.8.
  EXPECT_EQ(puff.vz, 117964);
  MapObject& storm = Spawn(Thing::PoweredRunestaffMissile, 200, 200, 16);
  A_HideAboveCeiling(storm);
  EXPECT_EQ(storm.z, 132_units);
  EXPECT_FATAL(A_RemovedAction(storm), "Action function invoked for removed Furnace action!");
}

}  // namespace
}  // namespace tw::morvant::test
