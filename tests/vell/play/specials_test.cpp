/*
 * Triggers line and sector specials in small made-up maps and compares movement, light, textures
 * and exits with exact tics and heights. Yard builds the usual map, Armed turns one of its lines
 * into the wanted trigger, and Walk or Use sets it off without anybody having to go there. Journey
 * then runs the level and writes down where a mover stops and when its sector is free again. The
 * tests share the global level, surfaces and heard records, so a StartLevel comes before each new
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/engine.h"
#include "support/journey.h"
#include "vell/data/d_text.h"
#include "vell/play/arena.h"
#include "vell/play/p_attack.h"
#include "vell/play/p_move.h"
#include "vell/play/specials/p_spec.h"
#include "world/movers/p_animation.h"
#include "world/movers/p_specials.h"
#include "world/movers/p_switches.h"
#include "world/p_surfaces.h"

namespace tw::vell::arena {
namespace {

constexpr int kTag = 5;

// Sector 1 has the tag and light 160. Around it are the hall (floor -32, ceiling 256, light 192),
// sector 2 (40, 192, 224) and sector 3 (64, 160, 96).
MapBuilder Yard(int floor = 0, int ceiling = 128, int special = 0) {
  MapBuilder map = Hall();
  // The three neighbours differ in floor, ceiling and light, so that lowest, highest and next
  // higher each give another destination. A rule that picks the wrong neighbour shows up as a
  // wrong height.
  map.sector(0).floor = -32;
  map.AddSector(
      Box(256, 0, 384, 128),
      {.floor = floor, .ceiling = ceiling, .light = 160, .special = special, .tag = kTag});
  map.AddSector(Box(384, 0, 448, 128), {.floor = 40, .ceiling = 192, .light = 224});
  map.AddSector(Box(256, 128, 384, 192), {.floor = 64, .ceiling = 160, .light = 96});
  return map;
}

Sector& Tagged() { return level.sectors[1]; }

// A line between the hall and the tagged sector.
Line& Armed(int special) {
  // Assumes that such a line exists, since the result of the search is used unchecked. Its back is
  // the tagged sector, so both kinds of special reach the same place: those that go by the tag and
  // those that act on the sector behind the line.
  Line& line = **std::ranges::find(Tagged().lines, &level.sectors[0], &Line::front_sector);
  line.special = static_cast<int16_t>(special);
  line.tag = kTag;
  return line;
}

void Walk(Line& line, MapObject& thing = Body()) {
  // Calls the special directly, so neither the position nor the movement of the thing matters.
  P_CrossLineSpecial(line, LineSide::Front, thing);
}
void Use(Line& line, MapObject& user = Body()) { P_UseLineSpecial(user, line, LineSide::Front); }

std::string Journey(Sector& sector = Tagged()) {
  return test::Journey(sector, [] { RunTics(1); });
}

TEST(VellSpecials, EachMoverGoesWhereAndWhenItsKindSays) {
  // A plane that lands exactly on its destination notices only on the next tic.
  const struct {
    // Four triggers for the same movement. A 0 means that there is none of that sort.
    int walk_once, walk_again, switch_once, switch_again;
    int floor, ceiling;
    // Written as height@tic for each stop. In the first row the door opens to 160 - 4 = 156 at 2
    // units a tic, in 78 tics; it notices on tic 79, waits 150 and closes in another 78: 79 + 150
    // + 78 = 307. The fast one makes 8 a tic, so its 20th step is cut short and noticed at once.
    const char* journey;
  } cases[] = {
      {4, 90, 29, 63, 0, 0, "156@78 0@307 free@308"},
      {108, 105, 111, 114, 0, 0, "156@20 0@190 free@190"},
      {2, 86, 103, 61, 0, 0, "156@78 free@79"},
      {109, 106, 112, 115, 0, 0, "156@20 free@20"},
      {0, 0, 133, 99, 0, 0, "156@20 free@20"},
      {0, 0, 135, 134, 0, 0, "156@20 free@20"},
      {0, 0, 137, 136, 0, 0, "156@20 free@20"},
      {0, 0, 31, 0, 0, 0, "156@78 free@79"},
      {0, 0, 118, 0, 0, 0, "156@20 free@20"},
      {0, 0, 0, 1, 0, 0, "156@78 0@307 free@308"},
      {0, 0, 0, 117, 0, 0, "156@20 0@190 free@190"},
      {3, 75, 50, 42, 0, 128, "0@64 free@65"},
      {110, 107, 113, 116, 0, 128, "0@16 free@17"},
      {16, 76, 0, 0, 0, 128, "0@64 128@1179 free@1180"},
      {19, 83, 102, 45, 100, 128, "64@36 free@37"},
      {36, 98, 71, 70, 100, 128, "72@7 free@8"},
      {36, 98, 71, 70, 64, 128, "free@1"},
      {38, 82, 23, 60, 0, 128, "-32@32 free@33"},
      {37, 84, 0, 0, 0, 128, "-32@32 free@33"},
      {5, 91, 101, 64, 0, 200, "160@160 free@161"},
      {56, 94, 55, 65, 0, 128, "120@120 free@121"},
      {119, 128, 18, 69, 0, 128, "40@40 free@41"},
      {130, 129, 131, 132, 40, 128, "64@6 free@7"},
      {30, 96, 0, 0, 10, 200, "138@128 free@129"},
      {58, 92, 0, 0, 0, 128, "24@24 free@25"},
      {59, 93, 0, 0, 0, 128, "24@24 free@25"},
      {0, 0, 140, 0, 0, 600, "512@512 free@513"},
      {8, 0, 7, 0, 0, 128, "8@32 free@33"},
      {100, 0, 127, 0, 0, 128, "16@4 free@5"},
      {40, 0, 0, 0, 0, 128, "256@128 free@129"},
      {0, 0, 41, 43, 0, 128, "0@128 free@129"},
      {44, 72, 0, 0, 0, 128, "8@120 free@121"},
      {25, 73, 49, 0, 0, 128, "8@120 128@241"},
      {141, 0, 0, 0, 0, 128, "8@120 128@241"},
      {6, 77, 0, 0, 0, 128, "8@60 128@121"},
      {10, 88, 21, 62, 0, 128, "-32@8 0@122 free@123"},
      {121, 120, 122, 123, 0, 128, "-32@4 0@114 free@115"},
      {0, 0, 15, 66, 0, 128, "24@48 free@49"},
      {0, 0, 14, 67, 0, 128, "32@64 free@65"},
      {22, 95, 20, 68, 0, 128, "40@80 free@81"},
      {53, 87, 0, 0, 0, 128, "64@64 -32@266"},
  };
  for (const auto& c : cases) {
    const int specials[] = {c.walk_once, c.walk_again, c.switch_once, c.switch_again};
    for (int i = 0; i < 4; ++i) {
      if (specials[i] == 0) continue;
      SCOPED_TRACE(specials[i]);
      StartLevel(Yard(c.floor, c.ceiling));
      // Some of the specials are locked, and the locks have a test of their own.
      for (bool& key : Hero().keys) key = true;
      Line& line = Armed(specials[i]);
      // Makes a kind that draws a number behave the same way each time.
      RewindRandom();
      (i < 2 ? Walk : Use)(line, Body());
      // The odd columns hold the repeatable triggers, which keep their special, while the others
      // are cleared by their first use.
      EXPECT_EQ(line.special, i % 2 ? specials[i] : 0);
      const std::string journey = Journey();
      // A movement without a free at the end goes on for good, so only its beginning is compared
      // and the journey must be reported as endless.
      const bool ends = std::string_view(c.journey).find("free") != std::string_view::npos;
      EXPECT_EQ(ends ? journey : journey.substr(0, strlen(c.journey)), c.journey);
      EXPECT_EQ(journey.ends_with("endless"), !ends);
    }
  }
}

TEST(VellSpecials, TimedDoorsStartWithTheLevel) {
  // The sector's own special starts the clock, and no line is used. The door waits 30 * 35 = 1050
  // tics and then needs 128 / 2 = 64 to close, hence 1114.
  StartLevel(Yard(0, 128, sector_special::kDoorClosesLater));
  EXPECT_EQ(Journey(), "0@1114 free@1115");
  // Five minutes are 10500 tics, and 78 more open the door to 156. After that it waits and closes
  // like any other.
  StartLevel(Yard(0, 0, sector_special::kDoorOpensLater));
  EXPECT_EQ(Journey(), "156@10578 0@10807 free@10808");

  // Blocked, the first goes back to the height that the map gave it.
  StartLevel(Yard(0, 128, sector_special::kDoorClosesLater));
  // The barrel is 42 high, so the door meets it after (128 - 42) / 2 = 43 tics, at 1093. The next
  // tic turns it round, and 43 more take it back up, at 1137.
  Spawn(Thing::Barrel, 320, 64);
  EXPECT_TRUE(Journey().starts_with("42@1093 128@1137"));
}

TEST(VellSpecials, WhatIsInTheWayTurnsBackADoorOrLiftButIsCrushedByACrusher) {
  const auto with_monster = [](int special, int floor, int ceiling) -> MapObject& {
    StartLevel(Yard(floor, ceiling));
    MapObject& monster = Spawn(Thing::Warlord, 320, 64);  // 64 high.
    // Keeps the monster from acting or walking out from under the ceiling.
    monster.tics = kForever;
    Walk(Armed(special));
    return monster;
  };
  // From 150 the door is open at 156 after 3 tics, and on its way down it stops at the monster's
  // head, at 64.
  with_monster(4, 0, 150);
  EXPECT_TRUE(Journey().starts_with("156@3 64@200"));

  with_monster(3, 0, 128);  // This kind keeps pressing.
  RunTics(100);
  EXPECT_EQ(Tagged().ceiling_height, 64_units);

  MapObject& victim = with_monster(25, 0, 72);
  RunTics(9 + 16);  // The ninth step meets it; the others are eighths.
  EXPECT_EQ(Tagged().ceiling_height, 61_units);
  // A crusher deals 10 points on every fourth tic, and five of those fall into the time of
  // contact.
  EXPECT_EQ(victim.health, 1000 - 10 * 5);

  with_monster(10, 0, 128);
  RunTics(20);
  // Lowered only while the lift is down: at -32 the monster still has 80 units of room, but at
  // floor 0 it would have 48 and no longer fit.
  Tagged().ceiling_height = 48_units;
  // After 114 tics the lift starts up again, 4 units a tic. Four steps reach -16, where the gap is
  // exactly 64; the fifth is blocked and turns it round, and the sixth takes it down to -20.
  RunTics(114 - 20 + 4 + 2);
  EXPECT_EQ(Tagged().floor_height, -20_units);
}

TEST(VellSpecials, HaltedMoversResumeWhereTheyWere) {
  for (const auto& [start, halt] : {std::pair{73, 74}, {87, 89}}) {
    StartLevel(Yard());
    // The lift draws its first direction, and the gap shrinks only if it begins by going up.
    RewindRandom();
    const auto gap = [] { return Tagged().ceiling_height - Tagged().floor_height; };
    Walk(Armed(start));
    RunTics(10);
    Walk(Armed(halt));
    RunTics(10);
    EXPECT_EQ(gap(), 118_units);
    // The second trigger wakes the halted mover and does not start a new one: the gap goes on from
    // 118 to 108.
    Walk(Armed(start));
    RunTics(10);
    EXPECT_EQ(gap(), 108_units);
  }
}

TEST(VellSpecials, The31stCeilingNeverFreesItsSector) {
  MapBuilder map = Yard();
  for (int i = 0; i < 30; ++i)
    map.AddSector(Box(-960 + i * 32, 512, -944 + i * 32, 528), {.tag = kTag});
  StartLevel(map);
  // Sets off 31 ceilings with one tag. The first 30 finish and free their sectors, but the last
  // finds no place in the list of active ceilings and its mover stays.
  Use(Armed(41));
  RunTics(200);
  EXPECT_EQ(std::ranges::count_if(level.sectors, [](Sector& s) { return s.mover != nullptr; }), 1);
  EXPECT_TRUE(level.sectors.back().mover);
}

TEST(VellSpecials, UsingAMovingDoorReversesItEvenWhenItIsALift) {
  StartLevel(Yard(0, 0));
  Line& line = Armed(1);
  MapObject& monster = Spawn(Thing::Clawer, -500);
  Use(line, monster);
  // The door makes 2 units a tic: 20 after these ten, 40 after the next ten as the monster's use
  // is ignored, then 30 once the hero has reversed it. After that the monster may reverse it
  // again, since that opens it.
  RunTics(10);
  Use(line, monster);  // Monsters do not close doors.
  RunTics(10);
  Use(line);
  RunTics(5);
  EXPECT_EQ(Tagged().ceiling_height, 30_units);
  Use(line, monster);
  RunTics(5);
  EXPECT_EQ(Tagged().ceiling_height, 40_units);

  StartLevel(Yard());
  Walk(Armed(88));
  Use(Armed(1));
  // The door code treats the lift as a door and writes its new direction into the field that a
  // lift uses as its wait.
  EXPECT_EQ(Tagged().mover->As<PlatformMover>()->wait, -1);
  Use(Armed(1));
  // The second use leaves such a short wait that the lift is back at tic 18, and not at 122 as in
  // the table above.
  EXPECT_EQ(Journey(), "-32@8 0@18 free@19");

  // A manual door needs a sector behind its line. Here there is none, so the use does nothing and
  // the special stays.
  Line& wall = *level.sectors[0].lines[0];
  ASSERT_EQ(wall.back_sector, nullptr);
  wall.special = 31;
  Use(wall);
  EXPECT_EQ(wall.special, 31);
}

TEST(VellSpecials, LocksTakeTheCardOrTheSkullOfTheirColour) {
  const struct {
    int special;
    Key key;
    const char* refusal;
  } cases[] = {
      {26, Key::BlueCard, text::kBlueKeyForDoor},
      {32, Key::BlueSkull, text::kBlueKeyForDoor},
      {27, Key::YellowSkull, text::kYellowKeyForDoor},
      {34, Key::YellowCard, text::kYellowKeyForDoor},
      {28, Key::RedCard, text::kRedKeyForDoor},
      {33, Key::RedSkull, text::kRedKeyForDoor},
      {99, Key::BlueSkull, text::kBlueKeyForObject},
      {135, Key::RedCard, text::kRedKeyForObject},
      {136, Key::YellowCard, text::kYellowKeyForObject},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    StartLevel(Yard(0, 0));
    Line& line = Armed(c.special);
    // The monster tries first and must not open the lock either. The message checked below belongs
    // to the hero's attempt.
    Use(line, Spawn(Thing::Clawer, -500));
    Use(line);
    EXPECT_FALSE(Tagged().mover);
    EXPECT_STREQ(Hero().message, c.refusal);
    Hero().keys[c.key] = true;
    // Works on the same line as before, so a refusal must not have used up the special.
    Use(line);
    EXPECT_TRUE(Tagged().mover);
  }
}

TEST(VellSpecials, MonstersAndMissilesWorkOnlyAFewLines) {
  const struct {
    Thing thing;
    int special;
    bool starts;
  } cases[] = {{Thing::Clawer, 4, true},     {Thing::Clawer, 88, true},
               {Thing::Clawer, 36, false},   {Thing::Clawer, 90, false},
               {Thing::Fireball, 88, false}, {Thing::PlasmaBolt, 88, true}};
  for (const auto& c : cases) {
    StartLevel(Yard());
    Walk(Armed(c.special), Spawn(c.thing, -500));
    EXPECT_EQ(Tagged().mover != nullptr, c.starts) << &c - cases;
  }
  for (const auto& [special, by_monster] : {std::pair{24, false}, {46, true}, {47, false}}) {
    StartLevel(Yard());
    Line& line = Armed(special);
    // Only special 46 answers to a monster's shot. The others must still be unspent when the hero
    // fires at them.
    P_GunLineSpecial(Spawn(Thing::Rifleman, -500), line);
    EXPECT_EQ(Tagged().mover != nullptr, by_monster);
    P_GunLineSpecial(Body(), line);
    EXPECT_TRUE(Tagged().mover);
    EXPECT_EQ(line.special, special == 46 ? 46 : 0);
  }
}

TEST(VellSpecials, FloorsTakeTheFlatAndSpecialOfTheirModel) {
  // Special 59 copies from its model at the start. Special 37 does so when it is done: 32 tics
  // down to -32, and one more to notice.
  for (const auto& [special, tics] : {std::pair{59, 0}, {37, 33}}) {
    StartLevel(Yard());
    level.sectors[0].floor_flat = 1;
    level.sectors[0].special = 7;
    Walk(Armed(special));
    RunTics(tics - 1);
    EXPECT_EQ(Tagged().floor_flat, tics == 0);
    RunTics(1);
    EXPECT_EQ(Tagged().floor_flat, 1);
    EXPECT_EQ(Tagged().special, 7);
  }
}

TEST(VellSpecials, StairsFollowFrontSidesWhileTheFlatIsTheSame) {
  MapBuilder map = Hall();
  // Four steps in a row, of which only the first has the tag. The last has another flat, so the
  // stairs stop before it and its floor stays at 0.
  for (int i = 0; i < 4; ++i) {
    map.AddSector(Box(256 + i * 32, 0, 288 + i * 32, 64),
                  {.tag = i == 0 ? kTag : 0, .floor_flat = i == 3 ? "F_SKY1" : "FLOOR"});
  }
  StartLevel(map);
  Walk(Armed(100));
  // The third step has the longest way, 48 units at 4 a tic, and is done after 12 tics.
  RunTics(20);
  std::vector<int> floors;
  for (const Sector& sector : level.sectors) floors.push_back(sector.floor_height >> kFracBits);
  EXPECT_EQ(floors, (std::vector{0, 16, 32, 48, 0}));
}

TEST(VellSpecials, ADonutLevelsItsPillarAndRingWithWhatIsOutside) {
  MapBuilder map = Hall();
  map.sector(0).floor_flat = "F_SKY1";
  const int ring = map.AddSector(Box(256, 0, 448, 192), {.floor = -16, .special = 7});
  const int pillar = map.AddSector(Box(320, 64, 384, 128), {.floor = 8, .tag = kTag});
  const sample::Point corners[] = {{256, 0}, {256, 192}, {448, 192}, {448, 0}};
  for (int i = 0; i < 4; ++i) map.SetLine(corners[i], corners[(i + 1) % 4], {});  // Facing in.
  StartLevel(map);
  // Built by hand because Armed looks for a line whose front is the hall, and the outer lines of
  // the ring have been turned to face in.
  Line line{
      .front_sector = &level.sectors[0], .front_side = &level.sides[0], .special = 9, .tag = kTag};
  Use(line);
  EXPECT_EQ(Journey(level.sectors[pillar]), "0@16 free@17");
  // The first journey has already run 17 tics. The ring needs 32 for its 16 units, so 15 are left.
  EXPECT_EQ(Journey(level.sectors[ring]), "0@15 free@16");
  EXPECT_EQ(level.sectors[ring].floor_flat, 1);
  EXPECT_EQ(level.sectors[ring].special, 0);
}

TEST(VellSpecials, ADonutWithNothingOutsideUsesTheEmulatedValues) {
  MapBuilder map = Hall();
  map.AddSector(Box(320, 64, 384, 128), {.floor = 8, .tag = kTag});
  // Gives the values to use in place of a missing outer sector: a floor of 0x20000, which is 2
  // units, and flat -3, which is out of range and so replaced by the default.
  test::SetCommandLine({"-donut", "0x20000", "-3"});
  StartLevel(map);
  level.sectors[0].floor_flat = 1;
  testing::internal::CaptureStderr();
  Use(Armed(9));
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("NULL back sector"), std::string::npos);
  EXPECT_NE(warnings.find("number of flats (2). Using default value (22)"), std::string::npos);
  // From 8 down to 2 at half a unit a tic takes 12 tics.
  EXPECT_EQ(Journey(), "2@12 free@13");
  EXPECT_EQ(level.sectors[0].floor_flat, 0);  // There is no flat 22.
}

// East of the hall, a room whose far wall is marked two-sided but has no second side, as some maps
// have it. What lies behind such a wall is nothing, and nothing reads it.
TEST(VellSpecials, AWallMarkedTwoSidedWithNoSecondSideLeadsNowhere) {
  MapBuilder map = Hall();
  const int room = map.AddSector(Box(1024, 0, 1152, 128), {.floor = 64, .tag = kTag});
  map.SetLine({1152, 0}, {1152, 128}, {.flags = sample::kLineTwoSided});
  Sector* room_sector = nullptr;
  Line* wall = nullptr;
  const auto start = [&] {
    // Loading builds the sectors and lines anew, so both pointers have to be looked up again after
    // each start.
    StartLevel(map);
    level.sectors[0].floor_flat = 1;
    level.sectors[0].special = 7;
    room_sector = &level.sectors[room];
    std::vector<Line*>& lines = room_sector->lines;
    const auto found = std::ranges::find_if(lines, [](const Line* line) {
      return line->v1->x == 1152_units && line->v2->x == 1152_units;
    });
    // Turns the list round instead of sorting it, so the other lines keep their order.
    std::rotate(lines.begin(), found, lines.end());  // The first line that the specials read.
    wall = lines[0];
    EXPECT_TRUE(wall->two_sided());
  };
  const auto act = [&](int special, bool use) {
    Line trigger{.front_sector = &level.sectors[0], .front_side = &level.sides[0], .tag = kTag};
    // Special 1 opens the sector behind the line that is used, so it has to sit on the wall
    // itself. The others find the room by its tag.
    Line& line = special == 1 ? *wall : trigger;
    line.special = static_cast<int16_t>(special);
    testing::internal::CaptureStderr();
    use ? Use(line) : Walk(line);
    const std::string warnings = testing::internal::GetCapturedStderr();
    // Waits for the mover to finish, so that the callers see final heights.
    RunUntil([&] { return !room_sector->mover; });
    return warnings;
  };

  const struct {
    int special;
    bool used;  // Or else walked over.
    Fixed floor;
    bool changes;  // Takes the hall's flat and special.
    const char* warning;
  } cases[] = {
      {1, true, 64_units, false, ""},   // The door would be behind the wall.
      {37, false, 0, true, ""},         // Down to the hall, like it.
      {8, false, 72_units, false, ""},  // One step, and none behind the wall.
      {9, true, 64_units, false,        // A donut whose ring would be behind it.
       "EV_DoDonut: linedef had no second sidedef! Unexpected behavior may occur in Vanilla Vell. "
       "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    start();
    EXPECT_EQ(act(c.special, c.used), c.warning);
    EXPECT_EQ(room_sector->floor_height, c.floor);
    EXPECT_EQ(room_sector->floor_flat, c.changes ? 1 : 0);
    EXPECT_EQ(room_sector->special, c.changes ? 7 : 0);
    EXPECT_EQ(wall->back_sector, nullptr);
  }

  // Raised by its shortest lower texture, of which the missing side has none.
  start();
  std::vector<Fixed>& heights = surfaces.texture_heights;
  // The table is shared by all tests, so the change lasts only for this one trigger. The floor
  // rises from 64 by 32 to 96.
  const std::vector<Fixed> saved = heights;
  heights[wall->front_side->lower_texture] = 32_units;
  act(30, false);
  heights = saved;
  EXPECT_EQ(room_sector->floor_height, 96_units);

  // Aim and shot take the wall for a step in both floor and ceiling, at the heights that the last
  // opening measured left behind: here above the gun, which stops a level shot.
  start();
  P_TeleportPosition(Body(), 1088_units, 64_units);
  opening = {.top = 256_units, .bottom = 200_units};
  EXPECT_EQ(P_AutoAimSlope(Body(), 0, 1024_units).target, nullptr);
  P_FireHitscan(Body(), 0, 2048_units, 0, 10);
  // The puff shows that the shot ended at the wall and did not pass into the nothing behind it.
  EXPECT_EQ(All(Thing::Puff).size(), 1U);

  // A tagged sector without lines is passed over.
  start();
  room_sector->lines.clear();
  EXPECT_EQ(act(9, true), "");
  EXPECT_FALSE(room_sector->mover);
}

TEST(VellSpecials, LightsFollowTheirPatterns) {
  // The draws are 8, 109, 220, 222, 241, 149, 107, 75; the player's body takes the first.
  const struct {
    int sector_special, line_special;
    const char* changes;  // "light@tic"
  } cases[] = {
      {1, 0, "96@65 160@70 96@135"},
      {2, 0, "96@6 160@21 96@26"},
      {4, 0, "96@6 160@21 96@26"},
      {3, 0, "96@6 160@41 96@46"},
      {12, 0, "96@1 160@36 96@41"},
      {13, 0, "96@1 160@16 96@21"},
      {8, 0, "152@1 144@2 136@3"},
      {17, 0, "144@4 160@8 128@12"},
      {0, 17, "96@6 160@41 96@46"},
      {0, 12, "224@1"},
      {0, 80, "224@1"},
      {0, 13, "255@1"},
      {0, 81, "255@1"},
      {0, 35, "35@1"},
      {0, 79, "35@1"},
      {0, 104, "96@1"},
      {0, 138, "255@1"},
      {0, 139, "35@1"},
  };
  for (const auto& c : cases) {
    StartLevel(Yard(0, 128, c.sector_special));
    (c.line_special > 130 ? Use : Walk)(Armed(c.line_special), Body());
    std::string changes;
    // Notes the first three changes within 200 tics. The strobes show their rhythm here: 96@6,
    // 160@21 and 96@26 are 15 tics dark and 5 bright, and the slow ones are dark for 35.
    for (int tic = 1, light = 160, count = 0; tic < 200 && count < 3; ++tic) {
      RunTics(1);
      if (Tagged().light == light) continue;
      light = Tagged().light;
      changes += (count++ ? " " : "") + std::to_string(light) + "@" + std::to_string(tic);
    }
    EXPECT_EQ(changes, c.changes) << c.sector_special << "/" << c.line_special;
    // Special 4 stays because the same number also makes the floor hurt. The other light specials
    // are cleared once the light runs.
    EXPECT_EQ(Tagged().special, c.sector_special == 4 ? 4 : 0);
  }
}

TEST(VellSpecials, TeleportersWorkFromTheFrontForThoseTheyAreMeantFor) {
  const struct {
    int special;
    bool by_player;
    LineSide side;
    bool moves;
    int special_after;
  } cases[] = {{39, true, LineSide::Front, true, 0},   {39, true, LineSide::Back, false, 0},
               {97, false, LineSide::Front, true, 97}, {125, true, LineSide::Front, false, 125},
               {125, false, LineSide::Front, true, 0}, {126, false, LineSide::Front, true, 126}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    MapBuilder map = Yard();
    // Type 14 is the destination, in the middle of the tagged sector and facing north.
    map.AddThing({.x = 320, .y = 64, .angle = 90, .type = 14});
    StartLevel(map);
    MapObject& thing = c.by_player ? Body() : Spawn(Thing::Clawer, -500);
    thing.vx = 5_units;
    Line& line = Armed(c.special);
    P_CrossLineSpecial(line, c.side, thing);
    EXPECT_EQ(line.special, c.special_after);
    // One fog is left at the old place and one appears at the new.
    ASSERT_EQ(All(Thing::TeleportFog).size(), c.moves ? 2u : 0u);
    if (!c.moves) continue;
    EXPECT_EQ(std::tie(thing.x, thing.y, thing.z, thing.angle, thing.vx),
              std::make_tuple(320_units, 64_units, 0, kAngle90, 0));
    // The arrival fog stands 20 units ahead of the thing. The sine table gives 65535 for 90
    // degrees, just under 1, which is why this is not exactly 20 units.
    EXPECT_EQ(All(Thing::TeleportFog)[1]->y, 64_units + 20 * 65535);
    // Only a player is held still for a moment after arriving.
    EXPECT_EQ(thing.reaction_time == 18, c.by_player);
  }
}

TEST(VellSpecials, FloorsHurtEvery32Tics) {
  const struct {
    int special;
    bool suited;
    int damage;  // Over 64 tics.
  } cases[] = {{7, false, 10}, {5, false, 20}, {16, false, 40}, {4, false, 40},
               {5, true, 0},   {16, true, 0},  {11, true, 40},  {9, false, 0}};
  for (const auto& c : cases) {
    StartLevel();
    level.sectors[0].special = static_cast<int16_t>(c.special);
    Hero().powers[Power::RadiationSuit] = c.suited ? 1000 : 0;
    RewindRandom();
    // 64 tics contain two moments of harm, so each one deals half of the damage in the table.
    RunTics(64);
    EXPECT_EQ(100 - Hero().health, c.damage) << c.special;
    EXPECT_EQ(Hero().secret_count, c.special == 9);
    if (c.special == 16 && c.suited) {
      // With a suit on, this floor draws a number on every tic, not only on those that can hurt.
      // Drawing less often would shift the random sequence for everything after it.
      EXPECT_EQ(DrawsSinceRewind(), 64);
    }
  }
  level.sectors[0].special = 6;
  EXPECT_FATAL(RunTics(1), "unknown special 6");
}

TEST(VellSpecials, EveryWayOutEndsTheLevel) {
  StartLevel(Yard());
  Walk(Armed(52));
  Use(Armed(11));
  Walk(Armed(124));
  Use(Armed(51));
  EXPECT_EQ(std::pair(heard.exits, heard.secret_exits), std::pair(2, 2));

  StartLevel();
  level.sectors[0].special = kHurtAndExitSector;
  EXPECT_TRUE(RunUntil([] { return heard.exits > 0; }));
  // The floor takes 20 at times 0, 32, 64 and 96, which leaves 20. The hit at 128 would kill, but
  // it leaves 1 point and ends the level.
  EXPECT_EQ(std::pair(level.time, Hero().health), std::pair(129, 1));

  Game match = SinglePlayerGame();
  match.deathmatch = match.time_limit = 1;
  MapBuilder map = Hall();
  map.AddThing({.type = 11});
  StartLevel(map, match);
  EXPECT_TRUE(RunUntil([] { return heard.exits > 0; }, 3000));
  // The limit is in minutes: 1 * 60 * 35 = 2100 tics.
  EXPECT_EQ(level.time, 2100);
}

TEST(VellSpecials, SwitchesFlipAndButtonsFlipBack) {
  StartLevel(Yard());
  surfaces.texture_for_name = [](std::string_view name) -> int32_t {
    return name == "OFF" ? 7 : 8;
  };
  P_AddSwitchPair("OFF", "ON");
  Line& line = Armed(62);
  // A reference into the side, so it shows each flip as it happens.
  int16_t& texture = line.front_side->lower_texture = 7;
  Use(line);
  // A button stays pressed for 35 tics, so after 34 it is still on.
  RunTics(34);
  EXPECT_EQ(texture, 8);
  RunTics(1);
  EXPECT_EQ(texture, 7);

  // A switch that starts nothing neither flips nor loses its special.
  Use(Armed(21));  // The lift is still busy.
  EXPECT_EQ(std::pair(texture, line.special), (std::pair<int16_t, int16_t>(7, 21)));
  Use(Armed(11));
  // A switch that works once stays pressed, even long after a button would have flipped back.
  RunTics(50);
  EXPECT_EQ(texture, 8);
  EXPECT_TRUE(heard.Contains(Sound::ExitSwitch));

  const auto press_many = [] {
    // The buttons must be separate lines to take separate slots. The copies share one side, so its
    // texture is put back before each use.
    std::vector<Line> buttons(17, level.lines[0]);
    for (Line& button : buttons) {
      button.front_side->upper_texture = 7;
      button.special = 138;
      Use(button);
    }
  };
  EXPECT_FATAL(press_many(), "no button slots left");
}

TEST(VellSpecials, SurfacesCycleAndWallsScroll) {
  MapBuilder map = Hall();
  map.SetLine({-1024, -1024}, {-1024, 1024}, {.special = 48});
  StartLevel(map);
  // No wall texture is found, so those cycles are left out. Of the flats only the NUKAGE ones
  // exist, numbered by their last digit.
  surfaces.find_texture = [](std::string_view) { return -1; };
  surfaces.find_flat = surfaces.flat_for_name = [](std::string_view name) {
    return name.starts_with("NUKAGE") ? name.back() - '0' : -1;
  };
  surfaces.flat_translation = {0, 1, 2, 3, 4};
  P_InitPicAnims();
  RunTics(9);
  // Flats 1 to 3 have moved on by one picture in their ring, while 0 and 4 lie outside it and stay
  // as they are.
  EXPECT_EQ(surfaces.flat_translation, (std::vector{0, 3, 1, 2, 4}));
  EXPECT_EQ(std::ranges::find(level.lines, 48, &Line::special)->front_side->x_offset, 9_units);

  // Both ends of the cycle now have the same number, which leaves a single picture and is a fatal
  // error.
  surfaces.flat_for_name = [](std::string_view) { return 1; };
  EXPECT_FATAL(P_InitPicAnims(), "bad cycle from NUKAGE1 to NUKAGE3");
}

}  // namespace
}  // namespace tw::vell::arena
