/*
 * Sets off line and sector specials on a small map and compares where the tagged sector comes to
 * rest, what was recorded and whether the line was used up. Most tests go the same way: Start
 * loads Neighbours, Trigger turns a wall of room 0 into the wanted special, and a crossing, use or
 * shot sets it off. Movers and lights then advance with P_RunAllThinkers, while scrolling walls,
 * switch buttons and the level timer advance with P_AnimateLevel. Sounds, spawns, gifts and map
 * changes are read from the shared calls, which Start empties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "objects.h"
#include "quarle/play/p_host.h"
#include "quarle/play/specials/fire_flicker.h"
#include "quarle/play/specials/p_spec.h"
#include "quarle/play/specials/radio.h"
#include "world/movers/p_lights.h"
#include "world/movers/p_platforms.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

constexpr int kTag = 5;

// Room 0: floor 0, ceiling 128, light 192. Room 1: floor 64, ceiling 200, light 128. Between them
// sector 2, tagged: floor 32, ceiling 100, light 150 and its own flat. So around sector 2 the
// lowest floor is 0, the highest and the next higher 64; the lowest ceiling 128, the highest 200.
// Line 0 belongs to room 0 alone.
MapBuilder Neighbours(int special = 0) {
  // The order of these calls gives the sectors their numbers: Tagged relies on the passage being
  // sector 2, and Trigger on the first room being sector 0. The passage shares its edges at x =
  // 256 and 272 with the rooms, which gives it a two-sided line to each of them.
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256), {.floor_flat = "F_PAVE01"});
  map.AddSector(Box(272, 0, 528, 256), {.floor = 64, .ceiling = 200, .light = 128});
  map.AddSector(Box(256, 96, 272, 160), {.floor = 32,
                                         .ceiling = 100,
                                         .light = 150,
                                         .special = special,
                                         .tag = kTag,
                                         .floor_flat = "F_DIRT"});
  return map;
}

Sector& Tagged() { return level.sectors[2]; }

// Rewrites the first one-sided line of room 0 and returns it. In one level that is the same line
// on each call, so a reference from an earlier call shows the new special too; what a test wants
// to know about the old one it must check before the next call.
Line& Trigger(int special, int tag = kTag) {
  for (Line& line : level.lines) {
    if (line.back_sector || line.front_sector != &level.sectors[0]) continue;
    line.special = static_cast<int16_t>(special);
    line.tag = static_cast<int16_t>(tag);
    return line;
  }
  // Recording the failure and returning some line lets the test end as failed instead of running
  // into a missing line.
  ADD_FAILURE() << "no one-sided line in room 0";
  return level.lines[0];
}

// Until the tagged sector's mover has finished, or for at most a minute.
void RunToEnd() {
  // The limit is 2100 tics, enough for the door that stays shut for half a minute, or 1050 tics. A
  // mover that goes on for ever is still there afterwards, so callers check that it is gone. A
  // sector without a mover returns at once.
  for (int tic = 0; tic < 35 * 60 && Tagged().mover; ++tic) {
    P_RunAllThinkers();
    ++level.time;
  }
}

TEST(QuarleSpecials, CrossingLinesMovesTheTaggedSector) {
  const struct {
    int special;
    bool once;
    int floor, ceiling, light;
    const char* flat;
  } cases[] = {
      // Doors open to 4 below the lowest ceiling around, 124, and close onto the floor.
      {2, true, 32, 124, 150, "F_DIRT"},
      {86, false, 32, 124, 150, "F_DIRT"},
      {3, true, 32, 32, 150, "F_DIRT"},
      {75, false, 32, 32, 150, "F_DIRT"},
      {4, true, 32, 32, 150, "F_DIRT"},  // Open, wait and close.
      {90, false, 32, 32, 150, "F_DIRT"},
      {16, true, 32, 100, 150, "F_DIRT"},  // Closed for half a minute, then back to 100.
      {76, false, 32, 100, 150, "F_DIRT"},
      {108, true, 32, 32, 150, "F_DIRT"},
      {105, false, 32, 32, 150, "F_DIRT"},
      {109, true, 32, 124, 150, "F_DIRT"},
      {106, false, 32, 124, 150, "F_DIRT"},
      {110, true, 32, 32, 150, "F_DIRT"},
      {107, false, 32, 32, 150, "F_DIRT"},
      {174, true, 0, 124, 150, "F_DIRT"},   // Split, the floor down to the lowest around...
      {183, true, 64, 124, 150, "F_DIRT"},  // ...or to the highest, which lies above it.
      {19, true, 64, 100, 150, "F_DIRT"},   // "Down" to the highest floor around.
      {83, false, 64, 100, 150, "F_DIRT"},
      {36, true, 64, 100, 150, "F_DIRT"},
      {98, false, 64, 100, 150, "F_DIRT"},
      {91, false, 100, 100, 150, "F_DIRT"},
      {92, false, 96, 100, 150, "F_DIRT"},
      {93, false, 56, 100, 150, "F_PAVE01"},
      {84, false, 0, 100, 150, "F_PAVE01"},
      {94, false, 92, 100, 150, "F_DIRT"},
      {128, false, 64, 100, 150, "F_DIRT"},
      {129, false, 64, 100, 150, "F_DIRT"},
      {72, false, 32, 32, 150, "F_DIRT"},
      {88, false, 32, 100, 150, "F_DIRT"},
      {121, true, 32, 100, 150, "F_DIRT"},
      {120, false, 32, 100, 150, "F_DIRT"},
      {95, false, 64, 100, 150, "F_PAVE01"},
      {184, false, 32, 100, 150, "F_DIRT"},  // Up to 64, a wait, and down again.
      {100, true, 48, 100, 150, "F_DIRT"},   // A single stair of 16.
      {79, false, 32, 100, 35, "F_DIRT"},
      {80, false, 32, 100, 192, "F_DIRT"},
      {38, true, 0, 100, 150, "F_DIRT"},     // Floor down to the lowest around.
      {82, false, 0, 100, 150, "F_DIRT"},    // The same, again and again.
      {5, true, 100, 100, 150, "F_DIRT"},    // Up to the lower of the ceilings.
      {58, true, 96, 100, 150, "F_DIRT"},    // Up 64.
      {119, true, 64, 100, 150, "F_DIRT"},   // Up to the next floor.
      {130, true, 64, 100, 150, "F_DIRT"},   // Faster.
      {56, true, 92, 100, 150, "F_DIRT"},    // To 8 below the ceiling, crushing.
      {59, true, 56, 100, 150, "F_PAVE01"},  // Up 24, with the flat of the line's front.
      {37, true, 0, 100, 150, "F_PAVE01"},   // Down, with the flat of the neighbour at 0.
      {179, true, 32, 32, 150, "F_DIRT"},    // Ceiling down to the floor.
      {44, true, 32, 32, 150, "F_DIRT"},     // The same, crushing.
      {10, true, 32, 100, 150, "F_DIRT"},    // A lift that goes down to 0 and back.
      {22, true, 64, 100, 150, "F_PAVE01"},  // A platform up to the next floor, taking the flat.
      {8, true, 40, 100, 150, "F_DIRT"},     // A single stair of 8.
      {178, true, 16, 100, 150, "F_DIRT"},   // A stair down of 16.
      {13, true, 32, 100, 255, "F_DIRT"},    // Lights.
      {81, false, 32, 100, 255, "F_DIRT"},
      {35, true, 32, 100, 35, "F_DIRT"},
      {12, true, 32, 100, 192, "F_DIRT"},   // The brightest around.
      {104, true, 32, 100, 128, "F_DIRT"},  // The dimmest around, itself included.
  };
  // The columns follow from the heights around the passage. Special 93 adds 24 to the floor, 32 +
  // 24 = 56, and copies the flat of room 0, where the line's front is; 94 stops 8 below the
  // sector's own ceiling, 100 - 8 = 92; 183 takes the highest floor, 64, and opens the ceiling to
  // 128 - 4 = 124.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    // The hero stays in room 0, clear of the passage, so no body is there to hold up or reverse a
    // plane.
    Player& hero = Hero(128, 128);
    Line& line = Trigger(c.special);
    P_WalkOverLine(line, LineSide::Front, *hero.body);
    // A line that works once loses its special while being crossed, before the sector has moved at
    // all.
    EXPECT_EQ(line.special == 0, c.once);
    RunToEnd();
    EXPECT_FALSE(Tagged().mover);
    EXPECT_EQ(Tagged().floor_height, Units(c.floor));
    EXPECT_EQ(Tagged().ceiling_height, Units(c.ceiling));
    EXPECT_EQ(Tagged().light, c.light);
    // Flats are compared by number. A special that copies no flat must leave the passage's own, so
    // F_DIRT in the table is a check too.
    EXPECT_EQ(Tagged().floor_flat, FlatNumber(c.flat));
  }
}

// Where the tagged sector comes to rest.
struct Rest {
  // Heights are whole map units and the flat is a name; both are converted when compared. The once
  // column says whether the line must have lost its special.
  int special;
  bool once;
  int floor, ceiling, light;
  const char* flat;
};

// Call this straight after setting the line off: it runs the mover itself. If nothing was started,
// the run ends at once and the numbers are compared with the sector as it was loaded, which is how
// a refusal is checked.
void ExpectRest(const Rest& c, const Line& line) {
  EXPECT_EQ(line.special == 0, c.once);
  RunToEnd();
  EXPECT_FALSE(Tagged().mover);
  EXPECT_EQ(Tagged().floor_height, Units(c.floor));
  EXPECT_EQ(Tagged().ceiling_height, Units(c.ceiling));
  EXPECT_EQ(Tagged().light, c.light);
  EXPECT_EQ(Tagged().floor_flat, FlatNumber(c.flat));
}

TEST(QuarleSpecials, UsingSwitchesMovesTheTaggedSector) {
  const Rest cases[] = {
      {29, true, 32, 32, 150, "F_DIRT"},  // Doors, as when crossing.
      {63, false, 32, 32, 150, "F_DIRT"},
      {50, true, 32, 32, 150, "F_DIRT"},
      {42, false, 32, 32, 150, "F_DIRT"},
      {103, true, 32, 124, 150, "F_DIRT"},
      {61, false, 32, 124, 150, "F_DIRT"},
      {111, true, 32, 32, 150, "F_DIRT"},
      {114, false, 32, 32, 150, "F_DIRT"},
      {112, true, 32, 124, 150, "F_DIRT"},
      {115, false, 32, 124, 150, "F_DIRT"},
      {113, true, 32, 32, 150, "F_DIRT"},
      {116, false, 32, 32, 150, "F_DIRT"},
      {40, true, 0, 124, 150, "F_DIRT"},
      {7, true, 40, 100, 150, "F_DIRT"},  // Stairs.
      {127, true, 48, 100, 150, "F_DIRT"},
      {146, true, 16, 100, 150, "F_DIRT"},
      {18, true, 64, 100, 150, "F_DIRT"},  // Floors.
      {69, false, 64, 100, 150, "F_DIRT"},
      {23, true, 0, 100, 150, "F_DIRT"},
      {60, false, 0, 100, 150, "F_DIRT"},
      {55, true, 92, 100, 150, "F_DIRT"},
      {65, false, 92, 100, 150, "F_DIRT"},
      {71, true, 64, 100, 150, "F_DIRT"},
      {70, false, 64, 100, 150, "F_DIRT"},
      {101, true, 100, 100, 150, "F_DIRT"},
      {64, false, 100, 100, 150, "F_DIRT"},
      {131, true, 64, 100, 150, "F_DIRT"},
      {132, false, 64, 100, 150, "F_DIRT"},
      {102, true, 64, 100, 150, "F_DIRT"},
      {45, false, 64, 100, 150, "F_DIRT"},
      {140, true, 544, 100, 150, "F_DIRT"},  // Up 512, through its own ceiling.
      {181, true, 544, 100, 150, "F_PAVE01"},
      {15, true, 56, 100, 150, "F_PAVE01"},  // Platforms raised by 24 and 32.
      {66, false, 56, 100, 150, "F_PAVE01"},
      {14, true, 64, 100, 150, "F_PAVE01"},
      {67, false, 64, 100, 150, "F_PAVE01"},
      {20, true, 64, 100, 150, "F_PAVE01"},
      {68, false, 64, 100, 150, "F_PAVE01"},
      {21, true, 32, 100, 150, "F_DIRT"},  // Lifts down to 0 and back.
      {62, false, 32, 100, 150, "F_DIRT"},
      {122, true, 32, 100, 150, "F_DIRT"},
      {123, false, 32, 100, 150, "F_DIRT"},
      {214, false, 32, 100, 150, "F_DIRT"},
      {155, false, 32, 100, 150, "F_DIRT"},  // Up to 64 and back.
      {41, true, 32, 32, 150, "F_DIRT"},     // Ceilings.
      {43, false, 32, 32, 150, "F_DIRT"},
      {138, false, 32, 100, 255, "F_DIRT"},  // Lights.
      {139, false, 32, 100, 35, "F_DIRT"},
  };
  for (const Rest& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    // The switch list goes after Start, because Start hands out texture numbers afresh and a list
    // from an earlier level would hold old ones.
    P_InitSwitchList();
    Player& hero = Hero(128, 128);
    Line& line = Trigger(c.special);
    // The answer must be true for the one-time switches as well as for those that can be used
    // again.
    EXPECT_TRUE(P_UseLine(*hero.body, line, LineSide::Front));
    ExpectRest(c, line);
  }
}

TEST(QuarleSpecials, ShootingLines) {
  const struct {
    Rest rest;
    bool by_monster;
  } cases[] = {
      {{24, true, 100, 100, 150, "F_DIRT"}, false},
      {{46, false, 32, 124, 150, "F_DIRT"}, false},
      {{46, false, 32, 124, 150, "F_DIRT"}, true},
      {{47, true, 64, 100, 150, "F_PAVE01"}, false},
      {{180, true, 544, 100, 150, "F_PAVE01"}, false},
      {{24, false, 32, 100, 150, "F_DIRT"}, true},  // Only players set it off.
  };
  // The last row has a monster shoot a line meant for players. Nothing starts, so the expected
  // values are those of the loaded map, 32, 100 and 150, and the line keeps its special.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest.special);
    Start(Neighbours());
    P_InitSwitchList();
    MapObject& shooter = c.by_monster ? Spawn(Thing::Acolyte, 128, 128) : *Hero(128, 128).body;
    Line& line = Trigger(c.rest.special);
    P_ShootLine(shooter, line);
    ExpectRest(c.rest, line);
  }
}

TEST(QuarleSpecials, CrushersAndLiftsStopAndGoOn) {
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  P_WalkOverLine(Trigger(73), LineSide::Front, *hero.body);  // A crusher down to 8 above the floor.
  // Unlike RunToEnd this counts tics exactly and leaves level.time alone.
  const auto run = [](int tics) {
    for (int tic = 0; tic < tics; ++tic) P_RunAllThinkers();
  };
  run(10);
  // At 1 a tic the ceiling goes from 100 to 90. The stop leaves the mover in place, and the second
  // crossing of 73 takes it up again from 90, so ten more tics give 80. A new crusher from the
  // start would show another height.
  EXPECT_EQ(Tagged().ceiling_height, 90_units);
  P_WalkOverLine(Trigger(74), LineSide::Front, *hero.body);
  run(10);
  EXPECT_EQ(Tagged().ceiling_height, 90_units);
  P_WalkOverLine(Trigger(73), LineSide::Front, *hero.body);  // Going on where it stopped.
  run(10);
  EXPECT_EQ(Tagged().ceiling_height, 80_units);
  P_WalkOverLine(Trigger(57), LineSide::Front, *hero.body);
  run(10);
  EXPECT_EQ(Tagged().ceiling_height, 80_units);

  Start(Neighbours());
  Player& rider = Hero(128, 128);
  P_WalkOverLine(Trigger(88), LineSide::Front, *rider.body);  // Down to 0 at 4 a tic.
  // Two tics at 4 take the lift from 32 to 24. After the stop, special 87 wakes it with its old
  // direction and speed, so two more tics give 16.
  run(2);
  EXPECT_EQ(Tagged().floor_height, 24_units);
  P_WalkOverLine(Trigger(89), LineSide::Front, *rider.body);
  run(2);
  EXPECT_EQ(Tagged().floor_height, 24_units);
  Line& again = Trigger(87);  // A perpetual platform restarts the stopped ones first.
  P_WalkOverLine(again, LineSide::Front, *rider.body);
  run(2);
  EXPECT_EQ(Tagged().floor_height, 16_units);
  Line& stop = Trigger(54);
  P_WalkOverLine(stop, LineSide::Front, *rider.body);
  run(2);
  EXPECT_EQ(Tagged().floor_height, 16_units);
  // Of the two specials that stop the lift, 54 is used up by its crossing. The check comes before
  // another Trigger could write over the line.
  EXPECT_EQ(stop.special, 0);
}

TEST(QuarleSpecials, CrossingsForTheGameFlow) {
  // Static variables can be reached from lambdas that capture nothing. They outlive the test's
  // first level, so listen empties them whenever it sets up the host again.
  static int finales;
  static std::vector<int32_t> songs;
  const auto listen = [] {
    finales = 0;
    songs.clear();
    play_host.request_finale = [] { ++finales; };
    play_host.switch_music = [](int32_t number) { songs.push_back(number); };
  };

  Start(Neighbours());
  listen();
  Player& hero = Hero(128, 128);
  // The tag holds more than the map: 1234 / 100 gives map 12, and the request for a map change
  // drops the rest.
  Line& exit = Trigger(52, 1234);
  P_WalkOverLine(exit, LineSide::Front, *hero.body);
  EXPECT_EQ(calls.map_changes, std::vector{12});
  EXPECT_EQ(exit.special, 52);
  P_WalkOverLine(Trigger(124), LineSide::Front, *hero.body);
  EXPECT_EQ(finales, 1);
  P_WalkOverLine(Trigger(203, 7), LineSide::Front, *hero.body);
  Line& once = Trigger(204, 9);
  P_WalkOverLine(once, LineSide::Front, *hero.body);
  EXPECT_EQ(songs, (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(once.special, 0);

  Start(Neighbours());
  listen();
  // Hero makes player 0 only, so the second player is put together by hand. The links go both
  // ways, from the body to its player and back.
  MapObject& other = Spawn(Thing::Player, 128, 128);
  other.player = &players[1];
  players[1].body = &other;
  P_WalkOverLine(Trigger(203, 7), LineSide::Front, other);
  Line& first_only = Trigger(204, 9);
  P_WalkOverLine(first_only, LineSide::Front, other);
  EXPECT_TRUE(songs.empty()) << "only the first player changes the music";
  EXPECT_EQ(first_only.special, 204);
}

void Carry(Player& player, Thing type) {
  // Adds a slot at the end without looking for one of the same type or for free space. Raising
  // count matters, because a search of the inventory stops there.
  player.inventory.slots[player.inventory.count++] = {.type = type, .amount = 1};
}

TEST(QuarleSpecials, SoundAlertsFromCrossers) {
  const struct {
    int special;
    void (*give)(Player&);
    int height;  // Above the floor.
    bool heard;
  } cases[] = {
      {150, [](Player&) {}, 0, true},
      {175, [](Player&) {}, 15, true},
      {175, [](Player&) {}, 16, false},
      {198, [](Player&) {}, 0, true},
      {198, [](Player& p) { Carry(p, Thing::OfficerUniform); }, 0, false},
      {206, [](Player&) {}, 0, false},
      {206, [](Player& p) { Carry(p, Thing::Chalice); }, 0, true},
      {208, [](Player&) {}, 0, false},
      {208, [](Player& p) { p.weapons_owned[Weapon::FlameThrower] = true; }, 0, true},
  };
  // The height column tests the edge of special 175: it is heard at 15 above the floor and no
  // longer at 16. Some of the others depend on what the player has: a uniform silences 198, while
  // 206 needs the chalice and 208 the flame thrower.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    Player& hero = Hero(128, 128, c.height);
    c.give(hero);
    Line& line = Trigger(c.special);
    P_WalkOverLine(line, LineSide::Front, *hero.body);
    EXPECT_EQ(calls.alerted.size(), c.heard ? 1u : 0u);
    // Alerts are not used up, whether somebody heard them or not.
    EXPECT_EQ(line.special, c.special);
  }
}

TEST(QuarleSpecials, ConditionalCrossingsWaitForWhatTheyNeed) {
  const struct {
    int special;
    void (*give)(Player&);
    bool acts;
  } cases[] = {
      {188, [](Player&) {}, false},
      {188, [](Player& p) { p.quest_flags = QuestBit(16); }, true},
      {193, [](Player& p) { p.quest_flags = QuestBit(7); }, true},  // The side's quest.
      {187, [](Player& p) { p.quest_flags = QuestBit(7); }, true},
      {216, [](Player& p) { p.quest_flags = QuestBit(7); }, true},
      {227, [](Player& p) { p.quest_flags = QuestBit(6); }, false},
      {196, [](Player&) {}, false},
      {196, [](Player& p) { p.relic_piece = 1; }, true},
      {197, [](Player& p) { p.relic_piece = 1; }, true},
      {200, [](Player& p) { p.relic_piece = 4; }, false},
      {200, [](Player& p) { p.weapons_owned[Weapon::Relic] = true; }, true},
      {212, [](Player& p) { p.weapons_owned[Weapon::FlameThrower] = true; }, true},
  };
  // Each case gives the player one thing and sees whether the line acts. Four pieces of the relic
  // do not satisfy 200, which wants the finished weapon, whereas one piece is enough for 196 and
  // 197.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    Player& hero = Hero(128, 128);
    c.give(hero);
    Line& line = Trigger(c.special);
    // The side's vertical offset is where some of these lines keep the number of their quest, here
    // 7. Lines with a fixed condition, such as 188 with quest 16, get the same offset and must not
    // be misled by it.
    line.front_side->y_offset = 7_units;
    Line* field = nullptr;  // A force field in the tagged sector.
    if (c.special == 187) {
      // Special 187 takes down force fields and moves no sector, so a field is needed to see it
      // act. The passage has two-sided lines to both rooms, so the search finds one.
      field = *std::ranges::find_if(Tagged().lines, [](const Line* l) { return l->back_side; });
      field->special = 148;
    }
    P_WalkOverLine(line, LineSide::Front, *hero.body);
    if (field) {
      EXPECT_EQ(field->special == 148, !c.acts);
    } else {
      EXPECT_EQ(static_cast<bool>(Tagged().mover), c.acts);
    }
    // A line that refuses must keep its special, or the player could not come back with what it
    // needs. Special 216 keeps it even when it acts.
    EXPECT_EQ(line.special == 0, c.acts && c.special != 216);
  }
}

TEST(QuarleSpecials, MessagesOverTheCommunicator) {
  static std::vector<std::string> logs, voices;
  const struct {
    int special;
    int tag;
    bool use;
    void (*give)(Player&);
    const char* log;  // Empty when nothing comes.
    const char* voice;
    const char* message;
    bool stays;
  } cases[] = {
      {201, 12, false, [](Player&) {}, "", "", "", true},
      {201, 12, false, [](Player& p) { p.powers[Power::Communicator] = 1; }, "log12", "voc12",
       "Incoming Message...", false},
      {202, 13, false, [](Player& p) { p.powers[Power::Communicator] = 1; }, "log13", "voc13",
       "Incoming Message...", false},
      {202, 13, false,
       [](Player& p) {
         p.powers[Power::Communicator] = 1;
         // The messages are for the player at this machine. With another console player the hero's
         // crossing brings nothing and leaves the line unused.
         game.console_player = 1;
       },
       "", "", "", true},
      {210, 14, false, [](Player& p) { p.powers[Power::Communicator] = 1; }, "", "", "", true},
      {210, 14, false,
       [](Player& p) {
         p.powers[Power::Communicator] = 1;
         p.weapons_owned[Weapon::FlameThrower] = true;
       },
       "log14", "voc14", "Incoming Message from Halvard...", false},
      {215, 1203, false,
       [](Player& p) {
         p.powers[Power::Communicator] = 1;
         // Special 215 packs two numbers into its tag: 1203 / 100 is message 12 and the remainder
         // 3 is the quest. Having quest 2 instead, as in the next case, brings nothing.
         p.quest_flags = QuestBit(3);
       },
       "log12", "voc12", "Incoming Message from Halvard...", false},
      {215, 1203, false,
       [](Player& p) {
         p.powers[Power::Communicator] = 1;
         p.quest_flags = QuestBit(2);
       },
       "", "", "", true},
      {215, 1200, false,
       [](Player& p) {
         p.powers[Power::Communicator] = 1;
         // With tag 1200 the remainder is 0, and quest 0 less one wraps round to bit 31. So this
         // value, which has that bit alone, lets the message through, while 0x7fffffff below,
         // which has all the other bits, does not. Tag 0 as a whole asks for no quest.
         p.quest_flags = 0x80000000U;
       },
       "log12", "voc12", "Incoming Message from Halvard...", false},
      {215, 1200, false,
       [](Player& p) {
         p.powers[Power::Communicator] = 1;
         p.quest_flags = 0x7fffffffU;
       },
       "", "", "", true},
      {215, 0, false, [](Player& p) { p.powers[Power::Communicator] = 1; }, "log0", "voc0",
       "Incoming Message from Halvard...", false},
      {215, 4164, false,
       [](Player& p) {
         p.powers[Power::Communicator] = 1;
         p.quest_flags = QuestBit(32);  // 64 - 1 is bit 31 again.
       },
       "log41", "voc41", "Incoming Message from Halvard...", false},
      {228, 0, false, [](Player&) {}, "", "", "", true},
      {228, 0, false, [](Player& p) { p.quest_flags = QuestBit(24); }, "", "voc128", "", false},
      {228, 0, false, [](Player& p) { p.quest_flags = QuestBit(24) | QuestBit(28); }, "", "voc130",
       "", false},
      {211, 15, true, [](Player&) {}, "", "", "", true},
      {211, 15, true, [](Player& p) { p.powers[Power::Communicator] = 1; }, "", "voc15", "", false},
      {233, kTag, true, [](Player&) {}, "log70", "voc70", "Incoming Message from Halvard...", true},
  };
  // Special 228 picks its voice by quest: 24 alone gives voc128, and 28 on top of it gives voc130.
  // It brings neither a log nor a line of text, so those columns are empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    P_InitSwitchList();
    logs.clear();
    voices.clear();
    play_host.load_objective = [](std::string_view lump) { logs.emplace_back(lump); };
    play_host.play_voice = [](std::string_view lump) { voices.emplace_back(lump); };
    // One of the cases makes player 1 the console player through give, so the value is put back
    // before give runs.
    game.console_player = 0;
    Player& hero = Hero(128, 128);
    c.give(hero);
    Line& line = Trigger(c.special, c.tag);
    if (c.use) {
      P_UseLine(*hero.body, line, LineSide::Front);
    } else {
      P_WalkOverLine(line, LineSide::Front, *hero.body);
    }
    // An empty name in the table means that the host must not have been asked at all, so the
    // expected list has no entries rather than one empty string.
    EXPECT_EQ(logs, *c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
    EXPECT_EQ(voices, *c.voice ? std::vector<std::string>{c.voice} : std::vector<std::string>{});
    EXPECT_EQ(hero.message, c.message);
    EXPECT_EQ(line.special == c.special, c.stays);
  }
  game.console_player = 0;

  // 201 is heard from the front side only.
  Start(Neighbours());
  logs.clear();
  play_host.load_objective = [](std::string_view lump) { logs.emplace_back(lump); };
  Player& hero = Hero(128, 128);
  hero.powers[Power::Communicator] = 1;
  // Same tag and same communicator as a case that worked above, so the side is what makes the
  // difference.
  P_WalkOverLine(Trigger(201, 12), LineSide::Back, *hero.body);
  EXPECT_TRUE(logs.empty());
}

TEST(QuarleSpecials, SwitchesThatRewardEveryone) {
  const struct {
    int special;
    std::vector<Thing> tokens;  // To each player record in turn.
    bool everyone;
    const char* message;
    int floor, ceiling;
  } cases[] = {
      {194, {Thing{324}}, true, "You've freed the prisoners!", 32, 124},
      {199, {Thing{336}, Thing{306}, Thing{307}}, true, "You've destroyed the Converter!", 32, 32},
      {226,
       {Thing{306}, Thing{307}},
       false,
       "Congratulations! You have completed the training area.",
       64,
       100},
  };
  // For the cases that reward everyone, the expected gifts run through the player records one
  // after the other: for 199 that is 324's place taken by three tokens for player 0, then the same
  // three for player 1, and so on. Records count even when nobody plays them, since Hero puts only
  // player 0 in the game.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    Player& hero = Hero(128, 128);
    Line& line = Trigger(c.special);
    P_UseLine(*hero.body, line, LineSide::Front);
    EXPECT_EQ(line.special, 0);
    std::vector<Thing> tokens;
    std::vector<int> owners;
    for (int player = 0; player < (c.everyone ? kMaxPlayers : 1); ++player) {
      tokens.insert(tokens.end(), c.tokens.begin(), c.tokens.end());
      owners.insert(owners.end(), c.tokens.size(), player);
      EXPECT_EQ(players[player].message, c.message);
    }
    EXPECT_EQ(calls.given, tokens);
    EXPECT_EQ(calls.given_to, owners);
    RunToEnd();
    EXPECT_EQ(Tagged().floor_height, Units(c.floor));
    EXPECT_EQ(Tagged().ceiling_height, Units(c.ceiling));
  }

  // Without a door to open nobody is rewarded.
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  // No sector has tag 77, so the door cannot start. The reward hangs on that, or using a dead
  // switch would hand out tokens.
  P_UseLine(*hero.body, Trigger(194, 77), LineSide::Front);
  EXPECT_TRUE(calls.given.empty());
  EXPECT_EQ(hero.message, "");
}

TEST(QuarleSpecials, SwitchesForTheGameFlowAndForceFields) {
  static int finales;
  Start(Neighbours());
  finales = 0;
  play_host.request_finale = [] { ++finales; };
  Player& hero = Hero(128, 128);
  Line& slides = Trigger(51);
  P_UseLine(*hero.body, slides, LineSide::Front);
  // The line is checked here, before the next Trigger writes the exit special over it.
  EXPECT_EQ(finales, 1);
  EXPECT_EQ(slides.special, 0);

  Line& exit = Trigger(11, 3);
  P_UseLine(*hero.body, exit, LineSide::Front);
  EXPECT_EQ(calls.map_changes, std::vector{3});
  EXPECT_EQ(exit.special, 11);

  // Not while a deathmatch's time runs.
  game.deathmatch = true;
  // The limit is in minutes: 1 x 60 x 35 gives the 2100 tics checked below. It is set before
  // P_SpawnLevelSpecials, which starts the countdown, and one P_AnimateLevel takes one tic off it.
  game.time_limit = 1;
  Start(Neighbours());
  P_SpawnLevelSpecials();
  Player& fighter = Hero(128, 128);
  P_UseLine(*fighter.body, Trigger(11, 3), LineSide::Front);
  EXPECT_TRUE(calls.map_changes.empty());
  EXPECT_EQ(P_LevelTimeLeft(), 2100);
  P_AnimateLevel();
  EXPECT_EQ(P_LevelTimeLeft(), 2099);
  // These settings are global and must be put back, or the exits in later tests would stay shut.
  game.deathmatch = false;
  game.time_limit = 0;

  // A switch takes down the force fields of the tagged sector.
  Start(Neighbours());
  Player& user = Hero(128, 128);
  // The field is dressed up by hand with its special, the blocking flag and a picture on both
  // sides, so that the switch has something to remove in every place.
  Line* field = *std::ranges::find_if(Tagged().lines, [](const Line* l) { return l->back_side; });
  field->special = 148;
  field->flags.Set(LineFlag::Blocks);
  field->front_side->middle_texture = static_cast<int16_t>(TextureNumber("FORCE01"));
  field->back_side->middle_texture = static_cast<int16_t>(TextureNumber("FORCE01"));
  Line& off = Trigger(147);
  P_UseLine(*user.body, off, LineSide::Front);
  EXPECT_EQ(off.special, 0);
  EXPECT_EQ(field->special, 0);
  EXPECT_FALSE(field->flags.Has(LineFlag::Blocks));
  EXPECT_EQ(field->front_side->middle_texture, 0);
  EXPECT_EQ(field->back_side->middle_texture, 0);
}

// A field needs both its sides: a line that claims two sides but has one stays as it is.
TEST(QuarleSpecials, ALineThatIsNotTwoSidedIsNoForceField) {
  // The two rounds break one half of the rule each: the first clears the flag and leaves the side,
  // the second removes the side and leaves the flag. Either is enough to keep the switch from
  // touching the line.
  for (const bool keeps_its_flag : {false, true}) {
    SCOPED_TRACE(keeps_its_flag ? "no back side" : "no two-sided flag");
    Start(Neighbours());
    Player& user = Hero(128, 128);
    Line* field = *std::ranges::find_if(Tagged().lines, [](const Line* l) { return l->back_side; });
    field->special = 148;
    field->flags.Set(LineFlag::Blocks);
    if (keeps_its_flag) {
      // The line was found by its back side, so the side can go only after the search.
      field->back_side = nullptr;
    } else {
      field->flags.Clear(LineFlag::TwoSided);
    }
    field->front_side->middle_texture = static_cast<int16_t>(TextureNumber("FORCE01"));
    P_UseLine(*user.body, Trigger(147), LineSide::Front);
    EXPECT_EQ(field->special, 148);
    EXPECT_TRUE(field->flags.Has(LineFlag::Blocks));
    EXPECT_EQ(field->front_side->middle_texture, TextureNumber("FORCE01"));
  }
}

// Nine waters, then three sludges; any other floor, and any floor under a thing above it, is solid.
TEST(QuarleSpecials, TheTerrainUnderAThingIsThatOfItsFloorFlat) {
  const struct {
    const char* flat;
    bool above_it;
    Terrain terrain;
  } cases[] = {
      {"F_WATR03", false, Terrain::Water},  {"F_HWATR1", false, Terrain::Water},
      {"F_PWATR3", false, Terrain::Sludge}, {"F_PWATR1", false, Terrain::Sludge},
      {"F_PAVE01", false, Terrain::Solid},  {"F_WATR01", true, Terrain::Solid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flat);
    MapBuilder map;
    map.AddSector(Box(0, 0, 256, 256), {.floor_flat = c.flat});
    Start(map);
    // The table is built from flat names, so the finder must be in place before it is loaded.
    // FlatNumber is also what the map was read with, so both use the same numbers.
    surfaces.find_flat = FlatNumber;
    P_LoadTerrainTable();
    MapObject& thing = Spawn(Thing::Acolyte, 128, 128);
    // One unit off the floor is enough: the flat is water, yet the answer becomes solid.
    if (c.above_it) thing.z = thing.floor_z + 1_units;
    EXPECT_EQ(P_TerrainUnder(thing), c.terrain);
  }
  // The finder is global. Removing it and loading the table again keeps the table made here from
  // reaching later tests.
  surfaces.find_flat = nullptr;
  P_LoadTerrainTable();
}

TEST(QuarleSpecials, TeleportingWithoutATraceAtTheStart) {
  Start(Neighbours());
  Spawn(Thing::TeleportSpot, 400, 128, 64, {});
  Player& hero = Hero(128, 128);
  calls.spawned.clear();
  // Tag 0 leads to the untagged rooms, and the spot stands in room 1. Special 231 makes one sound
  // as well as one fog, whereas kTeleportNoStartFog by itself, tested further down, drops the fog
  // and keeps both sounds.
  Line& line = Trigger(231, 0);
  P_WalkOverLine(line, LineSide::Front, *hero.body);
  EXPECT_EQ(hero.body->x, 400_units);
  EXPECT_EQ(calls.spawned, std::vector{Thing::TeleportFog}) << "fog at the end only";
  EXPECT_EQ(calls.sounds, std::vector{Sound::Teleport});
  EXPECT_EQ(line.special, 231);
}

TEST(QuarleSpecials, MonsterTeleportsAreNotUsedUpByPlayers) {
  Start(Neighbours());
  Spawn(Thing::TeleportSpot, 400, 128, 64, {});
  Player& hero = Hero(128, 128);
  Line& line = Trigger(125, 0);
  // The player crosses first, because a line used up by him would be gone for the monster.
  P_WalkOverLine(line, LineSide::Front, *hero.body);
  EXPECT_EQ(hero.body->x, 128_units);
  EXPECT_EQ(line.special, 125);
  MapObject& monster = Spawn(Thing::Acolyte, 60, 60);
  P_WalkOverLine(line, LineSide::Front, monster);
  EXPECT_EQ(monster.x, 400_units);
  EXPECT_EQ(line.special, 0);
}

TEST(QuarleSpecials, TheFirstTaggedSectorSetsTheBrightnessOfAll) {
  MapBuilder map = Neighbours();
  map.AddSector(Box(400, 100, 450, 150), {.light = 50, .tag = kTag});  // Inside room 1, at 128.
  Start(map);
  Player& hero = Hero(128, 128);
  P_WalkOverLine(Trigger(80), LineSide::Front, *hero.body);
  // The brightness is worked out once, for the passage: 192 from room 0. Sector 3 is then given
  // the same value, though by its own surroundings it would get 128.
  EXPECT_EQ(level.sectors[2].light, 192);
  EXPECT_EQ(level.sectors[3].light, 192);
}

TEST(QuarleSpecials, WhoSetsOffWhatWhenCrossing) {
  const struct {
    int special;
    ActorFlags flags;
    bool player;
    bool acts;
  } cases[] = {
      {2, {Flag::Solid}, false, false},  // A door, for players only.
      {88, {Flag::Solid}, false, true},  // A lift, for anyone.
      {10, {Flag::Solid}, false, true},         {88, {Flag::Missile}, true, false},
      {88, {ActorFlag{0x100000}}, true, false},  // Corpses set nothing off.
      {231, {Flag::Solid}, true, false},         // A teleport, with no spot to go to.
      {145, {Flag::Solid}, false, false},
  };
  // The flags decide as much as the kind of thing: a player's body flagged as a missile or a
  // corpse does not start the lift that a monster starts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    MapObject& walker = c.player ? *Hero(128, 128).body : Spawn(Thing::Acolyte, 128, 128);
    walker.flags = c.flags;
    P_WalkOverLine(Trigger(c.special), LineSide::Front, walker);
    // The mover is looked at before a thinker has run, so a lift that has just started counts even
    // though its floor is still at 32.
    EXPECT_EQ(static_cast<bool>(Tagged().mover), c.acts);
    EXPECT_TRUE(calls.exits.empty());
  }
}

TEST(QuarleSpecials, EnteringAnotherMap) {
  const struct {
    int tag;
    bool relic;
    int map, spot;
    const char* message;
  } cases[] = {
      {325, true, 30, 25, "Entering Abandoned Camp"},
      {325, false, 3, 25, "Entering Rebel Camp"},
      {710, true, 10, 10, "Entering Castle Barracks"},
      {9901, false, 99, 1, "Entering"},  // A map without a name.
  };
  // The tag is split into map and arrival spot: 325 is map 3, spot 25. Owning the relic sends the
  // player to another version of the map, 3 to 30 and 7 to 10, with the spot unchanged, and the
  // message names the map that is really entered.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    Start(Neighbours());
    Player& hero = Hero(128, 128);
    hero.weapons_owned[Weapon::Relic] = c.relic;
    // The speed is there to be taken away: a player who leaves the map must not carry it on.
    hero.body->vx = 5_units;
    P_WalkOverLine(Trigger(145, c.tag), LineSide::Front, *hero.body);
    EXPECT_EQ(calls.exits, (std::vector{c.map, c.spot}));
    EXPECT_EQ(hero.message, c.message);
    EXPECT_EQ(hero.body->vx, 0);
  }
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  P_WalkOverLine(Trigger(186, 200), LineSide::Back, *hero.body);
  EXPECT_TRUE(calls.exits.empty()) << "186 works from the front only";
}

TEST(QuarleSpecials, QuestLinesWaitForTheQuest) {
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  Line& line = Trigger(230);
  line.front_side->y_offset = 7_units;  // Quest 7.
  P_WalkOverLine(line, LineSide::Front, *hero.body);
  EXPECT_FALSE(Tagged().mover);
  EXPECT_EQ(line.special, 230) << "it waits, and is not used up";
  // The line and the map stay the same between the two crossings, so the quest bit is what lets
  // the second one through.
  hero.quest_flags = QuestBit(7);
  P_WalkOverLine(line, LineSide::Front, *hero.body);
  EXPECT_TRUE(Tagged().mover);
  EXPECT_EQ(line.special, 0);
}

TEST(QuarleSpecials, SwitchesFlipAndComeBack) {
  Start(Neighbours());
  P_InitSwitchList();
  Player& hero = Hero(128, 128);
  Line& line = Trigger(60);  // Floor down to the lowest, again and again.
  line.front_side->middle_texture = static_cast<int16_t>(TextureNumber("SWKNOB01"));
  EXPECT_TRUE(P_UseLine(*hero.body, line, LineSide::Front));
  EXPECT_EQ(line.front_side->middle_texture, TextureNumber("SWKNOB02"));
  EXPECT_EQ(calls.sounds, std::vector{Sound::Knob});
  EXPECT_EQ(line.special, 60);

  // Used again at once, it finds the sector busy and flips nothing.
  EXPECT_TRUE(P_UseLine(*hero.body, line, LineSide::Front));
  EXPECT_EQ(line.front_side->middle_texture, TextureNumber("SWKNOB02"));
  // The button runs on P_AnimateLevel. No thinker runs here, so the floor stays busy, which is why
  // the second use found nothing to do.
  for (int tic = 0; tic < 35; ++tic) P_AnimateLevel();
  EXPECT_EQ(line.front_side->middle_texture, TextureNumber("SWKNOB01"));
  EXPECT_EQ(calls.sounds.back(), Sound::Switch);

  // A switch that acts again within the second keeps its texture and its one button.
  Line& lights = Trigger(138);
  lights.front_side->middle_texture = static_cast<int16_t>(TextureNumber("SWKNOB01"));
  P_UseLine(*hero.body, lights, LineSide::Front);
  for (int tic = 0; tic < 20; ++tic) P_AnimateLevel();
  P_UseLine(*hero.body, lights, LineSide::Front);
  EXPECT_EQ(lights.front_side->middle_texture, TextureNumber("SWKNOB02"));
  // The 20 tics before and these 15 make 35 counted from the first use. A button restarted by the
  // second use would still show SWKNOB02 now, and a second button would flip the picture in the 35
  // tics that follow.
  for (int tic = 0; tic < 15; ++tic) P_AnimateLevel();
  EXPECT_EQ(lights.front_side->middle_texture, TextureNumber("SWKNOB01"));
  for (int tic = 0; tic < 35; ++tic) P_AnimateLevel();
  EXPECT_EQ(lights.front_side->middle_texture, TextureNumber("SWKNOB01")) << "no second button";

  EXPECT_FALSE(P_UseLine(*hero.body, line, LineSide::Back)) << "only force fields from behind";
  MapObject& monster = Spawn(Thing::Acolyte, 60, 60);
  EXPECT_FALSE(P_UseLine(monster, line, LineSide::Front));
}

TEST(QuarleSpecials, GlassBreaksForMissilesOnly) {
  const struct {
    const char* what;
    ActorFlags flags;
    bool player;
    bool breaks;
  } cases[] = {
      {"a missile", {Flag::Missile}, false, true},
      {"a player", {Flag::Solid}, true, false},
      {"a monster", {Flag::Solid}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Neighbours());
    P_InitSwitchList();
    // A monster's body with the missile flag takes the part of the missile here: the flag breaks
    // the glass, not the type.
    MapObject& walker = c.player ? *Hero(128, 128).body : Spawn(Thing::Acolyte, 128, 128);
    walker.flags = c.flags;
    Line& pane = Trigger(182);
    pane.flags.Set(LineFlag::Blocks);
    pane.front_side->middle_texture = static_cast<int16_t>(TextureNumber("GLASS01"));
    P_WalkOverLine(pane, LineSide::Front, walker);
    EXPECT_EQ(pane.special == 0, c.breaks) << "a pane with a picture is used up at once";
    EXPECT_EQ(!pane.flags.Has(LineFlag::Blocks), c.breaks);
    EXPECT_EQ(pane.front_side->middle_texture == TextureNumber("GLASS02"), c.breaks);
    EXPECT_EQ(calls.spawned.size(), c.breaks ? 7u : 0u) << "seven shards";
    EXPECT_EQ(!calls.sounds.empty(), c.breaks);
  }
}

// A pane looks for its switch texture by its kind of use, and sounds like glass by default.
TEST(QuarleSpecials, GlassFindsItsSwitchTextureAndSound) {
  const struct {
    const char* what;
    bool missile;  // Crossing it; else a player shoots it.
    const char* upper;
    const char* middle;
    const char* middle_after;
    Sound sound;
  } cases[] = {
      {"a row without a sound", false, nullptr, "SWLITE01", "SWLITE02", Sound::BreakGlass},
      {"a missile sees the middle only", true, "GLASS01", "SWKNOB01", "SWKNOB02", Sound::Knob},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Neighbours());
    P_InitSwitchList();
    Player& hero = Hero(128, 128);
    Line& pane = Trigger(182);
    // Without a name the upper texture is 0, the number for none, so the search goes on to the
    // middle.
    const int16_t upper = c.upper ? static_cast<int16_t>(TextureNumber(c.upper)) : 0;
    pane.front_side->upper_texture = upper;
    pane.front_side->middle_texture = static_cast<int16_t>(TextureNumber(c.middle));
    if (c.missile) {
      MapObject& bolt = Spawn(Thing::ElectricBolt, 128, 128);
      bolt.flags = {Flag::Missile};
      P_WalkOverLine(pane, LineSide::Front, bolt);
    } else {
      P_ShootLine(*hero.body, pane);
    }
    EXPECT_EQ(pane.front_side->middle_texture, TextureNumber(c.middle_after));
    // In the missile case the upper texture is a switch picture as well, and it has to stay: a
    // crossing missile flips the middle and leaves what is above it alone.
    EXPECT_EQ(pane.front_side->upper_texture, upper);
    ASSERT_FALSE(calls.sounds.empty());
    // The first sound is compared, since breaking may add others after it.
    EXPECT_EQ(calls.sounds.front(), c.sound);
    EXPECT_EQ(pane.special, 0);
    EXPECT_EQ(calls.spawned.size(), 7u) << "it shatters all the same";
  }
}

TEST(QuarleSpecials, UseSpecialsThatNeedSomething) {
  const struct {
    int special;
    void (*give)(Player&);
    bool acts;
    const char* message;
  } cases[] = {
      {219, [](Player&) {}, false, "You need the Blue Crystal"},
      {219, [](Player& p) { p.keys[Thing::BlueCrystal - Thing::BaseKey] = true; }, true, ""},
      {154, [](Player&) {}, false, "You need a gold key"},
      {234, [](Player&) {}, false, "That doesn't seem to work!"},
      {234, [](Player& p) { p.quest_flags = QuestBit(3); }, true, ""},
      {229, [](Player&) {}, false, ""},
      {133, [](Player&) {}, false, "You need an id card"},
      {133, [](Player& p) { p.keys[Thing::IdCard - Thing::BaseKey] = true; }, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    P_InitSwitchList();
    Player& hero = Hero(128, 128);
    c.give(hero);
    P_UseLine(*hero.body, Trigger(c.special), LineSide::Front);
    // A refusal tells the player why, except for 229, which stays silent. When the line acts, the
    // message must be empty.
    EXPECT_EQ(static_cast<bool>(Tagged().mover), c.acts);
    EXPECT_EQ(hero.message, c.message);
  }
}

TEST(QuarleSpecials, ForceFieldsAndMovingWalls) {
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  hero.body->angle = 0;
  EXPECT_TRUE(P_UseLine(*hero.body, Trigger(148), LineSide::Back));
  EXPECT_EQ(calls.hits, (std::vector{Hit{hero.body, nullptr, nullptr, 16}}));
  // The hero faces along angle 0, towards rising x, so being thrown back gives a negative speed.
  EXPECT_LT(hero.body->vx, 0) << "thrown back";

  Line& wall = Trigger(666);
  const Fixed x = wall.v1->x;
  const Fixed y = wall.v1->y;
  P_UseLine(*hero.body, wall, LineSide::Front);
  // The wall moves by 8 across its own direction: one that runs along x shifts in y, and one that
  // runs along y shifts in x. The old corner is copied first, because the use changes the vertex
  // itself.
  if (wall.dx != 0) {
    EXPECT_EQ(std::abs(wall.v1->y - y), 8_units);
  } else {
    EXPECT_EQ(std::abs(wall.v1->x - x), 8_units);
  }
  EXPECT_EQ(calls.sounds.back(), Sound::StoneMove);
}

TEST(QuarleSpecials, TeleportsWithAndWithoutFog) {
  const struct {
    int flags;
    int fogs;
    int sounds;
  } cases[] = {{0, 2, 2}, {kTeleportSilently, 0, 0}, {kTeleportNoStartFog, 1, 2}};
  for (const auto& c : cases) {
    Start(Neighbours());
    Spawn(Thing::TeleportSpot, 400, 128, 64, {}).angle = kAngle90;
    Player& hero = Hero(128, 128);
    calls.spawned.clear();
    // Calling the teleport directly lets the flags be tried one by one. The result does not depend
    // on the special 97 of the line, but on its tag, which leads to the spot's sector.
    ASSERT_TRUE(EV_TeleportThing(Trigger(97, 0), LineSide::Front, *hero.body, c.flags));
    EXPECT_EQ(hero.body->x, 400_units);
    EXPECT_EQ(hero.body->z, 64_units);
    // The spot gives the body its direction as well as its place, and the reaction time of 18
    // holds the player still after arriving.
    EXPECT_EQ(hero.body->angle, kAngle90);
    EXPECT_EQ(hero.body->reaction_time, 18);
    EXPECT_EQ(std::count(calls.spawned.begin(), calls.spawned.end(), Thing::TeleportFog), c.fogs);
    EXPECT_EQ(std::count(calls.sounds.begin(), calls.sounds.end(), Sound::Teleport), c.sounds);
  }
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  EXPECT_FALSE(EV_TeleportThing(Trigger(97, 0), LineSide::Back, *hero.body, 0));
}

TEST(QuarleSpecials, StandingInSpecialSectors) {
  const struct {
    int special;
    int time;
    bool suit;
    int damage;  // 0 for none.
    int poison;
  } cases[] = {
      {7, 64, false, 5, 0}, {7, 65, false, 0, 0},   {7, 64, true, 0, 0},
      {4, 32, false, 5, 0}, {5, 1, false, 0, 2},    {16, 1, false, 0, 4},
      {16, 1, true, 0, 0},  {15, 3, false, 999, 0}, {11, 32, false, 20, 0},
  };
  // Specials 7, 4 and 11 hurt on tics that divide by 32, so 64 hurts and 65 does not. Specials 5
  // and 16 add poison on tic 1 instead, and 15 does its 999 on tic 3. The suit keeps off both
  // kinds in the cases tried.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours(c.special));
    // The floor of the passage is at 32, and standing on it exactly is what makes the sector act.
    Player& hero = Hero(264, 128, 32);
    hero.powers[Power::EnvironmentSuit] = c.suit ? 100 : 0;
    hero.health = 100;
    level.time = c.time;
    P_PlayerInSpecialSector(hero);
    if (c.damage) {
      EXPECT_EQ(calls.hits, (std::vector{Hit{hero.body, nullptr, nullptr, c.damage}}));
    } else {
      EXPECT_TRUE(calls.hits.empty());
    }
    EXPECT_EQ(hero.poison, c.poison);
  }

  // The conveyor of tag 123 pushes at 2 x 45 degrees with 3 x 4096. The table's sine there is
  // just below one, and its cosine just below nought.
  Start(Neighbours(18));
  // The 2 and the 3 in the tag are the direction and the strength: 3 x 4096 is 12288, and the
  // table's sine just short of one makes it 12287.
  Tagged().tag = 123;
  Player& hero = Hero(264, 128, 32);
  P_PlayerInSpecialSector(hero);
  EXPECT_EQ(hero.body->vy, 3 * 4096 - 1);
  EXPECT_EQ(hero.body->vx, -5);

  // A secret is found once, and only while standing on the floor.
  Start(Neighbours(9));
  // At 40 the hero is 8 above the floor, so the secret is neither counted nor cleared. After
  // landing at 32 it is, and the sector's special goes to 0 so that it cannot be found twice.
  Player& finder = Hero(264, 128, 40);
  P_PlayerInSpecialSector(finder);
  EXPECT_EQ(Tagged().special, 9);
  finder.body->z = 32_units;
  P_PlayerInSpecialSector(finder);
  EXPECT_EQ(Tagged().special, 0);
  EXPECT_EQ(calls.sounds, std::vector{Sound::Yeah});

  // The last room hurts, and ends the level once the player is nearly dead.
  Start(Neighbours(11));
  Player& dying = Hero(264, 128, 32);
  dying.cheats.Set(Cheat::God);
  dying.health = 10;
  // Tic 1 is not one on which this sector hurts, so the end of the level comes from the low health
  // and not from a new hit.
  level.time = 1;
  P_PlayerInSpecialSector(dying);
  EXPECT_FALSE(dying.cheats.Has(Cheat::God));
  EXPECT_EQ(calls.map_changes, std::vector{0});
}

// Crushers go on until they are stopped: 10 tics after the start, a ceiling at 1 a tic is 10
// lower, the fast one 40 lower, and none is down to 8 above the floor yet.
TEST(QuarleSpecials, CrushersStartFromCrossingsAndSwitches) {
  const struct {
    int special;
    bool use;
    bool once;
    int ceiling;
  } cases[] = {
      {25, false, true, 90},  {73, false, false, 90}, {6, false, true, 60},
      {77, false, false, 60}, {141, false, true, 90}, {49, true, true, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    Player& hero = Hero(128, 128);
    Line& line = Trigger(c.special);
    if (c.use) {
      P_UseLine(*hero.body, line, LineSide::Front);
    } else {
      P_WalkOverLine(line, LineSide::Front, *hero.body);
    }
    EXPECT_EQ(line.special == 0, c.once);
    for (int tic = 0; tic < 10; ++tic) P_RunAllThinkers();
    // The fast crushers move 4 a tic: 100 - 40 = 60, still above their turning point at 32 + 8 =
    // 40. Twenty tics would already mix the way down with the way up.
    EXPECT_EQ(Tagged().ceiling_height, Units(c.ceiling));
    EXPECT_TRUE(Tagged().mover);
  }
}

// Floor type 5 rises by the shortest lower texture of the sector's two-sided lines: 32 + 40.
TEST(QuarleSpecials, FloorsRiseByTheShortestLowerTexture) {
  for (const int special : {30, 96}) {
    SCOPED_TRACE(special);
    Start(Neighbours());
    // The heights are looked up by texture number. Start counts names from 1 again, so 64 entries
    // are enough for this map. Everything starts at 128, so that the 40 set below is the shortest.
    surfaces.texture_heights.assign(64, 128_units);
    for (const Line* line : Tagged().lines) {
      if (line->back_side) surfaces.texture_heights[line->front_side->lower_texture] = 40_units;
    }
    Player& hero = Hero(128, 128);
    Line& line = Trigger(special);
    P_WalkOverLine(line, LineSide::Front, *hero.body);
    ExpectRest({special, special == 30, 72, 100, 150, "F_DIRT"}, line);
  }
}

// The use specials that wait for something, once it is there.
TEST(QuarleSpecials, UseSpecialsActOnceTheyHaveWhatTheyNeed) {
  const struct {
    Rest rest;
    void (*give)(Player&);
  } cases[] = {
      {{220, true, 64, 100, 150, "F_DIRT"},
       [](Player& p) { p.keys[Thing::RedCrystal - Thing::BaseKey] = true; }},
      {{154, false, 32, 100, 150, "F_DIRT"},  // A lift down to 0 and back.
       [](Player& p) { p.keys[Thing::GoldKey - Thing::BaseKey] = true; }},
      {{177, false, 32, 100, 150, "F_DIRT"},
       [](Player& p) { p.keys[Thing::PowerKey3 - Thing::BaseKey] = true; }},
      {{209, true, 16, 100, 150, "F_DIRT"}, [](Player& p) { Carry(p, Thing::Chalice); }},
      {{235, true, 0, 124, 150, "F_DIRT"}, [](Player& p) { p.relic_piece = kLastRelicPiece; }},
  };
  // The expected floors come from the same map: 220 goes up to 64, 209 is a stair down from 32 to
  // 16, and 235 splits into the lowest floor, 0, and the ceiling at 124.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest.special);
    Start(Neighbours());
    P_InitSwitchList();
    Player& hero = Hero(128, 128);
    c.give(hero);
    Line& line = Trigger(c.rest.special);
    EXPECT_TRUE(P_UseLine(*hero.body, line, LineSide::Front));
    EXPECT_EQ(hero.message, "");
    ExpectRest(c.rest, line);
  }

  // Without them, nothing moves.
  const struct {
    int special;
    const char* message;
  } refusals[] = {
      {220, "You need the Red Crystal"},
      {177, "You don't have the key"},
      {209, "You need the chalice!"},
      {235, ""},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    Player& hero = Hero(128, 128);
    // One piece short of the last, so that 235 is refused at the very edge. The other lines here
    // do not care about the relic.
    hero.relic_piece = kLastRelicPiece - 1;
    Line& line = Trigger(c.special);
    P_UseLine(*hero.body, line, LineSide::Front);
    EXPECT_FALSE(Tagged().mover);
    EXPECT_EQ(hero.message, c.message);
    // A refused line keeps its special, also where it would have been used up by working.
    EXPECT_EQ(line.special, c.special);
  }
}

// A pillar at 8 in a ring at -16, in a hall at 0 with its own flat: both come to the hall's
// floor, and the ring takes the hall's flat and loses its special.
TEST(QuarleSpecials, ADonutLevelsItsPillarAndRingWithWhatIsOutside) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 640, 320), {.floor_flat = "F_PAVE01"});
  const int ring =
      map.AddSector(Box(256, 64, 448, 256), {.floor = -16, .special = 7, .floor_flat = "F_RING"});
  const int pillar = map.AddSector(Box(320, 128, 384, 192), {.floor = 8, .tag = kTag});
  const sample::Point corners[] = {{256, 64}, {256, 256}, {448, 256}, {448, 64}};
  // With y pointing up, this order of corners runs clockwise. The front of a line is on its right,
  // so the ring is in front of its outer lines and the hall behind them.
  for (int i = 0; i < 4; ++i) map.SetLine(corners[i], corners[(i + 1) % 4], {});  // Facing in.
  Start(map);
  P_InitSwitchList();
  Player& hero = Hero(128, 128);
  Line& line = Trigger(9);
  EXPECT_TRUE(P_UseLine(*hero.body, line, LineSide::Front));
  EXPECT_EQ(line.special, 0);
  // The pillar has to sink by 8 and the ring to rise by 16, and both must be done within these 100
  // tics. The tag belongs to the pillar alone; the ring is found from there.
  for (int tic = 0; tic < 100; ++tic) P_RunAllThinkers();
  EXPECT_FALSE(level.sectors[pillar].mover);
  EXPECT_FALSE(level.sectors[ring].mover);
  EXPECT_EQ(level.sectors[pillar].floor_height, 0);
  EXPECT_EQ(level.sectors[ring].floor_height, 0);
  EXPECT_EQ(level.sectors[ring].floor_flat, FlatNumber("F_PAVE01"));
  EXPECT_EQ(level.sectors[ring].special, 0);
}

// A perpetual platform runs between the lowest floor around, 0, and the highest, 64, for ever;
// from 32 either way and with waits of 105 tics, both ends are reached within 320 tics.
TEST(QuarleSpecials, APerpetualPlatformFromACrossing) {
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  Line& line = Trigger(53);
  P_WalkOverLine(line, LineSide::Front, *hero.body);
  EXPECT_EQ(line.special, 0);
  // The set keeps the heights in order, so its first entry is the lowest point reached and its
  // last the highest.
  std::set<Fixed> heights;
  for (int tic = 0; tic < 320; ++tic) {
    P_RunAllThinkers();
    heights.insert(Tagged().floor_height);
  }
  EXPECT_EQ(*heights.begin(), 0);
  EXPECT_EQ(*heights.rbegin(), 64_units);
  EXPECT_TRUE(Tagged().mover);
}

// A floor going down is never taken back, even under a thing that cannot fit; and a ceiling that
// reaches its top leaves the things below as the step before left them.
TEST(QuarleSpecials, RecedingPlanesStayWhereTheyWent) {
  Start(Neighbours());
  // Across room 1's floor at 64 and sector 2's ceiling at 100: no room for its 56.
  MapObject& stuck = *Hero(264, 128).body;
  EXPECT_EQ(T_MoveSectorPlane(Tagged(), 8_units, 0, 0, Plane::Floor, kMoveDown),
            PlaneResult::Moved);
  EXPECT_EQ(Tagged().floor_height, 24_units);
  // From 24 a step of 32 would go to -8, so the floor stops at its goal, 0, and reports the
  // arrival.
  EXPECT_EQ(T_MoveSectorPlane(Tagged(), 32_units, 0, 0, Plane::Floor, kMoveDown),
            PlaneResult::Arrived);
  EXPECT_EQ(Tagged().floor_height, 0);
  EXPECT_EQ(stuck.ceiling_z, 100_units);

  Start(Neighbours());
  // At 250 the box reaches to 266, across the edge at 256, so the passage's ceiling counts for him
  // too.
  MapObject& below = *Hero(250, 128).body;  // Under sector 2's ceiling, over room 0's floor.
  EXPECT_EQ(T_MoveSectorPlane(Tagged(), 3_units, 104_units, 0, Plane::Ceiling, kMoveUp),
            PlaneResult::Moved);
  EXPECT_EQ(below.ceiling_z, 103_units);
  EXPECT_EQ(T_MoveSectorPlane(Tagged(), 3_units, 104_units, 0, Plane::Ceiling, kMoveUp),
            PlaneResult::Arrived);
  EXPECT_EQ(Tagged().ceiling_height, 104_units);
  // From 103 a step of 3 would pass 104, so the ceiling is set to 104 itself. The thing's own copy
  // stays at 103: the arriving step does not refresh it, and code that relies on ceiling_z must
  // reckon with that.
  EXPECT_EQ(below.ceiling_z, 103_units);
}

// Strobing goes between the sector's own light, 150, and the lowest light around, 128.
TEST(QuarleSpecials, ACrossingStartsStrobing) {
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  Line& line = Trigger(17);
  P_WalkOverLine(line, LineSide::Front, *hero.body);
  EXPECT_EQ(line.special, 0);
  std::set<int> lights;
  for (int tic = 0; tic < 100; ++tic) {
    P_RunAllThinkers();
    lights.insert(Tagged().light);
  }
  // Comparing the whole set shows that the light jumps between the two values without passing
  // through others.
  EXPECT_EQ(lights, (std::set<int>{128, 150}));
}

TEST(QuarleSpecials, TeleportsByCrossing) {
  const struct {
    int special;
    bool monster;
    bool once;
    int fogs;
    bool vanishes;  // Into the disappearing state 419.
  } cases[] = {
      {39, false, true, 2, false},  {97, false, false, 2, false},  {39, true, true, 2, false},
      {126, true, false, 2, false}, {185, false, false, 0, false}, {185, true, false, 0, false},
      {195, false, false, 0, true}, {97, true, false, 2, false},   {195, true, false, 0, true},
      {231, true, false, 1, false},
  };
  // Fog appears at both ends, at one end or not at all, depending on the special. The silent 195
  // makes no fog but sends the walker once into state 419, which the state recorder counts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    Spawn(Thing::TeleportSpot, 400, 128, 64, {});
    MapObject& walker = c.monster ? Spawn(Thing::Acolyte, 128, 128) : *Hero(128, 128).body;
    calls.spawned.clear();
    calls.states.clear();
    Line& line = Trigger(c.special, 0);
    P_WalkOverLine(line, LineSide::Front, walker);
    EXPECT_EQ(walker.x, 400_units);
    EXPECT_EQ(line.special == 0, c.once);
    EXPECT_EQ(std::count(calls.spawned.begin(), calls.spawned.end(), Thing::TeleportFog), c.fogs);
    EXPECT_EQ(std::count(calls.states.begin(), calls.states.end(), State{419}), c.vanishes);
  }
}

TEST(QuarleSpecials, EnteringAnotherMapFromTheFront) {
  Start(Neighbours());
  Player& hero = Hero(128, 128);
  Line& line = Trigger(186, 412);
  P_WalkOverLine(line, LineSide::Front, *hero.body);
  // As with 145, the tag is map and spot: 412 is map 4, spot 12. From the front the line works,
  // and it keeps its special.
  EXPECT_EQ(calls.exits, (std::vector{4, 12}));
  EXPECT_EQ(line.special, 186);
}

// The lights that sector specials start with the level, between the sector's 150 and the lowest
// light around, 128. Strobes in step start dark on the first tic and stay dark for 15 (fast) or
// 35 (slow) tics against 5 bright ones, so of 200 tics 150 or 175 are dark. The glow steps by 8
// and turns before it would pass either end, so it never reaches 128 nor, once it leaves, 150.
TEST(QuarleSpecials, SectorSpecialsStartTheirLights) {
  const struct {
    int special;
    // Most specials are done once their light has started and go to 0. Special 4 has to stay in
    // the sector, because it also hurts whoever stands there.
    int special_after;
    std::set<int> lights;
    int dark_tics;  // -1 when they depend on the draws.
  } cases[] = {
      {1, 0, {128, 150}, -1},      {2, 0, {128, 150}, -1},   {3, 0, {128, 150}, -1},
      {4, 4, {128, 150}, -1},      {12, 0, {128, 150}, 175}, {13, 0, {128, 150}, 150},
      {8, 0, {134, 142, 150}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours(c.special));
    P_SpawnLevelSpecials();
    EXPECT_EQ(Tagged().special, c.special_after);
    std::set<int> lights{Tagged().light};
    int dark = 0;
    // 200 tics hold whole rounds of both strobes: 5 of 35 + 5 tics give 175 dark ones, and 10 of
    // 15 + 5 give 150. The glow goes 150, 142, 134 and turns, because 126 would pass the 128
    // around it.
    for (int tic = 0; tic < 200; ++tic) {
      P_RunAllThinkers();
      lights.insert(Tagged().light);
      dark += Tagged().light == 128;
    }
    EXPECT_EQ(lights, c.lights);
    if (c.dark_tics >= 0) {
      EXPECT_EQ(dark, c.dark_tics);
    }
  }
}

TEST(QuarleSpecials, ScrollingWalls) {
  const struct {
    int special;
    int dx, dy;  // After three tics.
  } cases[] = {{48, 3, 0}, {142, 0, 3}, {143, 0, -9}, {149, 0, -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(Neighbours());
    Line& line = Trigger(c.special);
    const Fixed x = line.front_side->x_offset;
    const Fixed y = line.front_side->y_offset;
    // The wall gets its special before the level's specials are started, as a line from the map
    // would have it.
    P_SpawnLevelSpecials();
    // Three calls move the wall three times: 143 goes by 3 units a tic and so ends at -9, the
    // others by 1.
    for (int tic = 0; tic < 3; ++tic) P_AnimateLevel();
    EXPECT_EQ(line.front_side->x_offset - x, Units(c.dx));
    EXPECT_EQ(line.front_side->y_offset - y, Units(c.dy));
  }
}

TEST(QuarleSpecials, LevelStartLightsAndDoors) {
  Start(Neighbours(17));
  P_SpawnLevelSpecials();
  EXPECT_EQ(Tagged().special, 0);
  // The first draw, 8, dips 0 and waits 1 + (109 & 3) = 2 more tics; light stays within 32.
  int lowest = Tagged().light;
  for (int tic = 0; tic < 200; ++tic) {
    P_RunAllThinkers();
    lowest = std::min<int>(lowest, Tagged().light);
    EXPECT_LE(Tagged().light, 150);
  }
  // Both bounds are needed: the light may not dip by more than 32, to 118, but it must have dipped
  // at some time, or a flicker that does nothing would pass.
  EXPECT_GE(lowest, 150 - 32);
  EXPECT_LT(lowest, 150);

  Start(Neighbours(9));
  P_SpawnLevelSpecials();
  EXPECT_EQ(level.total_secrets, 1);
  Start(Neighbours(14));
  P_SpawnLevelSpecials();
  // The door of special 14 has its mover from the start of the level, though nobody has set
  // anything off.
  EXPECT_TRUE(Tagged().mover);
}

}  // namespace
}  // namespace tw::quarle
