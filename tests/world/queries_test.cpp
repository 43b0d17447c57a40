#include "world/m_random.h"
#include "world/p_chase.h"
#include "world/p_probe.h"
#include "world/p_shot.h"
#include "world/p_sight.h"
#include "world/p_slide.h"
#include "world/small_world.h"

namespace tw::test {
namespace {

// The x of everything that a trace eastwards along y = 128 meets, in whole units.
std::vector<int> MetAlongCorridor(int from, int to) {
  std::vector<int> met;
  P_TraversePath(Units(from), 128_units, Units(to), 128_units, TraceFor::LinesAndThings,
                 [&](const Intercept& hit) {
                   met.push_back((hit.line ? hit.line->v1->x : hit.thing->x) >> kFracBits);
                   return true;
                 });
  return met;
}

TEST(Trace, HandsOverWhatLiesBetweenItsEndsNearestFirst) {
  LoadMap(TwoRooms().Build());
  for (const int x : {400, 20, 200, 100, 480}) Place(x, 130);
  Place(150, 160);  // Beside the path.
  EXPECT_EQ(MetAlongCorridor(50, 450), (std::vector{100, 200, 256, 272, 400}));
  EXPECT_EQ(MetAlongCorridor(450, 50), (std::vector{400, 272, 256, 200, 100}));
}

TEST(Trace, GrowsUnlessTheGameAbandonsItAndStopsAfter64Blocks) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 12000, 256));
  LoadMap(map.Build());
  for (int x = 100; x < 11000; x += 25) Place(x, 130);
  const int last_block_end = (level.block_map.origin_x >> kFracBits) + 64 * 128;
  const std::vector<int> met = MetAlongCorridor(50, 11500);
  EXPECT_EQ(met.back(), (last_block_end - 1) / 25 * 25);

  world_rules.first_overflowing_intercept = 126;
  world_rules.intercept_overflow = [](size_t, const Intercept&) { return false; };
  EXPECT_TRUE(MetAlongCorridor(50, 11500).empty());
}

TEST(Trace, OneThatStopsAtWallsGivesUpAtAWallShortOfItsEnd) {
  LoadMap(TwoRooms().Build());
  const struct {
    int y, to;
    bool runs;
  } cases[] = {
      {128, 450, true},  // Through the passage.
      {200, 450, false},
      {200, 256, true},  // The wall is at its very end.
      {200, 200, true},
  };
  for (const auto& c : cases) {
    int visited = 0;
    const bool ran = P_TraversePath(
        50_units, Units(c.y), Units(c.to), Units(c.y), TraceFor::Lines,
        [&](const Intercept&) { return ++visited, true; }, AtWalls::Stop);
    EXPECT_EQ(ran, c.runs) << c.y << " " << c.to;
    if (!ran) {
      EXPECT_EQ(visited, 0);
    }
  }
}

TEST(Trace, AStartOnABlockEdgeMovesOneUnitAlongThatAxis) {
  MapBuilder map;
  map.AddSector(Box(0, 40, 512, 300));
  LoadMap(map.Build());
  const int origin_x = level.block_map.origin_x >> kFracBits;
  const int origin_y = level.block_map.origin_y >> kFracBits;
  ASSERT_NE(origin_x, origin_y);  // So that each axis is seen to use its own.
  const struct {
    int x, y;
    Fixed moved_x, moved_y;
  } cases[] = {
      {origin_x + 128, 100, 1_units, 0},
      {100, origin_y + 256, 0, 1_units},
      {origin_x + 256, origin_y + 128, 1_units, 1_units},
      {origin_x + 129, origin_y + 127, 0, 0},
  };
  for (const auto& c : cases) {
    P_TraversePath(Units(c.x), Units(c.y), 500_units, 200_units, TraceFor::Lines,
                   [](const Intercept&) { return true; });
    EXPECT_EQ(trace.path.x, Units(c.x) + c.moved_x) << c.x << "," << c.y;
    EXPECT_EQ(trace.path.y, Units(c.y) + c.moved_y) << c.x << "," << c.y;
    // The end stays where it was.
    EXPECT_EQ(trace.path.x + trace.path.dx, 500_units);
    EXPECT_EQ(trace.path.y + trace.path.dy, 200_units);
  }
}

TEST(Trace, HandsOverEqualFractionsInTheOrderCollectedAndNothingPastTheLimit) {
  LoadMap(TwoRooms().Build());
  trace.intercepts.Clear();
  for (const Fixed fraction : {40, 10, 10, 90, 30}) {
    trace.intercepts.Add({.fraction = fraction, .line = &level.lines[trace.intercepts.size()]});
  }
  std::vector<int> order;
  const auto record = [&](const Intercept& hit) {
    order.push_back(level.IndexOf(*hit.line));
    return order.size() < 3;
  };
  EXPECT_FALSE(P_WalkIntercepts(record, 50));
  EXPECT_EQ(order, (std::vector{1, 2, 4}));
  order.clear();
  EXPECT_TRUE(P_WalkIntercepts([&](const Intercept& hit) { return record(hit), true; }, 50));
  // The one that stopped the walk is handed over again; the others were used up.
  EXPECT_EQ(order, (std::vector{4, 0}));
}

TEST(Opening, IsTheGapBetweenTheSidesAndALineWithoutABackOnlyClosesIt) {
  LoadMap(TwoRooms({.floor = 48, .ceiling = 100}).Build());
  const auto line_at = [](int x, bool two_sided) -> const Line& {
    for (const Line& line : level.lines) {
      if (line.v1->x == Units(x) && line.dx == 0 && (line.back_sector != nullptr) == two_sided) {
        return line;
      }
    }
    ADD_FAILURE() << "no line at " << x;
    return level.lines[0];
  };
  const auto gap = [](const Opening& opening) {
    return std::vector{opening.top, opening.bottom, opening.range, opening.low_floor};
  };
  EXPECT_EQ(gap(P_ComputeLineOpening(line_at(256, true))),
            (std::vector{100_units, 48_units, 52_units, 0}));
  // Shots read what the last two-sided line left.
  EXPECT_EQ(gap(P_ComputeLineOpening(line_at(256, false))),
            (std::vector{100_units, 48_units, 0, 0}));
}

// Unlinking follows the links that linking made: the map's own rules would look for the block again
// at the thing's position and trust its flags, which leaves a removed thing in a list.
TEST(Links, AThingLeavesTheListsItWasLinkedIntoWhateverChangedSince) {
  LoadMap(TwoRooms().Build());
  BlockMap& map = level.block_map;
  const auto block_of = [&](const Actor& thing) {
    return map.At(map.Column(thing.x), map.Row(thing.y));
  };
  Dummy& first = Place(100, 100);
  Dummy& second = Place(104, 100);  // In front of the first in both lists.
  Block* block = block_of(second);
  ASSERT_EQ(block->things, &second);

  map.origin_x -= 128_units;  // As a long trace may write it.
  Block* elsewhere = block_of(second);
  ASSERT_NE(elsewhere, block);
  Actor* const elsewhere_head = elsewhere->things;
  second.flags.Set({ActorFlag::NoSectorLink, ActorFlag::NoBlockLink});
  P_UnlinkThing(second);
  EXPECT_EQ(block->things, &first);
  EXPECT_EQ(elsewhere->things, elsewhere_head);
  EXPECT_EQ(SectorOf(first).things, &first);

  // A block that the rewritten counts put outside the lump holds nothing.
  map.columns = 1000;
  EXPECT_EQ(map.At(5, map.rows - 1), nullptr);
  EXPECT_TRUE(P_VisitBlockLines(5, map.rows - 1, [](Line&) { return false; }));
}

// The node tree's side test compares x with a horizontal partition's y, so a viewer whose x is
// that y counts as on the line and looks only into the half in front of it.
TEST(Sight, ByTheNodeTreeAViewerOnAHorizontalPartitionsYOverlooksTheHalfBehind) {
  // Three open rooms to the south of y = 256, and to the north a hall, a closed door and the
  // viewer's room; so y = 256 divides the map evenly and is the root partition.
  MapBuilder map;
  for (const int south : {0, 64, 128})
    map.AddSector(Box(0, south, 512, south == 128 ? 256 : south + 64));
  map.AddSector(Box(0, 256, 512, 300));
  map.AddSector(Box(0, 300, 512, 316), {.ceiling = 0});
  map.AddSector(Box(0, 316, 512, 600));
  LoadMap(map.Build());
  // Point it east, so that the north lies behind it.
  for (Node& node : level.nodes) {
    Divline& line = node.partition;
    if (line.dy != 0 || line.y != 256_units || line.dx > 0) continue;
    line.dx = -line.dx;
    std::swap(node.children[0], node.children[1]);
    std::swap(node.boxes[0], node.boxes[1]);
  }
  for (const auto& [viewer_x, seen] : {std::pair{256, true}, {255, false}, {257, false}}) {
    EXPECT_EQ(P_CanSee(Place(viewer_x, 500), Place(100, 32)), seen) << viewer_x;
  }
}

TEST(Sight, BothMethodsLookFromThreeQuartersOfTheHeight) {
  const struct {
    sample::SectorSpec passage;
    int target_y;
    bool rejected, seen;
  } cases[] = {
      {{}, 130, false, true},
      {{}, 130, true, false},
      {{}, 250, false, false},  // Behind the wall.
      {{.ceiling = 0}, 130, false, false},
      // The line from the eye at 42 to the target's top at 56 passes the sill just below 49.
      {{.floor = 48}, 130, false, true},
      {{.floor = 49}, 130, false, false},
      // And the line to its feet meets the lintel just below 22.
      {{.ceiling = 22}, 130, false, true},
      {{.ceiling = 21}, 130, false, false},
  };
  for (const SightMethod method : {SightMethod::NodeTree, SightMethod::BlockMap}) {
    for (const auto& c : cases) {
      MapData map = TwoRooms(c.passage).Build();
      if (c.rejected) map.BlockSight(0, 1);
      LoadMap(map, {.sight = method});
      EXPECT_EQ(P_CanSee(Place(64, 125), Place(464, c.target_y)), c.seen)
          << "method " << Number(method) << ", case " << &c - cases;
    }
  }
}

TEST(Aim, TakesTheMiddleOfWhatCanBeSeen) {
  LoadMap(TwoRooms({.floor = 36}).Build());
  const Dummy& shooter = Place(16, 128);
  const Dummy& passed = Place(100, 128);
  Dummy& target = Place(400, 128);
  const Aim aim = P_AimAlong(shooter, 0, 1024_units, [&](const Actor& a) { return &a == &passed; });
  EXPECT_EQ(aim.target, &target);
  // The sill is level with the gun, and the head 20 units above it at 384 units.
  EXPECT_NEAR(aim.slope, 20_units / 384 / 2, 2);
  EXPECT_EQ(P_AimAlong(shooter, kAngle90, 1024_units).target, nullptr);
}

TEST(Shot, EndsJustBeforeAWallButVanishesInTheSky) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256), {.ceiling_flat = "F_SKY1"});
  LoadMap(map.Build());
  const Dummy& shooter = Place(128, 100);
  const auto impact = [&](Fixed slope) {
    std::optional<Position> point;
    P_TraceShot({&shooter, 36_units, 1024_units, slope}, 0, TraceFor::Lines,
                [&](const Intercept& hit) {
                  if (P_ShotPassesLine(hit)) return true;
                  point = P_ShotWallPoint(hit);
                  return false;
                });
    return point;
  };
  const std::optional<Position> low = impact(kFracUnit / 2);
  ASSERT_TRUE(low);
  EXPECT_NEAR(low->x, 252_units, kFracUnit / 16);
  EXPECT_NEAR(low->z, Units(36 + 62), kFracUnit / 16);
  EXPECT_FALSE(impact(kFracUnit));
}

bool MoveUnlessWalled(Actor& actor, Fixed x, Fixed y) {
  P_BeginProbe(actor, x, y);
  if (!P_ProbeLines([](Line& line) { return line.back_sector != nullptr; })) return false;
  P_CommitMove(actor, x, y);
  return true;
}

TEST(Slide, GoesUpToTheWallAndKeepsTheMomentumAlongIt) {
  LoadMap(TwoRooms().Build(), {.attempt_move = MoveUnlessWalled});
  Dummy& thing = Place(100, 236);
  thing.vx = 8_units;
  thing.vy = 8_units;
  P_SlidingMove(thing);
  // The wall is half a move away: 15/32 of the move straight on, then the other half along it.
  EXPECT_EQ(thing.x, 100_units + 8_units * 15 / 32 + 4_units);
  EXPECT_EQ(thing.y, 236_units + 8_units * 15 / 32);
  EXPECT_EQ(std::pair(thing.vx, thing.vy), std::pair(4_units, 0));
}

TEST(Probe, TheNinthAndLaterSpecialLinesOverwriteWhatFollowedTheList) {
  LoadMap(TwoRooms().Build());
  P_BeginProbe(Place(100, 100), 100_units, 100_units);
  testing::internal::CaptureStderr();
  for (int count = 1; count <= 15; ++count) {
    Line& line = level.lines[count % 7];
    probe.spechit.Add(&line);
    SpechitOverrun(line, crush.damage, crush.no_fit);
  }
  const auto address = [](int line) { return 29400216 + 62 * line; };
  EXPECT_EQ((std::vector{probe.box.top, probe.box.bottom, probe.box.left, probe.box.right,
                         crush.damage, crush.no_fit}),
            (std::vector{address(2), address(3), address(4), address(5), address(6), address(0)}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "SpechitOverrun: Warning: unable to emulatean overrun where numspechit=15\n");
}

TEST(Hearing, PassesOneSoundBlockingLineButNotASecondOrAClosedDoor) {
  MapBuilder map;
  for (int i = 0; i < 5; ++i) {
    map.AddSector(Box(i * 64, 0, i * 64 + 64, 64), {.ceiling = i == 0 ? 0 : 128});
  }
  for (const int x : {128, 256}) map.SetLine({x, 0}, {x, 64}, {.flags = sample::kLineBlocksSound});
  LoadMap(map.Build());
  Dummy& noisy = Place(96, 32);
  P_WakeMonstersBySound(noisy, noisy);
  std::string heard;
  for (const Sector& sector : level.sectors) heard += sector.sound_target ? "x" : "-";
  EXPECT_EQ(heard, "-xxx-");
}

TEST(Chase, TriesDirectionsInTheOrderThatTheDrawsDecide) {
  const struct {
    int dx, dy;
    uint8_t random_index;  // The draws are 8 and 109 after 0, and 220 and 222 after 2.
    const char* tried;
  } cases[] = {
      {100, 50, 0, "10601345672"},
      {100, 50, 2, "10676543102"},
      {-50, -100, 0, "564601345672"},
      {-100, -50, 2, "564676543102"},
  };
  for (const auto& c : cases) {
    Dummy monster;
    monster.move_dir = Direction::South;  // So north is turning round, and comes last.
    random_streams.play_index = c.random_index;
    std::string tried;
    P_NewChaseDir(monster, {Units(c.dx), Units(c.dy)}, [&] {
      tried += std::to_string(Number(monster.move_dir));
      return false;
    });
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(monster.move_dir, Direction::None);
  }
}

}  // namespace
}  // namespace tw::test
