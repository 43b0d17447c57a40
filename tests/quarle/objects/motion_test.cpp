/*
 * Checks how objects move: P_MoveMobjXY for momentum, friction and walls, P_MoveMobjZ for gravity,
 * floors and ceilings, and Think where both must work in turn. Tests place an object, set its
 * momentum by hand and run a single move or tic, so the expected values can be worked out exactly.
 * Sounds and damage are read from the calls record, which Start empties. The plain room that Start
 * builds has its floor at 0 and its ceiling at 128.
 */
#include <gtest/gtest.h>

#include "quarle/play/p_host.h"
#include "world.h"
#include "world/p_motion.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;

// Sets the momentum after creation and moves nothing, so the caller decides which step runs first.
MapObject& Thrown(Thing type, int x, int y, Fixed vx, Fixed vy = 0) {
  MapObject& thing = P_CreateMobj(Units(x), Units(y), kOnFloor, type);
  thing.vx = vx;
  thing.vy = vy;
  return thing;
}

// Builds a player's body without the spawning code, so the links between body and player are set
// here in both directions. The height is a real z, not a floor code, which lets a test start in
// the air. Start must have run before, since it empties the players.
Player& Hero(int x, int y, int z) {
  Player& hero = players[0];
  MapObject& body = P_CreateMobj(Units(x), Units(y), Units(z), Thing::Player);
  body.player = &hero;
  hero.body = &body;
  hero.view_height = kViewHeight;
  return hero;
}

TEST(QuarleMotion, FastMovesEastAreSplitAndWestAreNot) {
  // Thin pillars lie 14 to 18 units to either side of a small thing at x = 100.
  sample::MapBuilder map;
  // Both speeds are cut to 30. Eastward the move is split, and its first half ends at 115, where a
  // box of 113 to 117 hits the pillar at 114 to 118. Westward one step goes straight to 70, past
  // the pillar at 82 to 86 without touching it.
  map.AddSector(Box(0, 0, 512, 512));
  map.AddPillar(Box(114, 90, 118, 110));
  map.AddPillar(Box(82, 90, 86, 110));
  Start(map);
  for (const auto& [vx, x] : {std::pair{40_units, 100_units}, std::pair{-40_units, 70_units}}) {
    MapObject& thing = Thrown(Thing::Rebel, 100, 100, vx);
    // The thing is taken off the map while its radius changes, so that it is linked again with the
    // new size.
    P_UnlinkThing(thing);
    thing.radius = 2_units;
    P_LinkThing(thing);
    P_MoveMobjXY(thing);
    EXPECT_EQ(thing.x, x) << "momentum " << vx;
    EXPECT_EQ(thing.vx, vx > 0 ? 0 : M_FixedMultiply(-30_units, kFriction));
    // The next pass starts at the same spot, where this thing would be in the way.
    P_DeleteMobj(thing);
  }
}

TEST(QuarleMotion, FrictionAndStopping) {
  Start();
  // The second and third rows share a speed of 0xFFF: a plain thing stops dead, while a player
  // whose command still asks for forward movement merely loses friction.
  const struct {
    const char* what;
    Fixed vx;
    int z;
    bool player;
    int8_t forward;
    Fixed after;
  } cases[] = {
      {"rubs on the floor", 8_units, 0, false, 0, M_FixedMultiply(8_units, kFriction)},
      {"too slow stops", 0xFFF, 0, false, 0, 0},
      {"a walker keeps going", 0xFFF, 0, true, 10, M_FixedMultiply(0xFFF, kFriction)},
      {"in the air it keeps its speed", 8_units, 20, false, 0, 8_units},
      {"a player in the air slows a little", 8_units, 20, true, 0,
       M_FixedMultiply(8_units, 0xFFF0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each row keeps the last row's object from standing at the same place.
    Start();
    MapObject* thing;
    if (c.player) {
      Player& hero = Hero(100, 100, c.z);
      hero.cmd.forward = c.forward;
      thing = hero.body;
    } else {
      thing = &P_CreateMobj(100_units, 100_units, Units(c.z), Thing::Rebel);
    }
    thing->vx = c.vx;
    P_MoveMobjXY(*thing);
    EXPECT_EQ(thing->vx, c.after);
  }

  Start();
  Player& hero = Hero(100, 100, 0);
  // Puts the player in a later row of the run, so the return to standing must work from there and
  // not just from the first run row.
  P_ChangeMobjState(*hero.body, State{Number(State::PlayerRun) + 2});
  hero.body->vx = 0x800;
  P_MoveMobjXY(*hero.body);
  EXPECT_EQ(hero.body->state, State::PlayerStand) << "a player who stops stands";
  hero.body->vx = 8_units;
  // With this cheat, one move takes the whole 8 units of momentum away.
  hero.cheats.Set(Cheat::NoMomentum);
  P_MoveMobjXY(*hero.body);
  EXPECT_EQ(hero.body->vx, 0);
}

TEST(QuarleMotion, GrenadesReboundFromWalls) {
  Start();
  // Moving 12 units east from 495 runs into the wall at 512. Both speeds shrink to an eighth, 12
  // to 1.5 and 8 to 1, and here y changes its sign while x keeps it.
  MapObject& grenade = Thrown(Thing::LeaperGrenade, 495, 100, 12_units, 8_units);
  P_MoveMobjXY(grenade);
  EXPECT_EQ(grenade.x, 495_units);
  EXPECT_EQ(grenade.vx, 12_units >> 3);
  EXPECT_EQ(grenade.vy, -(8_units >> 3)) << "the try in place succeeds, so y turns back";
}

TEST(QuarleMotion, MissilesBurstOnWallsAndVanishIntoTheSky) {
  for (const char* ceiling : {"CEILING", "F_SKY001"}) {
    SCOPED_TRACE(ceiling);
    // A low opening at x = 256 is too low for the missile.
    sample::MapBuilder map;
    map.AddSector(Box(0, 0, 256, 512));
    // The rocket flies at z = 64 and the opening ends at 40, so it is stopped in both passes.
    // Start makes F_SKY001 the sky flat, and the ceiling's name alone decides between a burst and
    // a silent removal.
    map.AddSector(Box(256, 0, 512, 512), {.ceiling = 40, .ceiling_flat = ceiling});
    Start(map);
    MapObject& rocket = P_CreateMobj(240_units, 100_units, 64_units, Thing::Rocket);
    rocket.vx = 10_units;
    rocket.Think();
    if (ceiling[0] == 'F') {
      EXPECT_TRUE(rocket.removed());
      // The state is still the spawn state, which shows that the rocket went without entering its
      // death state.
      EXPECT_EQ(rocket.state, thing_info[Thing::Rocket].spawn_state);
      EXPECT_TRUE(calls.sounds.empty());
    } else {
      EXPECT_FALSE(rocket.flags.Has(Flag::Missile));
      EXPECT_EQ(rocket.vx, 0);
      EXPECT_EQ(calls.sounds, std::vector{Sound::MissileHit});
      const StateInfo& burst = states[thing_info[Thing::Rocket].death_state];
      EXPECT_EQ(rocket.sprite, Number(burst.sprite));
    }
  }
}

TEST(QuarleMotion, LandingHurtsFromHighEnough) {
  // The expected hit holds just the damage, because the body does not exist yet when the table is
  // built. The full hit, with the body as target and source, is put together at the check.
  const struct {
    Fixed vz;
    Fixed view_delta;
    std::vector<Hit> hits;
    std::vector<Sound> sounds;
  } cases[] = {
      {-21_units, -21_units >> 3, {{nullptr, nullptr, nullptr, 55}}, {Sound::Oof}},
      {-10_units, -10_units >> 3, {}, {Sound::Oof}},
      {-6_units, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vz);
    Start();
    // From 4 units up, even the slowest fall, 6 units a tic, reaches the floor in one move.
    Player& hero = Hero(100, 100, 4);
    MapObject& body = *hero.body;
    body.vz = c.vz;
    P_MoveMobjZ(body);
    EXPECT_EQ(body.z, 0);
    EXPECT_EQ(body.vz, 0);
    EXPECT_EQ(hero.view_delta, c.view_delta);
    EXPECT_EQ(hero.centring_view, !c.sounds.empty());
    EXPECT_EQ(calls.sounds, c.sounds);
    ASSERT_EQ(calls.hits.size(), c.hits.size());
    if (!c.hits.empty()) {
      EXPECT_EQ(calls.hits[0], (Hit{&body, nullptr, &body, c.hits[0].damage}));
    }
  }
}

TEST(QuarleMotion, GravityCeilingsAndMissilesOnTheFloor) {
  Start();
  MapObject& thing = P_CreateMobj(100_units, 100_units, 50_units, Thing::Rebel);
  // The tic moves first and pulls afterwards: z stays 50 while the speed goes from 0 to -2. The
  // next tic drops to 48 and adds one more unit, giving -3.
  thing.Think();
  EXPECT_EQ(thing.vz, -2_units);
  thing.Think();
  EXPECT_EQ(thing.z, 48_units);
  EXPECT_EQ(thing.vz, -3_units);

  // Rising 30 from 60 would push its top through the ceiling at 128, so z is set back and the
  // upward speed is lost.
  MapObject& riser = P_CreateMobj(200_units, 100_units, 60_units, Thing::Rebel);
  riser.vz = 30_units;
  P_MoveMobjZ(riser);
  EXPECT_EQ(riser.z, 128_units - riser.height);
  EXPECT_EQ(riser.vz, 0);

  // A bounce returns half the speed, -8 to 4, and halves the reaction time, 15 to 7 rounded down.
  // The grenade stays a missile.
  MapObject& grenade = P_CreateMobj(300_units, 100_units, 2_units, Thing::LeaperGrenade);
  grenade.vz = -8_units;
  grenade.reaction_time = 15;
  P_MoveMobjZ(grenade);
  EXPECT_EQ(grenade.vz, 4_units);
  EXPECT_EQ(grenade.reaction_time, 7);
  EXPECT_TRUE(grenade.flags.HasAll({Flag::Missile, Flag::Bounces}));

  MapObject& rocket = P_CreateMobj(400_units, 100_units, 2_units, Thing::Rocket);
  rocket.vz = -8_units;
  P_MoveMobjZ(rocket);
  EXPECT_EQ(rocket.z, 0);
  EXPECT_FALSE(rocket.flags.Has(Flag::Missile)) << "it burst";
}

TEST(QuarleMotion, FallingIntoWaterSplashesAndClipsTheFeet) {
  sample::MapBuilder map;
  map.AddSector(Box(0, 0, 512, 512), {.floor_flat = "F_WATR01"});
  Start(map);
  // One unit up, the first tic only gathers speed and the second one lands, so the splash belongs
  // to the second Think.
  MapObject& thing = P_CreateMobj(100_units, 100_units, 1_units, Thing::Rebel);
  thing.Think();
  EXPECT_FALSE(thing.flags.Has(Flag::FeetClipped)) << "still in the air";
  EXPECT_TRUE(calls.sounds.empty());
  thing.Think();
  EXPECT_TRUE(thing.flags.Has(Flag::FeetClipped));
  EXPECT_EQ(calls.sounds, std::vector{Sound::Splash});
  thing.Think();
  EXPECT_EQ(calls.sounds.size(), 1U) << "standing in it makes no more noise";

  MapObject& grenade = P_CreateMobj(300_units, 100_units, 2_units, Thing::LeaperGrenade);
  grenade.vz = -8_units;
  P_MoveMobjZ(grenade);
  EXPECT_FALSE(grenade.flags.Has(Flag::Bounces)) << "water takes the bounce out of it";
  EXPECT_FALSE(grenade.flags.Has(Flag::Missile)) << "and then it bursts like any missile";
}

}  // namespace
}  // namespace tw::quarle
