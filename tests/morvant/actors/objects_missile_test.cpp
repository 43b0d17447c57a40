// Missiles, seekers, and what hits leave behind.
#include "objects_world.h"

namespace tw::morvant::objects_test {
namespace {

// Coordinates are whole map units. The floor marker leaves the height to the spawn code, so the
// checks on z below count from the floor the thing stands on.
MapObject& Standing(Thing type, int x, int y = 0) {
  return P_CreateMobj(Units(x), Units(y), kOnFloor, type);
}

// The aimed launcher and the launcher by angle do not agree on height: the knight's axe leaves at
// 36 units when aimed and at 32 when given an angle. Both therefore need rows of their own.
TEST(MorvantMissiles, EachMissileLeavesItsSourceAtItsOwnHeight) {
  const struct {
    Thing type;
    bool aimed;
    bool wading;
    Fixed z;  // 0 for none.
  } cases[] = {
      {Thing::ImpBall, true, false, 32_units},
      {Thing::KnightAxe, true, false, 36_units},
      {Thing::KnightAxe, false, false, 32_units},
      {Thing::RedAxe, true, true, 26_units},
      {Thing::SorcererMissile, true, false, 48_units},
      {Thing::MinotaurFanMissile, false, false, 40_units},
      {Thing::FloorFire, true, false, 0},
      // The floor marker less 10 units is far above the map, so the fire bursts at once.
      {Thing::FloorFire, true, true, -1},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& source = Standing(Thing::Knight, -256);
    // Source and destination share y = 0, so the aimed angle comes out as exactly 0, the angle
    // passed to the other launcher, and one set of checks serves both.
    MapObject& destination = Standing(Thing::Pod, 256);
    if (c.wading) source.flags2.Set(Flag2::FeetClipped);
    MapObject* missile = c.aimed ? P_LaunchMissileAt(source, destination, c.type)
                                 : P_LaunchMissileAngle(source, c.type, 0, 0);
    // A negative z marks a launch that bursts. The caller gets null, yet the object is still in
    // the level without its Missile flag.
    if (c.z < 0) {
      EXPECT_EQ(missile, nullptr);
      ASSERT_EQ(All(c.type).size(), 1u);
      EXPECT_FALSE(All(c.type)[0]->flags.Has(Flag::Missile));
      continue;
    }
    ASSERT_NE(missile, nullptr) << Number(c.type);
    EXPECT_EQ(missile->z, c.z) << Number(c.type);
    EXPECT_EQ(missile->target, &source);
    EXPECT_EQ(missile->angle, 0u);
    EXPECT_EQ(missile->x, -256_units + (missile->vx >> 1));  // Half a tic out.
  }

  StartLevel();
  MapObject& source = Standing(Thing::Knight, -256);
  MapObject& ghost = Standing(Thing::Pod, 256);
  ghost.flags.Set(Flag::PartlyInvisible);
  // The reset has to follow the two spawns, because a new object takes a draw for itself. After
  // the ball's own draw, 109 - 220 = -111 steps of 2^21 swing the aim about 19.5 degrees
  // clockwise.
  M_ResetRandom();
  const MapObject* ball = P_LaunchMissileAt(source, ghost, Thing::ImpBall);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->angle, static_cast<Angle>(109 - 220) << 21);  // The ball's last look took 8.
}

TEST(MorvantMissiles, AMissileThatBurstsOnLaunchIsNotReturnedButThePlayersIsRemembered) {
  StartLevel();
  MapObject& source = Standing(Thing::Pod, 500);
  MapObject& beyond = Standing(Thing::Pod, 600, 40);
  // The first half step from 500 towards 600 is already blocked, so the ball bursts before the
  // launch returns.
  EXPECT_EQ(P_LaunchMissileAt(source, beyond, Thing::ImpBall), nullptr);
  ASSERT_EQ(All(Thing::ImpBall).size(), 1u);
  const MapObject& ball = *All(Thing::ImpBall)[0];
  EXPECT_FALSE(ball.flags.Has(Flag::Missile));
  EXPECT_EQ(ball.vx, 0);
  EXPECT_EQ(ball.state, ball.info().death_state);

  MapObject& body = Body();
  body.x = 490_units;
  EXPECT_EQ(P_LaunchPlayerMissile(body, Thing::WandMissile), nullptr);
  // The pointer is set even when the launch returns null, so whoever reads it must be ready for a
  // missile that has already burst.
  ASSERT_NE(last_player_missile, nullptr);
  EXPECT_EQ(last_player_missile->type, Thing::WandMissile);
  EXPECT_FALSE(last_player_missile->flags.Has(Flag::Missile));
}

TEST(MorvantMissiles, APlayersMissileStartsAtItsEyesAndTheBlastersCloser) {
  const struct {
    Thing type;
    bool wading;
    // The first step is the velocity shifted right by this: 1 gives half a tic of travel, 3 an
    // eighth.
    int shift;
    Fixed z;
  } cases[] = {
      {Thing::WandMissile, false, 1, 32_units},
      {Thing::WandMissile, true, 1, 22_units},
      {Thing::BlasterMissile, false, 3, 32_units},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& body = Body();
    body.angle = kAngle90;
    if (c.wading) body.flags2.Set(Flag2::FeetClipped);
    MapObject* missile = P_LaunchPlayerMissileAngle(body, c.type, kAngle90);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(last_player_missile, missile);
    EXPECT_EQ(missile->z, c.z);
    // At 90 degrees the missile travels along y, and the body stands at y = 0, so y is the first
    // step alone.
    EXPECT_EQ(missile->y, missile->vy >> c.shift);
    EXPECT_EQ(missile->vz, 0);
    EXPECT_EQ(missile->angle, kAngle90);
  }
}

TEST(MorvantMissiles, SeekersTurnTheShorterWayAtAMeasuredRate) {
  StartLevel();
  MapObject& target = Standing(Thing::Pod, 100);
  MapObject& seeker = P_CreateMobj(0, 0, 100_units, Thing::KnightAxe);
  // The target lies at angle 0, so the facing is also the difference. Direction 0 turns clockwise
  // and 1 counterclockwise, and exactly 180 degrees still counts as clockwise. For 270 degrees the
  // delta is 0xFFFFFFFF - 0xC0000000 = 0x3FFFFFFF, one less than 90 degrees.
  const struct {
    Angle facing;
    int direction;
    Angle delta;
  } cases[] = {
      {kAngle90, 0, kAngle90},
      {kAngle270, 1, kAngle90 - 1},  // One short the long way round.
      {kAngle180, 0, kAngle180},
      {kAngle45, 0, kAngle45},
  };
  for (const auto& c : cases) {
    seeker.angle = c.facing;
    Angle delta = 0;
    EXPECT_EQ(P_AngleToward(seeker, target, delta), c.direction) << c.facing;
    EXPECT_EQ(delta, c.delta) << c.facing;
  }

  // With no object in special1 there is nothing to steer towards, which is reported as false.
  EXPECT_FALSE(P_SteerSeeker(seeker, kAngle45 / 4, kAngle45 / 2));
  seeker.special1.object = &target;
  seeker.angle = kAngle90;
  // The seeker is 90 degrees off, over the threshold of 11.25, so the turn is held to the maximum
  // of 22.5 and leaves it facing 67.5.
  EXPECT_TRUE(P_SteerSeeker(seeker, kAngle45 / 4, kAngle45 / 2));
  EXPECT_EQ(seeker.angle, kAngle90 - kAngle45 / 2);
  // 100 units at 9 a tic take 11 tics, to come down to the pod's height.
  EXPECT_EQ(seeker.vz, -100_units / 11);
  seeker.angle = kAngle90;
  // A difference of 90 is not over a threshold of 90, so the seeker turns all the way at once and
  // the maximum of 22.5 does not apply.
  EXPECT_TRUE(P_SteerSeeker(seeker, kAngle90, kAngle45 / 2));
  EXPECT_EQ(seeker.angle, 0u);

  // A target that can no longer be shot ends the chase: the call fails and clears special1 as
  // well.
  target.flags.Clear(Flag::Shootable);
  EXPECT_FALSE(P_SteerSeeker(seeker, kAngle90, kAngle45));
  EXPECT_EQ(seeker.special1.object, nullptr);
}

// After a reset the play draws are 8, 109, 220, 222, 241, 149, 107, 75.
TEST(MorvantMissiles, PuffsRiseByTheirKindAndBloodFlies) {
  const struct {
    Thing type;
    // Fixed point with 16 fraction bits: 52428 is 0.8 of a unit, rounded down.
    Fixed vz;
  } puffs[] = {
      {Thing::StaffPuff, 1_units},   {Thing::BeakPuff, 1_units},
      {Thing::GauntletsPuff, 52428}, {Thing::PoweredGauntletsPuff, 52428},
      {Thing::WandPuff, 0},
  };
  for (const auto& c : puffs) {
    StartLevel();
    puff_type = c.type;
    M_ResetRandom();
    P_SpawnBulletPuff(0, 64_units, 40_units);
    ASSERT_EQ(All(c.type).size(), 1u);
    const MapObject& puff = *All(c.type)[0];
    // 8 - 109 = -101 steps of 1/64 unit lower the puff by about 1.6 units. The third draw, 220,
    // goes to the new puff itself.
    EXPECT_EQ(puff.z, 40_units - (101 << 10));
    EXPECT_EQ(puff.vz, c.vz);
    EXPECT_EQ(P_GameRandom(), 222);  // Its tics are left as they are.
    const Sound own = thing_info[c.type].attack_sound;
    EXPECT_EQ(heard.sounds, own == Sound::None ? std::vector<Sound>{} : std::vector<Sound>{own})
        << Number(c.type);
  }

  MapObject& pod = Standing(Thing::Pod, 100);
  M_ResetRandom();
  // The splatter takes the 8 for itself as it is made, so 109 - 220 and 222 - 241 give its
  // sideways speeds.
  P_SpawnBloodSplatter(0, 0, 20_units, pod);
  const MapObject& splatter = *All(Thing::BloodSplatter).at(0);
  EXPECT_EQ(splatter.target, &pod);
  EXPECT_EQ(splatter.vx, -111 << 9);
  EXPECT_EQ(splatter.vy, -19 << 9);
  EXPECT_EQ(splatter.vz, 2_units);

  MapObject& ripper = P_CreateMobj(10_units, 20_units, 30_units, Thing::Ripper);
  ripper.vx = 4_units;
  ripper.vy = -2_units;
  M_ResetRandom();
  // The offsets are drawn before the blood exists: 8 - 109, 220 - 222 and 241 - 149, in sixteenths
  // of a unit. The new object then takes 107, which leaves 75 for its tics. An extra draw anywhere
  // in between would shift the values after it.
  P_SpawnRipperBlood(ripper);
  const MapObject& blood = *All(Thing::Blood).at(0);
  EXPECT_EQ(blood.x, 10_units - (101 << 12));
  EXPECT_EQ(blood.y, 20_units - (2 << 12));
  EXPECT_EQ(blood.z, 30_units + (92 << 12));
  EXPECT_EQ(blood.vx, 2_units);
  EXPECT_EQ(blood.vy, -1_units);
  EXPECT_TRUE(blood.flags.Has(Flag::NoGravity));
  EXPECT_EQ(blood.tics, P_StateInfo(blood.state).tics + 3);  // 75 & 3.
}

}  // namespace
}  // namespace tw::morvant::objects_test
