/*
 * Gives the shared mover code its data: a table row for each kind of floor, ceiling and platform,
 * and one rules object that gathers the tables with sounds and options. A kind's number selects
 * its row, so an enumerator and its row have to be added or moved together. Sounds go out as plain
 * integers and come back through one callback that turns them into Sound again.
 */
#include "quarle/play/specials/mover_kinds.h"

#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/data/sounds.h"
#include "world/movers/p_floors.h"
#include "world/movers/p_neighbours.h"

namespace tw::quarle {
namespace {

using enum Sound;
using Change = FloorKind::Change;
using Stroke = CeilingKind::Travel;
using Ride = PlatformKind::Travel;
using End = PlatformKind::End;

// The rows are in the order of the enumerations.
// clang-format off
constexpr FloorKind kFloors[] = {
    {.direction = kMoveDown, .destination = P_HighestNeighbourFloor},
    {.direction = kMoveDown, .destination = P_LowestNeighbourFloor},
    {.direction = kMoveDown, .destination = P_HighestNeighbourFloor, .speed = 4_units},
    {.destination = P_LowestCeilingWithOwn},
    {.destination = P_NextHigherFloor},
    {.destination = P_FloorPlusShortestTexture},
    {.direction = kMoveDown, .destination = P_LowestNeighbourFloor,
     .change = Change::FromLevelNeighbourAtEnd},
    {.destination = P_OwnFloor, .offset = 64_units},
    {.destination = P_OwnFloor, .offset = 24_units, .change = Change::FromLineAtOnce},
    {.destination = P_LowestCeilingWithOwn, .offset = -8_units, .crush = true},
    {.destination = P_NextHigherFloor, .speed = 4_units},
    {.speed = kFracUnit / 2, .change = Change::AsGivenAtEnd},
    {.destination = P_OwnFloor, .offset = 512_units},
    {.destination = P_OwnFloor, .offset = 512_units, .change = Change::FromLineAtOnce},
};

// The columns are filled by position, so a member added in the middle of CeilingKind would shift
// the values after it. Rows that stop short take that type's defaults for the two sound columns.
constexpr CeilingKind kCeilings[] = {
    // travel             gap      speed    crush  slows  moving  turning
    {Stroke::Down,        0,       1_units, false, false},
    {Stroke::UpToHighest, 0,       1_units, false, false},
    {Stroke::Down,        0,       1_units, true,  true},
    {Stroke::DownAndUp,   8_units, 1_units, false, true},
    {Stroke::DownAndUp,   8_units, 4_units, true,  false},
    {Stroke::DownAndUp,   8_units, 1_units, false, true,  None,   PlatformStop},
};

// Waits are in tics: at 35 a second, 105 is three seconds and 1050 is thirty. Sound columns left
// out take the defaults of PlatformKind.
constexpr PlatformKind kPlatforms[] = {
    // travel             speed        wait  end            start          rising     sinking
    {Ride::Perpetual,     1_units,     105,  End::Never,    PlatformStart},
    {Ride::DownAndBack,   4_units,     105,  End::AtTop,    PlatformStart},
    {Ride::DownAndBack,   1_units,     1050, End::AtTop,    PlatformStart, StoneMove, StoneMove},
    {Ride::RaiseByAmount, 1_units / 2, 0,    End::AtTop,    StoneMove,     StoneMove},
    {Ride::RaiseToNext,   1_units / 2, 0,    End::AtTop,    StoneMove,     StoneMove},
    {Ride::DownAndBack,   8_units,     105,  End::AtTop,    PlatformStart},
    {Ride::UpAndBack,     4_units,     105,  End::AtBottom, PlatformStart},
};
// clang-format on

}  // namespace

Fixed P_NextHigherFloor(const Sector& sector) {
  return P_FindNextHighestFloor(sector, [] {
    // I_Error does not return, so no caller gets a height from an overfull search.
    I_Error("Sector with more than 22 adjoining sectors. Vanilla will crash here");
  });
}

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to its file. The row of the donut ring names no height, so the
// code that starts a ring has to supply it.
const MoverRules kMoverRules{
    .play_sound = [](const Position& origin,
                     int32_t sound) { S_PlaySound(&origin, static_cast<Sound>(sound)); },
    .receding_planes_stay = true,
    .next_higher_floor = P_NextHigherFloor,
    .floors = kFloors,
    .floor_move_sound = StoneMove,
    .floor_stop_sound = PlatformStop,
    .donut_ring_kind = Floor::DonutRing,
    .emulate_donut_overrun = true,
    .ceilings = kCeilings,
    .platforms = kPlatforms,
    .platform_start_sound = PlatformStart,
    .platform_stop_sound = PlatformStop,
    .button_return_sound = Switch,
    .one_button_per_line = true,
};

}  // namespace tw::quarle
