/*
 * Describes how Vell's doors, floors, ceilings and platforms move and sound, as tables for the
 * shared mover code. The kinds in mover_kinds.h number the rows, so a table and its enumeration
 * must change together. kMoverRules gathers the tables, the sounds and the height search into the
 * one object that other code sees. Sounds come back through play_sound as plain numbers and are
 * cast to Sound again there.
 */
#include "vell/play/specials/mover_kinds.h"

#include <cstdio>

#include "vell/game/s_sound.h"
#include "world/movers/p_neighbours.h"

namespace tw::vell {
namespace {

// The search is shared; what Vell adds is the callback that prints the warning. The floor table
// and kMoverRules both use this wrapper, so the warning is the same on either way.
Fixed NextHigherFloor(const Sector& sector) {
  return P_FindNextHighestFloor(sector, [] {
    std::puts("Sector with more than 22 adjoining sectors. Vanilla will crash here");
  });
}

// Stops 8 units above the highest neighbour: with that neighbour at 64, a floor at 128 comes down
// to 72. A floor that is already level at 64 stays there, since adding 8 would send a downward
// kind up.
Fixed AboveHighestFloor(const Sector& sector) {
  const Fixed highest = P_HighestNeighbourFloor(sector);
  return highest == sector.floor_height ? highest : highest + 8_units;
}

using enum Sound;
using Cycle = DoorKind::Cycle;
using Change = FloorKind::Change;
using Stroke = CeilingKind::Travel;
using Ride = PlatformKind::Travel;
using End = PlatformKind::End;

// The rows are in the order of the enumerations.
// clang-format off
constexpr DoorKind kDoors[] = {
    // cycle               speed    start          after a wait   when shut
    {Cycle::OpenWaitClose, 2_units, DoorOpen,      DoorClose},
    {Cycle::CloseWaitOpen, 2_units, DoorClose,     DoorOpen},
    {Cycle::Close,         2_units, DoorClose},
    {Cycle::Open,          2_units, DoorOpen},
    {Cycle::DelayedOpen,   2_units, None,          DoorOpen},
    {Cycle::OpenWaitClose, 8_units, FastDoorOpen,  FastDoorClose, FastDoorClose},
    {Cycle::Open,          8_units, FastDoorOpen},
    {Cycle::Close,         8_units, FastDoorClose, None,          FastDoorClose},
};

// Fields left out keep the defaults of FloorKind. The offset is added to the destination: Up24
// takes a floor at 40 to 64, and UpAndCrush under a lowest ceiling of 128 aims for 120. The row
// for DonutRing names no destination, as its change is given by the caller.
constexpr FloorKind kFloors[] = {
    {.direction = kMoveDown, .destination = P_HighestNeighbourFloor},
    {.direction = kMoveDown, .destination = P_LowestNeighbourFloor},
    {.direction = kMoveDown, .destination = AboveHighestFloor, .speed = 4_units},
    {.destination = P_LowestCeilingWithOwn},
    {.destination = NextHigherFloor},
    {.destination = P_FloorPlusShortestTexture},
    {.direction = kMoveDown, .destination = P_LowestNeighbourFloor,
     .change = Change::FromLevelNeighbourAtEnd},
    {.destination = P_OwnFloor, .offset = 24_units},
    {.destination = P_OwnFloor, .offset = 24_units, .change = Change::FromLineAtOnce},
    {.destination = P_LowestCeilingWithOwn, .offset = -8_units, .crush = true},
    {.destination = NextHigherFloor, .speed = 4_units},
    {.change = Change::AsGivenAtEnd},
    {.destination = P_OwnFloor, .offset = 512_units},
};

// The gap is what stays free above the floor: with a floor at 0, a gap of 8 stops the ceiling at
// 8. The last row is the silent crusher, which has no moving sound and is heard when it turns.
constexpr CeilingKind kCeilings[] = {
    // travel             gap      speed    crush  slows  moving     turning
    {Stroke::Down,        0,       1_units, false, false, StoneMove},
    {Stroke::UpToHighest, 0,       1_units, false, false, StoneMove},
    {Stroke::Down,        8_units, 1_units, false, true,  StoneMove},
    {Stroke::DownAndUp,   8_units, 1_units, true,  true,  StoneMove},
    {Stroke::DownAndUp,   8_units, 2_units, true,  false, StoneMove},
    {Stroke::DownAndUp,   8_units, 1_units, true,  true,  None,      PlatformStop},
};

// The kinds that raise a floor for good have no wait because they do not come back down. They are
// also the ones with a sound for rising, besides the one at the start.
constexpr PlatformKind kPlatforms[] = {
    // travel             speed        wait  end         start          rising
    {Ride::Perpetual,     1_units,     105,  End::Never, PlatformStart},
    {Ride::DownAndBack,   4_units,     105,  End::AtTop, PlatformStart},
    {Ride::RaiseByAmount, 1_units / 2, 0,    End::AtTop, StoneMove,     StoneMove},
    {Ride::RaiseToNext,   1_units / 2, 0,    End::AtTop, StoneMove,     StoneMove},
    {Ride::DownAndBack,   8_units,     105,  End::AtTop, PlatformStart},
};
// clang-format on

}  // namespace

// A constexpr object would be private to this source file by default. The extern declaration in
// mover_kinds.h, seen first, is what lets other files link to it, so that include must stay. The
// lambda captures nothing and can therefore serve as a plain function.
constexpr MoverRules kMoverRules{
    .play_sound = [](const Position& origin,
                     int32_t sound) { S_PlaySound(origin, static_cast<Sound>(sound)); },
    .next_higher_floor = NextHigherFloor,
    .doors = kDoors,
    .door_blocked_sound = Sound::DoorOpen,
    .floors = kFloors,
    .floor_move_sound = Sound::StoneMove,
    .floor_stop_sound = Sound::PlatformStop,
    .donut_ring_kind = Floor::DonutRing,
    .emulate_donut_overrun = true,
    .ceilings = kCeilings,
    .platforms = kPlatforms,
    .platform_start_sound = Sound::PlatformStart,
    .platform_stop_sound = Sound::PlatformStop,
    .button_return_sound = Sound::Switch,
};

}  // namespace tw::vell
