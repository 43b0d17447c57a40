/*
 * Runs vertical and sliding doors tic by tic in a map of two rooms with a door sector between
 * them. Each test starts a level, sets a door off by tag, by use, by crossing a line or by
 * building its mover, then advances the thinkers and looks at the sector's heights and its mover,
 * which is empty once a door has ended. Timings are tested from both sides, one tic before and on
 * the tic itself. Messages and recorded sounds show why a use was refused.
 */
#include <gtest/gtest.h>

#include "objects.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/p_spec.h"
#include "quarle/play/specials/sliding_doors.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

constexpr int kTag = 5;

// Rooms 0 and 1, 128 high, and door sector 2 between them with the tag. The door's two-sided lines
// face the rooms and carry `edge`.
MapBuilder DoorMap(int ceiling, const sample::LineSpec& edge = {}, int floor = 0,
                   int room_floor = 0) {
  MapBuilder map;
  // The two rooms are added before the door, which makes the door sector 2; DoorSector relies on
  // that order.
  map.AddSector(Box(0, 0, 256, 256));
  // Only this room takes `room_floor`, so the floors around the door can differ.
  map.AddSector(Box(272, 0, 528, 256), {.floor = room_floor});
  map.AddSector(Box(256, 96, 272, 160),
                {.floor = floor, .ceiling = ceiling, .tag = kTag, .edge = edge});
  return map;
}

// Reads the current level on each call, so it stays right after another Start.
Sector& DoorSector() { return level.sectors[2]; }

// Drives the thinkers alone, which is what moves the doors.
void RunTics(int tics) {
  for (int i = 0; i < tics; ++i) P_RunAllThinkers();
}

// Returns the first line that has the door behind it, so its front faces a room and repeated calls
// in one level give the same line.
Line& DoorLine() {
  for (Line& line : level.lines) {
    if (line.back_sector == &DoorSector()) return line;
  }
  ADD_FAILURE() << "no door line";
  return level.lines[0];
}

// The top is the lowest ceiling around less 4: 124. Normal doors move 2 a tic and arrive on the
// tic that would carry them past, so 124 takes 63 tics.
TEST(QuarleDoors, EachKindOfTaggedDoorRunsItsCycle) {
  using enum Door;
  const struct {
    Door kind;
    int ceiling;
    int room_floor;
    // Movement and waiting added up. At 8 a tic the 15th step reaches 120 and the 16th would pass
    // 124, hence 16. The waits are 150 tics, 1050 (30 seconds at 35 a second) and 4200 (two
    // minutes). After the two-minute wait the door goes up at the normal 2 a tic, so its last part
    // is 63 and not 16.
    int tics;  // Until it ends.
    int end_ceiling;
    int end_floor;
    Sound first_sound;
  } cases[] = {
      {Open, 0, 0, 63, 124, 0, Sound::SmallMetalDoorOpen},
      {Normal, 0, 0, 63 + 150 + 63, 0, 0, Sound::SmallMetalDoorOpen},
      {FastOpen, 0, 0, 16, 124, 0, Sound::FastDoorOpen},
      {FastNormal, 0, 0, 16 + 150 + 16, 0, 0, Sound::FastDoorOpen},
      {Close, 124, 0, 63, 0, 0, Sound::SmallMetalDoorOpen},  // The opening slot's sound.
      {FastClose, 124, 0, 16, 0, 0, Sound::FastDoorClose},
      {CloseForHalfAMinute, 124, 0, 63 + 1050 + 63, 124, 0, Sound::SmallMetalDoorClose},
      {FastCloseForTwoMinutes, 124, 0, 16 + 4200 + 63, 124, 0, Sound::FastDoorClose},
      // A split door moves 1 a tic both ways; the floor is long down when the ceiling arrives.
      {SplitToLowest, 0, -32, 125, 124, -32, Sound::SmallMetalDoorOpen},
      // A floor below the highest one around is put there at once.
      {SplitToHighest, 0, 24, 125, 124, 24, Sound::SmallMetalDoorOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Doors that close start at 124, which is also the height they return to if they reopen.
    Start(DoorMap(c.ceiling, {}, 0, c.room_floor));
    ASSERT_TRUE(EV_OpenTaggedDoors(kTag, c.kind));
    // Stops here if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(calls.sounds.empty());
    EXPECT_EQ(calls.sounds.front(), c.first_sound);
    EXPECT_FALSE(EV_OpenTaggedDoors(kTag, c.kind)) << "a busy sector takes no second door";
    // One tic short of the total the mover must still be there, and the next tic must remove it,
    // which pins the length exactly.
    RunTics(c.tics - 1);
    EXPECT_TRUE(DoorSector().mover) << "ended early";
    RunTics(1);
    EXPECT_FALSE(DoorSector().mover);
    EXPECT_EQ(DoorSector().ceiling_height, Units(c.end_ceiling));
    EXPECT_EQ(DoorSector().floor_height, Units(c.end_floor));
  }
}

TEST(QuarleDoors, AClosingDoorMeetsAThingInTheWay) {
  const struct {
    Door kind;
    int32_t direction_after;
    // Whether the door turned back with a sound; a door that keeps trying to close stays silent.
    bool sounds_opening;
  } cases[] = {
      {Door::Normal, kMoveUp, true},
      {Door::Close, kMoveDown, false},  // It holds where it stopped and tries again.
  };
  for (const auto& c : cases) {
    Start(DoorMap(124));
    Spawn(Thing::Acolyte, 264, 128);
    // Built by hand and already going down, so no opening or waiting has to be run first.
    VerticalDoor& door = P_NewMover<VerticalDoor>(DoorSector());
    door.kind = c.kind;
    door.speed = 2_units;
    door.direction = kMoveDown;
    // The height a door that turns back will rise to.
    door.top_height = 124_units;
    // 124 - 2 x 35 = 54 is below the thing's top at 56.
    RunTics(34);
    // 34 steps bring the ceiling to 124 - 68 = 56, exactly touching the thing's head, which does
    // not count as blocked.
    EXPECT_EQ(door.direction, kMoveDown);
    RunTics(1);
    // The 35th step would reach 54 and is taken back, leaving the ceiling at 56.
    EXPECT_EQ(DoorSector().ceiling_height, 56_units);
    EXPECT_EQ(door.direction, c.direction_after);
    EXPECT_EQ(!calls.sounds.empty(), c.sounds_opening);
    // Neither kind of door hurts what it meets.
    EXPECT_TRUE(calls.hits.empty());
  }
}

TEST(QuarleDoors, SectorSpecialsStartTheirDoorsWithTheLevel) {
  Start(DoorMap(124));
  P_StartDoorClosedFor30s(DoorSector());
  // 30 seconds are 1050 tics, so after 1049 the door has not moved. The next tic ends the
  // countdown and 63 more close it.
  RunTics(1049);
  EXPECT_EQ(DoorSector().ceiling_height, 124_units);
  RunTics(1 + 63);
  EXPECT_EQ(DoorSector().ceiling_height, 0);
  EXPECT_FALSE(DoorSector().mover);
  // The sector gives up its special, so the door is not started this way again.
  EXPECT_EQ(DoorSector().special, 0);

  Start(DoorMap(0));
  P_StartDoorOpenAfter5Min(DoorSector());
  // Five minutes are 10500 tics; this is one short.
  RunTics(10499);
  EXPECT_EQ(DoorSector().ceiling_height, 0);
  RunTics(1 + 63);
  // The mover is still there to be read after the opening, because the door goes on as a Normal
  // one, which waits and closes again.
  EXPECT_EQ(static_cast<VerticalDoor&>(*DoorSector().mover).kind, Door::Normal);
  EXPECT_EQ(DoorSector().ceiling_height, 124_units);
}

TEST(QuarleDoors, UsedDoorsCheckWhatTheUserCarries) {
  const struct {
    int special;
    // Stocks the player before the use; an empty body means a player with nothing.
    void (*give)(Player&);
    bool opens;
    const char* refusal;
    // Specials 32 and 118 work once and are cleared when the door opens; a refused use keeps the
    // special so the player can come back.
    bool special_stays;
  } cases[] = {
      {1, [](Player&) {}, true, nullptr, true},
      {26, [](Player&) {}, false, "You need an id card to open this door", true},
      {26, [](Player& p) { p.keys[Thing::IdCard - Thing::BaseKey] = true; }, true, nullptr, true},
      {32, [](Player& p) { p.keys[Thing::IdCard - Thing::BaseKey] = true; }, true, nullptr, false},
      {158, [](Player&) {}, false, "You need a gold key", true},
      {165, [](Player& p) { p.keys.fill(true); }, false, "That doesn't seem to work", true},
      {232, [](Player&) {}, false, "You need the Warden Pass!", true},
      {232, [](Player& p) { p.quest_flags = QuestBit(18); }, true, nullptr, true},
      {118, [](Player&) {}, true, nullptr, false},
      {213, [](Player&) {}, false, "You need the chalice!", true},
      {213,
       [](Player& p) {
         // Fills the next slot and raises the count in one step, so the item is within the counted
         // part of the inventory.
         p.inventory.slots[p.inventory.count++] = {.type = Thing{174}, .amount = 1};
       },
       true, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Start(DoorMap(0, {.special = c.special}));
    Player& hero = Hero(128, 128);
    c.give(hero);
    Line& line = DoorLine();
    EV_VerticalDoor(line, *hero.body);
    EXPECT_EQ(static_cast<bool>(DoorSector().mover), c.opens);
    if (c.refusal) {
      EXPECT_EQ(hero.message, c.refusal);
      // Comparing the whole list proves that a refusal makes this one sound and no door sound.
      EXPECT_EQ(calls.sounds, std::vector{Sound::Oof});
    }
    EXPECT_EQ(line.special != 0, c.special_stays);
  }
}

// The fast door of special 117 opens at 8 a tic, arriving at 124 on its 16th tic, and sounds its
// own opening; the special stays for another use.
TEST(QuarleDoors, AFastHandDoorOpensAtEightATic) {
  Start(DoorMap(0, {.special = 117}));
  Player& hero = Hero(128, 128);
  Line& line = DoorLine();
  EV_VerticalDoor(line, *hero.body);
  EXPECT_EQ(calls.sounds, std::vector{Sound::FastDoorOpen});
  RunTics(15);
  // 15 steps of 8. A further full step would give 128, so the 16th stops at the top instead.
  EXPECT_EQ(DoorSector().ceiling_height, 120_units);
  RunTics(1);
  EXPECT_EQ(DoorSector().ceiling_height, 124_units);
  EXPECT_EQ(line.special, 117);
}

// Key slots are indexed by distance from BaseKey, so `type` must be one of the key things; any
// other number would fall outside the array.
void GiveKey(Player& player, int type) { player.keys[Thing{type} - Thing::BaseKey] = true; }

// Hands the player every key from 133 to 159 but the right one, which must be refused, then adds
// the right one and uses the same line again. This proves both that the key is enough and that no
// other key will do. The first table uses the door's own line, the second a line elsewhere that
// reaches the door by its tag.
TEST(QuarleDoors, EveryLockWantsItsOwnKey) {
  const struct {
    int special;
    int key;  // The thing type.
    const char* refusal;
  } hand[] = {
      {26, 136, "You need an id card to open this door"},
      {32, 136, "You need an id card to open this door"},
      {27, 135, "You need a pass card key to open this door"},
      {34, 135, "You need a pass card key to open this door"},
      {28, 143, "You need an id badge to open this door"},
      {33, 143, "You need an id badge to open this door"},
      {156, 149, "You need a brass key"},
      {161, 149, "You need a brass key"},
      {157, 144, "You need a silver key"},
      {160, 144, "You need a silver key"},
      {158, 142, "You need a gold key"},
      {159, 142, "You need a gold key"},
      {166, 138, "Hand print not on file"},
      {169, 133, "You don't have the key"},
      {170, 134, "You don't have the key"},
      {190, 147, "You don't have the key"},
      {217, 155, "You don't have the key"},
      {221, 156, "You don't have the key"},
      {224, 152, "You don't have the key"},
      {225, 153, "You don't have the key"},
  };
  for (const auto& c : hand) {
    SCOPED_TRACE(c.special);
    Start(DoorMap(0, {.special = c.special}));
    Player& hero = Hero(128, 128);
    for (int key = 133; key <= 159; ++key) {
      if (key != c.key) GiveKey(hero, key);
    }
    EV_VerticalDoor(DoorLine(), *hero.body);
    EXPECT_FALSE(DoorSector().mover);
    EXPECT_EQ(hero.message, c.refusal);
    GiveKey(hero, c.key);
    // Works on the same line because the refusal left its special in place, even for the specials
    // that work once.
    EV_VerticalDoor(DoorLine(), *hero.body);
    EXPECT_TRUE(DoorSector().mover);
  }

  const struct {
    int special;
    int key;
    // The tagged locks have wording of their own: key 136 is "an id card" here, without "to open
    // this door".
    const char* refusal;
  } tagged[] = {
      {99, 136, "You need an id card"},
      {133, 136, "You need an id card"},
      {134, 143, "You need an id badge"},
      {135, 143, "You need an id badge"},
      {136, 135, "You need a pass card"},
      {137, 135, "You need a pass card"},
      {151, 142, "You need a gold key"},
      {164, 142, "You need a gold key"},
      {152, 149, "You need a brass key"},
      {162, 149, "You need a brass key"},
      {153, 144, "You need a silver key"},
      {163, 144, "You need a silver key"},
      {167, 138, "Hand print not on file"},
      {168, 138, "Hand print not on file"},
      {171, 137, "You don't have the key to the prison"},
      {172, 139, "You don't have the key"},
      {173, 140, "You don't have the key"},
      {176, 141, "You don't have the key"},
      {189, 145, "You don't have the key"},
      {191, 146, "You don't have the key"},
      {192, 148, "You don't have the key"},
      {223, 158, "You don't have the key"},
  };
  for (const auto& c : tagged) {
    SCOPED_TRACE(c.special);
    Start(DoorMap(0));
    Player& hero = Hero(128, 128);
    for (int key = 133; key <= 159; ++key) {
      if (key != c.key) GiveKey(hero, key);
    }
    // Any line can act as the switch, since P_UseLine is given it directly; its special and tag
    // are set once the level is loaded.
    Line& line = level.lines[0];
    line.special = static_cast<int16_t>(c.special);
    line.tag = kTag;
    P_UseLine(*hero.body, line, LineSide::Front);
    EXPECT_FALSE(DoorSector().mover);
    EXPECT_EQ(hero.message, c.refusal);
    EXPECT_EQ(calls.sounds.back(), Sound::Oof);
    GiveKey(hero, c.key);
    P_UseLine(*hero.body, line, LineSide::Front);
    EXPECT_TRUE(DoorSector().mover);
  }
}

TEST(QuarleDoors, UsingADoorInMotion) {
  Start(DoorMap(0, {.special = 1}));
  Player& hero = Hero(128, 128);
  MapObject& monster = Spawn(Thing::Acolyte, 128, 200);
  Line& line = DoorLine();
  EV_VerticalDoor(line, *hero.body);
  // The cast holds because the use just above put a vertical door on the sector. No tics are run
  // in this test, so each change of direction comes from a use.
  auto& door = static_cast<VerticalDoor&>(*DoorSector().mover);
  EV_VerticalDoor(line, monster);
  EXPECT_EQ(door.direction, kMoveUp) << "only a player closes a door";
  EV_VerticalDoor(line, *hero.body);
  EXPECT_EQ(door.direction, kMoveDown);
  EV_VerticalDoor(line, monster);
  EXPECT_EQ(door.direction, kMoveUp) << "anyone reopens a closing door";
}

TEST(QuarleDoors, ADoorSpecialOnAOneSidedLineDoesNothing) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256));
  // The room's west wall, which has no sector behind it for a door to be in.
  map.SetLine({0, 0}, {0, 256}, {.special = 1});
  Start(map);
  Player& hero = Hero(128, 128);
  for (Line& line : level.lines) {
    if (line.special == 1) EV_VerticalDoor(line, *hero.body);
  }
  EXPECT_FALSE(level.sectors[0].mover);
  // The room in front must not be taken for the door either, so its ceiling stays at 128.
  EXPECT_EQ(level.sectors[0].ceiling_height, 128_units);
}

TEST(QuarleDoors, CrossingDoorLines) {
  const struct {
    int special;
    bool player;
    // Checked by whether a mover has started, whichever way it goes.
    bool opens;
    bool special_stays;
  } cases[] = {
      {2, false, false, true},  // Monsters set off only a few.
      {4, false, true, false},  {2, true, true, false},   {90, true, true, true},
      {110, true, true, false}, {182, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    // Special 110 begins with the door open at 124, the rest with it shut.
    Start(DoorMap(c.special == 110 ? 124 : 0));
    Line& line = level.lines[0];
    line.special = static_cast<int16_t>(c.special);
    line.tag = kTag;
    MapObject& walker = c.player ? *Hero(128, 128).body : Spawn(Thing::Acolyte, 128, 128);
    P_WalkOverLine(line, LineSide::Front, walker);
    EXPECT_EQ(static_cast<bool>(DoorSector().mover), c.opens);
    EXPECT_EQ(line.special != 0, c.special_stays);
  }
}

// The door's faces are the stone family's first frame.
MapBuilder SlidingDoorMap() { return DoorMap(0, {.special = 207, .texture = "DORSTN01"}); }

TEST(QuarleSlidingDoors, OpenWaitAndClose) {
  Start(SlidingDoorMap());
  // The sliding tests call this after Start and before the first use of a door.
  P_FindSlidingDoorTextures();
  Player& hero = Hero(128, 128);
  Line& line = DoorLine();
  EV_SlidingDoor(line, *hero.body);
  // As gives null when the mover is of another kind, so the assert also proves the kind.
  auto* door = DoorSector().mover->As<SlidingDoor>();
  ASSERT_TRUE(door);
  EXPECT_EQ(DoorSector().ceiling_height, 128_units) << "the doorway opens at once";
  EXPECT_NE(door->second_line, door->first_line);
  // The ceiling is already up, so it is the blocking flag on both faces that keeps the way shut
  // while the frames run.
  EXPECT_TRUE(line.flags.Has(LineFlag::Blocks));
  EXPECT_EQ(calls.sounds, std::vector{Sound::StoneDoor});

  // A frame every 4 tics: the eighth is shown at tic 28, and at 32 it stands open.
  RunTics(28);
  // 28 / 4 = 7 changes lead from frame 1 to frame 8.
  EXPECT_EQ(line.front_side->middle_texture, TextureNumber("DORSTN08"));
  EXPECT_TRUE(door->second_line->flags.Has(LineFlag::Blocks));
  RunTics(4);
  // Both faces are opened together, or the doorway would still be closed from one side.
  EXPECT_FALSE(line.flags.Has(LineFlag::Blocks));
  EXPECT_FALSE(door->second_line->flags.Has(LineFlag::Blocks));
  EXPECT_EQ(door->status, SlidingDoor::Status::Waiting);

  // The door stands open for 105 tics, three seconds, and blocks again as soon as it begins to
  // close.
  RunTics(105);
  EXPECT_EQ(door->status, SlidingDoor::Status::Closing);
  EXPECT_TRUE(line.flags.Has(LineFlag::Blocks));
  // The frames run backwards at the same pace, and the ceiling stays up until they are done.
  RunTics(28);
  EXPECT_EQ(line.front_side->middle_texture, TextureNumber("DORSTN01"));
  EXPECT_EQ(DoorSector().ceiling_height, 128_units);
  RunTics(4);
  EXPECT_FALSE(DoorSector().mover);
  // The ceiling comes down in one move on the last tic, when the mover goes too.
  EXPECT_EQ(DoorSector().ceiling_height, 0);
}

// Both moves of the ceiling go at most 128 at once: a doorway 50 high under rooms 256 high opens
// to 178, and before it closes the trial drop to 10 above the floor is put back only to 138.
TEST(QuarleSlidingDoors, ATallDoorwayMovesItsCeiling128AtATime) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256), {.ceiling = 256});
  map.AddSector(Box(272, 0, 528, 256), {.ceiling = 256});
  map.AddSector(Box(256, 96, 272, 160),
                {.ceiling = 50,
                 .tag = kTag,
                 .edge = sample::LineSpec{.special = 207, .texture = "DORSTN01"}});
  Start(map);
  P_FindSlidingDoorTextures();
  Player& hero = Hero(128, 128);
  EV_SlidingDoor(DoorLine(), *hero.body);
  // 50 + 128 = 178, short of the 256 of the rooms.
  EXPECT_EQ(DoorSector().ceiling_height, 178_units);
  // 32 tics to open and 105 of waiting bring the door to the start of its closing.
  RunTics(32 + 105);
  auto* door = DoorSector().mover->As<SlidingDoor>();
  ASSERT_TRUE(door);
  EXPECT_EQ(door->status, SlidingDoor::Status::Closing);
  EXPECT_EQ(DoorSector().ceiling_height, 138_units);
  RunTics(32);
  EXPECT_FALSE(DoorSector().mover);
  // The last move takes 128 off 138, so the doorway is left 10 high instead of shut.
  EXPECT_EQ(DoorSector().ceiling_height, 10_units);
}

TEST(QuarleSlidingDoors, NothingOpensBehindAOneSidedLine) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256));
  // The special sits on an outer wall with no sector behind it, and even the right texture must
  // not start a door there.
  map.SetLine({0, 0}, {0, 256}, {.special = 144, .texture = "DORSTN01"});
  Start(map);
  P_FindSlidingDoorTextures();
  Player& hero = Hero(128, 128);
  for (Line& line : level.lines) {
    if (line.special == 144) EV_SlidingDoor(line, *hero.body);
  }
  EXPECT_FALSE(level.sectors[0].mover);
}

TEST(QuarleSlidingDoors, WaitsForWhatStandsInTheDoorwayAndCrushesNothing) {
  Start(SlidingDoorMap());
  P_FindSlidingDoorTextures();
  Player& hero = Hero(128, 128);
  EV_SlidingDoor(DoorLine(), *hero.body);
  // Put in after the door has opened, because the doorway had no height before that.
  Spawn(Thing::Acolyte, 264, 128);
  // The opening and three full waits. Each time the wait runs out the thing is still there, so the
  // door has to wait again.
  RunTics(32 + 105 * 3);
  auto* door = DoorSector().mover->As<SlidingDoor>();
  ASSERT_TRUE(door);
  EXPECT_EQ(door->status, SlidingDoor::Status::Waiting);
  // Testing whether the door can close must leave the ceiling where it was.
  EXPECT_EQ(DoorSector().ceiling_height, 128_units);
  EXPECT_TRUE(calls.hits.empty());
}

TEST(QuarleSlidingDoors, APlayerClosesAWaitingDoorAndLeavesOtherMoversAlone) {
  Start(SlidingDoorMap());
  P_FindSlidingDoorTextures();
  Player& hero = Hero(128, 128);
  MapObject& monster = Spawn(Thing::Acolyte, 128, 200);
  EV_SlidingDoor(DoorLine(), *hero.body);
  auto* door = DoorSector().mover->As<SlidingDoor>();
  RunTics(32);
  // A monster's use of an open door changes nothing, while a player's closes it without waiting
  // out the 105 tics.
  EV_SlidingDoor(DoorLine(), monster);
  EXPECT_EQ(door->status, SlidingDoor::Status::Waiting);
  EV_SlidingDoor(DoorLine(), *hero.body);
  EXPECT_EQ(door->status, SlidingDoor::Status::Closing);

  // A vertical door on the sector is neither closed nor restarted by a sliding door's use...
  Start(SlidingDoorMap());
  P_FindSlidingDoorTextures();
  Player& other = Hero(128, 128);
  EV_OpenTaggedDoors(kTag, Door::Open);
  // The tag put a vertical door on the sector, so this cast holds; the sliding use that follows
  // must leave it going up.
  auto& vertical = static_cast<VerticalDoor&>(*DoorSector().mover);
  EV_SlidingDoor(DoorLine(), *other.body);
  EXPECT_EQ(vertical.direction, kMoveUp);
  // ...nor does a vertical door's use touch a sliding one.
  Start(DoorMap(0, {.special = 1, .texture = "DORSTN01"}));
  P_FindSlidingDoorTextures();
  Player& third = Hero(128, 128);
  EV_SlidingDoor(DoorLine(), *third.body);
  // Fetched again, since the earlier pointer belonged to a level that Start has replaced.
  door = DoorSector().mover->As<SlidingDoor>();
  RunTics(32);
  EV_VerticalDoor(DoorLine(), *third.body);
  EXPECT_EQ(door->status, SlidingDoor::Status::Waiting);
}

// A switch in room 0 opens the sliding doors of the sectors with its tag, and can be used again.
TEST(QuarleSlidingDoors, SwitchesOpenTheTaggedDoors) {
  const struct {
    int special;
    // Special 229 works for the last relic piece and not for the one before it; special 207 opens
    // with none.
    int relic_piece;
    bool opens;
  } cases[] = {{207, 0, true}, {229, kLastRelicPiece, true}, {229, kLastRelicPiece - 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    // The edge has the texture but no special, so the door can be started only through the switch.
    Start(DoorMap(0, {.texture = "DORSTN01"}));
    P_InitSwitchList();
    P_FindSlidingDoorTextures();
    Player& hero = Hero(128, 128);
    hero.relic_piece = c.relic_piece;
    Line* button = nullptr;
    for (Line& line : level.lines) {
      // A line of room 0 with nothing behind it is a plain wall, fit to carry the switch.
      if (!line.back_sector && line.front_sector == &level.sectors[0]) button = &line;
    }
    ASSERT_TRUE(button);
    button->special = static_cast<int16_t>(c.special);
    button->tag = kTag;
    // The use counts as handled even when the relic is not far enough along and no door opens.
    EXPECT_TRUE(P_UseLine(*hero.body, *button, LineSide::Front));
    // The mover is tested first, because in the refused case there is none to ask for its kind.
    EXPECT_EQ(DoorSector().mover && DoorSector().mover->As<SlidingDoor>(), c.opens);
    EXPECT_EQ(button->special, c.special);
  }
}

}  // namespace
}  // namespace tw::quarle
