/*
 * Checks the monsters' attack actions by calling them directly on actors placed in one hall,
 * without running tics. Blows are read from the `calls.hits` record and new missiles or flames
 * from `calls.spawned`. The second holds types alone, so tests that need the spawned things
 * themselves walk the list of things in the attacker's sector. Random results are checked as
 * ranges or sets, not as single numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "objects.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_enemy.h"
#include "world/m_random.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

// One room, sector 0. The spec lets the floor test give it a special and a tag.
MapBuilder Hall(const sample::SectorSpec& spec = {}) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 1024, 512), spec);
  return map;
}

// The hero is 300 units away at first and 50 after the move. Facing comes before the reach check,
// so a blow that misses still turns the peasant.
TEST(QuarleMonsterAttacks, BlowsLandOnlyWithinReach) {
  Start(Hall());
  Player& hero = Hero(100, 256);
  MapObject& peasant = Spawn(Thing::Peasant1, 400, 256);
  A_SmallMelee(peasant);
  EXPECT_TRUE(calls.hits.empty()) << "no target";
  peasant.target = hero.body;
  A_SmallMelee(peasant);
  EXPECT_TRUE(calls.hits.empty()) << "too far";
  EXPECT_EQ(peasant.angle, R_AngleFromPoint(peasant, *hero.body))
      << "it faced the target all the same";

  peasant.x = Units(150);
  A_SmallMelee(peasant);
  ASSERT_EQ(calls.hits.size(), 1u);
  const Hit& hit = calls.hits[0];
  EXPECT_EQ(hit.target, hero.body.get());
  EXPECT_EQ(hit.inflictor, &peasant);
  EXPECT_EQ(hit.source, &peasant);
  // The damage is drawn at random, so the check allows the even numbers from 2 to 10.
  EXPECT_TRUE(hit.damage >= 2 && hit.damage <= 10 && hit.damage % 2 == 0) << hit.damage;

  // A clinger on the ceiling only lets go.
  MapObject& clinger = Spawn(Thing::Clinger, 150, 256, 0, {Flag::Shootable, Flag::NoGravity});
  // At 50 units it is as near as the peasant was when it struck, so distance cannot explain the
  // missing hit; the single hit in the record is still the peasant's.
  clinger.target = hero.body;
  A_ClingerMelee(clinger);
  EXPECT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(clinger.state, State{1020});
}

// The damages 0, 10, 80 and 90 are ten times 0, 1, 8 and 9, the results of masking a draw with 9:
// a draw of 13 gives 9 and so 90, a draw of 6 gives 0. The spectre touches from 800 units away, so
// no reach applies.
TEST(QuarleMonsterAttacks, SpectralTouchDealsOnlyTensOfTheMaskedDraw) {
  Start(Hall());
  Player& hero = Hero(100, 256);
  MapObject& spectre = Spawn(Thing::PriestSpectre, 900, 256);
  A_SpectralTouch(spectre);
  EXPECT_TRUE(calls.hits.empty());
  spectre.target = hero.body;
  std::set<int32_t> damages;
  // Enough calls for all four damages to turn up; the set then drops the repeats.
  for (int draw = 0; draw < 256; ++draw) A_SpectralTouch(spectre);
  for (const Hit& hit : calls.hits) damages.insert(hit.damage);
  EXPECT_EQ(damages, (std::set<int32_t>{0, 10, 80, 90}));
}

TEST(QuarleMonsterAttacks, FireSpreadsOneGenerationOnly) {
  Start(Hall());
  MapObject& fire = Spawn(Thing::PhosphorusFire, 300, 256, 0, {});
  A_Burn(fire);
  ASSERT_EQ(calls.spawned, std::vector{Thing::PhosphorusFire});
  EXPECT_EQ(fire.vz, -8_units);
  const MapObject* flame = nullptr;
  // The flame is whatever else is in the sector, as the level holds just the first fire and what
  // it spawned.
  for (Actor* thing = SectorOf(fire).things; thing; thing = thing->in_sector.next) {
    if (thing != &fire) flame = AsMapObject(thing);
  }
  ASSERT_NE(flame, nullptr);
  EXPECT_TRUE(flame->flags.Has(Flag::Dropped));
  EXPECT_EQ(flame->z, 4_units);
  EXPECT_EQ(flame->vz, -kFracUnit);
  EXPECT_TRUE(flame->reaction_time >= 2 && flame->reaction_time <= 5);

  // The flame carries Dropped, while the first fire was spawned without flags. Burning it must
  // leave the count at the one flame already recorded, or the fire would spread without end.
  A_Burn(const_cast<MapObject&>(*flame));
  EXPECT_EQ(calls.spawned.size(), 1u);
}

TEST(QuarleMonsterAttacks, FloorsHurtOrPushWhatRestsOnThem) {
  const struct {
    const char* what;
    int special;
    int tag;
    int z;
    bool hurt;
    Vector2 push;
  } cases[] = {
      {"an ordinary floor kills", 0, 0, 0, true, {}},
      {"special 15 kills", 15, 0, 0, true, {}},
      {"a current of tag 123 pushes north by 12288",
       18,
       123,
       0,
       false,
       {M_FixedMultiply(12288, Cosine(kAngle90)), M_FixedMultiply(12288, Sine(kAngle90))}},
      {"nothing above the floor", 0, 0, 8, false, {}},
      {"other specials do nothing", 16, 0, 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting anew for each case lets the hit count begin at zero and puts the special and tag on
    // the floor.
    Start(Hall({.special = c.special, .tag = c.tag}));
    MapObject& drudge = Spawn(Thing::Drudge, 300, 256, c.z);
    A_SectorFloorCheck(drudge);
    EXPECT_EQ(calls.hits.size(), c.hurt ? 1u : 0u);
    if (c.hurt) {
      // The blow names neither an inflictor nor a source: the floor itself does the harm.
      EXPECT_EQ(calls.hits[0], (Hit{&drudge, nullptr, nullptr, 999}));
    }
    // Checked in each case, so floors without a current must leave the velocity at 0.
    EXPECT_EQ(drudge.vx, c.push.x);
    EXPECT_EQ(drudge.vy, c.push.y);
  }
}

TEST(QuarleMonsterAttacks, FansAndSpreadsTurnTheFacingBack) {
  Start(Hall());
  MapObject& spectre = Spawn(Thing::WardenSpectre, 500, 256);
  spectre.angle = kAngle45;
  A_TripleSpread(spectre);
  EXPECT_EQ(spectre.angle, kAngle45);
  EXPECT_EQ(calls.spawned, std::vector<Thing>(3, Thing::SpectralShot));

  calls.spawned.clear();
  A_SpectralFan(spectre);
  // Eight is what 20 whole-number steps over a half turn lose: 2^31 / 20 is 107374182.4, and 20
  // steps of 107374182 fall 8 short of 2^31. The facing is therefore not quite restored, and the
  // test holds to that exact value.
  EXPECT_EQ(spectre.angle, kAngle45 - 8);
  ASSERT_EQ(calls.spawned.size(), 21u);
  EXPECT_EQ(calls.spawned[0], Thing::RainBolt);
  EXPECT_EQ(std::count(calls.spawned.begin(), calls.spawned.end(), Thing::FanBolt), 20);
  // The sector also lists the spectre and the shots of the triple spread, so the walk picks out
  // the fan's 21 bolts by type.
  for (Actor* thing = SectorOf(spectre).things; thing; thing = thing->in_sector.next) {
    const Thing type = AsMapObject(thing)->type;
    if (type == Thing::FanBolt || type == Thing::RainBolt) {
      EXPECT_EQ(thing->health, -2);
    }
  }
}

// The prey lies due north, 90 degrees from the missile's heading, but one call turns it by
// 0xE000000, about 19.7 degrees.
TEST(QuarleMonsterAttacks, HomingTurnsAtMostItsLimitAndEffectsSkipAnAbsentTarget) {
  Start(Hall());
  MapObject& missile = Spawn(Thing::SeekingRocket, 100, 256, 0, {Flag::Missile});
  MapObject& prey = Spawn(Thing::Acolyte, 100, 500);
  missile.tracer = &prey;
  missile.angle = 0;
  A_SteerHoming(missile);
  EXPECT_EQ(missile.angle, Angle{0xE000000});
  EXPECT_EQ(missile.vz, kFracUnit / 8) << "its aim lies above";
  prey.health = 0;
  A_SteerHoming(missile);
  EXPECT_EQ(missile.angle, Angle{0xE000000}) << "a dead tracer is not followed";

  // After a load a missile or a spot may have lost its target: nothing is asked of it.
  for (auto action : {A_Blast512,
                      A_DarkenFlash,
                      A_Blast64,
                      A_SpectralSpot,
                      A_JumpCheck,
                      A_RifleShot,
                      A_Leap,
                      A_PriestMissile,
                      A_LaserSpray,
                      A_LeapOrFire,
                      A_DoubleMissile,
                      A_FireLeftMissile,
                      A_FireRightMissile,
                      A_TripleShot,
                      A_TenShot,
                      A_SeekingMissile101,
                      A_SpectralBolt,
                      A_SeekingSpectralBolt,
                      A_SpectralFan,
                      A_SpectralRain,
                      A_SplitEntity,
                      A_WakeSpectre,
                      A_KeepFiring,
                      A_AlertTargetPlayer,
                      A_CloseAlarmDoors,
                      A_Bleed,
                      A_BeaconRebel}) {
    // A fresh monster for each action has neither target nor tracer. Nothing is compared: the test
    // passes if each call returns without following a null pointer.
    MapObject& lone = Spawn(Thing::Leaper, 600, 256);
    action(lone);
  }
}

}  // namespace
}  // namespace tw::quarle
