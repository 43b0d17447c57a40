/*
 * Checks the blood, puffs and missiles that attacks create, by making them directly in a fresh
 * world and reading the newest thing or the returned missile. Where randomness matters, a test
 * resets the stream, looks at the first draw, and resets it again so that the code under test
 * meets the same draw. The missile tests go from a monster's aim at a given destination, through a
 * launch into a wall, to a player's search for a target ahead.
 */
#include <gtest/gtest.h>

#include "quarle/play/p_attack.h"
#include "world.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;

MapObject* Newest() {
  MapObject* newest = nullptr;
  // This takes the last thing of any type, so it must be called before anything else is created.
  for (MapObject& thing : Thinkers<MapObject>()) newest = &thing;
  return newest;
}

TEST(QuarleEffects, BloodShowsTheDamage) {
  // The amounts sit on both sides of each limit: 14 and 13, 10 and 9, 7 and 6.
  const struct {
    int32_t damage;
    State state;
  } cases[] = {
      {14, State::Blood},     {13, State::BloodMedium}, {10, State::BloodMedium},
      {9, State::BloodSmall}, {7, State::BloodSmall},   {6, State::BloodDrop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    Start();
    M_ResetRandom();
    const int32_t spread = P_RandomSpread();
    M_ResetRandom();
    P_CreateBloodDrop(100_units, 100_units, 40_units, c.damage);
    const MapObject& blood = *Newest();
    EXPECT_EQ(blood.type, Thing::Blood);
    EXPECT_EQ(blood.state, c.state);
    EXPECT_EQ(blood.vz, 2_units);
    // The height varies by the spread in steps of 1/64 unit, so a spread of 64 would raise the
    // drop by one unit.
    EXPECT_EQ(blood.z, 40_units + (spread << 10));
  }
}

TEST(QuarleEffects, APuffOfABlowIsShort) {
  Start();
  // The puff has no range parameter: it reads the range of the current shot, which therefore has
  // to be set before each call.
  shot.range = kDaggerRange;
  P_CreatePuff({100_units, 100_units, 40_units});
  EXPECT_EQ(Newest()->state, State::ShortPuff);
  shot.range = kMissileRange;
  P_CreatePuff({100_units, 100_units, 40_units});
  EXPECT_EQ(Newest()->state, thing_info[Thing::Puff].spawn_state);
  P_CreateSparkPuff({100_units, 100_units, 40_units});
  EXPECT_EQ(Newest()->type, Thing::Spark);
}

TEST(QuarleMissiles, MonstersAimAtTheirDestination) {
  Start();
  MapObject& source = P_CreateMobj(100_units, 100_units, 0, Thing::Acolyte);
  MapObject& destination = P_CreateMobj(300_units, 100_units, 40_units, Thing::Rebel);
  M_ResetRandom();
  const int32_t first_draw = P_GameRandom();
  M_ResetRandom();

  MapObject& rocket = P_LaunchMissile(source, destination, Thing::Rocket);
  const Fixed speed = thing_info[Thing::Rocket].speed;
  EXPECT_EQ(rocket.target.get(), &source);
  EXPECT_EQ(rocket.angle, 0U);
  EXPECT_EQ(rocket.vx, Polar(0, speed).x);
  // The climb is the height difference over the flight time in whole tics. With a speed of 20
  // units, 200 units would take 10 tics and the missile would rise 4 units in each.
  EXPECT_EQ(rocket.vz, 40_units / (200_units / speed));
  // Half a tic out already, from 32 above the source's feet.
  EXPECT_EQ(rocket.x, 100_units + (rocket.vx >> 1));
  EXPECT_EQ(rocket.z, 32_units + rocket.vz / 2);
  EXPECT_EQ(calls.sounds, std::vector{thing_info[Thing::Rocket].see_sound});
  EXPECT_EQ(rocket.last_look, first_draw % 8) << "no spread at a plain destination";

  // A faded destination turns the missile; facing, it keeps its angle but not its course.
  destination.flags.Set(Flag::Faded);
  source.angle = kAngle90;
  // A single draw may happen to give no spread, so the launch is repeated until both missiles have
  // turned. The return inside the loop is the passing way out, and running out of tries is the
  // failure.
  for (int tries = 0; tries < 20; ++tries) {
    MapObject& aimed = P_LaunchMissile(source, destination, Thing::Rocket);
    MapObject& facing = P_LaunchMissileFacing(source, destination, Thing::Rocket);
    EXPECT_EQ(facing.angle, kAngle90);
    EXPECT_EQ(facing.vz, aimed.vz);
    if (aimed.angle != 0 && facing.vy != Polar(kAngle90, speed).y) return;
  }
  ADD_FAILURE() << "the spread never turned a missile";
}

TEST(QuarleMissiles, ASpeedOfZeroCountsAsOne) {
  Start();
  const Fixed saved = thing_info[Thing::Rocket].speed;
  thing_info[Thing::Rocket].speed = 0;
  MapObject& source = P_CreateMobj(100_units, 100_units, 0, Thing::Acolyte);
  // The destination is put extremely high because the flight time is 200_units tics at the
  // smallest speed; a plain 50_units over that would divide to 0 and prove nothing.
  MapObject& destination = P_CreateMobj(300_units, 100_units, 50_units << 10, Thing::Rebel);
  const MapObject& still = P_LaunchMissile(source, destination, Thing::Rocket);
  // The table entry is restored before the check, so a failure can't leave the rocket without
  // speed for other tests.
  thing_info[Thing::Rocket].speed = saved;
  EXPECT_EQ(still.vz, (50_units << 10) / 200_units);
}

TEST(QuarleMissiles, AMissileFiredIntoAWallBurstsAtOnce) {
  Start();
  MapObject& source = P_CreateMobj(500_units, 100_units, 0, Thing::Acolyte);
  source.angle = 0;
  const MapObject& rocket = P_LaunchAimedMissile(source, Thing::Rocket);
  EXPECT_FALSE(rocket.flags.Has(Flag::Missile));
  EXPECT_EQ(rocket.vx, 0);
  EXPECT_EQ(rocket.target.get(), &source);
}

TEST(QuarleMissiles, PlayersAimAtWhatIsAhead) {
  Start();
  MapObject& shooter = P_CreateMobj(100_units, 100_units, 0, Thing::Player);
  MapObject& victim = P_CreateMobj(300_units, 100_units, 0, Thing::Rebel);
  const MapObject& rocket = P_LaunchPlayerMissile(shooter, Thing::Rocket);
  // Aiming has a side effect: the shooter's own target becomes the victim that was found.
  EXPECT_EQ(shooter.target.get(), &victim);
  EXPECT_EQ(rocket.angle, 0U);
  EXPECT_EQ(rocket.target.get(), &shooter);

  shooter.flags.Set(Flag::FeetClipped);
  // Turned away from the victim, the shooter has nobody ahead, so the missile keeps the shooter's
  // angle.
  shooter.angle = kAngle180;
  const MapObject& wading = P_LaunchPlayerMissile(shooter, Thing::Rocket);
  EXPECT_EQ(wading.angle, kAngle180);
  EXPECT_EQ(wading.z, 22_units + wading.vz / 2);
}

}  // namespace
}  // namespace tw::quarle
