#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "sarnu/level/movers/p_movers.h"
#include "sarnu/level/specials/p_special_names.h"
#include "sector_world.h"
#include "shell/sv_archive.h"
#include "support/engine.h"
#include "world/p_probe.h"

namespace tw::sarnu {
namespace {

using test::Args;
using test::Box;
using test::Journey;
using test::MapBuilder;
using test::RunTics;
using test::Start;

using Starter = std::function<int32_t()>;

TEST(SarnuMovers, EachKindGoesWhereAndWhenItsRulesSay) {
  // The yard: floor 16, ceiling 128. Its neighbours' floors are 0, 40 and 64, their ceilings 256,
  // 192 and 160. A speed byte of 16 is 2 units a tic, and a plane that lands on its destination
  // notices on the next tic.
  const struct {
    const char* name;
    Starter start;
    int32_t result;
    int floor, ceiling;  // At the end.
    const char* journey;
    sample::SectorSpec yard = {.floor = 16};
  } cases[] = {
      {"lower by 24", [] { return P_StartFloorMovers(Args(16, 24), FloorType::LowerByValue); }, 1,
       -8, 128, "-8@12 free@13"},
      {"lowest around", [] { return P_StartFloorMovers(Args(16), FloorType::LowerToLowest); }, 1, 0,
       128, "0@8 free@9"},
      // "Down" to a higher floor lands there at once.
      {"highest around", [] { return P_StartFloorMovers(Args(16), FloorType::LowerToHighest); }, 1,
       64, 128, "64@1 free@1"},
      {"raise by 24", [] { return P_StartFloorMovers(Args(16, 24), FloorType::RaiseByValue); }, 1,
       40, 128, "40@12 free@13"},
      {"to the ceiling", [] { return P_StartFloorMovers(Args(16), FloorType::RaiseToCeiling); }, 1,
       128, 128, "128@56 free@57"},
      {"next higher", [] { return P_StartFloorMovers(Args(16), FloorType::RaiseToNext); }, 1, 40,
       128, "40@12 free@13"},
      // None is higher than 64: the next higher floor is 0.
      {"no next higher",
       [] { return P_StartFloorMovers(Args(16), FloorType::RaiseToNext); },
       1,
       0,
       128,
       "0@1 free@1",
       {.floor = 64}},
      {"raise and crush", [] { return P_StartFloorMovers(Args(16, 10), FloorType::RaiseAndCrush); },
       1, 120, 128, "120@52 free@53"},
      {"raise by 8 x 3",
       [] { return P_StartFloorMovers(Args(16, 3), FloorType::RaiseByValueTimes8); }, 1, 40, 128,
       "40@12 free@13"},
      {"lower by 8 x 3",
       [] { return P_StartFloorMovers(Args(16, 3), FloorType::LowerByValueTimes8); }, 1, -8, 128,
       "-8@12 free@13"},
      {"lower at once", [] { return P_StartFloorMovers(Args(0, 2), FloorType::LowerAtOnce); }, 1, 0,
       128, "0@1 free@1"},
      {"raise at once", [] { return P_StartFloorMovers(Args(0, 2), FloorType::RaiseAtOnce); }, 1,
       32, 128, "32@1 free@1"},
      {"floor to -32",
       [] { return P_StartFloorMovers(Args(16, 4, 1), FloorType::MoveToValueTimes8); }, 1, -32, 128,
       "-32@24 free@25"},
      // Already at 16, it stays on the sector for ever.
      {"floor to 16", [] { return P_StartFloorMovers(Args(16, 2), FloorType::MoveToValueTimes8); },
       0, 16, 128, "endless"},
      {"ceiling down 24",
       [] { return P_StartCeilingMovers(Args(16, 24), CeilingType::LowerByValue); }, 1, 16, 104,
       "104@12 free@13"},
      {"ceiling up 24",
       [] { return P_StartCeilingMovers(Args(16, 24), CeilingType::RaiseByValue); }, 1, 16, 152,
       "152@12 free@13"},
      {"lower and crush",
       [] { return P_StartCeilingMovers(Args(16, 10), CeilingType::LowerAndCrush); }, 1, 16, 24,
       "24@52 free@53"},
      // Back up at half the speed.
      {"crush once",
       [] { return P_StartCeilingMovers(Args(16, 10), CeilingType::CrushRaiseAndStay); }, 1, 16,
       128, "24@52 128@157 free@158"},
      {"crush for ever",
       [] { return P_StartCeilingMovers(Args(16, 10), CeilingType::CrushAndRaise); }, 1, 16, 69,
       "24@52 128@157 69@11000 endless"},
      {"ceiling to 96",
       [] { return P_StartCeilingMovers(Args(16, 12), CeilingType::MoveToValueTimes8); }, 1, 16, 96,
       "96@16 free@17"},
      {"ceiling to 128",
       [] { return P_StartCeilingMovers(Args(16, 16), CeilingType::MoveToValueTimes8); }, 0, 16,
       128, "free@1"},
      // The lowest neighbouring ceiling is 160.
      {"door raise", [] { return P_StartDoors(Args(16, 10), DoorType::Raise); }, 1, 16, 16,
       "156@14 16@95 free@96"},
      {"door open", [] { return P_StartDoors(Args(16, 10), DoorType::Open); }, 1, 16, 156,
       "156@14 free@15"},
      {"door close", [] { return P_StartDoors(Args(16), DoorType::Close); }, 1, 16, 16,
       "16@56 free@57"},
      // Down to 8 above the lowest floor around, or up to the highest.
      {"platform down and back",
       [] { return P_StartPlatforms(Args(16, 10), PlatformType::DownWaitUpStay); }, 1, 16, 128,
       "8@4 16@19 free@20"},
      {"platform down by 8",
       [] { return P_StartPlatforms(Args(16, 10, 1), PlatformType::DownByValue); }, 1, 16, 128,
       "8@4 16@19 free@20"},
      {"platform up and back",
       [] { return P_StartPlatforms(Args(16, 10), PlatformType::UpWaitDownStay); }, 1, 16, 128,
       "64@24 16@59 free@60"},
      {"platform up by 16",
       [] { return P_StartPlatforms(Args(16, 10, 2), PlatformType::UpByValue); }, 1, 16, 128,
       "32@8 16@27 free@28"},
      // Floor and ceiling steps cancel out in the journey.
      {"pillar halfway", [] { return P_StartPillarClose(Args(16), false); }, 1, 72, 72, "free@29"},
      // The ceiling has 88 units to go and the floor 24, at 24/88 of the speed (35746).
      {"pillar at 24", [] { return P_StartPillarClose(Args(16, 24), false); }, 1, 40, 40,
       "40@45 free@45"},
      // Floor 64 to 0 at 64/192 of the speed, ceiling 64 to 256.
      {"pillar open",
       [] { return P_StartPillarOpen(Args(16)); },
       1,
       0,
       256,
       "0@97 free@97",
       {.floor = 64, .ceiling = 64}},
      {"pillar open by value",
       [] { return P_StartPillarOpen(Args(16, 8, 24)); },
       1,
       56,
       88,
       "56@13 free@13",
       {.floor = 64, .ceiling = 64}},
      {"both lower", [] { return P_StartFloorAndCeiling(Args(16, 24), false); }, 1, -8, 104,
       "-8@12 free@13"},
      {"both raise", [] { return P_StartFloorAndCeiling(Args(16, 24), true); }, 1, 40, 152,
       "40@12 free@13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(test::YardMap(c.yard));
    EXPECT_EQ(c.start(), c.result);
    EXPECT_EQ(Journey(), c.journey);
    EXPECT_EQ(test::Yard().floor_height, Units(c.floor));
    EXPECT_EQ(test::Yard().ceiling_height, Units(c.ceiling));
  }
}

TEST(SarnuMovers, BusySectorsAndOtherTagsAreLeftAlone) {
  Start(test::YardMap());
  EXPECT_EQ(P_StartDoors(Args(16, 10), DoorType::Raise), 1);
  EXPECT_EQ(P_StartFloorMovers(Args(16, 8), FloorType::RaiseByValue), 0);
  EXPECT_EQ(P_StartCeilingMovers(Args(16, 8), CeilingType::LowerByValue), 0);
  EXPECT_EQ(P_StartPlatforms(Args(16, 8), PlatformType::UpByValue), 0);
  EXPECT_EQ(P_StartPillarClose(Args(16), false), 0);
  EXPECT_EQ(P_StartFloorWaggle(test::kTag, 16, 16, 0, 0), 0);
  EXPECT_EQ(P_StartDoors({9, 16, 10}, DoorType::Raise), 0);
  // A pillar opens only where floor and ceiling meet.
  Start(test::YardMap());
  EXPECT_EQ(P_StartPillarOpen(Args(16)), 0);
}

TEST(SarnuMovers, DoorsPlayTheirSequencesAndGoBackUpForThings) {
  Start(test::YardMap({.floor = 16}));
  test::Yard().sound_sequence = 3;
  P_StartDoors(Args(16, 10), DoorType::Raise);
  EXPECT_EQ(Journey(), "156@14 16@95 free@96");
  EXPECT_EQ(test::heard, (std::vector<std::string>{"begin 13", "end", "begin 13", "end"}));

  // Closing onto a thing 56 high, it opens again without a new sound, and closes after the wait.
  Start(test::YardMap({.floor = 16}));
  tw::test::Place(576, 64, 16);
  P_StartDoors(Args(16, 10), DoorType::Raise);
  RunTics(15 + 10 + 42);  // Down to 72, the lowest that the thing allows.
  EXPECT_EQ(test::Yard().ceiling_height, 72_units);
  test::heard.clear();
  RunTics(1);
  EXPECT_EQ(test::Yard().ceiling_height, 72_units);
  RunTics(1);
  EXPECT_EQ(test::Yard().ceiling_height, 74_units);
  EXPECT_TRUE(test::heard.empty());
  // A closing door keeps pressing.
  Start(test::YardMap({.floor = 16}));
  tw::test::Place(576, 64, 16);
  P_StartDoors(Args(16), DoorType::Close);
  RunTics(100);
  EXPECT_EQ(test::Yard().ceiling_height, 72_units);
  EXPECT_TRUE(test::Yard().mover);
}

TEST(SarnuMovers, TheDoorBehindAUsedLine) {
  Start(test::YardMap({.floor = 16}));
  Line& line = **std::ranges::find_if(test::Yard().lines, [](const Line* line) {
    return line->front_sector == &level.sectors[0] || line->back_sector == &level.sectors[0];
  });
  ASSERT_EQ(line.back_sector, &test::Yard());
  line.special = static_cast<int16_t>(Special::DoorOpen);
  line.args = {0, 16, 10};
  EXPECT_EQ(P_OpenDoorBehindLine(&line), 1);
  EXPECT_EQ(line.special, 0);                 // An opening door is used once.
  EXPECT_EQ(P_OpenDoorBehindLine(&line), 0);  // Busy.
  EXPECT_EQ(Journey(), "156@14 free@15");
  // A raising door when the special is another; nothing without a line or a back side.
  line.special = static_cast<int16_t>(Special::DoorRaise);
  EXPECT_EQ(P_OpenDoorBehindLine(&line), 1);
  EXPECT_EQ(test::Yard().mover->As<DoorMover>()->type, DoorType::Raise);
  EXPECT_EQ(P_OpenDoorBehindLine(nullptr), 0);
  line.back_sector = nullptr;
  EXPECT_EQ(P_OpenDoorBehindLine(&line), 0);
}

TEST(SarnuMovers, CrushersPressWithTheirDamageAndTakeEveryBlockedStepBack) {
  static int32_t damage_seen = 0;
  // With a crush value of 1 too: Sarnu's planes never stay where a thing holds them.
  for (const int crush_value : {10, 1}) {
    SCOPED_TRACE(crush_value);
    Start(test::YardMap({.floor = 16}));
    world_rules.crush_check = [](Actor& actor) {
      damage_seen = crush.damage;
      if (!P_RefitHeight(actor)) crush.no_fit = true;
      return true;
    };
    tw::test::Place(576, 64, 16);
    P_StartCeilingMovers(Args(16, crush_value), CeilingType::CrushAndRaise);
    RunTics(40);
    EXPECT_EQ(test::Yard().ceiling_height, 72_units);
    EXPECT_EQ(damage_seen, crush_value);
    // A rising floor likewise.
    Start(test::YardMap({.floor = 16, .ceiling = 80}));
    tw::test::Place(576, 64, 16);
    P_StartFloorMovers(Args(16, crush_value), FloorType::RaiseAndCrush);
    RunTics(40);
    EXPECT_EQ(test::Yard().floor_height, 24_units);
  }
}

TEST(SarnuMovers, StopSpecials) {
  Start(test::YardMap({.floor = 16}));
  P_StartCeilingMovers(Args(16, 10), CeilingType::CrushAndRaise);
  RunTics(5);
  EXPECT_EQ(P_StopCeilingByTag({9}), 0);
  test::heard.clear();
  EXPECT_EQ(P_StopCeilingByTag(Args()), 1);
  EXPECT_FALSE(test::Yard().mover);
  EXPECT_EQ(test::heard, std::vector<std::string>{"end"});
  RunTics(5);
  EXPECT_EQ(test::Yard().ceiling_height, 118_units);

  P_StartPlatforms(Args(16, 10), PlatformType::Perpetual);
  EXPECT_EQ(P_StopPlatformByTag(Args()), 0);  // Whatever it did.
  EXPECT_FALSE(test::Yard().mover);

  P_StartFloorMovers(Args(16, 10), FloorType::RaiseAndCrush);
  P_StartFloorMovers({9, 16, 10}, FloorType::RaiseAndCrush);  // No such tag.
  EXPECT_EQ(P_StopCrushingFloors(), 1);
  EXPECT_FALSE(test::Yard().mover);
  EXPECT_EQ(P_StopCrushingFloors(), 0);
}

TEST(SarnuMovers, PerpetualPlatformsWaitAtBothEnds) {
  Start(test::YardMap({.floor = 16}));
  P_StartPlatforms(Args(16, 10), PlatformType::Perpetual);
  const Platform& platform = *test::Yard().mover->As<Platform>();
  EXPECT_EQ(platform.low, 8_units);
  EXPECT_EQ(platform.high, 64_units);
  // Wherever it starts, it ends up at 8 and 64 in turn, and rests there 10 tics.
  std::vector<Fixed> rests;
  int waiting = 0;
  for (int tic = 0; tic < 300; ++tic) {
    RunTics(1);
    if (platform.status == PlatformStatus::Waiting) {
      if (waiting++ == 0) rests.push_back(test::Yard().floor_height);
    } else if (waiting) {
      EXPECT_EQ(waiting, 10);
      waiting = 0;
    }
  }
  ASSERT_GE(rests.size(), 4u);
  for (size_t i = 1; i < rests.size(); ++i) {
    EXPECT_EQ(rests[i] + rests[i - 1], 72_units) << i;
  }
}

// Steps from x = 512 eastwards, 32 units wide, of which the first has the tag.
MapBuilder Stairs(const std::vector<int>& specials, const std::vector<std::string>& flats) {
  MapBuilder map;
  map.AddSector(Box(-512, -512, 512, 512), {.ceiling = 256});
  for (size_t i = 0; i < specials.size(); ++i) {
    const int left = 512 + 32 * static_cast<int>(i);
    map.AddSector(Box(left, 0, left + 32, 128), {.ceiling = 256,
                                                 .special = specials[i],
                                                 .tag = i == 0 ? test::kTag : 0,
                                                 .floor_flat = flats[i]});
  }
  return map;
}

std::vector<int> StepHeights() {
  std::vector<int> heights;
  for (size_t i = 1; i < level.sectors.size(); ++i) {
    heights.push_back(level.sectors[i].floor_height >> kFracBits);
  }
  return heights;
}

TEST(SarnuMovers, StairsClimbByAlternatingSpecials) {
  const std::vector<std::string> same(5, "FLOOR");
  // The last step's special breaks the alternation, so it stays.
  Start(Stairs({0, 26, 27, 26, 26}, same));
  EXPECT_EQ(BuildStairs(Args(16, 16), kMoveUp, StairKind::Normal), 1);
  EXPECT_EQ(test::heard.size(), 4u);
  RunTics(8);
  EXPECT_EQ(StepHeights(), (std::vector<int>{16, 16, 16, 16, 0}));
  RunTics(30);
  EXPECT_EQ(StepHeights(), (std::vector<int>{16, 32, 48, 64, 0}));

  // Synchronised, they arrive on one tic; a different flat ends the flight.
  Start(Stairs({0, 26, 27, 26}, {"FLOOR", "FLOOR", "FLOOR", "F_SKY1"}));
  BuildStairs(Args(16, 16), kMoveUp, StairKind::Synchronised);
  RunTics(8);
  EXPECT_EQ(StepHeights(), (std::vector<int>{16, 32, 48, 0}));
  for (size_t i = 1; i <= 3; ++i) EXPECT_TRUE(level.sectors[i].mover);
  RunTics(1);
  for (size_t i = 1; i <= 3; ++i) EXPECT_FALSE(level.sectors[i].mover);

  // Down, with a pause of 5 tics after each step's height, and back after 40 tics.
  Start(Stairs({0, 26}, same));
  BuildStairs(Args(16, 8, 5, 40), kMoveDown, StairKind::Normal);
  RunTics(4);
  EXPECT_EQ(StepHeights(), (std::vector<int>{-8, -8}));
  EXPECT_EQ(level.sectors[2].mover->As<FloorMover>()->reset_countdown, 36);
}

TEST(SarnuMovers, StairsWithADelayPauseAtEachStep) {
  Start(Stairs({0, 26}, {"FLOOR", "FLOOR"}));
  BuildStairs(Args(8, 8, 3), kMoveUp, StairKind::Normal);
  // 1 unit a tic; the second step pauses 3 tics on reaching 8, then climbs on to 16.
  RunTics(8);
  EXPECT_EQ(StepHeights(), (std::vector<int>{8, 8}));
  RunTics(3);
  EXPECT_EQ(StepHeights(), (std::vector<int>{8, 8}));
  RunTics(8);
  EXPECT_EQ(StepHeights(), (std::vector<int>{8, 16}));
}

TEST(SarnuMovers, TheStairQueueHoldsThirtyOne) {
  const auto tagged = [](int count) {
    MapBuilder map;
    map.AddSector(Box(-512, -512, 2048, 512), {.ceiling = 256});
    for (int i = 0; i < count; ++i) {
      map.AddSector(Box(32 * i, 0, 32 * i + 16, 16), {.tag = test::kTag});
    }
    return map;
  };
  Start(tagged(31));
  EXPECT_EQ(BuildStairs(Args(16, 8), kMoveUp, StairKind::Normal), 1);
  Start(tagged(32));
  EXPECT_FATAL(BuildStairs(Args(16, 8), kMoveUp, StairKind::Normal),
               "BuildStairs:  Too many branches located.");
}

TEST(SarnuMovers, ThirtyPlatformsAndCeilingsAreListed) {
  const auto tagged = [](int count) {
    MapBuilder map;
    map.AddSector(Box(-512, -512, 2048, 512), {.ceiling = 256});
    for (int i = 0; i < count; ++i) {
      map.AddSector(Box(32 * i, 0, 32 * i + 16, 16), {.tag = test::kTag});
    }
    return map;
  };
  Start(tagged(30));
  EXPECT_EQ(P_StartPlatforms(Args(16, 8, 1), PlatformType::UpByValue), 1);
  Start(tagged(31));
  EXPECT_FATAL(P_StartPlatforms(Args(16, 8, 1), PlatformType::UpByValue),
               "P_AddActivePlat: no more plats!");

  // The 31st ceiling is not listed: it arrives, but never ends.
  P_StartCeilingMovers(Args(16, 8), CeilingType::LowerByValue);
  RunTics(10);
  for (int i = 1; i <= 30; ++i) EXPECT_FALSE(level.sectors[i].mover) << i;
  EXPECT_TRUE(level.sectors[31].mover);
  EXPECT_EQ(level.sectors[31].ceiling_height, 120_units);
}

TEST(SarnuMovers, FloorWagglesGrowWaveAndShrink) {
  // Height 16: the scale grows by 16384 / 41 = 399 a tic and is full after 42 tics.
  Start(test::YardMap({.floor = 16}));
  EXPECT_EQ(P_StartFloorWaggle(test::kTag, 16, 64, 0, 2), 1);
  const WaggleMover& waggle = *test::Yard().mover->As<WaggleMover>();
  RunTics(1);
  // Phase 1 of the bob table (51389) at scale 399.
  EXPECT_EQ(test::Yard().floor_height, 16_units + 312);
  RunTics(41);
  EXPECT_EQ(waggle.state, WaggleState::Steady);
  RunTics(69);
  EXPECT_EQ(waggle.state, WaggleState::Steady);
  RunTics(1);  // After 70 tics of steady waving.
  EXPECT_EQ(waggle.state, WaggleState::Shrinking);
  RunTics(41);
  EXPECT_TRUE(test::Yard().mover);
  RunTics(1);
  EXPECT_FALSE(test::Yard().mover);
  EXPECT_EQ(test::Yard().floor_height, 16_units);

  Start(test::YardMap({.floor = 16}));
  P_StartFloorWaggle(test::kTag, 16, 64, 0, 0);
  RunTics(5000);
  EXPECT_EQ(test::Yard().mover->As<WaggleMover>()->state, WaggleState::Steady);
}

TEST(SarnuMovers, NeighbourSearchesTakeEveryNeighbourAndSkipMissingSides) {
  // A strip with 24 neighbours along its top, their floors falling from 200 by 4.
  MapBuilder map;
  map.AddSector(Box(-512, -512, 1024, 512), {.ceiling = 256});
  map.AddSector(Box(0, 0, 768, 32), {.floor = 16, .tag = test::kTag});
  for (int i = 0; i < 24; ++i) {
    map.AddSector(Box(32 * i, 32, 32 * i + 32, 64), {.floor = 200 - 4 * i, .ceiling = 256});
  }
  Start(map);
  Sector& strip = level.sectors[1];
  EXPECT_EQ(P_NextHigherFloorAround(strip, 16_units), 108_units);
  EXPECT_EQ(P_NextHigherFloorAround(strip, 150_units), 152_units);
  EXPECT_EQ(P_NextHigherFloorAround(strip, 200_units), 0);

  // A line that claims two sides but lacks the second is no way to a neighbour.
  for (Line* line : strip.lines) {
    if (line->front_sector == &strip) {
      line->back_sector = nullptr;
    } else {
      line->front_sector = nullptr;
    }
  }
  EXPECT_EQ(P_NextHigherFloorAround(strip, 16_units), 0);
  EXPECT_EQ(BuildStairs(Args(16, 8), kMoveUp, StairKind::Normal), 1);
  EXPECT_EQ(P_StartDoors({0}, DoorType::Raise), 1);  // The hall, whose lowest ceiling is its own.
}

template <typename Record>
std::vector<uint8_t> Saved(Record& record) {
  Archive ar;
  Sync(ar, record);
  const Bytes bytes = ar.bytes();
  return {bytes.begin(), bytes.end()};
}

template <typename Record>
Record& Loaded(const std::vector<uint8_t>& bytes) {
  Record& record = P_NewThinker<Record>();
  Archive ar(Bytes(bytes), "Corrupt save game");
  Sync(ar, record);
  return record;
}

TEST(SarnuMovers, SavedMoversComeBackWhole) {
  Start(test::YardMap({.floor = 16}));
  const auto round_trip = [](auto& mover, size_t size) {
    using Record = std::remove_reference_t<decltype(mover)>;
    const std::vector<uint8_t> bytes = Saved(mover);
    EXPECT_EQ(bytes.size(), size);
    // As in a level loaded afresh.
    mover.Finish();
    P_ClearActiveMovers();
    Record& copy = Loaded<Record>(bytes);
    EXPECT_EQ(test::Yard().mover, &copy);
    EXPECT_EQ(Saved(copy), bytes);
    return &copy;
  };
  const auto started = [] { return test::Yard().mover.get(); };

  P_StartDoors(Args(16, 10), DoorType::Raise);
  RunTics(3);
  round_trip(*started()->As<DoorMover>(), 40);
  EXPECT_EQ(Journey(), "156@11 16@92 free@93");

  Start(test::YardMap({.floor = 16}));
  P_StartCeilingMovers(Args(16, 10), CeilingType::CrushAndRaise);
  RunTics(3);
  round_trip(*started()->As<CeilingMover>(), 48);
  EXPECT_EQ(P_StopCeilingByTag(Args()), 1);  // Listed again.

  Start(test::YardMap({.floor = 16}));
  BuildStairs(Args(16, 8, 2, 30), kMoveUp, StairKind::Normal);
  RunTics(2);
  FloorMover* floor = round_trip(*started()->As<FloorMover>(), 67);
  EXPECT_EQ(floor->reset_countdown, 28);
  EXPECT_EQ(floor->stair_delay_step, 8_units);

  Start(test::YardMap({.floor = 16}));
  P_StartPlatforms(Args(16, 10), PlatformType::UpWaitDownStay);
  RunTics(3);
  round_trip(*started()->As<Platform>(), 56);
  EXPECT_EQ(P_StopPlatformByTag(Args()), 0);
  EXPECT_FALSE(test::Yard().mover);  // Listed again.

  Start(test::YardMap({.floor = 16}));
  P_StartPillarClose(Args(16, 24), true);
  RunTics(3);
  round_trip(*started()->As<PillarMover>(), 40);

  Start(test::YardMap({.floor = 16}));
  P_StartFloorWaggle(test::kTag, 16, 64, 3, 1);
  RunTics(3);
  round_trip(*started()->As<WaggleMover>(), 48);
}

TEST(SarnuMovers, DamagedSavesAreRefused) {
  Start(test::YardMap());
  P_StartDoors(Args(16, 10), DoorType::Raise);
  std::vector<uint8_t> bytes = Saved(*test::Yard().mover->As<DoorMover>());
  bytes[12] = 99;  // The sector.
  EXPECT_FATAL(Loaded<DoorMover>(bytes), "Corrupt save game");
  bytes[12] = 1;
  bytes[16] = 7;  // The type.
  EXPECT_FATAL(Loaded<DoorMover>(bytes), "Corrupt save game");
  bytes.pop_back();
  EXPECT_FATAL(Loaded<DoorMover>(bytes), "Corrupt save game");
}

}  // namespace
}  // namespace tw::sarnu
