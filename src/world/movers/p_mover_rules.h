// What each kind of door, floor, ceiling and platform does in one game. A mover stores only its
// kind's number, which saved games keep, so the tables here are indexed by it.
#pragma once

#include <cstdint>
#include <span>

#include "world/p_level.h"

namespace tw {

// A member of a game's own enumeration, as shared code carries it.
template <typename Tag>
struct GameNumber {
  constexpr GameNumber() = default;
  template <typename Enum>
  requires std::is_enum_v<Enum>
  constexpr GameNumber(Enum value) : number(static_cast<int32_t>(value)) {}

  int32_t number = 0;
};

using SoundId = GameNumber<struct SoundTag>;  // 0 is silence.
using MoverKind = GameNumber<struct MoverKindTag>;

// Plain numbers, because using a door can store them in the wrong mover's field.
inline constexpr int32_t kMoveUp = 1;
inline constexpr int32_t kMoveNone = 0;
inline constexpr int32_t kMoveDown = -1;

struct DoorKind {
  enum class Cycle { None, OpenWaitClose, CloseWaitOpen, Close, Open, DelayedOpen };

  Cycle cycle = Cycle::None;
  Fixed speed = 2_units;
  SoundId start_sound;
  SoundId resume_sound;  // After a wait.
  SoundId shut_sound;
};

struct FloorKind {
  // Where the sector gets a new flat and special from.
  enum class Change {
    None,
    FromLineAtOnce,
    FromLevelNeighbourAtEnd,  // The first whose floor is at the destination.
    FromFirstNeighbourAtEnd,
    AsGivenAtEnd,
  };

  int32_t direction = kMoveUp;
  Fixed (*destination)(const Sector& sector) = nullptr;  // Null for the kinds that others set up.
  Fixed offset = 0;                                      // Added to the destination.
  Fixed speed = 1_units;
  bool crush = false;
  Change change = Change::None;
};

struct CeilingKind {
  enum class Travel { None, Down, UpToHighest, DownAndUp };

  Travel travel = Travel::None;
  Fixed gap = 0;  // Left above the floor.
  Fixed speed = 1_units;
  bool crush = false;
  bool slows_when_blocked = false;
  SoundId move_sound;
  SoundId turn_sound;
};

struct PlatformKind {
  enum class Travel { Perpetual, DownAndBack, UpAndBack, RaiseByAmount, RaiseToNext };
  enum class End { Never, AtTop, AtBottom };

  Travel travel = Travel::Perpetual;
  Fixed speed = 1_units;
  int32_t wait = 0;
  End end = End::Never;
  SoundId start_sound;
  SoundId rise_sound;  // Both repeat while it moves.
  SoundId sink_sound;
};

struct MoverRules {
  void (*play_sound)(const Position& origin, int32_t sound) = nullptr;

  // A rising floor or sinking ceiling with a crush value of exactly 1 stays where something holds
  // it, rather than going back.
  bool crush_one_presses_on = true;
  // A sinking floor is never taken back, and a rising ceiling that reaches its top is not refitted.
  bool receding_planes_stay = false;
  Fixed (*next_higher_floor)(const Sector& sector) = nullptr;

  std::span<const DoorKind> doors;
  SoundId door_blocked_sound;
  void (*door_left_open)(const Position& origin) = nullptr;

  std::span<const FloorKind> floors;
  SoundId floor_move_sound;
  SoundId floor_stop_sound;
  int32_t only_floor_kind_with_stop_sound = -1;  // -1 when all have it.
  MoverKind donut_ring_kind;
  bool emulate_donut_overrun = false;

  std::span<const CeilingKind> ceilings;

  std::span<const PlatformKind> platforms;
  SoundId platform_start_sound;
  SoundId platform_stop_sound;
  SoundId platform_hum_sound;  // Every 32 tics of any platform's travel.

  SoundId button_return_sound;
  bool one_button_per_line = true;
};

extern MoverRules mover_rules;

}  // namespace tw
