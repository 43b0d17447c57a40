#include <algorithm>
#include <string>

#include "morvant/play/body.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_world.h"
#include "morvant/play/specials/mover_kinds.h"
#include "morvant/play/specials/p_spec.h"
#include "support/journey.h"
#include "world/movers/p_platforms.h"
#include "world/p_game.h"
#include "world/p_probe.h"
#include "world/small_world.h"

namespace tw::morvant {
namespace {

using sample::Box;
using sample::MapBuilder;

constexpr int kTag = 5;

struct Heard {
  bool Contains(Sound sound) const { return std::ranges::find(sounds, sound) != sounds.end(); }

  std::vector<Sound> sounds;
  std::vector<std::string> messages;
  int exits = 0;
  int secret_exits = 0;
  int stopped = 0;
} heard;

constexpr PlayHost kHost{
    .play_sound = [](SoundOrigin, Sound sound, int32_t) { heard.sounds.push_back(sound); },
    .stop_origin_sound = [](const Position&) { ++heard.stopped; },
    .show_message = [](Player&, const char* text) { heard.messages.emplace_back(text); },
    .leave_level = [] { ++heard.exits; },
    .leave_level_by_secret_exit = [] { ++heard.secret_exits; },
};

// A hall 1024 units square, floor 0 and ceiling 256, whose first sector beside it has the tag:
// the yard, from x = 512 to 640, with a neighbour at floor 40 east of it and one at 64 north.
MapBuilder Yard(sample::SectorSpec yard = {}) {
  MapBuilder map;
  map.AddSector(Box(-512, -512, 512, 512), {.ceiling = 256});
  yard.tag = kTag;
  map.AddSector(Box(512, 0, 640, 128), yard);
  map.AddSector(Box(640, 0, 704, 128), {.floor = 40, .ceiling = 192});
  map.AddSector(Box(512, 128, 640, 192), {.floor = 64, .ceiling = 160});
  return map;
}

void Start(const MapBuilder& map) {
  heard = {};
  P_InitRules(kHost);
  const WorldRules rules = world_rules;
  test::LoadMap(map.Build(), rules);
  P_InitSwitchTextures();  // Every texture is a switch, which shows the same when flipped.
  // Things only fit or not; whatever a moved plane no longer fits holds it up.
  world_rules.position_check = [](Actor& actor, Fixed x, Fixed y) {
    P_BeginProbe(actor, x, y);
    return P_ProbeLines([](Line& line) {
      if (!line.back_sector) return false;
      P_ProbeOpening(line);
      return true;
    });
  };
  world_rules.crush_check = [](Actor& actor) {
    if (!P_RefitHeight(actor)) crush.no_fit = true;
    return true;
  };
  P_SpawnSpecials();
}

void RunTics(int count) {
  for (int i = 0; i < count; ++i) {
    P_RunAllThinkers();
    P_UpdateSurfaceAnims();
    ++level.time;
  }
}

Sector& Tagged() { return level.sectors[1]; }

// The line between the hall and the yard, with the special and tag.
Line& Armed(int special) {
  Line& line = **std::ranges::find_if(Tagged().lines, [](const Line* line) {
    return line->front_sector == &level.sectors[0] || line->back_sector == &level.sectors[0];
  });
  line.special = static_cast<int16_t>(special);
  line.tag = kTag;
  return line;
}

Player hero;

// Of the hero, or of a monster for null.
MapObject& Someone(Player* player) {
  static Body body;
  body.player = player;
  return body;
}

void Walk(Line& line, Player* player = &hero) {
  P_CrossLineSpecial(line, LineSide::Front, Someone(player));
}

void Use(Line& line, Player* player = &hero) { P_UseLineSpecial(Someone(player), line); }

std::string Journey(Sector& sector = Tagged()) {
  return test::Journey(sector, [] { RunTics(1); });
}

TEST(MorvantSpecials, EachMoverGoesWhereAndWhenItsKindSays) {
  // A plane that lands exactly on its destination notices only on the next tic. The yard's
  // lowest neighbouring ceiling is 160, so a door opens to 156.
  const struct {
    int special;
    bool walked;
    int floor, ceiling;
    const char* journey;
  } cases[] = {
      {4, true, 0, 0, "156@78 0@307 free@308"},
      {100, true, 0, 0, "156@26 0@203 free@204"},
      {16, true, 0, 128, "0@64 128@1179 free@1180"},
      {3, true, 0, 128, "0@64 free@65"},
      {2, true, 0, 0, "156@78 free@79"},
      {19, true, 80, 128, "64@16 free@17"},  // Down to the highest neighbour...
      {71, false, 80, 128, "72@2 free@3"},   // ...or 8 above it,
      {71, false, 64, 128, "72@1 free@1"},   // even when that lies above the floor.
      {5, true, 0, 128, "128@128 free@129"},
      {18, false, 0, 128, "40@40 free@41"},  // The next higher floor.
      {18, false, 80, 128, "free@1"},        // None is higher: it stays.
      {58, true, 0, 128, "24@24 free@25"},
      {56, true, 0, 128, "120@120 free@121"},
      {44, true, 0, 128, "8@120 free@121"},
      {49, false, 0, 128, "8@120 free@121"},
      {41, false, 0, 128, "0@128 free@129"},
      {6, true, 0, 128, "8@60 128@121 88@11000 endless"},  // A fast crusher, for ever.
      {21, false, 16, 128, "0@4 16@114 free@115"},
      {15, false, 0, 128, "24@48 free@49"},
      {20, false, 0, 128, "40@80 endless"},  // It keeps the sector for good...
      {20, false, 80, 128, "endless"},       // ...even when there is nowhere to go.
  };
  for (const auto& c : cases) {
    Start(Yard({.floor = c.floor, .ceiling = c.ceiling}));
    Line& line = Armed(c.special);
    c.walked ? Walk(line) : Use(line);
    EXPECT_EQ(Journey(), c.journey) << c.special;
  }
}

TEST(MorvantSpecials, FloorsThatChangeTheirSectorKeepWhatTheyHaveWithoutANeighbour) {
  const struct {
    bool alone;
    int special, flat;
  } cases[] = {
      // The first two-sided neighbour, the hall, gives its flat and special, though the floor
      // comes to rest at the level of the sector east of it.
      {false, 0, 0},
      {true, 7, 2},  // A sector with no two-sided line stays as it was.
  };
  for (const auto& c : cases) {
    MapBuilder map = Yard({.floor = 64, .special = 7, .floor_flat = "F_SKY1"});
    map.sector(2).floor = 8;
    if (c.alone) map.AddSector(Box(2000, 0, 2064, 64), {.floor = 64, .special = 7, .tag = kTag});
    Start(map);
    if (c.alone) Tagged().tag = 0;
    Sector& moved = level.sectors[c.alone ? 4 : 1];
    moved.floor_flat = 2;
    Walk(Armed(37));
    Journey(moved);
    EXPECT_EQ(moved.special, c.special) << c.alone;
    EXPECT_EQ(moved.floor_flat, c.flat) << c.alone;
    EXPECT_EQ(moved.floor_height, c.alone ? 64_units : 0);
  }
}

TEST(MorvantSpecials, StairStepsDoNotCrushWhatStandsOnThem) {
  MapBuilder map = Yard({.ceiling = 64});
  map.sector(2).floor = 0;
  map.sector(2).ceiling = 64;
  map.sector(3).floor_flat = "F_SKY1";  // Not a step.
  Start(map);
  test::Dummy& thing = test::Place(672, 64);  // 56 high, on the second step.
  Walk(Armed(8));
  RunTics(40);
  EXPECT_EQ(Tagged().floor_height, 8_units);
  EXPECT_EQ(level.sectors[2].floor_height, 8_units);  // Held up at 16 - 8.
  EXPECT_EQ(thing.z, 8_units);
  EXPECT_TRUE(heard.Contains(Sound::PlatformStop));  // The first step's arrival.
}

TEST(MorvantSpecials, HandDoorsNeedTheirKeyAndASecondSide) {
  const struct {
    int special;
    Key held;
    bool one_sided;
    const char* journey;
    const char* message;
  } cases[] = {
      {1, Key::Yellow, false, "156@78 0@307 free@308", ""},
      {26, Key::Yellow, false, "free@0", "YOU NEED A BLUE KEY TO OPEN THIS DOOR"},
      {26, Key::Blue, false, "156@78 0@307 free@308", ""},
      {33, Key::Green, false, "156@78 free@79", ""},
      {1, Key::Yellow, true, "free@0", ""},  // Nothing behind it to open.
  };
  for (const auto& c : cases) {
    MapBuilder map = Yard({.ceiling = 0});
    Start(map);
    hero = {};
    hero.keys[static_cast<size_t>(c.held)] = 1;
    Line& line = Armed(c.special);
    if (c.one_sided) {
      line.back_side = nullptr;
      line.back_sector = nullptr;
      line.flags.Clear(LineFlag::TwoSided);
    }
    Use(line);
    EXPECT_EQ(Journey(), c.journey) << c.special;
    EXPECT_EQ(heard.messages.empty() ? "" : heard.messages[0], std::string(c.message));
  }
}

TEST(MorvantSpecials, UsingAMovingDoorTurnsIt) {
  Start(Yard({.ceiling = 0}));
  Line& line = Armed(1);
  Use(line);
  RunTics(20);
  Use(line);  // The player closes it again.
  EXPECT_EQ(Journey(), "0@20 free@21");
  Use(line, nullptr);
  RunTics(20);
  Use(line, nullptr);  // A monster cannot.
  EXPECT_EQ(Journey(), "156@58 0@287 free@288");
}

TEST(MorvantSpecials, UsingADoorThatAPlatformOwnsChangesThePlatformsWait) {
  Start(Yard({.floor = 16}));
  Line& line = Armed(62);
  Use(line);
  line.special = 1;
  Use(line);  // The platform's wait takes the door's "close".
  EXPECT_EQ(static_cast<PlatformMover&>(*Tagged().mover).wait, -1);
  Use(line);  // And then its "open again".
  EXPECT_EQ(static_cast<PlatformMover&>(*Tagged().mover).wait, 1);
}

TEST(MorvantSpecials, WhoMayCrossWhichLines) {
  const struct {
    int special;
    bool by_player, moves, used_up;
  } cases[] = {
      {4, false, true, true},
      {90, false, false, false},
      {90, true, true, false},
      {16, true, true, true},
  };
  for (const auto& c : cases) {
    Start(Yard({.ceiling = 0}));
    Line& line = Armed(c.special);
    Walk(line, c.by_player ? &hero : nullptr);
    EXPECT_EQ(Tagged().mover != nullptr, c.moves) << c.special;
    EXPECT_EQ(line.special == 0, c.used_up) << c.special;
  }
}

TEST(MorvantSpecials, ExitsHappenOnceAndSwitchesFlipEvenSo) {
  Start(Yard());
  Line& walked = Armed(52);
  Walk(walked);
  Walk(walked);
  EXPECT_EQ(heard.exits, 1);
  Line& secret = Armed(51);
  Use(secret);
  EXPECT_EQ(heard.secret_exits, 1);
  EXPECT_EQ(secret.special, 0);
}

TEST(MorvantSpecials, ADonutWithNoRingOrNothingBeyondItIsSkipped) {
  for (const bool ring_in_rock : {false, true}) {
    MapBuilder map = Yard();
    const int ring = map.AddSector(Box(2000, 0, 2192, 192), {.floor = -16});
    const int pillar = map.AddSector(Box(2064, 64, 2128, 128), {.floor = 8, .tag = kTag});
    if (ring_in_rock) map.sector(ring).floor = 0;
    Start(map);
    Tagged().tag = 0;
    if (!ring_in_rock) {
      // The pillar's first line loses its second side.
      Line& line = *level.sectors[pillar].lines[0];
      line.back_side = nullptr;
      line.back_sector = nullptr;
    }
    Line trigger{.front_sector = &level.sectors[0],
                 .front_side = &level.sides[0],
                 .special = 9,
                 .tag = kTag};
    Use(trigger);
    EXPECT_FALSE(level.sectors[pillar].mover) << ring_in_rock;
    EXPECT_FALSE(level.sectors[ring].mover) << ring_in_rock;
  }
}

TEST(MorvantSpecials, WallsScrollBothWays) {
  MapBuilder map = Yard();
  map.SetLine({-512, -512}, {-512, 512}, {.special = 48});
  map.SetLine({512, 512}, {512, 128}, {.special = 99});
  Start(map);
  std::vector<Fixed> before;
  for (const Line& line : level.lines) before.push_back(line.front_side->x_offset);
  RunTics(3);
  for (size_t i = 0; i < level.lines.size(); ++i) {
    const int special = level.lines[i].special;
    const Fixed moved = level.lines[i].front_side->x_offset - before[i];
    EXPECT_EQ(moved, special == 48 ? 3_units : special == 99 ? -3_units : 0) << i;
  }
}

TEST(MorvantSpecials, EachUseOfAButtonTakesARecordUntilNoneIsLeft) {
  // The floor is already at its destination, so each use starts a mover that ends at once.
  Start(Yard({.floor = 64}));
  Line& line = Armed(45);
  const auto press_often = [&] {
    for (int i = 0; i < 17; ++i) {
      Use(line);
      RunTics(1);
    }
  };
  EXPECT_FATAL(press_often(), "P_StartButton: no button slots left!");
}

TEST(MorvantSpecials, NoLightFlickersHere) {
  Start(Yard({.special = 17}));
  RunTics(100);
  EXPECT_EQ(Tagged().special, 17);
  EXPECT_EQ(Tagged().light, 192);
  EXPECT_FALSE(Tagged().mover);
}

TEST(MorvantLevel, ADeathmatchTimerCountsMinutesAndEndsTheLevel) {
  const struct {
    int deathmatch;
    const char* minutes;
    int32_t tics;
  } cases[] = {{1, "5", 10500}, {0, "5", 0}, {2, "1", 2100}};
  for (const auto& c : cases) {
    test::SetCommandLine({"-timer", c.minutes});
    game.deathmatch = c.deathmatch;
    Start(Yard());
    P_StartLevelTimer();
    EXPECT_EQ(P_LevelTimer(), c.tics);
  }
  for (int tic = 1; tic < 2100; ++tic) P_CountDownLevelTimer();
  EXPECT_EQ(heard.exits, 0);
  P_CountDownLevelTimer();
  EXPECT_EQ(heard.exits, 1);
  P_CountDownLevelTimer();
  EXPECT_EQ(heard.exits, 1);
  game = {};
  test::SetCommandLine({});
}

}  // namespace
}  // namespace tw::morvant
