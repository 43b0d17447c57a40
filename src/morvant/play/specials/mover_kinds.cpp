/*
 * Sets out how each kind of door, floor, ceiling and platform moves and sounds, and hands it all
 * to the shared mover code through kMoverRules. A kind's number stands for its row, so a table and
 * its enumeration must change together. As saved games store these numbers, reordering the kinds
 * would change what an old save means. P_FindNextHighestFloor serves both the floor table and the
 * rules themselves.
 */
#include "morvant/play/specials/mover_kinds.h"

#include <algorithm>
#include <cstdio>

#include "morvant/play/p_host.h"
#include "world/movers/p_neighbours.h"

namespace tw::morvant {
namespace {

// The old work list held this many heights; more is only worth a warning now.
constexpr int kHeightListSize = 20;

// With neighbouring floors at 0 and 64 the result is 72.
Fixed AboveHighestFloor(const Sector& sector) { return P_HighestNeighbourFloor(sector) + 8_units; }

using enum Sound;
using Cycle = DoorKind::Cycle;
using Change = FloorKind::Change;
using Stroke = CeilingKind::Travel;
using Ride = PlatformKind::Travel;
using End = PlatformKind::End;

// The rows are in the order of the enumerations.
// clang-format off
constexpr DoorKind kDoors[] = {
    // cycle               speed    start     after a wait  when shut
    {Cycle::OpenWaitClose, 2_units, DoorOpen, DoorOpen,     DoorClose},
    {Cycle::CloseWaitOpen, 2_units, DoorOpen, DoorOpen},
    {Cycle::Close,         2_units, DoorOpen, None,         DoorClose},
    {Cycle::Open,          2_units, DoorOpen},
    {Cycle::DelayedOpen,   2_units, None,     DoorOpen},
};

// The last two rows, DonutRing and StairStep, name no destination here. An offset is added to the
// destination, so UpAndCrush stops 8 units below the ceiling found: at 120 for a ceiling of 128.
constexpr FloorKind kFloors[] = {
    {.direction = kMoveDown, .destination = P_HighestNeighbourFloor},
    {.direction = kMoveDown, .destination = P_LowestNeighbourFloor},
    {.direction = kMoveDown, .destination = AboveHighestFloor, .speed = 4_units},
    {.destination = P_LowestCeilingWithOwn},
    {.destination = P_FindNextHighestFloor},
    {.destination = P_FloorPlusShortestTexture},
    {.direction = kMoveDown, .destination = P_LowestNeighbourFloor,
     .change = Change::FromFirstNeighbourAtEnd},
    {.destination = P_OwnFloor, .offset = 24_units},
    {.destination = P_OwnFloor, .offset = 24_units, .change = Change::FromLineAtOnce},
    {.destination = P_LowestCeilingWithOwn, .offset = -8_units, .crush = true},
    {.speed = kFracUnit / 2, .change = Change::AsGivenAtEnd},
    {},
};

constexpr CeilingKind kCeilings[] = {
    // travel             gap      speed    crush  slows  moving
    {Stroke::Down,        0,       1_units, false, false, DoorMove},
    {Stroke::UpToHighest, 0,       1_units, false, false, DoorMove},
    {Stroke::Down,        8_units, 1_units, false, true,  DoorMove},
    {Stroke::DownAndUp,   8_units, 1_units, true,  true,  DoorMove},
    {Stroke::DownAndUp,   8_units, 2_units, true,  false, DoorMove},
};

// A platform that rises to the next floor never ends, and keeps its sector for the whole level.
constexpr PlatformKind kPlatforms[] = {
    // travel             speed        wait  end         start          rising
    {Ride::Perpetual,     1_units,     105,  End::Never, PlatformStart},
    {Ride::DownAndBack,   4_units,     105,  End::AtTop, PlatformStart},
    {Ride::RaiseByAmount, 1_units / 2, 0,    End::AtTop, StoneMove,     StoneMove},
    {Ride::RaiseToNext,   1_units / 2, 0,    End::Never, StoneMove,     StoneMove},
};
// clang-format on

}  // namespace

// One pass keeps the smallest height above the sector's own, so nothing is stored or sorted. From
// a floor of 0 with neighbours at 0, 24 and 16 the answer is 16.
Fixed P_FindNextHighestFloor(const Sector& sector) {
  const Fixed own = sector.floor_height;
  Fixed lowest = INT32_MAX;
  int higher = 0;
  P_ForEachNeighbour(sector, [&](const Sector& other) {
    if (other.floor_height <= own) return;
    ++higher;
    lowest = std::min(lowest, other.floor_height);
  });
  // The count is of higher neighbours, not of distinct heights, so 21 at the same level also bring
  // the warning. It does not change the result.
  if (higher > kHeightListSize) {
    std::fputs("P_FindNextHighestFloor: exceeded Vanilla limit\n", stderr);
  }
  // Without a higher neighbour, lowest is still INT32_MAX and must not get out as a height.
  return higher > 0 ? lowest : own;
}

// The header's extern declaration gives this constant external linkage; constexpr alone would keep
// it private to this file. Sounds reach play_sound as plain numbers, hence the cast back to Sound.
constexpr MoverRules kMoverRules{
    .play_sound = [](const Position& origin,
                     int32_t sound) { S_PlaySound(&origin, static_cast<Sound>(sound)); },
    .next_higher_floor = P_FindNextHighestFloor,
    .doors = kDoors,
    .door_blocked_sound = Sound::DoorOpen,
    .door_left_open = [](const Position& origin) { play_host.stop_origin_sound(origin); },
    .floors = kFloors,
    .floor_move_sound = Sound::DoorMove,
    .floor_stop_sound = Sound::PlatformStop,
    .only_floor_kind_with_stop_sound = static_cast<int32_t>(Floor::StairStep),
    .donut_ring_kind = Floor::DonutRing,
    .ceilings = kCeilings,
    .platforms = kPlatforms,
    .platform_start_sound = Sound::PlatformStart,
    .platform_stop_sound = Sound::PlatformStop,
    .platform_hum_sound = Sound::StoneMove,
    .button_return_sound = Sound::Switch,
    .one_button_per_line = false,
};

}  // namespace tw::morvant
