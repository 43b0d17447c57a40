// Launching, steering and bursting missiles, and the puffs and blood that hits leave.
#include "objects_world.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "world/m_random.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"
#include "world/p_rules.h"

namespace tw::sarnu::objects_test {
namespace {

// Launches missiles, puffs and blood in a small room and checks the new objects against values
// worked out here from the thing table and the random table. Draw counts draws from the last
// M_ResetRandom, so its argument says how many came before; creating an object takes one for its
// look, which is why many checks start at draw 2. The launchers place a missile, give it its speed
// and move it part of a tic at once, so expected positions include that first step. The mover
// stands in for movement and aiming: a test tells it what to refuse or find and reads back the
// angles that were tried.
int32_t Draw(int n) { return kStandardRandomTable[n]; }
// Takes two draws, the earlier minus the later, so the next free draw after Spread(n) is n + 2.
int32_t Spread(int n) { return Draw(n) - Draw(n + 1); }

// Builds the log entry for a sound made by a thing of this type, to compare with calls.
std::string SoundOn(Sound sound, Thing type) {
  return "sound " + std::to_string(int(sound)) + " on " + std::to_string(Number(type));
}

const ThingInfo& Info(Thing type) { return thing_info[type]; }

TEST(SarnuMissiles, AnAimedMissileFliesAtItsDestinationFromItsShootersChest) {
  StartLevel(Room({.ceiling = 256}));
  MapObject& source = P_CreateMobj(0, 0, 8_units, Thing::IceGuy);
  // A shooter sunk into the floor shoots from lower down: the missile below starts at 8 + 32 - 2 =
  // 38 units.
  source.floor_clip = 2_units;
  MapObject& destination = P_CreateMobj(300_units, 0, 40_units, Thing::FighterPlayer);
  calls.clear();
  // Without a destination the launcher returns null and makes no object, unlike a blocked launch,
  // which leaves a burst one behind.
  EXPECT_EQ(P_LaunchMissile(source, nullptr, Thing::Fireball), nullptr);
  EXPECT_TRUE(All(Thing::Fireball).empty());

  MapObject* missile = P_LaunchMissile(source, &destination, Thing::Fireball);
  ASSERT_TRUE(missile);
  const Fixed speed = Info(Thing::Fireball).speed;
  EXPECT_EQ(missile->target, &source);
  EXPECT_EQ(missile->angle, 0u);
  EXPECT_EQ(missile->vx, Polar(0, speed).x);
  // The flight time is the distance over the speed, at least 1 so that the division below is never
  // by zero. The fireball flies 2 units a tic, so 300 units take 150 tics and the climb of 32
  // units is spread over them. The climb is measured from feet to feet, not from the missile's
  // start.
  const int32_t tics = std::max(300_units / speed, 1);
  EXPECT_EQ(missile->vz, (40_units - 8_units) / tics);
  // Half a tic out already.
  EXPECT_EQ(missile->x, missile->vx >> 1);
  EXPECT_EQ(missile->z, 8_units + 32_units - 2_units + (missile->vz >> 1));

  // Types of their own height, and one that runs along the floor.
  const MapObject& bolt = *P_LaunchMissile(source, &destination, Thing::CentaurBolt);
  // Taking off the half step gives back the height at which it was placed.
  EXPECT_EQ(bolt.z - (bolt.vz >> 1), 8_units + 45_units - 2_units);
  const MapObject& fire = *P_LaunchMissile(source, &destination, Thing::FloorFireMissile);
  // It starts on the floor at 0, although the source stands at 8.
  EXPECT_EQ(fire.z - (fire.vz >> 1), 0);
}

TEST(SarnuMissiles, MissilesAtAFadedThingGoAstrayAfterTheLooksDraw) {
  StartLevel();
  MapObject& source = P_CreateMobj(0, 0, 0, Thing::IceGuy);
  MapObject& destination = P_CreateMobj(300_units, 0, 0, Thing::FighterPlayer);
  destination.flags.Set(Flag::PartlyInvisible);
  // Reset after both objects are made, so the missile's look takes draw 1 and the stray angle
  // takes draws 2 and 3.
  M_ResetRandom();
  const MapObject& missile = *P_LaunchMissile(source, &destination, Thing::Fireball);
  // One step of the spread is 2^21 of the 2^32 in a full circle, about 0.18 degrees, so a
  // difference of 255 turns the shot by almost 45. A negative spread wraps round to the other
  // side.
  EXPECT_EQ(missile.angle, static_cast<Angle>(Spread(2)) << 21);
}

TEST(SarnuMissiles, AMissileBlockedOnItsFirstHalfStepBurstsAndIsNotReturned) {
  StartLevel();
  MapObject& source = P_CreateMobj(0, 0, 0, Thing::IceGuy);
  MapObject& destination = P_CreateMobj(300_units, 0, 0, Thing::FighterPlayer);
  // Only the fireball is refused, so the two figures can still be placed and moved.
  mover.refuses = [](MapObject& self, Fixed, Fixed) { return self.type == Thing::Fireball; };
  calls.clear();
  EXPECT_EQ(P_LaunchMissile(source, &destination, Thing::Fireball), nullptr);
  // Null here means that the missile is no longer flying, not that there is none. The object stays
  // on the level in its death state, without speed and without the Missile flag.
  const std::vector<MapObject*> burst = All(Thing::Fireball);
  ASSERT_EQ(burst.size(), 1u);
  EXPECT_EQ(burst[0]->state, Info(Thing::Fireball).death_state);
  EXPECT_FALSE(burst[0]->flags.Has(Flag::Missile));
  EXPECT_EQ(burst[0]->vx, 0);
  EXPECT_TRUE(Called(SoundOn(Info(Thing::Fireball).death_sound, Thing::Fireball)));

  // The launchers by angle and by a player's facing keep the same rule, so their callers must test
  // for null too.
  EXPECT_EQ(P_LaunchMissileAtAngle(source, Thing::Fireball, 0, 0), nullptr);
  EXPECT_EQ(P_LaunchPlayerMissile(source, Thing::Fireball), nullptr);
}

TEST(SarnuMissiles, TheSorcerersBallsBurstForTheWholeMapToHear) {
  StartLevel();
  for (const Thing type : {Thing::HeadBall, Thing::BishopBall, Thing::HeadMissile}) {
    MapObject& ball = P_CreateMobj(0, 0, 0, type);
    calls.clear();
    P_BurstMissile(ball);
    const Sound sound =
        type == Thing::HeadMissile ? Sound::SorcererHeadScream : Sound::SorcererBigBallExplode;
    EXPECT_TRUE(Called("sound " + std::to_string(int(sound)) + " anywhere")) << Number(type);
  }
}

TEST(SarnuMissiles, TheOtherLaunchersTakeTheirAnglesHeightsAndClimbs) {
  StartLevel(Room({.ceiling = 256}));
  MapObject& source = P_CreateMobj(0, 0, 8_units, Thing::IceGuy);
  MapObject& destination = P_CreateMobj(200_units, 0, 100_units, Thing::FighterPlayer);
  const Fixed speed = Info(Thing::Fireball).speed;

  // The climb is given by the caller and used as it stands; only the speed along the floor comes
  // from the type.
  const MapObject& angled = *P_LaunchMissileAtAngle(source, Thing::Fireball, 0, 3_units);
  EXPECT_EQ(angled.vx, Polar(0, speed).x);
  EXPECT_EQ(angled.vz, 3_units);
  EXPECT_EQ(angled.z, 8_units + 32_units + (3_units >> 1));

  calls.clear();
  const MapObject& quiet = *P_LaunchMissileAtAngleSpeed(source, Thing::Fireball, 0, 0, 10_units);
  // The speed is the caller's 10 units, not the 2 of the type, and the missile starts at the
  // source's feet without the usual 32 units.
  EXPECT_EQ(quiet.vx, Polar(0, 10_units).x);
  EXPECT_EQ(quiet.z, 8_units);
  // rfind from position 0 tests whether the entry begins with "sound"; this launcher must make
  // none.
  for (const std::string& call : calls) EXPECT_NE(call.rfind("sound", 0), 0u) << call;

  // From a point beside the source, parallel to the line from the source.
  const MapObject& beside =
      *P_LaunchMissileFromPoint({0, 100_units, 50_units}, source, &destination, Thing::Fireball);
  // The angle is taken from the source to the destination. Measured from the point itself, 100
  // units to the side, it would not be 0.
  EXPECT_EQ(beside.angle, 0u);
  // The height and the distance are the source's as well: 100 - 8 = 92 units over 200 / 2 = 100
  // tics.
  EXPECT_EQ(beside.vz, (100_units - 8_units) / std::max(200_units / speed, 1));

  // A boss aims from the point itself, a little above the destination's feet.
  const MapObject& boss =
      *P_LaunchBossMissile({100_units, 0, 50_units}, source, &destination, Thing::Fireball);
  EXPECT_EQ(boss.angle, 0u);
  // From the point it is 100 units, or 50 tics, and the climb is 100 - 50 + 30 = 80 units.
  EXPECT_EQ(boss.vz, (100_units - 50_units + 30_units) / std::max(100_units / speed, 1));
  EXPECT_EQ(P_LaunchBossMissile({}, source, nullptr, Thing::Fireball), nullptr);
  EXPECT_EQ(P_LaunchMissileFromPoint({}, source, nullptr, Thing::Fireball), nullptr);
}

TEST(SarnuMissiles, PlayerMissilesAimAroundTheFacingOrFollowTheLook) {
  StartLevel(Room({.ceiling = 256}));
  MapObject& body = P_CreateMobj(0, 0, 0, Thing::MagePlayer);
  // The look comes from the player record, so the body must be tied to one before it shoots.
  body.player = &players[0];
  players[0].look_dir = 40;
  const Fixed speed = Info(Thing::Fireball).speed;
  const Fixed look = Units(40) / 173;

  // Nothing to aim at: it climbs by the look, from the look's height.
  MapObject& straight = *P_LaunchPlayerMissile(body, Thing::Fireball);
  // The facing is tried first, then 0x4000000 to the left, which is 1/64 of a circle or about 5.6
  // degrees, then as much to the right.
  EXPECT_EQ(mover.aims, (std::vector<Angle>{0, 0x4000000, 0xFC000000}));
  EXPECT_EQ(straight.angle, 0u);
  // The look acts as a slope: the climb is the speed times 40/173.
  EXPECT_EQ(straight.vz, M_FixedMultiply(speed, look));
  EXPECT_EQ(straight.z, 32_units + look + (straight.vz >> 1));
  EXPECT_EQ(straight.target, &body);
  EXPECT_EQ(last_player_missile, &straight);

  // Something a little to the left.
  MapObject& victim = P_CreateMobj(200_units, 20_units, 0, Thing::IceGuy);
  mover.aims.clear();
  mover.aim_finds = [&](Angle angle) { return angle == 0x4000000 ? &victim : nullptr; };
  mover.aim_slope = -kFracUnit / 4;
  MapObject& aimed = *P_LaunchPlayerMissileAtAngle(body, Thing::Fireball, 0);
  // The search stops at the first angle that finds something, so the right side is not tried.
  EXPECT_EQ(mover.aims.size(), 2u);
  EXPECT_EQ(aimed.angle, 0x4000000u);
  // Once something is found the slope of the aim replaces the look: 2 units a tic at -1/4 sinks
  // half a unit a tic, though the player looks up.
  EXPECT_EQ(aimed.vz, M_FixedMultiply(speed, -kFracUnit / 4));

  // The fastest start an eighth of a tic out; the arcs keep to the floor or the ceiling.
  mover.aim_finds = nullptr;
  const MapObject& wand = *P_LaunchPlayerMissile(body, Thing::WandMissile);
  EXPECT_EQ(wand.x, wand.vx >> 3);
  const MapObject& arc = *P_LaunchPlayerMissile(body, Thing::CeilingArc);
  EXPECT_EQ(arc.vz, 0);
  // Its top touches the ceiling, and the look gives it no climb.
  EXPECT_EQ(arc.z, 256_units - arc.height);

  // From a given point, with the shooter's look.
  const MapObject& from =
      *P_LaunchPlayerMissileFrom(body, {64_units, 0, 10_units}, Thing::Fireball, 0);
  EXPECT_EQ(from.x, 64_units + (from.vx >> 1));
  EXPECT_EQ(from.z, 10_units + 32_units + look + (from.vz >> 1));
}

TEST(SarnuMissiles, TheTurnTowardAThingIsTheShorterOne) {
  struct Case {
    Position target;
    Angle ahead;  // How far the target's angle lies beyond the facing.
    bool leftward;
    Angle size;
  };
  // At about 20, 200 and 340 degrees.
  const Position low{100_units, 37_units, 0};
  const Position middle{-100_units, -37_units, 0};
  const Position high{100_units, -37_units, 0};
  // The facing is the target's angle less the second column. In the fourth case the target is at
  // 20 degrees and the facing at 290, so the plain difference is 270 and the shorter way is 90 to
  // the left. It is reckoned as 0xFFFFFFFF - 0xC0000000 = 0x3FFFFFFF, one less than kAngle90.
  const Case cases[] = {
      {low, 0, false, 0},
      {middle, kAngle90, true, kAngle90},
      {middle, 0u - kAngle90, false, kAngle90},
      // The long way round, from either side, comes out one short.
      {low, kAngle90, true, 0xFFFFFFFF - kAngle270},
      {high, kAngle270, false, 0xFFFFFFFF - kAngle270},
      // Exactly opposite: the turn increases the angle when the target's angle is the larger.
      {middle, kAngle180, true, kAngle180},
      {low, kAngle180, false, kAngle180},
  };
  StartLevel();
  MapObject& self = P_CreateMobj(0, 0, 0, Thing::Fireball);
  for (const Case& test : cases) {
    const Angle toward = R_AngleFromPoint(self, test.target);
    // Angles are unsigned, so a facing below zero wraps round to just under a full circle.
    self.angle = toward - test.ahead;
    const Turn turn = P_AngleTowardMobj(self, test.target);
    EXPECT_EQ(turn.leftward, test.leftward) << self.angle << " to " << toward;
    EXPECT_EQ(turn.size, test.size) << self.angle << " to " << toward;
  }
}

TEST(SarnuMissiles, AHomingMissileForgetsATargetThatIsNoLongerShootable) {
  StartLevel();
  MapObject& missile = P_CreateMobj(0, 0, 0, Thing::Fireball);
  const Fixed speed = Info(Thing::Fireball).speed;
  missile.vx = speed;
  // With no link there is nothing to follow: the call returns false.
  EXPECT_FALSE(P_HomeOnTarget(missile, Degrees(2), Degrees(10)));

  // Straight to the left of a missile that faces 0, so the turn needed is 90 degrees. Half of that
  // is 45, still over the limit of 10.
  MapObject& target = P_CreateMobj(0, 500_units, 200_units, Thing::IceGuy);
  missile.link1 = &target;
  EXPECT_TRUE(P_HomeOnTarget(missile, Degrees(2), Degrees(10)));
  EXPECT_EQ(missile.angle, Degrees(10));  // Halved, then held to the most it may turn.
  EXPECT_EQ(missile.vx, M_FixedMultiply(speed, Cosine(Degrees(10))));
  // It aims from middle to middle: 200 + 37.5 - 4 = 233.5 units, climbed in 500 / 2 = 250 tics.
  const Fixed rise = (200_units + (target.height >> 1)) - (missile.height >> 1);
  EXPECT_EQ(missile.vz, rise / std::max(P_QuickDistance(missile, target) / speed, 1));

  // Within the threshold it turns all the way.
  missile.angle = kAngle90 - Degrees(1);
  P_HomeOnTarget(missile, Degrees(2), Degrees(10));
  EXPECT_EQ(missile.angle, R_AngleFromPoint(missile, target));

  const Fixed vx = missile.vx;
  // A target that has lost its Shootable flag and one that was deleted end the same way: the link
  // is cleared, so the object is no longer held, and the missile keeps its course.
  for (const bool dies : {true, false}) {
    MapObject& other = P_CreateMobj(0, -500_units, 0, Thing::IceGuy);
    missile.link1 = &other;
    if (dies) {
      other.flags.Clear(Flag::Shootable);
    } else {
      P_DeleteMobj(other);
    }
    EXPECT_FALSE(P_HomeOnTarget(missile, Degrees(2), Degrees(10)));
    EXPECT_EQ(missile.link1, nullptr);
    EXPECT_EQ(missile.vx, vx);
  }
}

TEST(SarnuMissiles, PuffsSoundByWhatWasAimedAtAndSomeRise) {
  StartLevel();
  M_ResetRandom();
  P_CreatePuff({10_units, 20_units, 30_units}, Thing::PunchPuff);
  ASSERT_EQ(All(Thing::PunchPuff).size(), 1u);
  MapObject& puff = *All(Thing::PunchPuff)[0];
  // The height takes draws 1 and 2, before the puff exists and draws its look. Each step is 1/64
  // of a unit, so it shifts by less than 4 units.
  EXPECT_EQ(puff.z, 30_units + (Spread(1) << 10));
  EXPECT_EQ(puff.vz, 1_units);
  EXPECT_EQ(last_puff, &puff);
  // Nothing was aimed at: the sound of a hit on a wall.
  EXPECT_TRUE(Called(SoundOn(Sound::FighterPunchHitWall, Thing::PunchPuff)));

  MapObject& victim = P_CreateMobj(0, 0, 0, Thing::IceGuy);
  // aim_target decides between the sound of hitting a thing and that of hitting a wall.
  aim_target = &victim;
  calls.clear();
  P_CreatePuff({}, Thing::HammerPuff);
  // 52428 of 65536 is a rise of about 0.8 units a tic.
  EXPECT_EQ(last_puff->vz, 52428);
  EXPECT_EQ(calls,
            std::vector<std::string>{SoundOn(Sound::FighterHammerHitThing, Thing::HammerPuff)});
  // It is a global and must not go on pointing at an object of this level.
  aim_target = nullptr;
}

TEST(SarnuMissiles, BloodFliesInTheOrderOfItsDraws) {
  StartLevel();
  MapObject& victim = P_CreateMobj(0, 0, 0, Thing::IceGuy);

  // Making the victim took a draw, so the count starts again here.
  M_ResetRandom();
  P_CreateBloodSpray({8_units, 8_units, 8_units}, victim);
  const MapObject& spray = *All(Thing::BloodSpray)[0];
  EXPECT_EQ(spray.target, &victim);
  EXPECT_EQ(spray.vx, Spread(2) << 10);  // After the draw of its look.
  EXPECT_EQ(spray.vy, Spread(4) << 10);
  EXPECT_EQ(spray.vz, 3_units);

  M_ResetRandom();
  P_CreateBloodDrop({0, 0, 8_units}, victim);
  const MapObject& drop = *All(Thing::BloodDrop)[0];
  // y is drawn before x, and both before the drop exists. 128 steps of 1/32 unit keep it within 4
  // units to each side.
  EXPECT_EQ(drop.y, (Draw(1) - 128) << 11);
  EXPECT_EQ(drop.x, (Draw(2) - 128) << 11);
  EXPECT_EQ(drop.target, &victim);

  MapObject& ripper = P_CreateMobj(100_units, 100_units, 40_units, Thing::Fireball);
  ripper.vx = 10_units;
  ripper.vy = -6_units;
  M_ResetRandom();
  P_CreateTrailBlood(ripper);
  const MapObject& trail = *All(Thing::Blood)[0];
  // Two draws each for x, y and z make six; the look takes the seventh and the length of the first
  // state the eighth. Steps of 1/16 unit scatter the blood by just under 16 units.
  EXPECT_EQ(trail.x, 100_units + (Spread(1) << 12));
  EXPECT_EQ(trail.y, 100_units + (Spread(3) << 12));
  EXPECT_EQ(trail.z, 40_units + (Spread(5) << 12));
  // The blood goes along at half the ripper's speed: 10 gives 5 and -6 gives -3.
  EXPECT_EQ(trail.vx, 5_units);
  EXPECT_EQ(trail.vy, -3_units);
  const int32_t tics = states[Info(Thing::Blood).spawn_state].tics;
  // The two low bits of the draw add 0 to 3 tics to those of the state.
  EXPECT_EQ(trail.tics, tics + (Draw(8) & 3));
}

}  // namespace
}  // namespace tw::sarnu::objects_test
