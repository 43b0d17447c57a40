/*
 * Fires shots and blasts, aims, uses lines and tests sight in small levels built for each case.
 * Start loads the map and empties the shared recorder `calls`, so it has to come before things are
 * spawned and attacks made. The attacks then leave their hits, marks and sounds in `calls`, and
 * the tests compare these with exact expectations. Line effects show up as a mover on the door
 * sector, and the sight tests read the answer of P_CanSee directly.
 */
#include <gtest/gtest.h>

#include "objects.h"
#include "quarle/play/p_attack.h"
#include "world/p_sight.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

// One room 512 high, with a door sector (tag 5) in its east wall behind line special `special`.
MapBuilder Hall(int special = 0) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 512, 512), {.ceiling = 512});
  // Added second, so tests find the door as level.sectors[1]; its ceiling of 0 means it starts
  // shut.
  map.AddSector(Box(512, 224, 528, 288), {.ceiling = 0, .tag = 5});
  if (special) map.SetLine({512, 288}, {512, 224}, {.special = special, .tag = 5});
  return map;
}

TEST(QuarleAttacks, HitscansStrikeWhatTheyMeet) {
  const struct {
    const char* what;
    ActorFlags target_flags;
    Fixed range;
    int32_t damage;
    // How many of each record the shot must leave; `bolts` counts spawned SearerPuff things. The
    // shot that passes the spectre goes on to the wall 412 units from the shooter, well inside its
    // range of 1024.
    int hits, blood, sparks, puffs, bolts;
  } cases[] = {
      {"flesh bleeds", {Flag::Solid, Flag::Shootable}, 1024_units, 10, 1, 1, 0, 0, 0},
      {"machines spark", {Flag::Shootable, Flag::Mechanical}, 1024_units, 10, 1, 0, 1, 0, 0},
      {"spectres are passed, the wall is hit",
       {Flag::Shootable, Flag::Spectral},
       1024_units,
       10,
       0,
       0,
       0,
       1,
       0},
      {"the bolt's range leaves its own mark", {Flag::Shootable}, kSearingRange, 10, 1, 0, 0, 0, 1},
      {"without damage nothing is struck", {Flag::Shootable}, 1024_units, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Hall());
    MapObject& shooter = Spawn(Thing::Acolyte, 100, 256);
    MapObject& target = Spawn(Thing::Acolyte, 300, 256, 0, c.target_flags);
    P_HitscanAttack(shooter, 0, c.range, 0, c.damage);
    EXPECT_EQ(static_cast<int>(calls.hits.size()), c.hits);
    if (c.hits) {
      // For the bolt the inflictor is taken from the record itself, so that field is left open
      // while target, source and damage are still checked.
      const MapObject* inflictor = c.bolts ? calls.hits[0].inflictor : &shooter;
      EXPECT_EQ(calls.hits[0], (Hit{&target, inflictor, &shooter, c.damage}));
    }
    EXPECT_EQ(calls.blood, c.blood);
    EXPECT_EQ(calls.sparks, c.sparks);
    EXPECT_EQ(calls.puffs, c.puffs);
    EXPECT_EQ(std::count(calls.spawned.begin(), calls.spawned.end(), Thing::SearerPuff), c.bolts);
  }
}

TEST(QuarleAttacks, AShotThatGathers127InterceptsHitsNothing) {
  // The shooter's own square is gathered too, at the very start.
  for (const int decoys : {124, 125}) {
    SCOPED_TRACE(decoys);
    // The shooter, the decoys and the target make 1 + 124 + 1 = 126 intercepts in the first round
    // and 127 in the second. The range of 490 ends at x = 500, short of the wall at 512, so no
    // line adds to the count.
    Start(Hall());
    MapObject& shooter = Spawn(Thing::Acolyte, 10, 256);
    // Without flags the decoys cannot be shot, so the bullet passes them. A radius of 1 at a
    // spacing of 3 keeps them apart.
    for (int i = 0; i < decoys; ++i) Spawn(Thing::Rat, 40 + 3 * i, 256, 0, {}).radius = 1_units;
    Spawn(Thing::Acolyte, 40 + 3 * decoys + 20, 256);
    P_HitscanAttack(shooter, 0, 490_units, 0, 10);
    EXPECT_EQ(calls.hits.size(), decoys == 124 ? 1u : 0u);
  }
}

TEST(QuarleAttacks, AimingWithoutATargetFollowsThePlayersLook) {
  Start(Hall());
  Player& hero = Hero(100, 256);
  hero.look_dir = 80;
  // Looking up by 80 gives a slope of 80/160, or one half in fixed point. This is checked before a
  // target stands in the line of fire.
  EXPECT_EQ(P_AimSlope(*hero.body, 0, 1024_units).slope, (80 << 16) / 160);
  MapObject& monster = Spawn(Thing::Acolyte, 100, 100);
  EXPECT_EQ(P_AimSlope(monster, 0, 1024_units).slope, 0);

  MapObject& target = Spawn(Thing::Acolyte, 300, 256);
  const SweptAim aim = P_AimForTarget(*hero.body);
  EXPECT_EQ(aim.target, &target);
  // The aim also stores what it found in the body's own target.
  EXPECT_EQ(hero.body->target.get(), &target);
}

TEST(QuarleAttacks, BlastsSpareSpectresAndLeapersAndIgnoreHeights) {
  // The first three things stand 40 units from the spot, so distance cannot explain why just one
  // is hit. The leaper carries Shootable alone, so no flag of its own marks it out.
  Start(Hall());
  MapObject& spot = Spawn(Thing::Grenade, 256, 256, 0, {});
  MapObject& near = Spawn(Thing::Acolyte, 296, 256, 400);  // High above: still hit.
  Spawn(Thing::RainSpectre, 216, 256, 0, {Flag::Shootable, Flag::Spectral});
  Spawn(Thing::Leaper, 256, 296, 0, {Flag::Shootable});
  Spawn(Thing::Acolyte, 256, 400);  // 144 - 16 = 128 units away: out of reach.
  P_BlastDamage(spot, nullptr, 128);
  // 40 units between the centres less the radius of 16 leaves 24.
  EXPECT_EQ(calls.hits, (std::vector{Hit{&near, &spot, nullptr, 128 - 24}}));
  EXPECT_EQ(spot.z, 0) << "the spot comes back down after its line shots";
}

TEST(QuarleAttacks, BlastsAndShotsSetOffShootableLines) {
  Start(Hall(46));
  // 32 units from the line, inside the blast's reach of 64.
  MapObject& spot = Spawn(Thing::Grenade, 480, 256, 0, {});
  P_BlastDamage(spot, nullptr, 64);
  EXPECT_TRUE(level.sectors[1].mover) << "its shot east reaches the line 32 units away";
}

TEST(QuarleAttacks, UsingLines) {
  Start(Hall(1));
  Player& hero = Hero(480, 256);
  P_SearchUseLine(*hero.body);
  EXPECT_TRUE(level.sectors[1].mover);

  // A new level with an empty recorder, so the one sound expected below comes from this second
  // player facing a plain wall.
  Start(Hall());
  Player& other = Hero(480, 100);
  P_SearchUseLine(*other.body);
  EXPECT_EQ(calls.sounds, std::vector{Sound::NoWay});
}

// A pillar in the middle of a room, and a second room to the east behind a window.
MapBuilder Pillared() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 512, 512));
  map.AddPillar(Box(224, 380, 288, 444));
  // The window is open from 48 to 80, so its sill is above the looker's eyes.
  map.AddSector(Box(512, 192, 576, 320), {.floor = 48, .ceiling = 80});
  map.AddSector(Box(576, 0, 1024, 512));
  return map;
}

TEST(QuarleSight, ByTheNodeTree) {
  Start(Pillared());
  const MapObject& looker = Spawn(Thing::Acolyte, 100, 256);
  const MapObject& watcher = Spawn(Thing::Acolyte, 100, 412);
  EXPECT_FALSE(P_CanSee(watcher, Spawn(Thing::Acolyte, 400, 412))) << "behind the pillar";
  // This line of sight is at about y = 366 when it reaches the pillar's west face, below the
  // pillar's edge at 380.
  EXPECT_TRUE(P_CanSee(watcher, Spawn(Thing::Acolyte, 400, 300)));
  // Through the window from 42 units up: a thing 56 high on the far floor shows its head.
  EXPECT_TRUE(P_CanSee(looker, Spawn(Thing::Acolyte, 800, 256)));
  // The line from eyes at 42 to a top at 8 is down to about 22 at the window, under the sill at
  // 48. To a top at 56 it would be at about 50 and pass.
  MapObject& rat = Spawn(Thing::Rat, 800, 256);
  rat.height = 8_units;
  EXPECT_FALSE(P_CanSee(looker, rat)) << "too low to be seen over the sill";
}

TEST(QuarleSight, TheRejectTableHasTheLastWord) {
  Start(Pillared());
  const MapObject& looker = Spawn(Thing::Acolyte, 100, 100);
  const MapObject& target = Spawn(Thing::Acolyte, 400, 100);
  // Shows the view is open first, so the later refusal can come from the table alone.
  ASSERT_TRUE(P_CanSee(looker, target));
  // One bit for each pair of sectors, at looker's sector x sector count + target's sector. Both
  // things stand in sector 0, so it is bit 0.
  const size_t pair = 0 * level.sectors.size() + 0;
  // Grows the table if it has no byte for this pair; max keeps a longer table from being cut.
  level.reject.resize(std::max(level.reject.size(), pair / 8 + 1));
  level.reject[pair / 8] |= 1 << (pair % 8);
  EXPECT_FALSE(P_CanSee(looker, target));
}

}  // namespace
}  // namespace tw::quarle
