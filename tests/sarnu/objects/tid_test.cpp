// The list in which scripts and specials find objects by their thing ID.
#include "objects_world.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_tid.h"

namespace tw::sarnu::objects_test {
namespace {

MapObject& Spot(int16_t tid) {
  MapObject& spot = P_CreateMobj(0, 0, kOnFloor, Thing::MapSpot);
  spot.tid = tid;
  return spot;
}

std::vector<MapObject*> Found(int32_t tid) {
  std::vector<MapObject*> found;
  P_ForEachMobjWithTID(tid, [&](MapObject& thing) { found.push_back(&thing); });
  return found;
}

TEST(SarnuThingIds, TheListIsBuiltInThinkerOrderWithoutFastMissiles) {
  StartLevel();
  MapObject& a = Spot(5);
  Spot(0);
  MapObject& b = Spot(6);
  MapObject& c = Spot(5);
  P_CreateMobj(0, 0, kOnFloor, Thing::FlameMissile).fast_missile = true;
  All(Thing::FlameMissile)[0]->tid = 5;
  P_CreateTIDList();
  EXPECT_EQ(Found(5), (std::vector<MapObject*>{&a, &c}));
  EXPECT_EQ(Found(6), std::vector<MapObject*>{&b});
  EXPECT_TRUE(Found(0).empty());

  int32_t position = kBeforeFirstTID;
  EXPECT_EQ(P_NextMobjWithTID(5, position), &a);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(P_NextMobjWithTID(5, position), &c);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(P_NextMobjWithTID(5, position), nullptr);
  EXPECT_EQ(position, kBeforeFirstTID);
  // A search from position 0 passes over the first slot.
  position = 0;
  EXPECT_EQ(P_NextMobjWithTID(5, position), &c);
}

TEST(SarnuThingIds, FreedSlotsAreSkippedAndReusedBeforeTheListGrows) {
  StartLevel();
  MapObject& a = Spot(1);
  MapObject& b = Spot(2);
  MapObject& c = Spot(1);
  P_CreateTIDList();
  P_DeleteMobj(b);
  P_UnlistMobjTID(a);
  EXPECT_EQ(a.tid, 0);
  EXPECT_EQ(Found(1), std::vector<MapObject*>{&c});

  MapObject& d = Spot(0);
  MapObject& e = Spot(0);
  MapObject& f = Spot(0);
  P_InsertMobjIntoTIDList(d, 3);  // Slot 0, which a held.
  P_InsertMobjIntoTIDList(e, 1);  // Slot 1, which b held.
  P_InsertMobjIntoTIDList(f, 1);  // A new slot at the end.
  EXPECT_EQ(d.tid, 3);
  EXPECT_EQ(Found(1), (std::vector<MapObject*>{&e, &c, &f}));

  // Listing ID 0, as a morph can, ends the list in that slot.
  MapObject& g = Spot(0);
  P_UnlistMobjTID(e);
  P_InsertMobjIntoTIDList(g, 0);
  EXPECT_TRUE(Found(1).empty());
  EXPECT_TRUE(Found(3).size() == 1);
}

TEST(SarnuThingIds, ARebuildForgetsTheLevelBefore) {
  StartLevel();
  for (int i = 0; i < 5; ++i) Spot(9);
  P_CreateTIDList();
  EXPECT_EQ(Found(9).size(), 5u);
  StartLevel();  // No objects at all.
  int32_t position = 0;
  EXPECT_EQ(P_NextMobjWithTID(9, position), nullptr);
  EXPECT_EQ(position, kBeforeFirstTID);
  position = 1000;
  EXPECT_EQ(P_NextMobjWithTID(9, position), nullptr);
  position = -5000;
  EXPECT_EQ(P_NextMobjWithTID(9, position), nullptr);
}

TEST(SarnuThingIdsDeathTest, MoreThanTwoHundredAreFatal) {
  StartLevel();
  std::vector<MapObject*> spots;
  for (int i = 0; i < 200; ++i) spots.push_back(&Spot(int16_t(i + 1)));
  P_CreateTIDList();
  EXPECT_EQ(Found(200).size(), 1u);
  EXPECT_FATAL(P_InsertMobjIntoTIDList(Spot(0), 201),
               "P_InsertMobjIntoTIDList: MAX_TID_COUNT \\(200\\)exceeded.");
  // A freed slot still takes one more.
  P_UnlistMobjTID(*spots[50]);
  P_InsertMobjIntoTIDList(Spot(0), 201);
  EXPECT_EQ(Found(201).size(), 1u);
  Spot(202);
  EXPECT_FATAL(P_CreateTIDList(), "P_CreateTIDList: MAX_TID_COUNT \\(200\\) exceeded.");
}

}  // namespace
}  // namespace tw::sarnu::objects_test
