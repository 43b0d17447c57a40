/*
 * Checks which things can see each other and which one a search through the blocks picks. The
 * sight tests change a row of three rooms, either as map data before loading or as level data
 * afterwards, and ask P_CanSee about the two things that Place puts at its ends. The search tests
 * fill an open hall with things in the middle of blocks and compare the object that
 * P_SearchBlocksForTarget returns. One test in between makes sure that a damaged block map stops
 * the loading.
 */
#include <gtest/gtest.h>

#include "map_world.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_map.h"
#include "world/p_game.h"
#include "world/p_geometry.h"

namespace tw::sarnu::test {
namespace {

constexpr ActorFlags kMonster{Flag::Solid, Flag::Shootable, Flag::CountsAsKill};

// Room 0 from x = 0 to 200, room 1 (the middle, of the floor and ceiling given) to 220 and room 2
// to 600; the looker stands at 100 and the target at 400.
MapBuilder ThreeRooms(const sample::SectorSpec& middle = {}) {
  // Neighbouring rooms share their edges at x = 200 and 220, so the view from 100 to 400 crosses
  // both sides of the middle room.
  MapBuilder map;
  map.AddSector(Box(0, 0, 200, 256));
  map.AddSector(Box(200, 0, 220, 256), middle);
  map.AddSector(Box(220, 0, 600, 256));
  return map;
}

// The members are references, so a test can write `target.x` through a const binding and change
// the object in the level itself.
struct Pair {
  MapObject& looker;
  MapObject& target;
};

Pair Place(int target_height = 56) {
  // Spawn makes the looker 56 high, which puts its eye at 56 x 3/4 = 42.
  MapObject& looker = Spawn(Thing::Ettin, 100, 128);
  MapObject& target = Spawn(Thing::Centaur, 400, 128);
  target.height = Units(target_height);
  return {looker, target};
}

TEST(Sight, TheRejectTableSettlesWhatItMarks) {
  const struct {
    const char* name;
    // Edits the map data before it is loaded. The looker is in sector 0 and the target in sector
    // 2, so only a mark on that pair concerns them.
    void (*edit)(MapData&);
    bool sees;
  } cases[] = {
      {"nothing marked", [](MapData&) {}, true},
      {"marked", [](MapData& map) { map.BlockSight(0, 2); }, false},
      {"other pair marked", [](MapData& map) { map.BlockSight(0, 1); }, true},
      {"no table at all", [](MapData& map) { map.reject.clear(); }, true},
  };
  for (const auto& c : cases) {
    MapData map = ThreeRooms().Build();
    c.edit(map);
    StartMap(map);
    const auto [looker, target] = Place();
    EXPECT_EQ(P_CanSee(looker, target), c.sees) << c.name;
  }
}

TEST(Sight, StepsAndDoorsNarrowTheViewFromThreeQuartersUp) {
  // The eye is 42 up; the middle room's floor or ceiling cuts the view across it.
  const struct {
    // A floor of 40 is 2 below the eye, and its far edge at x = 220 is 120 units away. Over the
    // 300 units to the target the view sinks by 300 x 2 / 120 = 5, to a height of 37: a target 16
    // high is hidden and one of 56 shows. With floor and ceiling both at 40 no gap is left at all.
    sample::SectorSpec middle;
    int target_height;
    bool sees;
  } cases[] = {
      {{.floor = 40}, 16, false},
      {{.floor = 40}, 56, true},
      {{.ceiling = 44}, 56, true},  // Its foot is still in view.
      {{.floor = 40, .ceiling = 40}, 56, false},
  };
  for (const auto& c : cases) {
    StartMap(ThreeRooms(c.middle));
    const auto [looker, target] = Place(c.target_height);
    EXPECT_EQ(P_CanSee(looker, target), c.sees) << c.middle.floor << " " << c.middle.ceiling;
  }
}

TEST(Sight, NothingOutsideTheBlockMapSeesOrIsSeen) {
  StartMap(ThreeRooms());
  const auto [looker, target] = Place();
  // Shows that the view is clear at first, so that the failures below come from the move alone.
  ASSERT_TRUE(P_CanSee(looker, target));
  // Only the coordinate changes. The target stays linked in room 2, while the hall's blocks end
  // far short of 4000.
  target.x = 4000_units;
  EXPECT_FALSE(P_CanSee(looker, target));
  EXPECT_FALSE(P_CanSee(target, looker));
}

TEST(Sight, APolyobjectLineBlocksTheView) {
  StartMap(ThreeRooms());
  const auto [looker, target] = Place();
  // The wall spans the whole depth of the rooms at x = 300, between looker and target.
  Vertex ends[] = {{300_units, 0}, {300_units, 256_units}};
  Line wall{.v1 = &ends[0], .v2 = &ends[1], .dx = 0, .dy = 256_units};
  // The bounds come from the vertices, so both ends have to be set first.
  P_UpdateLineBounds(wall);
  Seg seg{.v1 = &ends[0], .v2 = &ends[1], .line = &wall};
  PolyobjectShape shape{.segs = {&seg}};
  BlockMap& map = level.block_map;
  // There is one list of shapes for each block, so the vector must be as long as `blocks` before
  // it is indexed.
  map.polyobjects.assign(map.blocks.size(), {});
  const int32_t column = map.Column(300_units);
  for (int32_t row = 0; row < map.rows; ++row) {
    // Blocks are stored row by row. The wall is upright and lies in a single column, so the shape
    // goes into that column of each row.
    map.polyobjects[row * map.columns + column].push_back(&shape);
  }
  EXPECT_FALSE(P_CanSee(looker, target));
  // Takes the wall out again, and with it the pointers to this test's local variables that the
  // level would otherwise keep.
  map.polyobjects.assign(map.blocks.size(), {});
  EXPECT_TRUE(P_CanSee(looker, target));
}

TEST(LevelLoading, ABlockOffsetPastTheSignedRangeIsFatal) {
  MapData map = ThreeRooms().Build();
  // The header's four 16-bit words fill bytes 0 to 7, and the low byte comes first. 0x8000 is
  // 32768, one more than a signed 16-bit number can hold.
  map.block_map[8] = 0x00;  // The first block's offset, after the header: 0x8000.
  map.block_map[9] = 0x80;
  EXPECT_FATAL(StartMap(map), "block 0 has a bad line list");
}

// A hall of 8 by 8 blocks. The searcher stands in the middle of block (3, 3).
MapBuilder Hall() {
  MapBuilder map;
  // The block map starts 8 units outside the hall, so 1008 + 16 = 8 x 128 fills eight blocks
  // exactly. Block 3 then runs from -8 + 384 = 376 to 504, with its middle at 440.
  map.AddSector(Box(0, 0, 1008, 1008));
  return map;
}

constexpr int kCentre = 440;
constexpr int kBlock = 128;

MapObject& Monster(int x, int y, Thing type = Thing::Ettin) {
  MapObject& monster = Spawn(type, x, y);
  monster.flags = kMonster;
  return monster;
}

TEST(TargetSearch, TakesTheFirstInRingOrderNotTheNearest) {
  StartMap(Hall());
  MapObject& searcher = SpawnPlayer(kCentre, kCentre);
  Monster(kCentre - kBlock, kCentre);  // Nearer, but in the last block of the first ring.
  // The corner is about 181 units away against 128 for the monster above, but its block comes
  // earlier in the ring.
  MapObject& first = Monster(kCentre - kBlock, kCentre - kBlock);
  Monster(kCentre + 2 * kBlock, kCentre - 2 * kBlock);  // In the second ring.
  EXPECT_EQ(P_SearchBlocksForTarget(searcher, 2), &first);
  // A reach of 0 leaves only the searcher's own block, where there is nobody but the searcher.
  EXPECT_EQ(P_SearchBlocksForTarget(searcher, 0), nullptr);
}

TEST(TargetSearch, AcceptsWhatSuitsTheSearcher) {
  // A servant's master is in `link1` and a ball's shooter in `target`. The kinds differ in which
  // of these is set and to whom.
  enum class Searcher { Player, Servant, ServantOfCandidate, Masterless, Ball, ShooterlessBall };
  const struct {
    const char* name;
    Searcher searcher;
    void (*make)(MapObject& candidate, MapObject& player);
    bool found;
  } cases[] = {
      {"monster", Searcher::Player, [](MapObject&, MapObject&) {}, true},
      {"dormant", Searcher::Player, [](MapObject& c, MapObject&) { c.flags2.Set(Flag2::Dormant); },
       false},
      {"not shootable", Searcher::Player,
       [](MapObject& c, MapObject&) { c.flags.Clear(Flag::Shootable); }, false},
      {"not a monster", Searcher::Player,
       [](MapObject& c, MapObject&) { c.flags.Clear(Flag::CountsAsKill); }, false},
      {"own servant", Searcher::Player,
       [](MapObject& c, MapObject& p) {
         c.type = Thing::Brumhorn;
         c.link1 = &p;
       },
       false},
      {"co-operating player", Searcher::Player,
       [](MapObject& c, MapObject&) {
         // Without the kill flag, only the player pointer can make the candidate a target.
         c.flags.Clear(Flag::CountsAsKill);
         c.player = &players[2];
         game.netgame = true;
       },
       false},
      {"deathmatch player", Searcher::Player,
       [](MapObject& c, MapObject&) {
         c.flags.Clear(Flag::CountsAsKill);
         c.player = &players[2];
         game.netgame = true;
         // The one difference from the case before, and it turns an ally into a target.
         game.deathmatch = 1;
       },
       true},
      {"fellow servant", Searcher::Servant,
       [](MapObject& c, MapObject& p) {
         c.type = Thing::Brumhorn;
         c.link1 = &p;
       },
       false},
      {"the master", Searcher::ServantOfCandidate,
       [](MapObject& c, MapObject& p) {
         c.flags.Clear(Flag::CountsAsKill);
         c.player = &players[2];
         P_UnlinkThing(p);  // Another player would do.
       },
       false},
      {"servant of nobody", Searcher::Masterless,
       [](MapObject& c, MapObject&) { c.type = Thing::Brumhorn; }, true},
      {"ahead of the shooter", Searcher::Ball, [](MapObject&, MapObject&) {}, true},
      {"behind the shooter", Searcher::Ball, [](MapObject&, MapObject& p) { p.angle = kAngle180; },
       false},
      {"no shooter", Searcher::ShooterlessBall,
       [](MapObject&, MapObject& p) { p.angle = kAngle180; }, true},
  };
  for (const auto& c : cases) {
    StartMap(Hall());
    // A searching player has the candidate two blocks to the east, at the very end of the reach of
    // 2. Other searchers stand in the centre, one block from either.
    MapObject& player = SpawnPlayer(kCentre - kBlock, kCentre);
    MapObject& candidate = Monster(kCentre + kBlock, kCentre);
    c.make(candidate, player);
    MapObject* searcher = &player;
    if (c.searcher != Searcher::Player) {
      const bool ball = c.searcher == Searcher::Ball || c.searcher == Searcher::ShooterlessBall;
      searcher = &Spawn(ball ? Thing::EmberBall : Thing::Brumhorn, kCentre, kCentre);
      searcher->flags = ball ? ActorFlags{Flag::Missile} : kMonster;
      if (c.searcher == Searcher::Servant) searcher->link1 = &player;
      if (c.searcher == Searcher::ServantOfCandidate) searcher->link1 = &candidate;
      // The shooter's facing decides for a ball: at angle 0 the candidate to the east is ahead, at
      // a half turn it is behind. Without a shooter the facing is not asked about.
      if (c.searcher == Searcher::Ball) searcher->target = &player;
    }
    EXPECT_EQ(P_SearchBlocksForTarget(*searcher, 2), c.found ? &candidate : nullptr) << c.name;
  }
}

}  // namespace
}  // namespace tw::sarnu::test
