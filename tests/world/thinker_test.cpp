/*
 * Checks how thinkers are run, removed and finally released, and how things leave the map's lists.
 * Removal is only a mark at first: a pass takes the thinker out, and it then counts as retired for
 * as long as something still refers to it.
 */
#include <functional>

#include "world/small_world.h"

namespace tw::test {
namespace {

struct Script : Thinker {
  static constexpr ThinkerKind kKind = GameThinkerKind(0);
  explicit Script(std::function<void(Script&)> step) : Thinker(kKind), step(std::move(step)) {}
  void Think() override { step(*this); }
  std::function<void(Script&)> step;
};

TEST(Thinkers, APassRunsThoseAddedAndSkipsThoseRemovedOnTheWay) {
  std::string log;
  Script* victim = nullptr;
  // The first pass logs "ac": b is marked before its turn, and c joins the end of the same pass.
  // The second logs only "c". The closure goes on using its captures after marking self, so
  // marking must not destroy a thinker at once.
  P_NewThinker<Script>([&](Script& self) {
    log += "a";
    P_MarkThinkerRemoved(*victim);
    P_MarkThinkerRemoved(self);
    P_NewThinker<Script>([&](Script&) { log += "c"; });
  });
  victim = &P_NewThinker<Script>([&](Script&) { log += "b"; });
  P_RunAllThinkers();
  P_RunAllThinkers();
  EXPECT_EQ(log, "acc");
}

TEST(Thinkers, ARemovedThingStaysReadableUntilTheLastReferenceGoes) {
  LoadMap(TwoRooms().Build());
  Dummy& hunter = Place(64, 64);
  hunter.target = &Place(128, 64);
  hunter.target->health = 7;
  P_MarkThinkerRemoved(*hunter.target);
  P_RunAllThinkers();

  EXPECT_EQ(hunter.target->health, 7);
  EXPECT_EQ(level.sectors[0].things, &hunter);
  EXPECT_EQ(P_CountRetiredThinkers(), 1u);
  // No pass runs between this and the count, so dropping the last reference is what releases the
  // thing.
  hunter.target = nullptr;
  EXPECT_EQ(P_CountRetiredThinkers(), 0u);
}

TEST(Thinkers, RemovedThingsThatNameOnlyEachOtherDoNotPileUp) {
  LoadMap(TwoRooms().Build());
  // Each of the two holds a reference to the other, so counting references alone would never free
  // them.
  const auto removed_pair = [] {
    Dummy& a = Place(64, 64);
    Dummy& b = Place(64, 64);
    a.target = &b;
    b.target = &a;
    P_MarkThinkerRemoved(a);
    P_MarkThinkerRemoved(b);
    return &a;
  };
  Ref<Dummy> remembered = removed_pair();
  for (int tic = 0; tic < 5000; ++tic) {
    removed_pair();
    P_RunAllThinkers();
  }
  EXPECT_LT(P_CountRetiredThinkers(), 300u);

  P_UnloadLevel();
  // What is left is the first pair: one thing held by remembered, the other reached through it.
  EXPECT_EQ(P_CountRetiredThinkers(), 2u);
  EXPECT_EQ(remembered->target->target, remembered);
}

TEST(Things, OneThatMovedWithoutRelinkingStillLeavesItsBlock) {
  LoadMap(TwoRooms().Build());
  Dummy& stranger = Place(400, 64);
  Dummy& thing = Place(64, 64);
  thing.x = stranger.x;
  P_UnlinkThing(thing);

  BlockMap& map = level.block_map;
  EXPECT_EQ(map.At(map.Column(64_units), map.Row(64_units))->things, nullptr);
  EXPECT_EQ(map.At(map.Column(400_units), map.Row(64_units))->things, &stranger);
}

}  // namespace
}  // namespace tw::test
