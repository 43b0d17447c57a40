// The momentum, places and looks of what the effect actions throw, worked by hand from the play
// stream's draws. Starting after entry 0 of the table they are 8, 109, 220, 222, 241, 149, 107,
// 75, 248, 254; after entry 16 they are 47, 80, 242, 154, 27, 205, 128, 161.
#include <gtest/gtest.h>

#include <vector>

#include "objects.h"
#include "quarle/play/p_actions.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

// The single room has its floor at the default height, so the expected heights in the tests below
// count straight from where the thrower stands, with no step or ledge near the pieces.
MapBuilder Hall() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 1024, 512));
  return map;
}

// The newest of the type.
MapObject* Newest(Thing type) {
  // The walk doesn't stop at the first match but keeps overwriting it, so the last match in list
  // order wins, which is the newest as long as things are listed in the order they were made. With
  // no match the result is null, and the callers dereference it unchecked, so they must know that
  // the piece exists.
  MapObject* found = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) found = &thing;
  }
  return found;
}

TEST(QuarleMonsterEffects, ThrownPiecesTakeTheirMomentumFromTheDrawsInOrder) {
  constexpr Fixed kCentreX = 500_units;
  constexpr Fixed kCentreY = 256_units;
  // Each row gives the offset from the thrower and the momentum that the first draws must produce.
  // For chunk A, 8 & 15 is 8 and 109 & 7 is 5, so vx is 3; 220 & 7 is 4 and 222 & 15 is 14, so vy
  // is -10. For metal, -101 << 22 is 0xE6C00000 as an angle, and half a turn less is 0x66C00000. A
  // change in the order of the draws inside an action shows up here as wrong numbers.
  const struct {
    const char* what;
    void (*action)(MapObject&);
    Thing piece;
    Fixed dx, dy, dz;  // From the thrower.
    Fixed vx, vy, vz;
    Angle angle;
    State state;  // Null: not looked at.
  } cases[] = {
      {"chunk A: (8 & 15) - (109 & 7), (220 & 7) - (222 & 15), 241 & 15", A_SpectreChunkA,
       Thing::SpectreChunkA, 0, 0, 10_units, 3_units, -10_units, 1_units, 0, State::Null},
      {"chunk B: (8 & 7) - (109 & 15), (220 & 15) - (222 & 7), 241 & 7", A_SpectreChunkB,
       Thing::SpectreChunkB, 0, 0, 10_units, -13_units, 6_units, 1_units, 0, State::Null},
      {"sparks: 10 x ((8 & 3) - (109 & 3)), 10 x ((220 & 3) - (222 & 3))", A_Sparks, Thing::Spark,
       -10_units, -20_units, 0, 0, 0, 1_units, 0, State{199}},
      {"metal: (8 - 109) << 22 less a half turn, 220 << 9", A_ThrowMetalDebris,
       Thing::OverseerPlate, 0, 0, 24_units, M_FixedMultiply(6_units, Cosine(0x66C00000)),
       M_FixedMultiply(6_units, Sine(0x66C00000)), 220 << 9, 0x66C00000, State::Null},
      {"flesh: (8 - 109) << 22 less a quarter turn, 220 << 10", A_ThrowFleshDebris,
       Thing::LeaperArm, 0, 0, 24_units, M_FixedMultiply(20_units, Cosine(0xA6C00000)),
       M_FixedMultiply(20_units, Sine(0xA6C00000)), 220 << 10, 0xA6C00000, State::Null},
      {"a released spectre rises at 8 << 9", A_ReleaseSpectre70, Thing::PrelateSpectre, 0, 0, 0, 0,
       0, 8 << 9, 0, State::Null},
      // Look 8 mod 19; fine angle 109 x 8192 / 255 = 3501; speeds 220 & 15 and 222 & 15.
      {"flesh debris", A_SpawnDebris, Thing::FleshDebris, 0, 0, 24_units,
       M_FixedMultiply(FineCosine(3501), 12_units), M_FixedMultiply(FineSine(3501), 14_units),
       1_units, Angle{3501} << kAngleToFineShift,
       State{Number(thing_info[Thing::FleshDebris].spawn_state) + 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Hall());
    MapObject& thrower = Spawn(Thing::Overseer, 500, 256);
    // The index is set after the thrower is placed and right before the action, so nothing drawn
    // during the setup can shift the sequence. A draw steps the index first, so 0 makes entry 1,
    // the 8, come next.
    random_streams.play_index = 0;
    c.action(thrower);
    // This has to be an ASSERT: if the piece is missing, Newest returns null and the next line
    // would dereference it. It also shows that the action makes exactly one thing.
    ASSERT_EQ(calls.spawned, std::vector{c.piece});
    const MapObject& piece = *Newest(c.piece);
    EXPECT_EQ(piece.x, kCentreX + c.dx);
    EXPECT_EQ(piece.y, kCentreY + c.dy);
    EXPECT_EQ(piece.z, c.dz);
    EXPECT_EQ(piece.vx, c.vx);
    EXPECT_EQ(piece.vy, c.vy);
    EXPECT_EQ(piece.vz, c.vz);
    EXPECT_EQ(piece.angle, c.angle);
    if (c.state != State::Null) {
      EXPECT_EQ(piece.state, c.state);
    }
  }
}

TEST(QuarleMonsterEffects, ABrokenCrystalDarkensAndLowersItsSectorAndScattersRubble) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 512, 512), {.floor = 64});
  // The neighbour's floor lies 80 units below the crystal's own, and it is the height that the
  // crystal's sector is expected to end at.
  map.AddSector(Box(512, 0, 1024, 512), {.floor = -16});
  Start(map);
  MapObject& crystal = Spawn(Thing::PowerCrystal, 200, 256, 64);
  random_streams.play_index = 0;
  A_BreakApart(crystal);
  const Sector& sector = level.sectors[0];
  EXPECT_EQ(sector.light, 0);
  EXPECT_EQ(sector.floor_height, -16_units);
  std::vector<Thing> rubble;
  // The eight kinds of rubble must stay consecutive in Thing, because the expected list is built
  // by adding to the first.
  for (int i = 0; i < 8; ++i) rubble.push_back(Thing::Rubble1 + i);
  EXPECT_EQ(calls.spawned, rubble);
  // (8 & 15) - (109 & 7), (220 & 7) - (222 & 7), (241 & 3) + 7; then 149, 107, 75, 248, 254.
  const MapObject& first = *Newest(Thing::Rubble1);
  EXPECT_EQ(first.vx, 3_units);
  EXPECT_EQ(first.vy, -2_units);
  EXPECT_EQ(first.vz, 8_units);
  const MapObject& second = *Newest(Thing::Rubble2);
  // Each piece uses five draws, so the second starts at the sixth: 149 & 15 is 5 less 107 & 7,
  // which is 3, giving 2; 75 & 7 is 3 less 248 & 7, which is 0, giving 3; and (254 & 3) + 7 is 9.
  EXPECT_EQ(second.vx, 2_units);
  EXPECT_EQ(second.vy, 3_units);
  EXPECT_EQ(second.vz, 9_units);
}

// The guard's death takes down the fields of its sector, and only lines with both their sides.
TEST(QuarleMonsterEffects, AFieldGuardsDeathTakesDownTheFieldsOfItsSector) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 512, 512));
  map.AddSector(Box(512, 0, 1024, 512));
  Start(map);
  // The sector's one line into the next room is the field; one of its walls claims two sides.
  Line* field = nullptr;
  Line* false_field = nullptr;
  // A line with a back side can only be the one shared with the second room. The others are outer
  // walls, of which the last one visited is kept.
  for (Line* line : level.sectors[0].lines) (line->back_side ? field : false_field) = line;
  ASSERT_TRUE(field && false_field);
  for (Line* line : {field, false_field}) {
    line->special = 148;
    line->flags.Set(LineFlag::Blocks);
    // The flag is set on the wall too, although its back_side is null. The action therefore has to
    // go by the side itself: relying on the flag would strip the wall and reach through a null
    // pointer.
    line->flags.Set(LineFlag::TwoSided);
    line->front_side->middle_texture = 1;
  }
  field->back_side->middle_texture = 1;
  MapObject& guard = Spawn(Thing::FieldGuard, 200, 256);
  A_DropForceField(guard);
  EXPECT_FALSE(guard.flags.Has(Flag::Solid));
  EXPECT_EQ(field->special, 0);
  EXPECT_FALSE(field->flags.Has(LineFlag::Blocks));
  EXPECT_EQ(field->front_side->middle_texture, 0);
  EXPECT_EQ(field->back_side->middle_texture, 0);
  EXPECT_EQ(false_field->special, 148) << "a line with one side is no field";
  EXPECT_TRUE(false_field->flags.Has(LineFlag::Blocks));
  EXPECT_EQ(false_field->front_side->middle_texture, 1);
}

// One call drifts the spot, counts its threshold down and drops two bolts: one at a random offset,
// whose kind depends on the count, and one straight above the spot, which is a plain RainBolt in
// all three cases. The count drops before it is compared, so 26 becomes 25, is no longer above 25,
// and already gives the heavy kind.
TEST(QuarleMonsterEffects, SpectralRainFallsAroundAndAboveItsSpot) {
  const struct {
    const char* what;
    int32_t threshold;
    int32_t threshold_after;
    Thing around;
  } cases[] = {
      {"while above 25 the bolts around are light", 30, 29, Thing::RainBolt},
      {"then heavy", 26, 25, Thing::HeavyRainBolt},
      {"a spent count stays at 0", 0, 0, Thing::HeavyRainBolt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Hall());
    MapObject& caster = Spawn(Thing::PriestSpectre, 100, 100);
    MapObject& spot = Spawn(Thing::SpectralSpot, 500, 256, 0, {});
    spot.threshold = c.threshold;
    spot.target = &caster;
    spot.health = -2;
    random_streams.play_index = 16;
    A_SpectralRain(spot);
    EXPECT_EQ(spot.threshold, c.threshold_after);
    // (47 & 3) - (80 & 3), (242 & 3) - (154 & 3); the bolt around by 50 x ((27 & 3) - (205 & 3))
    // and 50 x ((128 & 3) - (161 & 3)).
    EXPECT_EQ(spot.vx, 3_units);
    EXPECT_EQ(spot.vy, 0);
    ASSERT_EQ(calls.spawned, (std::vector{c.around, Thing::RainBolt}));
    int seen = 0;
    for (MapObject& bolt : Thinkers<MapObject>()) {
      if (bolt.type != Thing::RainBolt && bolt.type != Thing::HeavyRainBolt) continue;
      // The bolts are told apart by creation order alone: the first seen is the one around, the
      // second the one above. The offset works out as 50 x (3 - 1) = 100 in x and 50 x (0 - 1) =
      // -50 in y, hence 600 and 206.
      const bool above = seen++ == 1;
      EXPECT_EQ(bolt.x, above ? 500_units : 600_units);
      EXPECT_EQ(bolt.y, above ? 256_units : 206_units);
      EXPECT_EQ(bolt.vz, -18_units);
      // The bolts belong to the caster, the spot's own target, and not to the spot, and they take
      // over the spot's health.
      EXPECT_EQ(bolt.target.get(), &caster);
      EXPECT_EQ(bolt.health, -2);
    }
    EXPECT_EQ(seen, 2);
  }
}

// The target stands due east, so the aim is angle 0 before the spread. Each shot takes two draws
// for its spread and then one for its damage, which is why the second slicer shot starts at 222
// and the third at 107.
TEST(QuarleMonsterEffects, ShotsSpreadAndHurtByTheDrawsInOrder) {
  const struct {
    const char* what;
    void (*action)(MapObject&);
    // The distance has to be short enough for the widest spread to hit still. For the slicer, -101
    // << 20 is almost 9 degrees, or about 10 units sideways at 64.
    int distance;
    Sound sound;
    std::vector<int32_t> damages;
  } cases[] = {
      // Spread (8 - 109) << 19, damage (220 mod 5) x 3 + 3.
      {"a rifle shot", A_RifleShot, 100, Sound::Rifle, {3}},
      // Spreads (8 - 109), (222 - 241), (107 - 75) << 20; damages (220 & 7), (149 & 7) and
      // (248 & 7), each + 1.
      {"three slicer shots", A_TripleShot, 64, Sound::SlicerShot, {5, 6, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Hall());
    MapObject& shooter = Spawn(Thing::Rebel, 300, 256);
    MapObject& target = Spawn(Thing::Acolyte, 300 + c.distance, 256);
    shooter.target = &target;
    random_streams.play_index = 0;
    c.action(shooter);
    EXPECT_EQ(calls.sounds.front(), c.sound);
    std::vector<int32_t> damages;
    for (const Hit& hit : calls.hits) {
      EXPECT_EQ(hit.target, &target);
      damages.push_back(hit.damage);
    }
    EXPECT_EQ(damages, c.damages);
  }
}

TEST(QuarleMonsterEffects, TheLeaperJumpsAtTwoThirdsOfItsSpeedTowardItsTarget) {
  Start(Hall());
  MapObject& leaper = Spawn(Thing::Leaper, 100, 256);
  MapObject& prey = Spawn(Thing::Player, 400, 256);
  leaper.target = &prey;
  A_Leap(leaper);
  EXPECT_EQ(calls.sounds, std::vector{Sound::LeaperJump});
  // The leaper is lifted 64 units at once, and that height is what the downward speed then uses up
  // over the flight: 64 x 65536 / 37 is 113359.
  EXPECT_EQ(leaper.z, 64_units);
  EXPECT_EQ(leaper.angle, 0u);
  // 12 x 0xAAAA = 524280 a tic, along angle 0 whose table cosine is 65535 and sine 25; 300 units
  // take 37 tics; the drop of 64 units over them.
  EXPECT_EQ(leaper.vx, 524272);
  EXPECT_EQ(leaper.vy, 199);
  EXPECT_EQ(leaper.vz, -113359);
  EXPECT_TRUE(leaper.flags.Has(Flag::NoGravity));
  EXPECT_EQ(leaper.reaction_time, 60);
}

TEST(QuarleMonsterEffects, TheEntitySplitsIntoThreeShardsAroundWhereItCameOut) {
  Start(Hall());
  MapObject& pod = Spawn(Thing::EntityPod, 500, 256);
  A_SummonEntity(pod);
  MapObject& entity = *Newest(Thing::Entity);
  EXPECT_EQ(entity.z, 70_units);
  EXPECT_EQ(entity.vz, 5_units);
  MapObject& prey = Spawn(Thing::Player, 500, 500);
  entity.target = &prey;
  // Moving the entity without telling it separates its present place from the remembered one, so
  // shards placed around x 540 would fail below.
  entity.x += 40_units;  // It has moved since; the shards come from where it came out.
  // The angle is pinned because the ring is laid out from it: one shard straight ahead, one at 90
  // degrees and one at 270, each at twice a shard's radius.
  entity.angle = 0;
  A_SplitEntity(entity);

  const Fixed reach = 2 * thing_info[Thing::EntityShard].radius;
  std::vector<const MapObject*> shards;
  for (const MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::EntityShard) shards.push_back(&thing);
  }
  ASSERT_EQ(shards.size(), 3u);
  const Fixed xs[] = {500_units + M_FixedMultiply(reach, Cosine(0)),
                      500_units + M_FixedMultiply(reach, Cosine(kAngle90)),
                      500_units + M_FixedMultiply(reach, Cosine(kAngle270))};
  const Fixed ys[] = {256_units + M_FixedMultiply(reach, Sine(0)),
                      256_units + M_FixedMultiply(reach, Sine(kAngle90)),
                      256_units + M_FixedMultiply(reach, Sine(kAngle270))};
  // The shards are matched to the expected places by index, so this relies on their being created
  // in the order ahead, 90, 270.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shards[i]->x, xs[i]);
    EXPECT_EQ(shards[i]->y, ys[i]);
    EXPECT_EQ(shards[i]->z, 70_units);
    EXPECT_EQ(shards[i]->target.get(), &prey);
    EXPECT_EQ(shards[i]->angle, R_AngleFromPoint(*shards[i], prey));
  }
  // The first is thrust along its new angle; the others drift 4 units out along their way.
  EXPECT_EQ(shards[0]->vx, M_FixedMultiply(5120000, Cosine(shards[0]->angle)));
  EXPECT_EQ(shards[0]->vy, M_FixedMultiply(5120000, Sine(shards[0]->angle)));
  // The 4 is a raw fixed-point value without the _units suffix, so the drift is a tiny fraction of
  // a map unit, while 5120000 for the first shard is 78.125 units.
  EXPECT_EQ(shards[1]->vy, M_FixedMultiply(4, Sine(kAngle90)));
  EXPECT_EQ(shards[2]->vy, M_FixedMultiply(4, Sine(kAngle270)));
}

}  // namespace
}  // namespace tw::quarle
