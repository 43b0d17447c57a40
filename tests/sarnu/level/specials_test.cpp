/*
 * Checks line, sector and thing specials by running them on a small built map, advancing the level
 * some tics and comparing heights, light, movers and recorded calls with expected values. Most
 * cases go through Fire straight to the special dispatcher; the activation and switch tests go
 * through P_TriggerLine, which also decides who may set a line off. State is global: level,
 * players, game, play_host and the logs object_calls and heard. StartYard therefore comes first
 * and PlayerBody after it, since StartYard wipes the players. It does not clear heard itself, so
 * tests that compare sounds clear that log just before the step they watch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/util/m_string.h"
#include "level_fixture.h"
#include "object_world.h"
#include "sampledata/sarnu/script_assembler.h"
#include "sarnu/data/script_things.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/scripts/p_opcodes.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/level/specials/p_sectors.h"
#include "sarnu/level/specials/p_things.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_player.h"
#include "sector_world.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/movers/p_switches.h"

namespace tw::sarnu {
namespace {

using test::Args;
using test::Box;
using test::heard;
using test::MapBuilder;
using test::object_calls;
using test::RunTics;
using test::Spawn;
using test::Start;

// The yard: floor 16, ceiling 128, light 100. Its neighbours' floors are 0, 40 and 64, their
// ceilings 256, 192 and 160.
void StartYard() {
  Start(test::YardMap({.floor = 16, .light = 100}));
  // Cleared after Start rather than before, so that calls logged while the map is being set up do
  // not count for the test.
  object_calls.clear();
  test::ForgetObjects();
  // Tests switch these two to make teleports or spawns fail. Resetting them here keeps such a
  // setting from reaching the next map.
  test::teleport_refused = false;
  test::objects_fit = true;
  players = {};
  game = {};
}

// Hands the special and its arguments to the dispatcher without P_TriggerLine, so activation kind,
// repeat flag and switch textures play no part. By default there is no activator, no line, and the
// front side.
bool Fire(Special special, const SpecialArgs& args, MapObject* activator = nullptr,
          Line* line = nullptr, LineSide side = LineSide::Front) {
  return P_RunLineSpecial(special, args, {activator, line, side});
}

// Links the new object and players[0] in both directions, as specials go from body to player and
// player code goes back to the body. A second call spawns another object and moves players[0] over
// to it, while the old object keeps its player pointer.
MapObject& PlayerBody(int x = 0, int y = 0) {
  MapObject& body = Spawn(Thing::MapSpot, x, y);
  body.player = &players[0];
  players[0].body = &body;
  return body;
}

// The line from the hall into the yard, at x = 512.
Line& YardLine() {
  for (Line& line : level.lines) {
    if (line.back_sector == &test::Yard() || line.front_sector == &test::Yard()) {
      // The hall is sector 0 and has to be in front, so that LineSide::Front means coming from the
      // hall and the yard is the sector behind the line.
      if (line.back_sector && line.front_sector == &level.sectors[0]) return line;
    }
  }
  // The failure is recorded, yet a valid line is still returned so that the caller has something
  // to refer to.
  ADD_FAILURE() << "no line into the yard";
  return level.lines[0];
}

TEST(SarnuLineSpecials, EachSectorSpecialMovesTheTaggedSector) {
  // A speed byte of 16 is 2 units a tic; every case has run its course after 300 tics.
  const struct {
    Special special;
    // Args puts the yard's tag before the given bytes: Args(16, 24) is tag, speed 16, distance 24.
    // The rows that spell out tag 9 match no sector.
    SpecialArgs args;
    // What the dispatcher returns at once, before a tic has run. PillarOpen gives false because
    // the yard's floor and ceiling are already apart, so nothing is started.
    bool result;
    // Floors start at 16. FloorLowerToHighest ends at 64, the highest floor around, although that
    // is upwards; FloorRaiseToNext takes the lowest one above 16, which is 40. Times8 turns 3 into
    // 24 units, hence 40 or -8. FloorMoveTo reads 4 as 32 and its last argument 1 as a minus sign,
    // giving -32. A pillar meets halfway, (16 + 128) / 2 = 72.
    int floor, ceiling, light = 100;
  } cases[] = {
      {Special::DoorClose, Args(16), true, 16, 16},
      {Special::DoorOpen, Args(16), true, 16, 156},  // The lowest ceiling around, less 4.
      {Special::DoorRaise, Args(16, 10), true, 16, 16},
      {Special::FloorLower, Args(16, 24), true, -8, 128},
      {Special::FloorLowerToLowest, Args(16), true, 0, 128},
      {Special::FloorLowerToHighest, Args(16), true, 64, 128},
      {Special::FloorRaise, Args(16, 24), true, 40, 128},
      {Special::FloorRaiseToCeiling, Args(16), true, 128, 128},
      {Special::FloorRaiseToNext, Args(16), true, 40, 128},
      {Special::FloorRaiseAndCrush, Args(16, 10), true, 120, 128},
      {Special::FloorRaiseTimes8, Args(16, 3), true, 40, 128},
      {Special::FloorLowerTimes8, Args(16, 3), true, -8, 128},
      {Special::FloorLowerAtOnce, Args(0, 2), true, 0, 128},
      {Special::FloorRaiseAtOnce, Args(0, 2), true, 32, 128},
      {Special::FloorMoveTo, Args(16, 4, 1), true, -32, 128},
      {Special::PillarClose, Args(16), true, 72, 72},
      {Special::PillarCloseAndCrush, Args(16, 0, 5), true, 72, 72},
      {Special::PillarOpen, Args(16, 8, 8), false, 16, 128},  // Open already.
      {Special::FloorAndCeilingLower, Args(16, 24), true, -8, 104},
      {Special::FloorAndCeilingRaise, Args(16, 24), true, 40, 152},
      {Special::CeilingLower, Args(16, 24), true, 16, 104},
      {Special::CeilingRaise, Args(16, 24), true, 16, 152},
      {Special::CeilingLowerAndCrush, Args(16, 10), true, 16, 24},
      {Special::CeilingCrushOnce, Args(16, 10), true, 16, 128},
      {Special::CeilingMoveTo, Args(16, 12), true, 16, 96},
      {Special::PlatformDownAndUp, Args(16, 10), true, 16, 128},
      {Special::PlatformDownBy, Args(16, 10, 1), true, 16, 128},
      {Special::PlatformUpAndDown, Args(16, 10), true, 16, 128},
      {Special::PlatformUpBy, Args(16, 10, 1), true, 16, 128},
      {Special::StairsUp, Args(16, 8), true, 24, 128},
      {Special::StairsDown, Args(16, 8), true, 8, 128},
      {Special::StairsUpTogether, Args(16, 8), true, 24, 128},
      {Special::StairsDownTogether, Args(16, 8), true, 8, 128},
      {Special::LightRaise, Args(30), true, 16, 128, 130},
      {Special::LightLower, Args(30), true, 16, 128, 70},
      {Special::LightSet, Args(200), true, 16, 128, 200},
      {Special::LightFade, Args(200, 10), true, 16, 128, 200},
      // Tagged with nothing.
      {Special::FloorLower, {9, 16, 24}, false, 16, 128},
      {Special::LightSet, {9, 200}, false, 16, 128},
  };
  // The crushers keep 8 units open: the raised floor stops at 128 - 8 = 120 and the lowered
  // ceiling at 16 + 8 = 24. CeilingCrushOnce and the four platforms come back, so their rows
  // expect the starting heights and show that the round trip ends where it began.
  for (const auto& c : cases) {
    SCOPED_TRACE(M_Format("special %d", int(c.special)));
    // A fresh map for each row, because heights and a mover left by the previous row would change
    // what the next special does.
    StartYard();
    EXPECT_EQ(Fire(c.special, c.args), c.result);
    RunTics(300);
    // The shift drops the fraction and rounds down, so the comparison is in whole units; -8 units
    // comes out as -8.
    EXPECT_EQ(test::Yard().floor_height >> kFracBits, c.floor);
    EXPECT_EQ(test::Yard().ceiling_height >> kFracBits, c.ceiling);
    // Rows that give no light expect the yard's starting 100, which also shows that moving a floor
    // or ceiling leaves the light alone.
    EXPECT_EQ(test::Yard().light, c.light);
  }
}

TEST(SarnuLineSpecials, SpecialsThatRunForEverOrStopOthers) {
  StartYard();
  EXPECT_TRUE(Fire(Special::CeilingCrushForever, Args(16, 10)));
  EXPECT_TRUE(Fire(Special::CeilingStop, Args()));
  // The second stop finds no crusher left with that tag, so it gives false.
  EXPECT_FALSE(Fire(Special::CeilingStop, Args()));

  StartYard();
  EXPECT_TRUE(Fire(Special::PlatformPerpetual, Args(16, 10)));
  RunTics(5);
  EXPECT_FALSE(Fire(Special::PlatformStop, Args()));  // Stops it, yet gives 0.
  // A sector's mover pointer must be null again after the stop; while it is set, another floor
  // special on that sector fails.
  EXPECT_EQ(test::Yard().mover, nullptr);

  // The crushing floors stop whatever tag they have.
  StartYard();
  EXPECT_TRUE(Fire(Special::FloorRaiseAndCrush, Args(16, 10)));
  EXPECT_TRUE(Fire(Special::FloorStopCrushing, {}));
  EXPECT_FALSE(Fire(Special::FloorStopCrushing, {}));

  for (const auto& [special, args] : std::initializer_list<std::pair<Special, SpecialArgs>>{
           {Special::FloorWaggle, Args(8, 16, 0, 1)},
           {Special::LightGlow, Args(200, 100, 8)},
           {Special::LightFlicker, Args(200, 100)},
           {Special::LightStrobe, Args(200, 100, 4, 4)},
       }) {
    SCOPED_TRACE(int(special));
    StartYard();
    EXPECT_TRUE(Fire(special, args));
    // No object is spawned in this loop, so a thinker at the head of the list is taken to be the
    // one the effect created.
    EXPECT_NE(P_NextThinker(nullptr), nullptr);
    // The same special with tag 9 finds no sector, so the result depends on the tag and not merely
    // on the number being known.
    EXPECT_FALSE(Fire(special, {9, 8, 16, 4, 4}));
  }
}

TEST(SarnuLineSpecials, NumbersThatAreNoActionDoNothing) {
  for (const int number : {0,  1,  5,  9,   14,  19,  33,  34,  37,  47,  59,  76, 79,
                           84, 89, 97, 100, 103, 108, 117, 121, 128, 139, 141, 255}) {
    SCOPED_TRACE(number);
    StartYard();
    MapObject& body = PlayerBody();
    // Activator, line, tag and plausible arguments are all supplied, so a false result comes from
    // the number and not from something left out.
    EXPECT_FALSE(Fire(Special{number}, Args(16, 24, 1, 1), &body, &YardLine()));
    // Gives a mover started in spite of the false result time to show: at 2 units a tic the floor
    // would have left 16.
    RunTics(50);
    EXPECT_EQ(test::Yard().floor_height, 16_units);
    EXPECT_TRUE(object_calls.empty());
  }
}

TEST(SarnuLineSpecials, ActivatorSpecials) {
  StartYard();
  MapObject& body = PlayerBody();
  // A quarter turn, 3 units: the fine tables give -25 and 65535 there.
  EXPECT_TRUE(Fire(Special::Thrust, {64, 3}, &body));
  EXPECT_EQ(body.vx, 3 * -25);
  EXPECT_EQ(body.vy, 3 * 65535);
  EXPECT_FALSE(Fire(Special::Thrust, {64, 3}, &body, nullptr, LineSide::Back));

  EXPECT_TRUE(Fire(Special::Damage, {7}, &body));
  // An amount of 0 does not mean no damage: it is turned into 10000, as the second recorded call
  // shows.
  EXPECT_TRUE(Fire(Special::Damage, {0}, &body));
  EXPECT_EQ(object_calls, (std::vector<std::string>{"damage 7 to 0", "damage 10000 to 0"}));

  int exits[2] = {};
  static int* seen = exits;
  // The lambda below captures nothing and reaches the local array through this static pointer. Its
  // initialiser runs just once per process, so a repeated run of the test needs this assignment to
  // point at the new array.
  seen = exits;
  play_host.request_level_exit = [](int map, int position) {
    seen[0] = map;
    seen[1] = position;
  };
  EXPECT_TRUE(Fire(Special::TravelToMap, {3, 2}, &body));
  EXPECT_EQ(exits[0], 3);
  EXPECT_EQ(exits[1], 2);
  EXPECT_TRUE(Fire(Special::EndGame, {}, &body));
  EXPECT_EQ(exits[0], kEndOfGame);
  EXPECT_EQ(exits[1], kEndOfGame);
  // With deathmatch on, EndGame does not end the game but asks for map 1, position 0.
  game.deathmatch = 1;
  EXPECT_TRUE(Fire(Special::EndGame, {}, &body));
  EXPECT_EQ(exits[0], 1);
  EXPECT_EQ(exits[1], 0);
  // Not from the back, and not by the dead.
  exits[0] = 99;
  // exits[0] holds 99 from here on, so a refused special that still called the hook would be seen.
  // The back side is tried while the body is alive, so that refusal has the side as its one cause.
  EXPECT_FALSE(Fire(Special::TravelToMap, {3, 2}, &body, nullptr, LineSide::Back));
  body.health = 0;
  EXPECT_FALSE(Fire(Special::TravelToMap, {3, 2}, &body));
  EXPECT_FALSE(Fire(Special::EndGame, {}, &body));
  EXPECT_EQ(exits[0], 99);
  // The hook writes into an array local to this test, so it has to go before the test ends.
  play_host = {};

  // The body's health is still 0 here: the quake, unlike the exits, does not ask for a living
  // activator.
  EXPECT_TRUE(Fire(Special::Earthquake, {4, 10}, &body));
  EXPECT_EQ(object_calls.back(), "quake 4");
  EXPECT_TRUE(Fire(Special::Lightning, {}));  // Even on a map without a storm.
}

TEST(SarnuLineSpecials, WithoutAnActivatorOrALineTheyDoNothing) {
  StartYard();
  MapObject& gone = PlayerBody();
  // A removed object can still be pointed at for a while. The specials below must treat it just
  // like no activator at all.
  P_MarkThinkerRemoved(gone);
  // Puzzle item 0 is in the inventory and the arguments below ask for item 0, so UsePuzzleItem
  // would succeed if the removed body counted.
  players[0].inventory[0] = {kFirstPuzzleItem, 1};
  players[0].inventory_slots = 1;
  for (const Special special : {Special::Thrust, Special::Damage, Special::Teleport,
                                Special::DoorLockedRaise, Special::UsePuzzleItem}) {
    SCOPED_TRACE(int(special));
    EXPECT_FALSE(Fire(special, {0, 8}, nullptr, &YardLine()));
    EXPECT_FALSE(Fire(special, {0, 8}, &gone, &YardLine()));
  }
  // The arguments {0, 8} mean a push at angle 0, which would show up in vx.
  EXPECT_EQ(gone.vx, 0);
  EXPECT_TRUE(object_calls.empty());

  // Tag 0 opens the sector behind the line; without a line or a back sector, nothing.
  StartYard();
  MapObject& body = PlayerBody();
  Line& one_sided = level.lines[0];
  // The refusals below rest on this line having no sector behind it, so the test stops here if the
  // map's first line is ever two-sided.
  ASSERT_EQ(one_sided.back_sector, nullptr);
  for (const Special special : {Special::DoorOpen, Special::DoorRaise, Special::DoorLockedRaise}) {
    SCOPED_TRACE(int(special));
    EXPECT_FALSE(Fire(special, {0, 16}, &body));
    EXPECT_FALSE(Fire(special, {0, 16}, &body, &one_sided));
  }
  EXPECT_FALSE(Fire(Special::UsePuzzleItem, {0}, &body));
}

TEST(SarnuLineSpecials, DoorsBehindTheLineTakeTheLinesOwnArguments) {
  StartYard();
  MapObject& body = PlayerBody();
  Line& line = YardLine();
  line.special = int16_t(Special::DoorOpen);
  line.args = {0, 16};
  // The call passes speed 255 while the line holds 16. The ceiling check below tells which one was
  // used.
  EXPECT_TRUE(P_RunLineSpecial(Special::DoorOpen, {0, 255}, {&body, &line, LineSide::Front}));
  // The dispatcher itself clears the special of a line whose DoorOpen has started, without
  // P_TriggerLine being involved.
  EXPECT_EQ(line.special, 0);
  // After 13 tics the ceiling is at 128 + 26 = 154, one step short of the open height of 156.
  // Speed 255 is almost 32 units a tic and would have covered the 28 units in the first.
  RunTics(13);
  EXPECT_EQ(test::Yard().ceiling_height, 154_units);  // 2 units a tic, from the line's args.
}

TEST(SarnuLineSpecials, LockedDoorsAndTheirMessages) {
  const struct {
    uint8_t lock;
    // Lock n asks for bit n - 1. Lock 11 therefore needs 0x400, and 0x3FF, with the ten bits below
    // it, does not open it. Lock 0 needs no key.
    uint32_t keys;
    bool opens;
    // Empty both when the door opens and when the lock number is past the last lock. In either
    // case the locked sound is not expected.
    const char* message;
  } cases[] = {
      {0, 0, true, ""},
      {1, 1, true, ""},
      {1, 0, false, "YOU NEED THE STEEL KEY\n"},
      {11, 0x3FF, false, "YOU NEED THE CASTLE KEY\n"},
      {11, 0x400, true, ""},
      {12, 0xFFFFFFFF, false, ""},  // No such lock: shut, and no key to name.
      {255, 0xFFFFFFFF, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    StartYard();
    MapObject& body = PlayerBody();
    players[0].keys = c.keys;
    heard.clear();
    EXPECT_EQ(Fire(Special::DoorLockedRaise, Args(16, 10, c.lock), &body), c.opens);
    EXPECT_EQ(players[0].message, c.message);
    const std::string locked = M_Format("sound %d here", int(Sound::DoorLocked));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), locked), *c.message ? 1 : 0);
    // The mover is there as soon as the special returns, so no tic has to run to tell an opening
    // door from a shut one.
    EXPECT_EQ(test::Yard().mover != nullptr, c.opens);
  }
  // A monster has no keys.
  StartYard();
  MapObject& monster = Spawn(Thing::MapSpot, 0, 0);
  // The lock argument is left at 0, which opened for a player without keys. The refusal thus comes
  // from the activator having no player.
  EXPECT_FALSE(Fire(Special::DoorLockedRaise, Args(16, 10), &monster));
}

TEST(SarnuLineSpecials, PuzzleItemsFitTheirLine) {
  StartYard();
  MapObject& body = PlayerBody();
  // The line's first argument counts from kFirstPuzzleItem, so this item answers to 2 and not to
  // 1.
  const Artifact second = Artifact{int(kFirstPuzzleItem) + 2};
  // An unrelated artifact sits in slot 0, so the item spent has to be found by its type; the
  // record must say slot 1.
  players[0].inventory[0] = {Artifact::HealerFlask, 2};
  players[0].inventory[1] = {second, 1};
  players[0].inventory_slots = 2;
  heard.clear();
  EXPECT_FALSE(Fire(Special::UsePuzzleItem, {1}, &body, &YardLine()));
  EXPECT_TRUE(Fire(Special::UsePuzzleItem, {2}, &body, &YardLine()));
  // Nothing was cleared after the refused attempt, so the exact list also shows that it used and
  // spent nothing. The item is used first and spent afterwards.
  EXPECT_EQ(object_calls,
            (std::vector<std::string>{M_Format("use %d", int(second)), "spend slot 1"}));
  EXPECT_EQ(heard, (std::vector<std::string>{M_Format("sound %d", int(Sound::PuzzleSuccess))}));
  EXPECT_EQ(artifact_flash, 4);
}

TEST(SarnuLineSpecials, SoundSequencesChangeByTag) {
  StartYard();
  EXPECT_TRUE(Fire(Special::SectorSoundChange, Args(3)));
  EXPECT_EQ(test::Yard().sound_sequence, 3);
  // Tag 0 is refused and tag 9 matches no sector. In both cases the sequence stays at 3.
  EXPECT_FALSE(Fire(Special::SectorSoundChange, {0, 4}));
  EXPECT_FALSE(Fire(Special::SectorSoundChange, {9, 4}));
  EXPECT_EQ(test::Yard().sound_sequence, 3);
}

TEST(SarnuLineSpecials, PolyobjectsAndScriptsAreReached) {
  test::LoadPolyRooms({{{128, 128}}});
  EXPECT_TRUE(Fire(Special::PolyobjTurnLeft, {1, 8, 64}));
  EXPECT_TRUE(PO_IsBusy(1));
  EXPECT_FALSE(Fire(Special::PolyobjMove, {1, 8, 0, 64}));  // It is busy.
  // The forced form skips the busy check and adds its movement to the turn already going on.
  EXPECT_TRUE(Fire(Special::PolyobjForceMove, {1, 8, 0, 64}));
  // No script is loaded.
  EXPECT_FALSE(Fire(Special::ScriptSuspend, {1}));
  EXPECT_FALSE(Fire(Special::ScriptTerminate, {1}));
}

TEST(SarnuLineSpecials, EachPolyobjectSpecialMovesPolyobjectOne) {
  // Each is fired twice at once. A speed byte of 16 is 2 units a tic, of 8 a turn of 1/256 a
  // tic; angle 64 is north. The fine tables give 2 units east as (131070, 50) a tic and 2 units
  // north as (-50, 131070). The forced ones give the polyobject a second mover, and both move it.
  const struct {
    Special special;
    SpecialArgs args;
    // The two doors are stopped at the moment they are fully open: 64 tics of 1/256 turn make a
    // quarter turn, and 32 units at 2 a tic take 16 tics. They are still busy then, as they have
    // yet to close.
    int tics;
    // Whether the second firing succeeds. The plain specials refuse a busy polyobject, the forced
    // ones accept it.
    bool again;
    // Two forced quarter turns add up to a half turn, and a half turn is the same angle to the
    // left and to the right.
    Angle angle;
    // A 32-unit move takes 16 steps, so the offset is 16 times the step, not exactly 32 units. The
    // Times8 rows reach the same 32 units from an argument of 4. With two movers the step counts
    // double to 32.
    Fixed dx, dy;
    bool busy;
  } cases[] = {
      {Special::PolyobjTurnLeft, {1, 8, 64}, 100, false, kAngle90, 0, 0, false},
      {Special::PolyobjTurnRight, {1, 8, 64}, 100, false, kAngle270, 0, 0, false},
      {Special::PolyobjMove, {1, 16, 0, 32}, 100, false, 0, 16 * 131070, 16 * 50, false},
      {Special::PolyobjMoveTimes8, {1, 16, 64, 4}, 100, false, 0, -16 * 50, 16 * 131070, false},
      {Special::PolyobjSwingDoor, {1, 8, 64, 3}, 64, false, kAngle90, 0, 0, true},
      {Special::PolyobjSlideDoor, {1, 16, 0, 32, 5}, 16, false, 0, 16 * 131070, 16 * 50, true},
      {Special::PolyobjForceTurnLeft, {1, 8, 64}, 100, true, kAngle180, 0, 0, false},
      {Special::PolyobjForceTurnRight, {1, 8, 64}, 100, true, kAngle180, 0, 0, false},
      {Special::PolyobjForceMove, {1, 16, 0, 32}, 100, true, 0, 32 * 131070, 32 * 50, false},
      {Special::PolyobjForceMoveTimes8, {1, 16, 64, 4}, 100, true, 0, -32 * 50, 32 * 131070, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(M_Format("special %d", int(c.special)));
    test::LoadPolyRooms({{{128, 128}}});
    EXPECT_TRUE(Fire(c.special, c.args));
    EXPECT_EQ(Fire(c.special, c.args), c.again);
    RunTics(c.tics);
    const Polyobj& polyobj = *PO_Find(1);
    EXPECT_EQ(polyobj.angle, c.angle);
    // The start spot travels with the polyobject, so its distance from the original 128, 128 is
    // the distance moved.
    EXPECT_EQ(polyobj.start_spot.x - 128_units, c.dx);
    EXPECT_EQ(polyobj.start_spot.y - 128_units, c.dy);
    EXPECT_EQ(PO_IsBusy(1), c.busy);
  }
}

TEST(SarnuLineSpecials, ScriptsReachTheSpecialsAndTheIdentifiedLines) {
  StartYard();
  test::InstallStandIns();
  ScriptWorld world = ScriptWorldHooks();
  P_FillScriptWorld(world);
  P_SetScriptWorld(world);
  YardLine().special = int16_t(Special::LineIdentifier);
  YardLine().args[0] = 4;
  // Must come after the line has been given its special and ID, since it gathers the lines as they
  // are at this moment.
  P_CollectIdentifiedLines();
  int found = 0;
  ScriptWorldHooks().for_each_line_with_id(4, [&](Line& line) { found += &line == &YardLine(); });
  EXPECT_EQ(found, 1);

  using enum Op;
  // An open script starts by itself once loaded, so nothing here fires it. It runs LightSet with
  // the yard's tag and 200, proving that a script reaches the same dispatcher.
  P_LoadScripts(test::ScriptAssembler()
                    .Script(kOpenScriptBase + 1)(Special2Direct,
                                                 {int(Special::LightSet), test::kTag, 200})(End)
                    .Build(),
                "MAP01");
  RunTics(40);  // Open scripts wait a second.
  EXPECT_EQ(test::Yard().light, 200);

  // Specials 80 and 83 start a script with their own arguments; 83 only for a player.
  P_LoadScripts(test::ScriptAssembler()
                    .Script(2, 2)(PushScriptVar, {1})(SetMapVar, {0})(End)
                    .Script(3, 2)(PushScriptVar, {1})(SetMapVar, {1})(End)
                    .Build(),
                "MAP01");
  // The arguments are script number, map (0 here) and then the script's own. Script variable 1 is
  // the second of those, so 9 is skipped and 7 is stored.
  EXPECT_TRUE(Fire(Special::ScriptStart, {2, 0, 9, 7}));
  EXPECT_FALSE(Fire(Special::ScriptLockedStart, {3, 0, 9, 5}));
  // The refused attempt without an activator did not start script 3, so this one is free to start
  // it.
  EXPECT_TRUE(Fire(Special::ScriptLockedStart, {3, 0, 9, 5}, &PlayerBody()));
  // The scripts do their work when the level runs, not when they are started, so the map variables
  // are read after one tic.
  RunTics(1);
  EXPECT_EQ(script_map_vars[0], 7);
  EXPECT_EQ(script_map_vars[1], 5);
  // Removes the hooks installed above, so they do not outlast this test.
  P_ClearScriptWorld();
}

// Activation.

enum class Who { Player, Monster, Missile, Other };

// Clears the flags the spawned type brought along, so that what the object counts as rests on one
// thing: its player pointer, the kill flag or the missile flag. Other has none of them.
MapObject& Activator(Who who) {
  MapObject& self = who == Who::Player ? PlayerBody() : Spawn(Thing::MapSpot, 0, 0);
  self.flags = {};
  if (who == Who::Monster) self.flags.Set(Flag::CountsAsKill);
  if (who == Who::Missile) self.flags.Set(Flag::Missile);
  return self;
}

void SetLine(Line& line, Activation activation, bool repeatable, uint16_t more = 0) {
  // Keeps the low nine flag bits except 0x20 and drops the rest, then builds activation and repeat
  // flag anew. Otherwise the map's own settings would mix with those of the case. A caller that
  // wants 0x20, the secret flag, passes it in more.
  line.flags = Flags<LineFlag>::FromBits(static_cast<uint16_t>(
      (line.flags.bits & 0x1FF & ~0x20) | (int(activation) << kActivationShift) |
      (repeatable ? kLineRepeatable : 0) | more));
  // LightRaise acts at once, 100 becoming 110, so callers can tell whether the line fired without
  // running a tic.
  line.special = int16_t(Special::LightRaise);
  line.args = {test::kTag, 10};
}

TEST(SarnuLineSpecials, WhoMaySetALineOff) {
  using enum Activation;
  const struct {
    Activation line;
    Who who;
    // Has to match the line's own activation: a player who uses a line meant for crossing gets no
    // answer.
    Activation how;
    // Secret lines shut out monsters even where the activation fits, while a player can still set
    // them off.
    bool secret;
    bool answers;
  } cases[] = {
      {PlayerCross, Who::Player, PlayerCross, false, true},
      {PlayerCross, Who::Player, Use, false, false},
      {Use, Who::Player, Use, true, true},
      {PlayerCross, Who::Monster, PlayerCross, false, false},
      {Use, Who::Monster, Use, false, false},
      {MonsterCross, Who::Monster, MonsterCross, false, true},
      {MonsterCross, Who::Monster, MonsterCross, true, false},
      {MonsterCross, Who::Other, MonsterCross, false, true},
      {Impact, Who::Missile, Impact, false, true},
      {MissileCross, Who::Missile, MissileCross, false, true},
      {Push, Who::Other, Push, false, false},
      {Push, Who::Player, Push, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(M_Format("line %d by %d as %d", int(c.line), int(c.who), int(c.how)));
    StartYard();
    Line& line = YardLine();
    SetLine(line, c.line, false, c.secret ? 0x20 : 0);
    EXPECT_EQ(P_TriggerLine(line, Activator(c.who), LineSide::Front, c.how), c.answers);
    EXPECT_EQ(test::Yard().light, c.answers ? 110 : 100);
    // A line without the repeat flag loses its special once it has fired. A refused one keeps it
    // and can be fired later.
    EXPECT_EQ(line.special, c.answers ? 0 : int(Special::LightRaise));
  }
}

TEST(SarnuLineSpecials, RepeatableLinesKeepTheirSpecial) {
  StartYard();
  Line& line = YardLine();
  MapObject& body = PlayerBody();
  SetLine(line, Activation::PlayerCross, true);
  EXPECT_TRUE(P_TriggerLine(line, body, LineSide::Front, Activation::PlayerCross));
  EXPECT_TRUE(P_TriggerLine(line, body, LineSide::Front, Activation::PlayerCross));
  EXPECT_EQ(test::Yard().light, 120);

  // A special that fails leaves a line that is not repeatable as it was.
  line.flags.bits &= ~kLineRepeatable;
  line.special = int16_t(Special::FloorLower);
  line.args = {test::kTag, 16, 8};
  // A sector that already has a mover takes no second one, which makes FloorLower fail.
  test::Yard().mover = &P_NewThinker<FloorMover>();
  // True here means that the line accepted the activator. Whether the special worked shows in
  // line.special, which would be 0 after a success.
  EXPECT_TRUE(P_TriggerLine(line, body, LineSide::Front, Activation::PlayerCross));
  EXPECT_EQ(line.special, int(Special::FloorLower));
}

// Switches.

void NameSwitchTextures() {
  surfaces.texture_for_name = [](std::string_view name) -> int32_t {
    static const std::map<std::string_view, int32_t> numbers = {
        {"SW_1_UP", 10},  {"SW_1_DN", 11}, {"SW_2_UP", 12},  {"SW_2_DN", 13},  {"SW52_OFF", 14},
        {"SW52_ON", 15},  {"VALVE1", 16},  {"VALVE2", 17},   {"SW51_OFF", 18}, {"SW51_ON", 19},
        {"SW53_UP", 20},  {"SW53_DN", 21}, {"PUZZLE5", 22},  {"PUZZLE9", 23},  {"PUZZLE6", 24},
        {"PUZZLE10", 25}, {"PUZZLE7", 26}, {"PUZZLE11", 27}, {"PUZZLE8", 28},  {"PUZZLE12", 29},
    };
    const auto found = numbers.find(name);
    // Names outside the table become 1, the number the cases use for a wall without a switch. A
    // switch name missing from the table would get 1 too and would then match those walls.
    return found == numbers.end() ? 1 : found->second;
  };
}

TEST(SarnuSwitches, UsedSwitchesFlipWithTheirSoundAndComeBack) {
  const struct {
    DataSet set;
    int16_t upper, middle, lower;
    bool repeatable;
    // In the second row the upper texture 11 is itself a switch texture, yet the middle one flips:
    // the entry for 10 comes earlier in the list and is tried on all three textures first. One
    // texture flips per use. The rope row goes from 21 to 20, so a pair works in both directions.
    int16_t flipped_upper, flipped_middle, flipped_lower;
    Sound sound;
  } cases[] = {
      // The list is walked in order, each entry against the upper, middle and lower texture.
      {DataSet::FourLevels, 10, 11, 1, true, 11, 11, 1, Sound::Switch1},
      {DataSet::FourLevels, 11, 10, 1, true, 11, 11, 1, Sound::Switch1},
      {DataSet::FourLevels, 1, 1, 14, false, 1, 1, 15, Sound::Switch2},
      {DataSet::Full, 1, 16, 1, true, 1, 17, 1, Sound::ValveTurn},
      {DataSet::Full, 21, 1, 1, false, 20, 1, 1, Sound::RopePull},
      // The four-level set has no valve.
      {DataSet::FourLevels, 1, 16, 1, true, 1, 16, 1, Sound::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upper * 100 + c.middle);
    StartYard();
    // The name lookup has to be in place before P_SwitchListInit, which turns the switch names
    // into texture numbers.
    NameSwitchTextures();
    P_SwitchListInit(c.set);
    Line& line = YardLine();
    SetLine(line, Activation::Use, c.repeatable);
    *line.front_side = {
        .upper_texture = c.upper, .lower_texture = c.lower, .middle_texture = c.middle};
    heard.clear();
    // SetLine gave the line a LightRaise that succeeds; without a success the switch would not
    // flip.
    ASSERT_TRUE(P_TriggerLine(line, PlayerBody(), LineSide::Front, Activation::Use));
    const Side flipped = *line.front_side;
    EXPECT_EQ(flipped.upper_texture, c.flipped_upper);
    EXPECT_EQ(flipped.middle_texture, c.flipped_middle);
    EXPECT_EQ(flipped.lower_texture, c.flipped_lower);
    EXPECT_EQ(heard, c.sound == Sound::None
                         ? std::vector<std::string>{}
                         : std::vector<std::string>{M_Format("sound %d here", int(c.sound))});
    // A pressed button lasts 35 updates. After 34 the flipped texture is still there, and the next
    // update puts the old one back.
    for (int tic = 0; tic < 34; ++tic) P_UpdateButtons();
    EXPECT_EQ(line.front_side->upper_texture, c.flipped_upper);
    P_UpdateButtons();
    // A line that is not repeatable stays flipped, because it has nothing left to do and no button
    // is started for it.
    EXPECT_EQ(line.front_side->upper_texture, c.repeatable ? c.upper : c.flipped_upper);
    EXPECT_EQ(line.front_side->lower_texture, c.repeatable ? c.lower : c.flipped_lower);
    EXPECT_EQ(heard.size(), c.sound == Sound::None ? 0u : 1u);  // Coming back is silent.
  }
}

TEST(SarnuSwitches, AFailedSpecialLeavesTheSwitchAlone) {
  StartYard();
  NameSwitchTextures();
  P_SwitchListInit(DataSet::FourLevels);
  Line& line = YardLine();
  SetLine(line, Activation::Use, true);
  line.special = int16_t(Special::FloorLower);
  line.front_side->upper_texture = 10;
  // The occupied sector makes FloorLower fail, so the upper texture has to stay 10 instead of
  // flipping to 11.
  test::Yard().mover = &P_NewThinker<FloorMover>();
  EXPECT_TRUE(P_TriggerLine(line, PlayerBody(), LineSide::Front, Activation::Use));
  EXPECT_EQ(line.front_side->upper_texture, 10);
  EXPECT_EQ(line.special, int(Special::FloorLower));
}

TEST(SarnuSwitches, SixteenButtonsAtOnce) {
  MapBuilder rooms;
  // Five boxes with gaps between them share no walls and give 20 lines, enough for the 17 switches
  // needed.
  for (int i = 0; i < 5; ++i) rooms.AddSector(Box(i * 128, 0, i * 128 + 64, 64));
  Start(rooms);
  NameSwitchTextures();
  P_SwitchListInit(DataSet::FourLevels);
  ASSERT_GE(level.lines.size(), 17u);
  for (Line& line : level.lines) line.front_side->upper_texture = 10;
  for (int i = 0; i < 16; ++i) P_FlipSwitch(level.lines[i], true);
  EXPECT_FATAL(P_FlipSwitch(level.lines[16], true), "P_StartButton: no button slots left!");
}

// Identified lines and level set-up.

TEST(SarnuLineSpecials, IdentifiedLines) {
  StartYard();
  std::vector<Line*> marked;
  for (size_t i = 0; i < 4; ++i) {
    Line& line = level.lines[i];
    line.special = int16_t(Special::LineIdentifier);
    // The four lines get the IDs 7, 8, 7 and 0, which covers a shared ID, a different one and the
    // 0 that means no ID.
    line.args[0] = i == 3 ? 0 : uint8_t(7 + i % 2);
    marked.push_back(&line);
  }
  P_CollectIdentifiedLines();
  std::vector<Line*> sevens;
  P_ForEachLineWithId(7, [&](Line& line) { sevens.push_back(&line); });
  // Lines that share an ID are visited in the order of level.lines.
  EXPECT_EQ(sevens, (std::vector<Line*>{marked[0], marked[2]}));
  int none = 0;
  P_ForEachLineWithId(0, [&](Line&) { ++none; });
  EXPECT_EQ(none, 0);
  // The special is cleared on the line with ID 0 as well, although that line cannot be looked up.
  for (Line* line : marked) EXPECT_EQ(line->special, 0);

  MapBuilder map;
  for (int i = 0; i < 65; ++i) {
    map.AddSector(Box(i * 64, 0, i * 64 + 64, 64));
  }
  Start(map);
  int count = 0;
  for (Line& line : level.lines) {
    // Leaves after 65 lines have been marked, one more than the table holds.
    if (count++ == 65) break;
    line.special = int16_t(Special::LineIdentifier);
    line.args[0] = 1;
  }
  EXPECT_FATAL(P_CollectIdentifiedLines(),
               "P_SpawnSpecials: MAX_TAGGED_LINES \\(64\\) exceeded\\.");
}

// Sector specials.

TEST(SarnuSectorSpecials, SecretsAndCurrents) {
  const struct {
    int16_t special;
    // The last number is a 32-bit angle, where 1073741824 is a quarter turn. The rows fit groups
    // of three specials per direction, with pushes of 10240, 20480 and 51200: 201 and 203 are the
    // first and third of one group, 205 the second of the next.
    const char* push;
  } cases[] = {
      {201, "push 0 by 10240 at 1073741824"}, {203, "push 0 by 51200 at 1073741824"},
      {205, "push 0 by 20480 at 0"},          {209, "push 0 by 51200 at 3221225472"},
      {210, "push 0 by 10240 at 2147483648"}, {213, "push 0 by 10240 at 1610612736"},
      {216, "push 0 by 10240 at 536870912"},  {219, "push 0 by 10240 at 3758096384"},
      {224, "push 0 by 51200 at 2684354560"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    StartYard();
    test::Yard().special = c.special;
    MapObject& body = PlayerBody(576, 64);
    // The special works only on a player whose height equals the sector's floor, 16 in the yard.
    // One unit higher, below, there is no second push.
    body.z = 16_units;
    P_PlayerInSpecialSector(players[0]);
    EXPECT_EQ(object_calls, std::vector<std::string>{c.push});
    // Nothing while the player is off the floor.
    body.z = 17_units;
    P_PlayerInSpecialSector(players[0]);
    EXPECT_EQ(object_calls.size(), 1u);
  }

  StartYard();
  test::Yard().special = 9;
  MapObject& body = PlayerBody(576, 64);
  body.z = 16_units;
  P_PlayerInSpecialSector(players[0]);
  EXPECT_EQ(players[0].secret_count, 1);
  // The sector loses its special when the secret is counted, so standing in it longer does not
  // count it again.
  EXPECT_EQ(test::Yard().special, 0);

  for (const int16_t quiet : {26, 27, 40, 51, 198, 199, 200}) {
    test::Yard().special = quiet;
    P_PlayerInSpecialSector(players[0]);
  }
  EXPECT_TRUE(object_calls.empty());
  test::Yard().special = 52;
  EXPECT_FATAL(P_PlayerInSpecialSector(players[0]), "P_PlayerInSpecialSector: unknown special 52");
}

TEST(SarnuSectorSpecials, LavaBurnsEveryThirtyTwoTics) {
  StartYard();
  MapObject& body = PlayerBody();
  heard.clear();
  // Lava hurts when the level time is a multiple of 32, so 32 and 64 do damage while 31 and 33 do
  // not.
  for (const int time : {31, 32, 33, 64}) {
    level.time = time;
    P_PlayerOnTerrain(players[0], Terrain::Lava);
  }
  // The time is still 64, a moment when lava would burn, so the terrain alone makes the
  // difference.
  P_PlayerOnTerrain(players[0], Terrain::Water);
  body.z = 1_units;
  // 96 is a multiple of 32 too; this time it is the unit of air under the body that prevents the
  // damage.
  level.time = 96;
  P_PlayerOnTerrain(players[0], Terrain::Lava);
  EXPECT_EQ(object_calls, (std::vector<std::string>{"damage 10 to 0 with an inflictor",
                                                    "damage 10 to 0 with an inflictor"}));
  EXPECT_EQ(heard.size(), 2u);
}

// Teleports.

TEST(SarnuTeleports, ASpotIsDrawnFromThePlayStream) {
  // The spots lie in the hall, floor 0; the traveller is a player in the yard.
  for (int draw = 0; draw < 6; ++draw) {
    SCOPED_TRACE(draw);
    StartYard();
    M_ResetRandom();
    for (int i = 0; i < draw; ++i) P_GameRandom();
    // Reads the value the teleport is going to draw. The stream is then reset and advanced by the
    // same number of draws, so the teleport gets that very value. Spawning the spots and the
    // player must not draw from this stream, or the expected spot would be off.
    const int expected = P_GameRandom() % 3;
    M_ResetRandom();
    for (int i = 0; i < draw; ++i) P_GameRandom();
    const int xs[] = {-300, 0, 300};
    for (const int x : xs) Spawn(Thing::MapSpot, x, 100, 7).angle = kAngle90;
    MapObject& body = PlayerBody(576, 64);
    body.z = 16_units;
    body.vx = 5_units;
    EXPECT_TRUE(Fire(Special::Teleport, {7}, &body));
    EXPECT_EQ(body.x, Units(xs[expected]));
    EXPECT_EQ(body.y, 100_units);
    // The player stood on the yard's floor at 16 and so arrives on the hall's floor at 0.
    EXPECT_EQ(body.z, 0);
    EXPECT_EQ(body.angle, kAngle90);
    EXPECT_EQ(body.vx, 0);
    EXPECT_EQ(body.reaction_time, 18);
    // Fog for a player appears 32 units above the feet: 16 + 32 = 48 and 0 + 32. The arrival fog
    // lies 20 units ahead of the spot. With the fine table values for north that is just under 20
    // in y and a trace below 0 in x, and rounding down gives 119 and one less than the spot's x.
    EXPECT_EQ(object_calls, (std::vector<std::string>{
                                "fog 576,64,48", M_Format("fog %d,119,32", xs[expected] - 1)}));
  }
}

TEST(SarnuTeleports, QuietTeleportsKeepFacingAndMomentum) {
  StartYard();
  Spawn(Thing::MapSpot, 100, 100, 7).angle = kAngle90;
  MapObject& body = PlayerBody(576, 64);
  body.angle = kAngle180;
  body.vx = 5_units;
  players[0].look_dir = 10;
  EXPECT_TRUE(Fire(Special::TeleportQuietly, {7}, &body));
  EXPECT_EQ(body.angle, kAngle180);
  EXPECT_EQ(body.vx, 5_units);
  EXPECT_EQ(players[0].look_dir, 10);
  // A quiet teleport makes no fog at either end.
  EXPECT_TRUE(object_calls.empty());

  // Not from the back side, not to an ID without spots, not when refused, not for the unmovable.
  EXPECT_FALSE(Fire(Special::Teleport, {7}, &body, nullptr, LineSide::Back));
  EXPECT_FALSE(Fire(Special::Teleport, {8}, &body));
  test::teleport_refused = true;
  EXPECT_FALSE(Fire(Special::Teleport, {7}, &body));
  // Lifted again before the flag is tested, so that the last refusal can come only from
  // NoTeleport.
  test::teleport_refused = false;
  body.flags2.Set(Flag2::NoTeleport);
  EXPECT_FALSE(Fire(Special::Teleport, {7}, &body));
}

TEST(SarnuTeleports, MissilesKeepTheirHeightAndSpeedAlongTheNewAngle) {
  StartYard();
  MapObject& missile = Spawn(Thing::MapSpot, 576, 64);
  missile.type = kScriptThingTypes[0];
  missile.flags = {Flag::Missile};
  missile.z = 40_units;
  missile.floor_z = 16_units;
  ASSERT_TRUE(P_TeleportObject(missile, 100_units, 100_units, kAngle90, Fog::On));
  // A missile keeps its height above the floor, not its absolute height: 40 - 16 = 24 over the old
  // floor becomes 24 over the hall's floor at 0.
  EXPECT_EQ(missile.z, 24_units);
  EXPECT_EQ(missile.vx, 0);
  EXPECT_EQ(missile.vy, missile.info().speed);
  // Unlike a player's, a missile's fog is at its own height, without the extra 32 units.
  EXPECT_EQ(object_calls, (std::vector<std::string>{"fog 576,64,40", "fog 99,119,24"}));

  // Feet in water sink.
  MapObject& wader = Spawn(Thing::MapSpot, 0, 0);
  wader.flags2.Set(Flag2::FeetClip);
  ASSERT_TRUE(P_TeleportObject(wader, 100_units, 100_units, 0, Fog::Off));
  EXPECT_EQ(wader.floor_clip, kLiquidDepth);
}

// Thing specials.

TEST(SarnuThingSpecials, ActivationAndDeactivation) {
  StartYard();
  MapObject& monster = Spawn(Thing::MapSpot, 0, 0, 3);
  // The kill flag sends the object down the monster path, which works on Dormant and tics. Other
  // things are handled by their type, as in the table below.
  monster.flags.Set(Flag::CountsAsKill);
  monster.flags2.Set(Flag2::Dormant);
  monster.tics = -1;
  // The monster is already dormant, so there is nothing to change and the result is false.
  // Activating one that is awake fails likewise.
  EXPECT_FALSE(Fire(Special::ThingDeactivate, {3}));
  EXPECT_TRUE(Fire(Special::ThingActivate, {3}));
  EXPECT_FALSE(monster.flags2.Has(Flag2::Dormant));
  // With -1 the state lasts for ever. Activation sets 1, so the monster moves on at the next tic,
  // and deactivation freezes it again.
  EXPECT_EQ(monster.tics, 1);
  EXPECT_FALSE(Fire(Special::ThingActivate, {3}));
  EXPECT_TRUE(Fire(Special::ThingDeactivate, {3}));
  EXPECT_EQ(monster.tics, -1);

  const struct {
    int type;
    // For the spikes, types 19 and 20, arg0 tells which request has an effect: with 0 activation
    // acts and deactivation does nothing, with 1 it is the other way round.
    uint8_t arg0, arg1;
    bool on_result;
    const char* on;
    const char* off;
  } cases[] = {
      {11, 0, 0, true, "sound Ignite, state 60", "state 57"},
      {12, 0, 0, true, "sound Ignite, state 72", "state 67"},
      {19, 0, 0, true, "sound ThrustSpikeLower, state 201", ""},
      {20, 0, 1, true, "sound ThrustSpikeLower, state 205", ""},
      {19, 1, 0, true, "", "sound ThrustSpikeRaise, state 215"},
      {20, 1, 1, true, "", "sound ThrustSpikeRaise, state 216"},
      {55, 0, 0, true, "state 407", ""},
      {56, 0, 0, true, "state 409", ""},
      {185, 0, 0, true, "sound Ignite, state 764", "state 772"},
      {188, 0, 0, true, "sound Ignite, state 780", "state 788"},
      {196, 0, 0, true, "sound Ignite, state 819", "state 816"},
      {201, 0, 0, true, "damage 10", ""},
      {205, 0, 0, true, "sound Ignite, state 921", "state 928"},
      {396, 0, 0, true, "state 2838", "state 2841"},
      {100, 0, 0, false, "", ""},
  };
  // Joins the recorded calls into one string and cuts a state entry before " of", so that just the
  // state number is compared.
  const auto record = [] {
    std::string text;
    for (const std::string& call : object_calls) {
      if (!text.empty()) text += ", ";
      text += call.starts_with("state") ? call.substr(0, call.find(" of")) : call;
    }
    return text;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    for (const bool on : {true, false}) {
      StartYard();
      MapObject& thing = Spawn(Thing{c.type}, 0, 0, 4);
      thing.flags = {};
      thing.args = {c.arg0, c.arg1};
      heard.clear();
      const bool result = Fire(on ? Special::ThingActivate : Special::ThingDeactivate, {4});
      std::string calls = record();
      if (!heard.empty()) {
        // Skips the six characters of "sound "; stoi then stops at the first character that is not
        // a digit. The sound goes in front of the other calls whichever came first, as the two
        // logs are separate.
        const int number = std::stoi(heard[0].substr(6));
        calls = "sound " + std::string(kSounds[Sound{number}].tag) + (calls.empty() ? "" : ", ") +
                calls;
      }
      if (calls.starts_with("damage 10")) calls = "damage 10";
      EXPECT_EQ(calls, on ? c.on : c.off);
      const bool spike = c.type == 19 || c.type == 20;
      // The off column doubles as the expected result: a type with no entry there cannot be
      // deactivated and gives false. The spikes give true even when they have nothing to do.
      EXPECT_EQ(result, on ? c.on_result : (*c.off != '\0' || spike));
    }
  }
}

TEST(SarnuThingSpecials, RemoveStopsAtABridgeAndDestroyHitsTheShootable) {
  StartYard();
  Spawn(Thing{50}, 0, 0, 6);
  Spawn(Thing{186}, 0, 0, 6);
  MapObject& after = Spawn(Thing{51}, 0, 0, 6);
  // Things with the ID are handled in the order they were spawned: 50 is deleted, 186 is taken
  // down in its own way, and the search ends there, so 51 stays.
  EXPECT_TRUE(Fire(Special::ThingRemove, {6}));
  EXPECT_EQ(object_calls, (std::vector<std::string>{"delete 50", "take down 186"}));
  EXPECT_FALSE(after.removed());
  EXPECT_FALSE(Fire(Special::ThingRemove, {9}));

  StartYard();
  Spawn(Thing{50}, 0, 0, 6).flags = {Flag::Shootable};
  Spawn(Thing{51}, 0, 0, 6).flags = {};
  // The one without the Shootable flag is passed over, so a single damage call is recorded.
  EXPECT_TRUE(Fire(Special::ThingDestroy, {6}));
  EXPECT_EQ(object_calls, std::vector<std::string>{"damage 10000 to 50"});
  EXPECT_FALSE(Fire(Special::ThingDestroy, {9}));
}

TEST(SarnuThingSpecials, SpawningAtSpots) {
  StartYard();
  // The last argument is the height, 8, from which the fog further down gets its 8 + 32 = 40.
  MapObject& spot = Spawn(Thing::MapSpot, 100, 100, 2, 8);
  // Type 1 of the script list, a quarter turn, 2 units a tic, climbing 1.
  EXPECT_TRUE(Fire(Special::ThingLob, {2, 1, 64, 16, 8}));
  const Thing type = kScriptThingTypes[1];
  MapObject* missile = nullptr;
  for (Thinker* t = P_NextThinker(nullptr); t; t = P_NextThinker(t)) {
    // The thinker list may hold movers besides objects, so the cast picks out the objects and
    // gives null for the rest.
    auto* self = dynamic_cast<MapObject*>(t);
    if (self && self != &spot && self->type == type) missile = self;
  }
  ASSERT_NE(missile, nullptr);
  // The spot counts as the one who fired the missile.
  EXPECT_EQ(missile->target.get(), &spot);
  EXPECT_EQ(missile->angle, kAngle90);
  EXPECT_EQ(missile->vy, 2 * 65535);
  EXPECT_EQ(missile->vz, 1_units);
  EXPECT_TRUE(missile->flags2.Has(Flag2::Dropped));
  EXPECT_TRUE(missile->flags2.Has(Flag2::LowGravity));
  EXPECT_FALSE(missile->flags.Has(Flag::NoGravity));

  test::objects_fit = false;
  EXPECT_FALSE(Fire(Special::ThingLaunch, {2, 1, 64, 16, 8}));
  EXPECT_FALSE(Fire(Special::ThingSpawn, {2, 1}));
  test::objects_fit = true;
  // Drops whatever the two failed attempts recorded, so that the next comparison sees the
  // successful spawn alone.
  object_calls.clear();
  EXPECT_TRUE(Fire(Special::ThingSpawn, {2, 1, 128}));
  EXPECT_EQ(object_calls,
            (std::vector<std::string>{M_Format("create %d", Number(type)), "fog 100,100,40"}));
  object_calls.clear();
  EXPECT_TRUE(Fire(Special::ThingSpawnQuietly, {2, 1}));
  EXPECT_EQ(object_calls.size(), 1u);

  // Types past the script list spawn nothing.
  object_calls.clear();
  for (const Special special :
       {Special::ThingLaunch, Special::ThingSpawn, Special::ThingLob, Special::ThingSpawnQuietly}) {
    EXPECT_FALSE(Fire(special, {2, 112}));
    EXPECT_FALSE(Fire(special, {2, 255}));
  }
  // A type number past the list is refused before an object is created, so not even a create call
  // is recorded.
  EXPECT_TRUE(object_calls.empty());
}

}  // namespace
}  // namespace tw::sarnu
