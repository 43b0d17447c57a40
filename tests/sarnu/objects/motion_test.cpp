// The object thinker: steps, friction, falls and landings, bobbing, splashes and bounces.
#include "objects_world.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_terrain.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_probe.h"
#include "world/p_rules.h"
#include "world/p_surfaces.h"

namespace tw::sarnu::objects_test {
namespace {

// Builds the same text that S_PlaySoundAtVolume in objects_world.cpp records for a sound with an
// actor. Called compares whole strings, so the two formats have to change together or these checks
// can no longer match.
std::string SoundOn(Sound sound, Thing type) {
  return "sound " + std::to_string(int(sound)) + " on " + std::to_string(Number(type));
}

// Hangs where it is put, outside any state that would act.
MapObject& Floating(Thing type, Fixed z = 0) {
  MapObject& self = P_CreateMobj(0, 0, z, type);
  self.flags.Set(Flag::NoGravity);
  return self;
}

// A component is first held to 30 units, so 40 and -40 become 30 and -30. The move is then made in
// two tries if a positive component is above half of that limit: 15 stays whole and 20 is split.
// Negative speed does not ask for a split, so -30 on both axes goes in one try, but it is halved
// along with the other axis when that one does.
TEST(SarnuMotion, OnlyFastMovesEastOrNorthAreSplitInHalves) {
  struct Case {
    Fixed vx, vy;
    // Absolute positions in the order they were asked for. As the object starts at the origin,
    // they read as distances covered so far, and the last one is the whole move.
    std::vector<std::pair<Fixed, Fixed>> tries;
  };
  // In the last row, half of -3 is -1 by division and -2 by shifting. The first try is therefore
  // at -1 and the second at -1 - 2 = -3, so no fraction of the move is lost.
  const Case cases[] = {
      {15_units, 0, {{15_units, 0}}},
      {20_units, 3_units, {{10_units, 1_units + kFracUnit / 2}, {20_units, 3_units}}},
      {-30_units, -30_units, {{-30_units, -30_units}}},
      {40_units, -40_units, {{15_units, -15_units}, {30_units, -30_units}}},
      // The half is rounded toward zero and the rest shifted, which differ when negative.
      {-3, 31_units, {{-1, 15_units}, {-3, 30_units}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.vx);
    StartLevel();
    MapObject& self = Floating(Thing::IceGuy);
    self.vx = test.vx;
    self.vy = test.vy;
    P_MoveMobj(self);
    EXPECT_EQ(mover.tries, test.tries);
  }
}

// Friction is a fixed-point factor applied once per tic. On plain floor it is 0xE800, so 0x2000
// (8192) becomes 8192 * 59392 / 65536 = 7424, or 0x1D00. On ice it is 0xF900, which leaves 7968,
// or 0x1F20. Speeds of 0xFFF are not scaled but set to zero, and ice makes no difference to that.
TEST(SarnuMotion, SlowThingsStopDeadAndOthersRubAgainstTheFloor) {
  struct Case {
    const char* what;
    const char* flat;
    Fixed vx, vy;
    Fixed expected_vx;
  };
  const Case cases[] = {
      {"just slow enough", "FLOOR", 0xFFF, -0xFFF, 0},
      {"a little faster", "FLOOR", 0x2000, 0, 0x1D00},
      {"on ice", kIce, 0x2000, 0, 0x1F20},
      {"slow on ice", kIce, 0xFFF, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StartLevel(Room({.ceiling = 256, .floor_flat = test.flat}));
    MapObject& self = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
    self.vx = test.vx;
    self.vy = test.vy;
    P_MoveMobj(self);
    EXPECT_EQ(self.vx, test.expected_vx);
    // The only row with a speed along y is one that stops on both axes, so expected_vx serves for
    // vy too. A new row that keeps moving on both axes with different speeds needs its own
    // expected value here.
    EXPECT_EQ(self.vy, test.vy == 0 ? 0 : test.expected_vx);
  }

  // In the air nothing slows it, but for a flier and for the blast's ring.
  StartLevel();
  MapObject& falling = P_CreateMobj(0, 0, 50_units, Thing::IceGuy);
  falling.vx = 0x2000;
  P_MoveMobj(falling);
  EXPECT_EQ(falling.vx, 0x2000);
  // The flier's factor is 0xEB00: 8192 * 60160 / 65536 = 7520, or 0x1D60. That is slightly less
  // drag than on the floor, though the object is 50 units above it.
  MapObject& flier = P_CreateMobj(0, 0, 50_units, Thing::IceGuy);
  flier.flags2.Set(Flag2::Flies);
  flier.vx = 0x2000;
  P_MoveMobj(flier);
  EXPECT_EQ(flier.vx, 0x1D60);
}

// The speed 0x800 is below the limit at which other objects stop dead, so the command alone
// decides. With forward at 10 the body only loses its friction share, 2048 to 1856, and keeps its
// frame. With no command the same body is stopped and put back in its standing state.
TEST(SarnuMotion, APlayerStopsRunningOnlyWithoutACommandToMove) {
  StartLevel();
  Player& player = players[0];
  MapObject& body = P_CreateMobj(0, 0, kOnFloor, Thing::ClericPlayer);
  body.player = &player;
  player.body = &body;
  player.player_class = PlayerClass::Cleric;
  const ClassInfo& cleric = class_info[PlayerClass::Cleric];
  // A frame in the middle of the run, not its first, so the check must recognise the whole range
  // of running states and not just run_state itself.
  P_ChangeMobjStateQuiet(body, cleric.run_state + 2);
  body.vx = 0x800;
  player.cmd.forward = 10;
  P_MoveMobj(body);
  EXPECT_EQ(body.vx, M_FixedMultiply(0x800, 0xE800));
  EXPECT_EQ(body.state, cleric.run_state + 2);
  player.cmd.forward = 0;
  P_MoveMobj(body);
  EXPECT_EQ(body.vx, 0);
  EXPECT_EQ(body.state, cleric.stand_state);

  // The cheat that holds it still.
  body.vx = 10_units;
  // Ten units is far above the stopping limit and would otherwise lose only a little to friction,
  // so a speed of zero can only come from the cheat.
  player.cheats.Set(Cheat::NoMomentum);
  P_MoveMobj(body);
  EXPECT_EQ(body.vx, 0);
}

// A tic moves the object by the speed it already has and only then adds gravity. The heavy one
// gets -2 units on its first tic without moving, then falls those 2 units to 98 and gains 1 more.
// With LowGravity the pull is an eighth, 0x2000, also doubled the first time: -0x4000, then
// -0x6000.
TEST(SarnuMotion, GravityPullsHarderAfterTheFirstTic) {
  StartLevel();
  MapObject& heavy = P_CreateMobj(0, 0, 100_units, Thing::IceGuy);
  MapObject& light = P_CreateMobj(0, 0, 100_units, Thing::IceGuy);
  light.flags2.Set(Flag2::LowGravity);
  MapObject& still = Floating(Thing::IceGuy, 100_units);
  for (MapObject* self : {&heavy, &light, &still}) P_MoveMobj(*self);
  EXPECT_EQ(heavy.vz, -2_units);
  EXPECT_EQ(light.vz, -0x4000);
  EXPECT_EQ(still.vz, 0);
  for (MapObject* self : {&heavy, &light}) P_MoveMobj(*self);
  EXPECT_EQ(heavy.vz, -3_units);
  EXPECT_EQ(heavy.z, 98_units);
  EXPECT_EQ(light.vz, -0x6000);
}

// The limit itself is survived: exactly 23 units per tic does no harm and one fraction more does
// 10000 damage. Starting 10 units up, both falls reach the floor within the tic, where height and
// speed are set to 0. The 361 in the text is the type number of the falling monster.
TEST(SarnuMotion, AMonsterThatFallsTooFastDiesWhateverItsHealth) {
  for (const Fixed speed : {-23_units, -23_units - 1}) {
    StartLevel();
    MapObject& self = P_CreateMobj(0, 0, 10_units, Thing::IceGuy);
    self.vz = speed;
    P_MoveMobj(self);
    EXPECT_EQ(self.z, 0);
    EXPECT_EQ(self.vz, 0);
    EXPECT_EQ(Called("damage 10000 to 361"), speed < -23_units);
  }
}

// Three grades of landing are told apart. At 9 units per tic there is only the thud, at 13 a grunt
// follows it, and at 24 falling damage is dealt and the noise alerts monsters. A morphed player
// makes neither thud nor grunt, and a liquid floor replaces the thud with the alert of the splash.
// The number 280 is the type of the mage's body.
TEST(SarnuMotion, APlayerLandsHardOrSoftByItsSpeed) {
  struct Case {
    Fixed vz;
    const char* flat;
    bool morphed;
    std::vector<std::string> heard;
  };
  const std::string land = SoundOn(Sound::PlayerLand, Thing::MagePlayer);
  const std::string grunt = SoundOn(Sound::PlayerMageGrunt, Thing::MagePlayer);
  const Case cases[] = {
      {-24_units, "FLOOR", false, {"falling damage to 0", "alert by 280"}},
      {-13_units, "FLOOR", false, {land, grunt}},
      {-13_units, "FLOOR", true, {}},
      {-9_units, "FLOOR", false, {land}},
      {-9_units, kWater, false, {"alert by 280"}},  // Only the splash is heard.
      {-9_units, "FLOOR", true, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.vz);
    StartLevel(Room({.floor = 0, .ceiling = 256, .floor_flat = test.flat}));
    Player& player = players[0];
    player.player_class = PlayerClass::Mage;
    player.morph_tics = test.morphed ? 100 : 0;
    // Five units up is less than the slowest fall in the table, 9 units per tic, so the body lands
    // within the single tic in every row.
    MapObject& body = P_CreateMobj(0, 0, 5_units, Thing::MagePlayer);
    body.player = &player;
    body.vz = test.vz;
    P_MoveMobj(body);
    // What the body itself makes heard; a splash's ring has its own sound.
    std::vector<std::string> heard;
    for (const std::string& call : calls) {
      // Drops sounds that come from anything but the body, and the recorded state actions, which
      // are no part of landing. Damage and alerts have other prefixes and are kept. The suffix
      // must match the type number of the body created above.
      const bool ring_sound = call.rfind("sound", 0) == 0 && !call.ends_with(" on 280");
      if (!ring_sound && call.rfind("A_", 0) != 0) heard.push_back(call);
    }
    EXPECT_EQ(heard, test.heard);
    // The view dips by an eighth of the falling speed, so a landing at 24 units per tic pushes it
    // down by 3. This holds for each row, also where nothing is heard.
    EXPECT_EQ(player.view_delta, test.vz >> 3);
    EXPECT_TRUE(player.centering);
    EXPECT_EQ(player.jump_tics, 7);
  }
}

// The height is worked out anew each tic as floor + scratch1 + FloatBob(health), so 8 + 20 gives a
// middle of 28 units and the starting z has no influence. Health serves as the phase and goes up
// by one afterwards: at 63 the mana is 51389 fractions below the middle, at 64 it is back on it.
TEST(SarnuMotion, AnItemBobsOverTheFloorThroughTheWholeTable) {
  StartLevel(Room({.floor = 8, .ceiling = 256}));
  MapObject& mana = P_CreateMobj(0, 0, 20_units, Thing::BlueMana);
  mana.scratch1 = 20_units;
  mana.health = 63;
  P_MoveMobj(mana);
  EXPECT_EQ(mana.z, 28_units - 51389);
  EXPECT_EQ(mana.health, 64);
  P_MoveMobj(mana);
  EXPECT_EQ(mana.z, 28_units);
  // The two ends of the swing, 8 units (524288 fractions) either way, with the upper one a
  // fraction short. The second phase is above 64, as health is not wound back when it passes that
  // value.
  EXPECT_EQ(FloatBob(16), 524287);
  EXPECT_EQ(FloatBob(48 + 64), -524288);
}

// Mass decides the size: in the cases here up to 9 counts as small. A large object throws up a
// drop, chunk or smoke besides the ring, while a small one makes only a ring, sunk 12 units into
// the floor. In water the size changes the sound as well; sludge and lava use one sound for both.
TEST(SarnuMotion, LandingInALiquidSplashesByTheSizeOfWhatLands) {
  struct Case {
    const char* flat;
    bool large;
    Terrain terrain;
    Thing thrown;  // Thing::MapSpot for none.
    Thing ring;
    Sound sound;
  };
  const Case cases[] = {
      {kWater, true, Terrain::Water, Thing::WaterDrop, Thing::WaterRing, Sound::WaterSplash},
      {kWater, false, Terrain::Water, Thing::MapSpot, Thing::WaterRing, Sound::Ambient10},
      {kSludge, true, Terrain::Sludge, Thing::SludgeChunk, Thing::SludgeRing, Sound::SludgeGloop},
      {kSludge, false, Terrain::Sludge, Thing::MapSpot, Thing::SludgeRing, Sound::SludgeGloop},
      {kLava, true, Terrain::Lava, Thing::LavaSmoke, Thing::LavaRing, Sound::LavaSizzle},
      {kLava, false, Terrain::Lava, Thing::MapSpot, Thing::LavaRing, Sound::LavaSizzle},
  };
  const Thing large = Thing::IceGuy;
  ASSERT_GT(thing_info[large].mass, 9);
  // Looks through the object table for the first light type, so the test does not depend on a
  // particular one. MapSpot means that nothing has been found yet, and the assertion after the
  // loop catches a table without a fit. The four excluded types are light but must not be used as
  // the small object.
  Thing small = Thing::MapSpot;
  for (int row = 1; row < kNumThings && small == Thing::MapSpot; ++row) {
    const Thing type{row};
    const bool splashes = type != Thing::WaterDrop && type != Thing::SludgeChunk &&
                          type != Thing::Leaf1 && type != Thing::Leaf2;
    if (thing_info[type].mass <= 9 && splashes) small = type;
  }
  ASSERT_NE(small, Thing::MapSpot);
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.flat) + (test.large ? " large" : " small"));
    StartLevel(Room({.ceiling = 256, .floor_flat = test.flat}));
    MapObject& self = P_CreateMobj(0, 0, kOnFloor, test.large ? large : small);
    // Forgets whatever was recorded while the object was being made, so that the sound looked for
    // below belongs to the splash.
    calls.clear();
    EXPECT_EQ(P_SplashOnFloor(self), test.terrain);
    const std::vector<MapObject*> rings = All(test.ring);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0]->floor_clip, test.large ? 0 : 12_units);
    EXPECT_TRUE(Called(SoundOn(test.sound, test.ring)));
    if (test.thrown != Thing::MapSpot) {
      ASSERT_EQ(All(test.thrown).size(), 1u);
      const MapObject& thrown = *All(test.thrown)[0];
      EXPECT_GT(thrown.vz, 0);
      // A drop or chunk remembers who threw it up through its target. Smoke over lava has no such
      // owner.
      EXPECT_EQ(thrown.target, test.thrown == Thing::LavaSmoke ? nullptr : &self);
    }
  }

  // Nothing splashes from above the floor, from solid ground, or when it flies off itself.
  StartLevel(Room({.ceiling = 256, .floor_flat = kWater}));
  // A drop that comes down must not splash again, or each splash would bring on the next.
  MapObject& drop = P_CreateMobj(0, 0, kOnFloor, Thing::WaterDrop);
  EXPECT_EQ(P_SplashOnFloor(drop), Terrain::Solid);
  MapObject& guy = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
  // The sector's floor is still at 0, so a floor_z of 4 units stands for resting on a higher edge
  // beside the water. Solid is returned although the flat under the object is a liquid.
  guy.floor_z = 4_units;
  EXPECT_EQ(P_SplashOnFloor(guy), Terrain::Solid);
  StartLevel(Room({.ceiling = 256, .floor_flat = kIce}));
  EXPECT_EQ(P_SplashOnFloor(P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy)), Terrain::Solid);
  EXPECT_TRUE(All(Thing::WaterRing).empty());
}

// The burn is skipped when the time is a multiple of 32: at 31 and 33 the player takes 5 damage,
// at 32 none. The splash itself does not depend on the time, so the alert is recorded in all three
// rounds.
TEST(SarnuMotion, LavaBurnsAPlayerOnTicsWithLowBitsSet) {
  for (const int32_t time : {31, 32, 33}) {
    StartLevel(Room({.ceiling = 256, .floor_flat = kLava}));
    level.time = time;
    MapObject& body = P_CreateMobj(0, 0, kOnFloor, Thing::FighterPlayer);
    body.player = &players[0];
    P_SplashOnFloor(body);
    EXPECT_EQ(Called("damage 5 to 275 by lava"), (time & 31) != 0) << time;
    EXPECT_TRUE(Called("alert by 275"));
  }
}

// A monster facing east, guarding itself, and a fireball that runs into it from where it is put.
struct Guard {
  // StartLevel has to run first because it resets the mover. Every move is then refused with the
  // centaur as the blocker, so the missile hits it wherever it stands. Its position matters only
  // for the angle from which it seems to come.
  explicit Guard(Fixed missile_x, Fixed missile_y) {
    StartLevel();
    centaur = &P_CreateMobj(0, 0, kOnFloor, Thing::Centaur);
    centaur->flags2.Set(Flag2::Reflective);
    shooter = &P_CreateMobj(400_units, 0, kOnFloor, Thing::IceGuy);
    missile = &P_CreateMobj(missile_x, missile_y, 32_units, Thing::Fireball);
    missile->target = shooter;
    missile->vx = -5_units;
    mover.refuses = [](MapObject&, Fixed, Fixed) { return true; };
    mover.blocker = centaur;
  }
  MapObject* centaur;
  MapObject* shooter;
  MapObject* missile;
};

// The missile at x = 40 is straight ahead of the centaur. It is turned 45 degrees to one side or
// the other (0x20000000 or 0xE0000000), flies at half its type's speed and now belongs to the
// centaur, so it can go for the shooter. The cosine is positive for both angles, so it leaves
// eastward after coming in westward.
TEST(SarnuMotion, AGuardingCentaurSendsBackOnlyWhatComesFromInFront) {
  {
    Guard guard(40_units, 0);
    P_MoveMobj(*guard.missile);
    EXPECT_EQ(guard.missile->target, guard.centaur);
    EXPECT_TRUE(guard.missile->flags.Has(Flag::Missile));
    const Angle angle = guard.missile->angle;
    EXPECT_TRUE(angle == 0x20000000 || angle == 0xE0000000) << angle;
    EXPECT_EQ(guard.missile->vx,
              M_FixedMultiply(thing_info[Thing::Fireball].speed >> 1, Cosine(angle)));
  }
  {
    // From its side, 90 degrees off its facing.
    Guard guard(0, 40_units);
    P_MoveMobj(*guard.missile);
    EXPECT_EQ(guard.missile->target, guard.shooter);
    EXPECT_FALSE(guard.missile->flags.Has(Flag::Missile));
    EXPECT_EQ(guard.missile->state, thing_info[Thing::Fireball].death_state);
  }
}

// A seeker that is sent back gets its former owner as the object to seek in link1, while the
// reflecting monster takes over as target. Both links change in the same move, so the shooter has
// to be read from target before that is overwritten.
TEST(SarnuMotion, AReflectedSeekerRemembersWhatItSought) {
  Guard guard(40_units, 0);
  // The check for the front side belongs to the centaur type, so another type is given here. The
  // Reflective flag sits on the object itself and stays set.
  guard.centaur->type = Thing::IceGuy;  // Any reflective monster sends it back a little astray.
  guard.missile->flags2.Set(Flag2::Seeker);
  P_MoveMobj(*guard.missile);
  EXPECT_EQ(guard.missile->link1, guard.shooter);
  EXPECT_EQ(guard.missile->target, guard.centaur);
  // Straight back is east, angle 0. Read as a signed number, an angle just below a full turn
  // becomes a small negative one, 352 degrees for example -8, so a single comparison covers both
  // sides.
  const int32_t off = static_cast<int32_t>(guard.missile->angle);
  EXPECT_LE(Abs(off), int32_t(Degrees(8)));
}

// A speed of 30 units would normally take two tries. Only one is recorded, since the missile is
// removed at the first refusal and the second half must not be run on it. It also goes without its
// death state's sound, unlike a burst.
TEST(SarnuMotion, AMissileLostInTheSkyGoesAndMovesNoFurther) {
  StartLevel();
  // The last move was stopped under a ceiling whose far side is the sky.
  Sector sky;
  // A ceiling counts as sky when its flat number equals surfaces.sky_flat. The line and its sector
  // are locals, which works because they outlive each move that reads them through the mover.
  sky.ceiling_flat = static_cast<int16_t>(surfaces.sky_flat);
  Line sky_line;
  sky_line.back_sector = &sky;
  MapObject& missile = P_CreateMobj(0, 0, 32_units, Thing::Fireball);
  missile.vy = 30_units;
  mover.refuses = [](MapObject&, Fixed, Fixed) { return true; };
  mover.ceiling_line = &sky_line;
  P_MoveMobj(missile);
  EXPECT_TRUE(missile.removed());
  EXPECT_EQ(mover.tries.size(), 1u);
  EXPECT_FALSE(Called(SoundOn(thing_info[Thing::Fireball].death_sound, Thing::Fireball)));

  // The flying head drops instead, and the spirit bursts.
  MapObject& head = P_CreateMobj(0, 0, 32_units, Thing::FlyingHead);
  head.flags.Set(Flag::Missile);
  head.vy = 10_units;
  P_MoveMobj(head);
  EXPECT_FALSE(head.removed());
  EXPECT_EQ(head.vy, 0);
  EXPECT_LT(head.vz, 0);

  // Against a wall that is not the sky's it bursts.
  mover.ceiling_line = nullptr;
  MapObject& other = P_CreateMobj(0, 0, 32_units, Thing::Fireball);
  other.vy = 30_units;
  P_MoveMobj(other);
  EXPECT_FALSE(other.removed());
  EXPECT_EQ(other.state, thing_info[Thing::Fireball].death_state);
  // One try for each of the three objects. The last fireball was also due for two, but its burst
  // ends the move after the first.
  EXPECT_EQ(mover.tries.size(), 3u);
}

// The height is corrected before the burst: 4 - 8 would be 4 units under the floor, so z becomes
// 0, and near the ceiling z becomes 128 less the missile's height, so that its top just touches.
// The floor arc is corrected in the same way but remains a missile.
TEST(SarnuMotion, AMissileThatReachesTheFloorOrCeilingBursts) {
  StartLevel(Room({.ceiling = 128}));
  MapObject& down = P_CreateMobj(0, 0, 4_units, Thing::Fireball);
  down.vz = -8_units;
  P_MoveMobj(down);
  EXPECT_EQ(down.z, 0);
  EXPECT_EQ(down.state, thing_info[Thing::Fireball].death_state);
  MapObject& up = P_CreateMobj(0, 0, 125_units, Thing::Fireball);
  up.vz = 8_units;
  P_MoveMobj(up);
  EXPECT_EQ(up.z, 128_units - up.height);
  EXPECT_EQ(up.state, thing_info[Thing::Fireball].death_state);
  // The floor arc crawls along the floor.
  MapObject& arc = P_CreateMobj(0, 0, 4_units, Thing::FloorArc);
  arc.flags.Set(Flag::Missile);
  arc.vz = -8_units;
  P_MoveMobj(arc);
  EXPECT_EQ(arc.z, 0);
  EXPECT_TRUE(arc.flags.Has(Flag::Missile));
}

// A bounce multiplies the falling speed by a negative factor. The fireball keeps 45875 / 65536,
// about 0.7, so 10 units down become 7 up, and a third of its sideways speed goes, 3 to 2. Glass
// keeps only about 0.3, so 8 units down become 2.4 up.
TEST(SarnuMotion, BouncingMissilesLoseSpeedOnTheFloorAndGlassSoonStops) {
  StartLevel();
  MapObject& ball = P_CreateMobj(0, 0, 4_units, Thing::Fireball);
  ball.flags2.Set(Flag2::BouncesOnFloor);
  ball.vx = 3_units;
  ball.vz = -10_units;
  P_MoveMobj(ball);
  EXPECT_EQ(ball.vz, M_FixedMultiply(-10_units, -45875));
  EXPECT_EQ(ball.vx, 2_units);

  MapObject& glass = P_CreateMobj(0, 0, 4_units, Thing::Glass1);
  glass.flags.Set(Flag::Missile);
  glass.flags2.Set(Flag2::BouncesOnFloor);
  glass.vz = -8_units;
  P_MoveMobj(glass);
  EXPECT_EQ(glass.vz, M_FixedMultiply(-8_units, -19660));
  // A second, slow fall from 1 unit at 1 unit per tic. It would rebound at only about 0.3 units,
  // and glass that slow is removed instead of bouncing on.
  glass.z = 1_units;
  glass.vz = -1_units;
  P_MoveMobj(glass);
  EXPECT_TRUE(glass.removed());

  // In a liquid it sinks at once.
  StartLevel(Room({.ceiling = 256, .floor_flat = kWater}));
  MapObject& sinking = P_CreateMobj(0, 0, 4_units, Thing::Fireball);
  sinking.flags2.Set(Flag2::BouncesOnFloor);
  sinking.vz = -10_units;
  P_MoveMobj(sinking);
  EXPECT_TRUE(sinking.removed());
}

// With no blocking object the refusal is taken for a wall and handed to P_WallBounce. That
// function only records its call here, so the ball keeps its 6 and 2 units of speed, and the
// slanted bounce further down can be worked out from them.
TEST(SarnuMotion, ABouncingMissileBouncesOffWallsAndThingsAndBurstsOnMonsters) {
  StartLevel();
  MapObject& ball = P_CreateMobj(0, 0, 32_units, Thing::Fireball);
  ball.flags2.Set(Flag2::BouncesOnFloor);
  ball.vx = 6_units;
  ball.vy = 2_units;
  mover.refuses = [](MapObject&, Fixed, Fixed) { return true; };
  P_MoveMobj(ball);
  EXPECT_TRUE(Called("wall bounce of 2"));
  EXPECT_TRUE(ball.flags.Has(Flag::Missile));
  EXPECT_EQ(mover.tries.size(), 1u);

  // Off another object it goes at a slant, with a quarter of its speed lost; off a monster it
  // bursts.
  MapObject& pillar = P_CreateMobj(-40_units, 0, kOnFloor, Thing::MapSpot);
  mover.blocker = &pillar;
  // Puts the random numbers back to the start, so the next draw is entry 1 of the table. The slant
  // comes from that draw: the remainder by 16 less 8 gives -8 to 7 degrees, added to the direction
  // from the pillar to the ball.
  M_ResetRandom();
  P_MoveMobj(ball);
  const Angle slant = Degrees(kStandardRandomTable[1] % 16 - 8);
  EXPECT_EQ(ball.angle, R_AngleFromPoint(pillar, ball) + slant);
  // Still the one call from before: bouncing off an object does not go through P_WallBounce.
  EXPECT_EQ(CountCalls("wall bounce of 2"), 1);
  EXPECT_EQ(ball.vx,
            Polar(ball.angle, M_FixedMultiply(P_QuickDistance(6_units, 2_units), 0xC000)).x);
  MapObject& guy = P_CreateMobj(-40_units, 0, kOnFloor, Thing::IceGuy);
  mover.blocker = &guy;
  P_MoveMobj(ball);
  EXPECT_EQ(ball.state, thing_info[Thing::Fireball].death_state);
}

// The full move to (8, 8) is refused because x changes. The second try keeps x and goes to (0, 8),
// which is accepted, so the object slides along y and its speed along x is cleared. As that try
// succeeds, a move along x alone is not asked for.
TEST(SarnuMotion, ASlidingThingTriesEachAxisWhenAnObjectBlocksIt) {
  StartLevel();
  MapObject& blocker = P_CreateMobj(64_units, 64_units, kOnFloor, Thing::IceGuy);
  MapObject& self = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
  self.flags2.Set(Flag2::Slides);
  self.vx = 8_units;
  self.vy = 8_units;
  mover.blocker = &blocker;
  // Only moves that change x are refused.
  mover.refuses = [](MapObject& thing, Fixed x, Fixed) { return x != thing.x; };
  P_MoveMobj(self);
  EXPECT_EQ(self.x, 0);
  EXPECT_EQ(self.y, 8_units);
  EXPECT_EQ(self.vx, 0);
  EXPECT_EQ(mover.tries.size(), 2u);
}

// Only the horizontal speed counts as momentum. The charge ends although vz is still 3 units, and
// that rest is cleared too, so the object does not leave the floor as it returns to its see state.
TEST(SarnuMotion, AChargeWithNoMomentumLeftEnds) {
  StartLevel();
  MapObject& self = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
  self.flags.Set(Flag::Charging);
  self.vz = 3_units;
  P_MoveMobj(self);
  EXPECT_FALSE(self.flags.Has(Flag::Charging));
  EXPECT_EQ(self.state, thing_info[Thing::IceGuy].see_state);
  EXPECT_EQ(self.vz, 0);
}

// P_FindThingUnder answers with the crate whatever the positions are. The body is lifted to the
// crate's top and its fall is stopped, and the view height is lowered by the same amount. The eye
// therefore stays where it was in that moment instead of jumping up with the body.
TEST(SarnuMotion, APlayerOnAnotherObjectStepsUpOntoIt) {
  StartLevel();
  MapObject& crate = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
  MapObject& body = P_CreateMobj(0, 0, 60_units, Thing::FighterPlayer);
  body.player = &players[0];
  players[0].view_height = kViewHeight;
  body.vz = -2_units;
  mover.under = &crate;
  P_MoveMobj(body);
  EXPECT_EQ(body.z, crate.top());
  EXPECT_TRUE(body.flags2.Has(Flag2::OnThing));
  EXPECT_EQ(body.vz, 0);
  EXPECT_EQ(players[0].view_height, kViewHeight - (crate.top() - 60_units));

  // A monster above another waits.
  MapObject& other = P_CreateMobj(0, 0, 90_units, Thing::IceGuy);
  other.flags2.Set(Flag2::MovesOverThings);
  other.vz = -2_units;
  P_MoveMobj(other);
  EXPECT_EQ(other.z, 90_units);
  EXPECT_EQ(other.vz, -2_units);
}

// A tic is flown in eight steps with a try for each, here 10 units apart, so a thin object on the
// way is not jumped over. Height moves in eighths as well: -8 shifted by 3 is -1, and eight steps
// bring the full -8. The state's tics go down once for the call, not once for each step.
TEST(SarnuMotion, AFastMissileFliesInEighthsAndLeavesATrail) {
  StartLevel();
  MapObject& wand = P_CreateMobj(0, 0, 32_units, Thing::WandMissile);
  wand.fast_missile = true;
  wand.vx = 80_units;
  wand.vz = -8;  // An eighth of it is -1.
  wand.tics = 5;
  // Each step draws for its smoke, and each puff of smoke draws once more as it is made.
  int smoke = 0;
  // Works out the number of puffs from the table before the flight. A value under 128 means a
  // puff, and then one more entry is skipped for its making, so the later steps read the right
  // entries. The random numbers are reset after the wand is made, because making an object draws
  // too.
  for (int step = 0, draw = 1; step < 8; ++step) {
    if (kStandardRandomTable[draw++] < 128) {
      ++smoke;
      ++draw;
    }
  }
  M_ResetRandom();
  P_FastMissileTick(wand);
  EXPECT_EQ(mover.tries.size(), 8u);
  EXPECT_EQ(wand.x, 80_units);
  EXPECT_EQ(wand.z, 32_units - 8);
  EXPECT_EQ(static_cast<int>(All(Thing::WandSmoke).size()), smoke);
  EXPECT_EQ(wand.tics, 4);

  // The others drop a flame on every fourth step, facing as they fly.
  MapObject& flame = P_CreateMobj(0, 0, 32_units, Thing::FlameMissile);
  flame.fast_missile = true;
  flame.vx = 8_units;
  flame.angle = 1234;
  // The count to the next flame is kept in the object, so the spacing carries over from one tic to
  // the next. Eight steps with a flame on every fourth give two flames, each 12 units below the
  // missile.
  flame.scratch1 = 2;
  P_FastMissileTick(flame);
  const std::vector<MapObject*> flames = All(Thing::FloorFlame);
  ASSERT_EQ(flames.size(), 2u);
  EXPECT_EQ(flames[0]->z, 20_units);
  EXPECT_EQ(flames[0]->angle, 1234u);
  EXPECT_EQ(flame.scratch1, 2);  // Counted down 3 since the second flame.

  // Stopped on the floor it does not move.
  flame.vx = 0;
  flame.z = flame.floor_z;
  mover.tries.clear();
  P_FastMissileTick(flame);
  EXPECT_TRUE(mover.tries.empty());

  // Blocked, it bursts and its state stays as the burst left it.
  MapObject& blocked = P_CreateMobj(0, 0, 32_units, Thing::FlameMissile);
  blocked.fast_missile = true;
  blocked.vx = 8_units;
  mover.refuses = [](MapObject&, Fixed, Fixed) { return true; };
  P_FastMissileTick(blocked);
  EXPECT_EQ(blocked.state, thing_info[Thing::FlameMissile].death_state);
  // The burst sets the tics of its own state. If the usual countdown still ran in this call, the
  // first death frame would be one tic short.
  EXPECT_EQ(blocked.tics, states[blocked.state].tics);
}

}  // namespace
}  // namespace tw::sarnu::objects_test
