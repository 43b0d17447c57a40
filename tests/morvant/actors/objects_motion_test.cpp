// The object thinker: states, wind, friction, landing, planes and riding on other things.
#include "morvant/play/p_actions.h"
#include "objects_world.h"
#include "world/p_angles.h"
#include "world/p_blockmap.h"
#include "world/p_flight.h"

namespace tw::morvant::objects_test {
namespace {

// A thing that floats where it is put and hears its own flight sound in its states.
MapObject& FloatingAxe() {
  MapObject& axe = P_CreateMobj(0, 0, 32_units, Thing::KnightAxe);
  axe.flags.Set(Flag::NoGravity);
  return axe;
}

// The two ways into a state differ on purpose here: the thinker follows a chain until a state has
// time left, while a direct change stops at the state it was given, even one of zero tics.
TEST(MorvantObjectStates, TheThinkerRunsZeroTicStatesButAStateChangeRunsOnlyItsOwn) {
  StartLevel();
  // The states table is global, so it is rewritten only while the guard is in scope.
  const StateTableGuard guard;
  const State first = State::KnightAxe;
  const State sound1 = first + 1, sound2 = first + 2, rest = first + 3;
  states[first] = {.tics = 1, .next = sound1};
  states[sound1] = {.tics = 0, .action = Action::MissileFlightSound, .next = sound2};
  states[sound2] = {.tics = 0, .action = Action::MissileFlightSound, .next = rest};
  states[rest] = {.tics = 3, .next = first};

  MapObject& axe = FloatingAxe();
  // The silent change enters the state without running an action, so the sounds counted below come
  // from the tic alone.
  P_ChangeMobjStateSilently(axe, first);
  // The one tic of the first state runs out, both sound states run and pass on at once, and the
  // chain rests in the state with 3 tics: two sounds from one tic.
  P_MobjTick(axe);
  EXPECT_EQ(heard.count(Sound::KnightAttack), 2);
  EXPECT_EQ(axe.state, rest);
  EXPECT_EQ(axe.tics, 3);

  // Clearing the record lets the next count show the direct change by itself.
  heard = {};
  EXPECT_TRUE(P_ChangeMobjState(axe, sound1));
  EXPECT_EQ(heard.count(Sound::KnightAttack), 1);
  EXPECT_EQ(axe.state, sound1);
  // Left with no time, the next tic takes one more off and the state lasts for good.
  P_MobjTick(axe);
  EXPECT_EQ(axe.state, sound1);
  EXPECT_EQ(axe.tics, kForever);
  EXPECT_EQ(heard.count(Sound::KnightAttack), 1);

  // Entering the null state removes the object, and the false result tells the caller to stop
  // using it as a live one.
  EXPECT_FALSE(P_ChangeMobjState(axe, State::Null));
  EXPECT_TRUE(axe.removed());
}

TEST(MorvantObjectStates, AnEndlessChainOfZeroTicStatesIsFatal) {
  StartLevel();
  const StateTableGuard guard;
  const State first = State::KnightAxe;
  states[first] = {.tics = 1, .next = first + 1};
  states[first + 1] = {.tics = 0, .next = first + 2};
  // The last two states point at each other with no time in either, so without a limit the tic
  // would never end.
  states[first + 2] = {.tics = 0, .next = first + 1};
  MapObject& axe = FloatingAxe();
  P_ChangeMobjStateSilently(axe, first);
  // The brackets are a pattern for one character, so the message may name either state of the
  // loop, 957 or 958.
  EXPECT_FATAL(P_MobjTick(axe), "P_MobjTick: endless chain of states at 95[78]");
  // Valid states run from 0 to kNumStates - 1, so the count itself is the first bad number.
  EXPECT_FATAL(P_StateInfo(State{kNumStates}), "P_StateInfo: bad state 1208");
}

TEST(MorvantObjectStates, ARemovedObjectStaysReadableWhileNamedAndGoesOnlyOnce) {
  StartLevel();
  MapObject& imp = P_CreateMobj(64_units, 0, 0, Thing::Imp);
  // The reference, not the level, is what keeps the removed object's memory readable from here on.
  Ref<MapObject> kept = &imp;
  P_DeleteMobj(imp);
  // A second removal must change nothing: the object is counted once among the retired thinkers
  // below.
  P_DeleteMobj(imp);
  P_RunAllThinkers();
  P_RunAllThinkers();
  EXPECT_TRUE(kept->removed());
  EXPECT_EQ(kept->type, Thing::Imp);
  EXPECT_EQ(kept->x, 64_units);
  EXPECT_EQ(P_CountRetiredThinkers(), 1u);
  // Letting go of the last reference frees the object at once, without another run of the
  // thinkers.
  kept = nullptr;
  EXPECT_EQ(P_CountRetiredThinkers(), 0u);

  // The queue of player corpses names only bodies of the level in play.
  A_KeepPlayerCorpse(P_CreateMobj(0, 0, 0, Thing::Player));
  // Starting a level empties the corpse queue, so its reference no longer holds the old body among
  // the retired.
  StartLevel();
  EXPECT_EQ(P_CountRetiredThinkers(), 0u);
}

// Fine sine and cosine are 65535 at their peaks and +-25 where they should be 0.
TEST(MorvantMotion, WindAndCurrentsPushWhatTheyMayInTheirDirections) {
  // The products are rounded down, which makes opposite winds differ by one. A push of 51200 times
  // 65535 / 65536 gives 51199, but -51200 stays -51200. Across the wind, 51200 x 25 / 65536 = 19.5
  // becomes 19, while -10240 x 25 / 65536 = -3.9 becomes -4.
  const struct {
    int special;
    Fixed dx, dy;
  } cases[] = {
      {40, 10239, 3},    // East, gently.
      {42, 51199, 19},   // East, hard.
      {44, -8, 20479},   // North.
      {48, 19, -51200},  // South, hard.
      {49, -10240, -4},  // West.
      {15, 0, 0},        // No wind there.
  };
  for (const auto& c : cases) {
    StartLevel(Room({.ceiling = 256, .special = c.special}));
    MapObject& feather = P_CreateMobj(100_units, 100_units, 0, Thing::Feather);
    // The tome stands in the same wind as the feather and must not move: the push depends on the
    // kind of thing as well as on the sector.
    MapObject& tome = P_CreateMobj(-100_units, 100_units, 0, Thing::TomeOfVigor);
    P_MobjHorizontalMove(feather);
    P_MobjHorizontalMove(tome);
    // The feather starts at rest, so its whole displacement after one move is the push of the
    // wind.
    EXPECT_EQ(feather.x - 100_units, c.dx) << c.special;
    EXPECT_EQ(feather.y - 100_units, c.dy) << c.special;
    EXPECT_EQ(tome.x, -100_units);
    EXPECT_EQ(tome.vx, 0);
  }
}

TEST(MorvantMotion, FrictionDependsOnTheFloorAndFlightAndSlowBodiesStopRunning) {
  // The kept shares of 2 units (131072) are 0.90625 on the ground or on a thing (118784),
  // 0.97265625 on ice (127488) and 0.91796875 in flight (120320). In plain air nothing is lost. A
  // speed of 4000 is low enough to be cut to 0, which also sends a running body to its standing
  // state but leaves an attack alone.
  const struct {
    const char* what;
    int special;
    Fixed z;
    ActorFlags2 flags2;
    int32_t morph_tics;
    Fixed vx, expected_vx;
    State state, expected_state;
  } cases[] = {
      {"ground", 0, 0, {}, 0, 2_units, 118784, State::PlayerRun, State::PlayerRun},
      {"ice", 15, 0, {}, 0, 2_units, 127488, State::PlayerRun, State::PlayerRun},
      {"flight",
       0,
       10_units,
       {Flag2::Flies},
       0,
       2_units,
       120320,
       State::PlayerRun,
       State::PlayerRun},
      {"air", 0, 10_units, {}, 0, 2_units, 2_units, State::PlayerRun, State::PlayerRun},
      {"on a thing",
       0,
       10_units,
       {Flag2::OnThing},
       0,
       2_units,
       118784,
       State::PlayerRun,
       State::PlayerRun},
      {"stop", 0, 0, {}, 0, 4000, 0, State::PlayerRun + 2, State::PlayerStand},
      {"stop morphed",
       0,
       0,
       {},
       5,
       4000,
       0,
       State::ChickenPlayerRun + 3,
       State::ChickenPlayerStand},
      {"stop attacking", 0, 0, {}, 0, 4000, 0, State::PlayerAttack, State::PlayerAttack},
  };
  for (const auto& c : cases) {
    StartLevel(Room({.ceiling = 256, .special = c.special}));
    MapObject& body = Body();
    // The morph counter decides which set of running and standing states applies, so it has to be
    // in place before the move.
    players[0].morph_tics = c.morph_tics;
    P_ChangeMobjStateSilently(body, c.state);
    body.z = c.z;
    body.flags2.Set(c.flags2);
    body.vx = c.vx;
    P_MobjHorizontalMove(body);
    // The body covers its full old speed first; friction only affects the next move.
    EXPECT_EQ(body.x, c.vx) << c.what;
    EXPECT_EQ(body.vx, c.expected_vx) << c.what;
    EXPECT_EQ(body.state, c.expected_state) << c.what;
  }
}

// After a reset the play draws are 8, 109, 220, 222, 241, 149, 107.
TEST(MorvantMotion, LandingInLiquidSplashes) {
  // The splash and the drop each take a draw as they are made, 8 and 109. The water drop then gets
  // (220 - 222) << 8 = -512, (241 - 149) << 8 = 23552 and 2 units + (107 << 8) = 158464. Sludge
  // differs in starting from 1 unit. Lava smoke draws once: 1 unit + (220 << 7) = 93696.
  const struct {
    const char* flat;
    Thing base, drop;
    Fixed vx, vy, vz;
    Sound sound;
  } cases[] = {
      {"FLTWAWA1", Thing::WaterSplash, Thing::WaterDrop, -512, 23552, 158464, Sound::Gloop},
      {"FLTLAVA1", Thing::LavaSplash, Thing::LavaSmoke, 0, 0, 93696, Sound::Burn},
      {"FLTSLUD1", Thing::SludgeSplash, Thing::SludgeChunk, -512, 23552, 92928, Sound::None},
  };
  for (const auto& c : cases) {
    StartLevel(Room({.ceiling = 256, .floor_flat = c.flat}));
    MapObject& pod = P_CreateMobj(64_units, 0, 4_units, Thing::Pod);
    // From 4 units up, a fall of 8 crosses the floor within this one move, which is what makes it
    // a landing.
    pod.vz = -8_units;
    M_ResetRandom();
    P_MobjVerticalMove(pod);
    EXPECT_EQ(pod.z, 0);
    EXPECT_EQ(All(c.base).size(), 1u) << c.flat;
    ASSERT_EQ(All(c.drop).size(), 1u) << c.flat;
    const MapObject& drop = *All(c.drop)[0];
    EXPECT_EQ(drop.vx, c.vx) << c.flat;
    EXPECT_EQ(drop.vy, c.vy) << c.flat;
    EXPECT_EQ(drop.vz, c.vz) << c.flat;
    // Water drops and sludge chunks name the thing that made them, while lava smoke names nothing.
    // The smoke is also the row without sideways speed, so that column picks the expectation.
    EXPECT_EQ(drop.target, c.vx != 0 ? &pod : nullptr) << c.flat;
    EXPECT_EQ(heard.count(c.sound), c.sound == Sound::None ? 0 : 1) << c.flat;

    // What sinks onto the floor it already touched, or stands above it, stirs nothing.
    pod.vz = -1_units;
    P_MobjVerticalMove(pod);
    // The sector floor is at 0, so a floor_z of 8 units puts the pod on something above the
    // liquid. The call then reports solid ground.
    pod.floor_z = 8_units;
    EXPECT_EQ(P_SplashOnFloor(pod), Terrain::Solid);
    EXPECT_EQ(All(c.drop).size(), 1u) << c.flat;
  }
}

TEST(MorvantMotion, FeetSinkIntoLiquidFloorsFromTheStart) {
  StartLevel(Room({.ceiling = 256, .floor_flat = "FLTWAWA1"}));
  // No tic has run yet, so the flag must come from the spawn itself, and it goes to the player but
  // not to the pod.
  EXPECT_TRUE(Body().flags2.Has(Flag2::FeetClipped));
  EXPECT_FALSE(P_CreateMobj(0, 0, kOnFloor, Thing::Pod).flags2.Has(Flag2::FeetClipped));
  StartLevel();
  EXPECT_FALSE(Body().flags2.Has(Flag2::FeetClipped));
}

TEST(MorvantMotion, HardLandingsJoltTheViewOfPlayersThatDoNotFly) {
  for (const bool flying : {false, true}) {
    StartLevel();
    MapObject& body = Body();
    if (flying) body.flags2.Set(Flag2::Flies);
    body.z = 5_units;
    body.vz = -10_units;
    P_MobjVerticalMove(body);
    EXPECT_EQ(body.z, 0);
    EXPECT_EQ(body.vz, 0);
    // The landing speed shifted right by 3 dips the view by 1.25 units. A flying player stops at
    // the floor just the same, but without the dip, the recentring or the sound.
    EXPECT_EQ(players[0].view_delta, flying ? 0 : -10_units >> 3);
    EXPECT_EQ(players[0].recentring, !flying);
    EXPECT_EQ(heard.count(Sound::PlayerLand), flying ? 0 : 1);
  }
}

TEST(MorvantMotion, FliersHoverOnEveryOtherPairOfTicsAndLowGravityFallsSlowly) {
  StartLevel();
  MapObject& body = Body();
  body.flags.Set(Flag::NoGravity);
  body.flags2.Set(Flag2::Flies);
  body.z = 20_units;
  // Time 1 falls in a pair of tics without hovering and time 2 in a pair with it, so the height
  // must hold still first and then change.
  level.time = 1;
  P_MobjVerticalMove(body);
  EXPECT_EQ(body.z, 20_units);
  level.time = 2;  // 2 x 409 / 4 = 204 fine angles.
  P_MobjVerticalMove(body);
  EXPECT_EQ(body.z, 20_units + FineSine(204));

  MapObject& feather = P_CreateMobj(64_units, 0, 40_units, Thing::Feather);
  feather.flags.Clear(Flag::NoGravity);
  feather.flags2.Set(Flag2::LowGravity);
  // Gravity is applied after the position has moved. The first call starts from rest and only sets
  // the speed to -1/4; the second falls by that 1/4 and then adds another 1/8. The first pull is
  // twice as strong as the later ones.
  P_MobjVerticalMove(feather);
  EXPECT_EQ(feather.vz, -kFracUnit / 4);
  P_MobjVerticalMove(feather);
  EXPECT_EQ(feather.vz, -kFracUnit * 3 / 8);
  EXPECT_EQ(feather.z, 40_units - kFracUnit / 4);
}

TEST(MorvantMotion, ACorpseThatReachesTheFloorEntersItsCrashState) {
  StartLevel();
  const ThingInfo imp_info = thing_info[Thing::Imp];
  // The barrel state merely serves as one that a landing imp would not otherwise enter.
  thing_info[Thing::Imp].crash_state = State::Barrel;
  for (const bool corpse : {true, false}) {
    MapObject& imp = P_CreateMobj(64_units, 0, 4_units, Thing::Imp);
    imp.flags.Clear(Flag::NoGravity);
    if (corpse) imp.flags.Set(Flag::Corpse);
    imp.vz = -8_units;
    // A fall of 8 from a height of 4 reaches the floor in one move; only the Corpse flag differs
    // between the two rounds.
    P_MobjVerticalMove(imp);
    EXPECT_EQ(imp.state == State::Barrel, corpse);
  }
  // The thing table is shared with other tests, so the saved entry goes back after both rounds.
  thing_info[Thing::Imp] = imp_info;
}

TEST(MorvantMotion, MissilesMeetingFloorsAndCeilings) {
  // A bouncing missile enters its burst state yet stays a missile with its speed reversed, so the
  // state alone does not tell whether it is spent. Floor fire keeps both its state and its
  // downward speed. Under a sky a missile is removed without bursting, but a skull stays and
  // starts to fall at 1 unit a tic.
  const struct {
    const char* what;
    Thing type;
    const char* ceiling_flat;
    Fixed z, vz;
    bool removed, missile;
    State state;
    Fixed after_vz;
  } cases[] = {
      {"bursts", Thing::WandMissile, "CEILING", 2_units, -4_units, false, false,
       State::WandMissileBurst, 0},
      {"bounces", Thing::WandMissile, "CEILING", 2_units, -4_units, false, true,
       State::WandMissileBurst, 4_units},
      {"climbs", Thing::FloorFire, "CEILING", 2_units, -4_units, false, true, State::FloorFire,
       -4_units},
      {"hits the roof", Thing::WandMissile, "CEILING", 240_units, 20_units, false, false,
       State::WandMissileBurst, 0},
      {"into the sky", Thing::WandMissile, "F_SKY1", 240_units, 20_units, true, true,
       State::WandMissile, 0},
      {"a skull drops", Thing::Skull, "F_SKY1", 240_units, 20_units, false, true, State::Skull,
       -1_units},
  };
  for (const auto& c : cases) {
    StartLevel(Room({.ceiling = 256, .ceiling_flat = c.ceiling_flat}));
    MapObject& missile = P_CreateMobj(0, 64_units, c.z, c.type);
    missile.flags.Set({Flag::Missile, Flag::NoGravity});
    // The expected speed also drives the setup: only the bouncing row ends with a positive one.
    if (c.after_vz > 0) missile.flags2.Set(Flag2::BouncesOnFloor);
    missile.vx = 3_units;
    missile.vz = c.vz;
    P_MobjVerticalMove(missile);
    EXPECT_EQ(missile.removed(), c.removed) << c.what;
    EXPECT_EQ(missile.flags.Has(Flag::Missile), c.missile) << c.what;
    EXPECT_EQ(missile.state, c.state) << c.what;
    EXPECT_EQ(missile.vz, c.after_vz) << c.what;
  }
}

// East of x = 256 the ceiling is 64 units high.
TEST(MorvantMotion, WhatAWallStopsUnderASkyVanishesButASkullDrops) {
  const struct {
    const char* what;
    Thing type;
    bool missile;
    const char* ceiling_flat;
    bool removed;
    State state;
    Fixed vz;
  } cases[] = {
      {"into the sky", Thing::WandMissile, true, "F_SKY1", true, State::WandMissile, 0},
      {"against a wall", Thing::WandMissile, true, "CEILING", false, State::WandMissileBurst, 0},
      {"a skull", Thing::Skull, true, "F_SKY1", false, State::Skull, -1_units},
      {"no missile", Thing::Imp, false, "F_SKY1", false, State::ImpStand, 0},
  };
  for (const auto& c : cases) {
    MapBuilder map;
    map.AddSector(Box(0, 0, 256, 256), {.ceiling = 256});
    map.AddSector(Box(256, 0, 512, 256), {.ceiling = 64, .ceiling_flat = c.ceiling_flat});
    // The map is built by hand here, so it needs its own start for the first player.
    map.AddThing({.x = 64, .y = 64, .type = 1});
    StartLevel(map);
    // A step of 10 units from x = 244 carries the thing's edge over the line at 256. At a height
    // of 100 it cannot enter under the ceiling of 64, so the move is blocked.
    MapObject& thing = P_CreateMobj(244_units, 128_units, 100_units, c.type);
    thing.flags.Set(Flag::NoGravity);
    if (c.missile) thing.flags.Set(Flag::Missile);
    thing.vx = 10_units;
    P_MobjHorizontalMove(thing);
    EXPECT_EQ(thing.removed(), c.removed) << c.what;
    EXPECT_EQ(thing.x, 244_units) << c.what;
    EXPECT_EQ(thing.vx, c.removed ? 10_units : 0) << c.what;  // What is gone is left as it was.
    EXPECT_EQ(thing.state, c.state) << c.what;
    EXPECT_EQ(thing.vz, c.vz) << c.what;
  }
}

TEST(MorvantMotion, AWhirlwindSurvivesFiftyNineCollisions) {
  StartLevel();
  MapObject& whirlwind = P_CreateMobj(0, 64_units, 0, Thing::Whirlwind);
  whirlwind.vx = 10_units;
  // The loop makes 59 calls that must leave the flight untouched, speed included; the 60th, below,
  // bursts it like another missile.
  for (int collision = 1; collision < 60; ++collision) P_DetonateMissile(whirlwind);
  EXPECT_TRUE(whirlwind.flags.Has(Flag::Missile));
  EXPECT_EQ(whirlwind.state, State::Whirlwind);
  EXPECT_EQ(whirlwind.vx, 10_units);
  P_DetonateMissile(whirlwind);
  EXPECT_FALSE(whirlwind.flags.Has(Flag::Missile));
  EXPECT_EQ(whirlwind.state, State::WhirlwindBurst);
  EXPECT_EQ(whirlwind.vx, 0);
}

TEST(MorvantMotion, APlayerStandingOnAPodIsCarriedAlong) {
  StartLevel();
  MapObject& pod = P_CreateMobj(128_units, 0, 0, Thing::Pod);
  pod.vx = 3_units;
  pod.vy = -1_units;
  pod.z = -4_units;  // Sunk into its floor.
  MapObject& body = Body();
  // A thing is filed in the map by its position, so it is taken out before x changes and put back
  // after. Otherwise the search for things underfoot would look in the old place.
  P_UnlinkThing(body);
  body.x = 128_units;
  P_LinkThing(body);
  body.z = pod.top() + 4_units;
  body.vz = -8_units;

  P_MobjTick(body);
  EXPECT_TRUE(body.flags2.Has(Flag2::OnThing));
  EXPECT_EQ(body.vz, 0);
  EXPECT_EQ(body.vx, 3_units);
  EXPECT_EQ(body.vy, -1_units);
  // The pod is 54 units high, so the body starts at -4 + 54 + 4 = 54. Raising the pod by 4 to its
  // floor raises the body to 58, and its own fall of 8 is dropped.
  EXPECT_EQ(body.z, 58_units);  // Lifted with the pod.
  EXPECT_EQ(pod.z, 0);

  // The pod's speed was taken over after the body had made its own move, so the ride shows one tic
  // later: 128 + 3 = 131.
  P_MobjTick(body);
  EXPECT_EQ(body.x, 131_units);
}

TEST(MorvantMotion, ABlasterMissileMovesInEighthsAndSmokes) {
  StartLevel();
  MapObject& missile = P_CreateMobj(0, 128_units, 32_units, Thing::BlasterMissile);
  missile.blaster = true;
  missile.vx = 16_units;
  M_ResetRandom();
  // Each eighth covers 2 units and makes one draw to decide on smoke. The first draw, 8, leaves
  // smoke at x = 2, 8 units below the missile.
  missile.Think();
  EXPECT_EQ(missile.x, 16_units);
  // Of the draws 8, then 220, 222, 241, 149, 107, 75, 248, only the first is below 64; the smoke
  // takes 109 for itself.
  ASSERT_EQ(All(Thing::BlasterSmoke).size(), 1u);
  EXPECT_EQ(All(Thing::BlasterSmoke)[0]->x, 2_units);
  EXPECT_EQ(All(Thing::BlasterSmoke)[0]->z, 24_units);
  // Eight steps and one puff of smoke used nine draws, so this is the tenth.
  EXPECT_EQ(P_GameRandom(), 254);

  missile.vx = 0;
  // Eighths of 8 units bring it down from 32 to the floor within the tic, and the burst ends the
  // remaining steps.
  missile.vz = -64_units;
  missile.Think();
  EXPECT_EQ(missile.z, 0);
  EXPECT_FALSE(missile.flags.Has(Flag::Missile));
  EXPECT_EQ(missile.state, State::BlasterBurst);
}

TEST(MorvantMotion, ALastingMonsterRisesAtItsSpotInTeleportFog) {
  StartLevel();
  MapObject& corpse = P_CreateMobj(200_units, 0, 0, Thing::Imp);
  // The spot is kept in whole map units and degrees, as in the map data, and the respawn converts
  // them. Option 8 becomes the Ambush flag.
  corpse.spawn_point = {.x = -200, .y = 50, .angle = 90, .type = 66, .options = 8};
  P_RespawnMonster(corpse);
  EXPECT_TRUE(corpse.removed());
  const std::vector<MapObject*> fog = All(Thing::TeleportFog);
  ASSERT_EQ(fog.size(), 2u);
  // One fog appears where the corpse lay and one at the spot, and each makes its own sound.
  EXPECT_EQ(fog[0]->x, 200_units);
  EXPECT_EQ(fog[1]->x, -200_units);
  EXPECT_EQ(fog[1]->z, 32_units);
  EXPECT_EQ(heard.count(Sound::Teleport), 2);
  ASSERT_EQ(All(Thing::Imp).size(), 1u);
  const MapObject& imp = *All(Thing::Imp)[0];
  EXPECT_EQ(imp.y, 50_units);
  EXPECT_EQ(imp.angle, kAngle90);
  EXPECT_EQ(imp.reaction_time, 18);
  EXPECT_TRUE(imp.flags.Has(Flag::Ambush));
  // The new monster inherits the spot, so it can rise there again after its next death.
  EXPECT_EQ(imp.spawn_point.x, -200);
}

TEST(MorvantObjectStates, ActionsOfTheWrongKindAreSkipped) {
  StartLevel();
  MapObject& body = Body();
  const Fixed z = body.z;
  // Number 0 is skipped and the other weapon actions are run on a map object, which has no weapon
  // to give them. None may touch the body.
  for (int number = 1; number < kNumActions; ++number) {
    const auto action = static_cast<Action>(number);
    if (IsWeaponAction(action)) P_RunAction(action, body);
  }
  // This is the opposite mismatch: an action for map objects called with a player and a weapon
  // overlay.
  P_RunAction(Action::FreeTarget, players[0], players[0].overlays[0]);
  EXPECT_EQ(body.z, z);
  EXPECT_EQ(body.player, &players[0]);

  // Given an object, the same action does run: it detaches the player and lifts the body, which
  // shows that the earlier calls were skipped and not merely harmless.
  P_RunAction(Action::FreeTarget, body);
  EXPECT_EQ(body.z, 260_units);
  EXPECT_EQ(body.player, nullptr);
  EXPECT_TRUE(body.flags.HasAll({Flag::Corpse, Flag::NoGravity, Flag::StepsOffLedges}));
  EXPECT_FALSE(body.flags.Has({Flag::Shootable, Flag::Solid}));
  EXPECT_FALSE(body.flags2.Has(Flag2::MovesOverThings));
}

}  // namespace
}  // namespace tw::morvant::objects_test
