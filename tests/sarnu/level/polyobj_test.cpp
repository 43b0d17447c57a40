/*
 * Checks how polyobjects are built from map lines, carried to their start spots, and then turned,
 * slid, swung and mirrored. Tests load a small map of rooms, start a move with an EV_ call and
 * step the thinkers by a known number of tics, then compare positions, movers and the text in
 * host_calls. Loading the map again gives a test a fresh polyobject. The death tests spoil the map
 * data before loading, or use a number that no polyobject has, and match the fatal message.
 */
#include "sarnu/level/p_polyobj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "level_fixture.h"
#include "sampledata/sarnu/script_assembler.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

using namespace test;
using test::ScriptAssembler;

constexpr Point kMiddle{128, 128};
constexpr int kX = kMiddle.x;
constexpr int kY = kMiddle.y;

void RunTics(int count) {
  for (int i = 0; i < count; ++i) P_RunAllThinkers();
}

// Fixed has 16 fraction bits, so 98304 becomes 1.5.
double UnitsOf(Fixed value) { return value / 65536.0; }

Polyobj& Poly(int number) {
  Polyobj* polyobj = PO_Find(number);
  EXPECT_NE(polyobj, nullptr);
  return *polyobj;
}

// Gathers the movers in thinker order. The mirror test relies on that order: index 0 is the
// polyobject named in the call, index 1 its mirror.
template <typename T>
std::vector<T*> MoversOf() {
  std::vector<T*> movers;
  for (T& mover : Thinkers<T>()) movers.push_back(&mover);
  return movers;
}

BoundingBox BoxOf(const Polyobj& polyobj) {
  BoundingBox box;
  M_BoxClear(box);
  // The start of each seg is enough, because the segs close a loop and one seg's end is the next
  // one's start.
  for (const Seg* seg : polyobj.segs) M_BoxAddPoint(box, seg->v1->x, seg->v1->y);
  return box;
}

TEST(Polyobjects, LandOnTheirStartSpots) {
  LoadPolyRooms({{kMiddle}});
  ASSERT_EQ(polyobjs.size(), 1u);
  const Polyobj& polyobj = polyobjs[0];
  EXPECT_EQ(polyobj.number, 1);
  EXPECT_EQ(polyobj.sequence_type, 2);
  EXPECT_FALSE(polyobj.crush);
  EXPECT_EQ(polyobj.start_spot.x, Units(kX));

  // The segs close a loop that starts at the start line, whose special is spent.
  ASSERT_GE(polyobj.segs.size(), 4u);
  for (size_t i = 0; i < polyobj.segs.size(); ++i) {
    const Seg& seg = *polyobj.segs[i];
    // The remainder joins the last seg to the first: with four segs, i = 3 is compared with seg 0.
    const Seg& next = *polyobj.segs[(i + 1) % polyobj.segs.size()];
    EXPECT_TRUE(seg.v2->x == next.v1->x && seg.v2->y == next.v1->y) << i;
  }
  EXPECT_EQ(polyobj.segs[0]->line->special, 0);
  EXPECT_EQ(polyobj.segs[0]->line->args[0], 0);
  const BoundingBox box = BoxOf(polyobj);
  EXPECT_EQ(std::vector<Fixed>({box.left, box.right, box.bottom, box.top}),
            std::vector<Fixed>({Units(kX - 32), Units(kX + 32), Units(kY - 32), Units(kY + 32)}));
  EXPECT_EQ(polyobj.segs[0]->line->box.left, Units(kX - 32));

  // The renderer finds it through the subsector under the spot, and movement through the blocks.
  EXPECT_EQ(R_SubsectorAt(Units(kX), Units(kY)).polyobject, &polyobj);
  const BlockMap& map = level.block_map;
  std::vector<const Line*> lines;
  // Lines are stamped with checkcount as a walk reaches them, so a new count is needed for lines
  // seen by an earlier walk to be visited again.
  ++checkcount;
  P_VisitBlockLines(map.Column(Units(kX - 26)), map.Row(Units(kY - 26)), [&](Line& line) {
    lines.push_back(&line);
    return true;
  });
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], polyobj.segs[0]->line);
}

TEST(Polyobjects, BuildFromExplicitLinesInOrder) {
  MapData data = PolyRooms({{kMiddle}}).Build();
  const Point c = BuildCorner(1);
  const Point corners[] = {{c.x, c.y}, {c.x, c.y + 64}, {c.x + 64, c.y + 64}, {c.x + 64, c.y}};
  // Sides 0 to 3 are west, north, east and south, and their orders become 4, 3, 2, 1. The loop
  // therefore starts at side 3, and that line carries mirror 7 and sound 12 in its last two bytes.
  for (int side = 0; side < 4; ++side) {
    sample::LineRecord& line = data.lines[data.FindLine(corners[side], corners[(side + 1) % 4])];
    // The order runs backwards round the square; the first line names the mirror and sound.
    line.special = 5;
    line.args = {1, uint8_t(4 - side), uint8_t(side == 3 ? 7 : 0), uint8_t(side == 3 ? 12 : 0)};
  }
  LoadLevel(data);
  const Polyobj& polyobj = Poly(1);
  ASSERT_EQ(polyobj.segs.size(), 4u);
  EXPECT_EQ(polyobj.mirror(), 7);
  EXPECT_EQ(polyobj.sequence_type, 0);  // 12 is no sound of polyobjects.
  // Order 1 is the south side, which then goes to the east.
  EXPECT_EQ(polyobj.segs[0]->line->box.bottom, polyobj.segs[0]->line->box.top);
  for (const Seg* seg : polyobj.segs) EXPECT_EQ(seg->line->special, 0);
}

TEST(Polyobjects, TurnAQuarterAndStop) {
  LoadPolyRooms({{kMiddle}});
  // The reference follows the seg as it turns, so its offset from the middle is copied into x and
  // y before the move starts.
  const Seg& first = *Poly(1).segs[0];
  const double x = UnitsOf(first.v1->x) - kX;
  const double y = UnitsOf(first.v1->y) - kY;

  // 64 is a quarter of the 256 byte angles. Speed 8 turns 0x1000000 a tic, and 0x40000000 /
  // 0x1000000 gives 64 tics, so the polyobject is still busy after 63.
  ASSERT_TRUE(EV_RotatePoly({1, 8, 64}, 1, Override::Off));
  EXPECT_TRUE(PO_IsBusy(1));
  EXPECT_FALSE(EV_RotatePoly({1, 8, 64}, 1, Override::Off));
  RunTics(63);
  EXPECT_TRUE(PO_IsBusy(1));
  RunTics(1);
  EXPECT_FALSE(PO_IsBusy(1));
  EXPECT_EQ(Poly(1).angle, kAngle90);
  EXPECT_EQ(host_calls.back(), "sequence stops");
  // A quarter turn to the left takes (x, y) to (-y, x): an offset of (-32, 32) ends at (-32, -32).
  EXPECT_NEAR(UnitsOf(first.v1->x) - kX, -y, 0.05);
  EXPECT_NEAR(UnitsOf(first.v1->y) - kY, x, 0.05);
  EXPECT_EQ(first.line->dx, first.v2->x - first.v1->x);
  EXPECT_TRUE(MoversOf<PolyTurner>().empty());
}

TEST(Polyobjects, WakeTheScriptsThatWaitWhenTheyStop) {
  ScriptAssembler code;
  code.Script(kOpenScriptBase)(Op::WaitForPolyobjDirect, {1})(Op::IncrementMapVar, {0})(Op::End);
  MapData data = PolyRooms({{kMiddle}}).Build();
  data.scripts = code.Build();
  LoadLevel(data);
  script_map_vars[0] = 0;
  // The turn lasts 64 tics, longer than the 35 an open script is held back, so the script reaches
  // its wait while the polyobject is still moving.
  ASSERT_TRUE(EV_RotatePoly({1, 8, 64}, 1, Override::Off));
  RunTics(63);  // The script has begun to wait.
  EXPECT_EQ(script_map_vars[0], 0);
  // The first of these tics ends the turn and frees the script; the second gives it time to run,
  // whichever of the two thinkers comes first.
  RunTics(2);
  EXPECT_EQ(script_map_vars[0], 1);
}

TEST(Polyobjects, TurningPushesWhatIsInTheWay) {
  LoadPolyRooms({{kMiddle}});
  Dummy& thing = Place(kX + 44, kY);  // Its west side reaches into the polyobject's east side.
  const Fixed corner = Poly(1).segs[0]->v1->x;
  ASSERT_TRUE(EV_RotatePoly({1, 8, 64}, 1, Override::Off));
  // A blocked tic puts the polyobject back, so angle and corner are unchanged after five tries
  // while the thing's speed has grown to 5. The turner stays and keeps trying.
  RunTics(5);
  EXPECT_EQ(Poly(1).angle, 0u);
  EXPECT_EQ(Poly(1).segs[0]->v1->x, corner);
  EXPECT_NEAR(UnitsOf(thing.vx), 5, 0.01);  // Pushed east by a unit each tic.
  EXPECT_NEAR(UnitsOf(thing.vy), 0, 0.01);
  EXPECT_TRUE(PO_IsBusy(1));
}

TEST(Polyobjects, SlidingDoorOpensWaitsAndCloses) {
  LoadPolyRooms({{kMiddle}});
  host_calls.clear();
  // The arguments are number, speed, direction, distance and wait. Speed 16 is 2 units a tic, so
  // 32 units take 16 tics, then come 5 tics of waiting and 16 back, 37 together.
  ASSERT_TRUE(EV_OpenPolyDoor({1, 16, 0, 32, 5}, PolyDoorType::Slide));
  EXPECT_FALSE(EV_OpenPolyDoor({1, 16, 0, 32, 5}, PolyDoorType::Slide));
  PolyDoor& door = *MoversOf<PolyDoor>().at(0);
  RunTics(16);
  EXPECT_NEAR(UnitsOf(Poly(1).start_spot.x), kX + 32, 0.01);
  EXPECT_TRUE(door.closing);
  // Opening ran in direction 0. Closing swaps it for 8191, and a door that has to reopen gets 0
  // back.
  EXPECT_EQ(door.direction, 8191);
  RunTics(5);
  EXPECT_NEAR(UnitsOf(Poly(1).start_spot.x), kX + 32, 0.01);
  RunTics(15);
  EXPECT_TRUE(PO_IsBusy(1));
  RunTics(1);
  EXPECT_FALSE(PO_IsBusy(1));
  // Compared without a tolerance: the door must be back exactly on its spot, so that no error adds
  // up from one use to the next.
  EXPECT_EQ(Poly(1).start_spot.x, Units(kX));
  EXPECT_EQ(BoxOf(Poly(1)).left, Units(kX - 32));
  EXPECT_EQ(host_calls, (std::vector<std::string>{"sequence 12", "sequence stops", "sequence 12",
                                                  "sequence stops"}));
}

TEST(Polyobjects, SwingingDoorTurnsBackTheWayItCame) {
  LoadPolyRooms({{kMiddle}});
  ASSERT_TRUE(EV_OpenPolyDoor({1, 8, 64, 3}, PolyDoorType::Swing));
  RunTics(64);
  EXPECT_EQ(Poly(1).angle, kAngle90);
  // Three tics of waiting, then the same 64 tics backwards.
  RunTics(3 + 64);
  EXPECT_FALSE(PO_IsBusy(1));
  EXPECT_EQ(Poly(1).angle, 0u);
}

TEST(Polyobjects, ClosingDoorReopensUnlessItCrushes) {
  for (const bool crushes : {false, true}) {
    // The thing type of the start spot decides it: 3002 marks a polyobject that crushes, 3001 one
    // that does not.
    LoadPolyRooms({{kMiddle, 0, crushes ? 3002 : 3001}});
    ASSERT_TRUE(EV_OpenPolyDoor({1, 16, 0, 32, 5}, PolyDoorType::Slide));
    PolyDoor& door = *MoversOf<PolyDoor>().at(0);
    // The door is open and its wait is over, so the next tic is the first of the closing. Its west
    // side is now at x = 128, and the thing placed below has its centre at 112, in the way of the
    // first step.
    RunTics(16 + 5);
    world_rules.position_check = [](Actor&, Fixed, Fixed) { return false; };  // No way out.
    Dummy& thing = Place(kX - 16, kY);  // Just clear of the open door.
    host_calls.clear();
    RunTics(1);
    EXPECT_NEAR(UnitsOf(Poly(1).start_spot.x), kX + 32, 0.01) << crushes;
    EXPECT_NEAR(UnitsOf(thing.vx), -1, 0.01) << crushes;
    if (crushes) {
      EXPECT_TRUE(door.closing);
      EXPECT_EQ(host_calls, std::vector<std::string>{"damage 3"});
    } else {
      EXPECT_FALSE(door.closing);
      // Nothing had been closed yet, so there is no distance to go back.
      EXPECT_EQ(door.distance, 0);
      EXPECT_EQ(door.direction, 0);
      EXPECT_EQ(host_calls, std::vector<std::string>{"sequence 12"});
    }
  }
}

TEST(Polyobjects, KeepTheirOddMoves) {
  // Speeds above 127 turn the other way.
  LoadPolyRooms({{kMiddle}});
  // Read as a signed byte, 200 is -56, which is why the second load uses speed 56.
  EV_RotatePoly({1, 200, 255}, 1, Override::Off);
  RunTics(1);
  const Angle fast = Poly(1).angle;
  LoadPolyRooms({{kMiddle}});
  EV_RotatePoly({1, 56, 255}, 1, Override::Off);
  RunTics(1);
  // Angles wrap at 32 bits, so the opposite of an angle is 0 minus it in unsigned arithmetic.
  EXPECT_EQ(fast, 0u - Poly(1).angle);
  EXPECT_NE(fast, 0u);

  // A distance shorter than a step is passed, and the move goes on.
  LoadPolyRooms({{kMiddle}});
  EV_MovePoly({1, 16, 64, 1}, false, Override::Off);  // North, two units a tic, for one unit.
  RunTics(10);
  EXPECT_TRUE(PO_IsBusy(1));
  EXPECT_NEAR(UnitsOf(Poly(1).start_spot.y), kY + 20, 0.01);

  // Overriding gives a polyobject a second mover, and both move it.
  LoadPolyRooms({{kMiddle}});
  EXPECT_TRUE(EV_MovePoly({1, 16, 0, 8}, false, Override::Off));
  EXPECT_FALSE(EV_MovePoly({1, 16, 0, 8}, false, Override::Off));
  // With the second argument true the distance counts in eights, so 2 means 16 units. At 2 units a
  // tic the first mover needs 4 tics and this one 8, which gives 8 + 8 after four tics and 8 + 16
  // at the end.
  EXPECT_TRUE(EV_MovePoly({1, 16, 0, 2}, true, Override::On));
  EXPECT_EQ(MoversOf<PolyMoverLine>().size(), 2u);
  RunTics(4);
  EXPECT_NEAR(UnitsOf(Poly(1).start_spot.x), kX + 16, 0.01);
  // The first mover is done, but the polyobject names the second, which keeps it busy.
  EXPECT_TRUE(PO_IsBusy(1));
  RunTics(4);
  EXPECT_FALSE(PO_IsBusy(1));
  EXPECT_NEAR(UnitsOf(Poly(1).start_spot.x), kX + 24, 0.01);
}

TEST(Polyobjects, MirrorsMoveTheOtherWay) {
  // 1 and 2 mirror each other, 3 names a polyobject that does not exist.
  const std::vector<PolySpec> polys = {{{128, 128}, 2}, {{384, 384}, 1}, {{128, 384}, 9}};
  LoadPolyRooms(polys);
  // Override::On lets a busy polyobject be moved, so the chain 1, 2, 1 needs another reason to end
  // than finding 1 busy.
  ASSERT_TRUE(EV_MovePoly({1, 16, 0, 64}, false, Override::On));
  EXPECT_EQ(MoversOf<PolyMoverLine>().size(), 2u);  // The chain stops where it began.
  RunTics(1);
  EXPECT_NEAR(UnitsOf(Poly(1).start_spot.x), 128 + 2, 0.01);
  EXPECT_NEAR(UnitsOf(Poly(2).start_spot.x), 384 - 2, 0.01);

  // A mirror's speed comes from the speed byte and the turned direction. At 128 the product wraps
  // to the same value for both directions, so the mirror turns the same way.
  struct TurnCase {
    uint8_t speed;
    int32_t first;
    int32_t mirror;
  };
  // Speed 200 gives 200 * 0x1000000 = 0xC8000000, which is -0x38000000 as a signed number, and an
  // eighth of that is -0x7000000. For 128 the product is 0x80000000, whose negation is the same 32
  // bits.
  for (const TurnCase& turn :
       {TurnCase{8, 0x1000000, -0x1000000}, TurnCase{200, -0x7000000, 0x7000000},
        TurnCase{128, -0x10000000, -0x10000000}}) {
    SCOPED_TRACE(int{turn.speed});
    LoadPolyRooms(polys);
    ASSERT_TRUE(EV_RotatePoly({1, turn.speed, 0}, 1, Override::On));
    const std::vector<PolyTurner*> turners = MoversOf<PolyTurner>();
    ASSERT_EQ(turners.size(), 2u);
    EXPECT_EQ(turners[0]->speed, turn.first);
    EXPECT_EQ(turners[1]->speed, turn.mirror);
    // A distance byte of 0 means nearly a full turn, 0xFFFFFFFE of the 2^32 angle steps, written
    // here as the signed type holds it.
    EXPECT_EQ(turners[1]->distance, int32_t(0xFFFFFFFE));
  }

  LoadPolyRooms(polys);

  // The mirror of polyobject 3 is 9, which the map lacks, so one door is made and no error is
  // raised.
  EXPECT_TRUE(EV_OpenPolyDoor({3, 8, 64, 2}, PolyDoorType::Swing));
  EXPECT_EQ(MoversOf<PolyDoor>().size(), 1u);
}

// Each case takes good map data, lets one function spoil it and expects the load to stop with the
// message. Messages are regular expressions, hence the escaped full stops and brackets.
TEST(PolyobjectsDeathTest, StopsAtABadPolyobject) {
  const Point c = BuildCorner(1);
  // Finds the segs that end at a vertex, so that a case can lead them elsewhere and break the loop
  // there.
  const auto corner_segs = [](MapData& map, Point at) {
    std::vector<sample::SegRecord*> segs;
    for (sample::SegRecord& seg : map.segs) {
      if (map.vertices[seg.v2] == at) segs.push_back(&seg);
    }
    return segs;
  };
  const auto make_explicit = [c](MapData& map, std::vector<int> orders) {
    const Point corners[] = {{c.x, c.y}, {c.x, c.y + 64}, {c.x + 64, c.y + 64}, {c.x + 64, c.y}};
    for (int side = 0; side < 4; ++side) {
      sample::LineRecord& line = map.lines[map.FindLine(corners[side], corners[(side + 1) % 4])];
      line.special = 5;
      line.args = {1, uint8_t(orders[side])};
    }
  };
  const auto drop_things_of_type = [](MapData& map, int type) {
    std::erase_if(map.things,
                  [type](const sample::ThingRecord& thing) { return thing.type == type; });
  };
  struct Case {
    const char* message;
    std::function<void(MapData&)> spoil;
  };
  const Case cases[] = {
      {"IterFindPolySegs:  Non-closed Polyobj located\\.",
       [&](MapData& map) {
         // The vertex is added first, since the segs take the last index. No seg starts at this
         // new point, so the loop can't be followed further.
         map.vertices.push_back({c.x - 8, c.y});
         for (auto* seg : corner_segs(map, c)) seg->v2 = int(map.vertices.size()) - 1;
       }},
      // The start line runs south to the corner. The side that should lead back to its top
      // leads to the corner instead, a loop that misses the start.
      {"IterFindPolySegs:  Non-closed Polyobj located\\.",
       [&](MapData& map) {
         const auto corner = std::find(map.vertices.begin(), map.vertices.end(), c);
         for (auto* seg : corner_segs(map, {c.x, c.y + 64})) {
           seg->v2 = int(corner - map.vertices.begin());
         }
       }},
      {"TranslateToStartSpot:  Unable to match polyobj tag: 1",
       [&](MapData& map) { drop_things_of_type(map, 3001); }},
      {"PO_Init:  StartSpot located without an Anchor point: 1",
       [&](MapData& map) { drop_things_of_type(map, 3000); }},
      {"TranslateToStartSpot:  Anchor point located without a StartSpot point: 0",
       [&](MapData& map) {
         // Without the line specials no polyobject is built, and with the angles cleared, which
         // hold the polyobject's number in these things, the anchor is reported under 0.
         for (auto& line : map.lines) line.special = 0;
         for (auto& thing : map.things) thing.angle = 0;
       }},
      {"SpawnPolyobj:  Missing explicit line 3 for poly 1",
       [&](MapData& map) {
         make_explicit(map, {1, 2, 4, 5});
       }},
      {"SpawnPolyobj:  Explicit line missing order number \\(probably 2\\) in poly 1\\.",
       [&](MapData& map) {
         // An order byte of 0 counts as no order, while the other three sides still run 1, 2, 3.
         make_explicit(map, {1, 0, 2, 3});
       }},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so the damage of one does not reach the next.
    MapData data = PolyRooms({{kMiddle}}).Build();
    c.spoil(data);
    EXPECT_FATAL(LoadLevel(data), c.message) << c.message;
  }
  // Two spots 8 units apart lie in the same subsector, which has room for one polyobject.
  EXPECT_FATAL(LoadPolyRooms({{kMiddle}, {{kMiddle.x + 8, kMiddle.y}}}),
               "PO_TranslateToStartSpot:  Multiple polyobjs in a single subsector\\.");
}

TEST(PolyobjectsDeathTest, StopsAtAnUnknownNumber) {
  LoadPolyRooms({{kMiddle}});
  const SpecialArgs nine{9, 8, 8, 8, 8};
  EXPECT_FATAL(EV_RotatePoly(nine, 1, Override::Off), "EV_RotatePoly:  Invalid polyobj num: 9");
  EXPECT_FATAL(EV_MovePoly(nine, false, Override::Off), "EV_MovePoly:  Invalid polyobj num: 9");
  EXPECT_FATAL(EV_OpenPolyDoor(nine, PolyDoorType::Slide),
               "EV_OpenPolyDoor:  Invalid polyobj num: 9");
  EXPECT_FATAL(PO_MovePolyobj(9, 0, 0), "PO_MovePolyobj:  Invalid polyobj number: 9");
  EXPECT_FATAL(PO_RotatePolyobj(9, 0), "PO_RotatePolyobj:  Invalid polyobj number: 9");
  // Asking whether an unknown number is busy gives false, where the calls that move it are fatal.
  EXPECT_FALSE(PO_IsBusy(9));
}

}  // namespace
}  // namespace tw::sarnu
