// Sarnu's moving floors and ceilings: doors, ceilings and crushers, floors and stairs, pillars,
// floor waggles and platforms. Each owns one sector while it runs; line specials and scripts start
// them, and when one ends it frees its sector and wakes the scripts that wait for the sector's tag.
#pragma once

#include <cstdint>

#include "sarnu/level/p_thinker_class.h"
#include "world/movers/p_mover.h"

namespace tw {
class Archive;
}

namespace tw::sarnu {

// Sarnu's way with the shared plane mover; P_Init hands it over.
extern const MoverRules kMoverRules;

// The type numbers below are stored in saved games.

enum class DoorType : int32_t { Raise = 0, Close = 2, Open = 3 };

struct DoorMover : Classed<ThinkerClass::Door, Mover> {
  void Think() override;

  DoorType type = DoorType::Raise;
  Fixed top_height = 0;
  Fixed speed = 0;
  int32_t direction = kMoveUp;  // 0 while it waits at the top.
  int32_t wait = 0;
  int32_t countdown = 0;
};

enum class CeilingType : int32_t {
  LowerAndCrush = 2,
  CrushAndRaise = 3,  // For ever.
  LowerByValue = 4,
  RaiseByValue = 5,
  CrushRaiseAndStay = 6,
  MoveToValueTimes8 = 7,
};

struct CeilingMover : Classed<ThinkerClass::Ceiling, Mover> {
  void Think() override;

  CeilingType type = CeilingType::LowerByValue;
  Fixed bottom_height = 0;
  Fixed top_height = 0;
  Fixed speed = 0;
  int32_t crush = 0;  // Damage; 0 for none.
  int32_t direction = kMoveDown;
  int32_t tag = 0;
};

enum class FloorType : int32_t {
  LowerToHighest = 0,
  LowerToLowest = 1,
  LowerByValue = 2,
  RaiseToCeiling = 3,
  RaiseToNext = 4,
  RaiseByValue = 5,
  RaiseAndCrush = 6,
  Stair = 7,
  RaiseByValueTimes8 = 8,
  LowerByValueTimes8 = 9,
  LowerAtOnce = 10,
  RaiseAtOnce = 11,
  MoveToValueTimes8 = 12,
};

struct FloorMover : Classed<ThinkerClass::Floor, Mover> {
  void Think() override;

  FloorType type = FloorType::LowerByValue;
  int32_t crush = 0;
  int32_t direction = kMoveDown;
  Fixed destination = 0;
  Fixed speed = 0;
  // A step of a stair waits `delay_total` tics each time it has climbed another step's height.
  int32_t delay_count = 0;
  int32_t delay_total = 0;
  Fixed stair_delay_height = 0;
  Fixed stair_delay_step = 0;
  // After `reset_countdown` tics the floor goes back to `reset_height`.
  Fixed reset_height = 0;
  int16_t reset_delay = 0;
  int16_t reset_countdown = 0;
  uint8_t texture_change = 0;  // Added to the flat after a delay; always 0 here.
};

enum class PlatformType : int32_t {
  Perpetual,
  DownWaitUpStay,
  DownByValue,
  UpWaitDownStay,
  UpByValue,
};

enum class PlatformStatus : int32_t { Up, Down, Waiting };

struct Platform : Classed<ThinkerClass::Platform, Mover> {
  void Think() override;

  Fixed speed = 0;
  Fixed low = 0;
  Fixed high = 0;
  int32_t wait = 0;
  int32_t countdown = 0;
  PlatformStatus status = PlatformStatus::Up;
  int32_t crush = 0;
  int32_t tag = 0;
  PlatformType type = PlatformType::Perpetual;
};

struct PillarMover : Classed<ThinkerClass::Pillar, Mover> {
  void Think() override;

  Fixed ceiling_speed = 0;
  Fixed floor_speed = 0;
  Fixed floor_destination = 0;
  Fixed ceiling_destination = 0;
  int32_t direction = 1;  // 1 closing, -1 opening; the ceiling goes the other way.
  int32_t crush = 0;
};

enum class WaggleState : int32_t { Growing = 1, Steady, Shrinking };

struct WaggleMover : Classed<ThinkerClass::Waggle, Mover> {
  void Think() override;

  Fixed base_height = 0;
  Fixed phase = 0;
  Fixed phase_step = 0;
  Fixed target_scale = 0;
  Fixed scale = 0;
  Fixed scale_step = 0;
  int32_t timer = -1;  // Tics of steady waving; -1 for ever.
  WaggleState state = WaggleState::Growing;
};

void T_DoorMover(DoorMover& door);
void T_CeilingMover(CeilingMover& ceiling);
void T_FloorMover(FloorMover& floor);
void T_PlatformMover(Platform& platform);
void T_PillarMover(PillarMover& pillar);
void T_WaggleMover(WaggleMover& waggle);

// The starters take the special's argument bytes, whose first is the tag, and give the special's
// result.
int32_t P_StartDoors(const SpecialArgs& args, DoorType type);
// The sector behind a line that was used: 0 when there is none, or when it is busy.
int32_t P_OpenDoorBehindLine(Line* line);
int32_t P_StartCeilingMovers(const SpecialArgs& args, CeilingType type);
int32_t P_StopCeilingByTag(const SpecialArgs& args);
int32_t P_StartFloorMovers(const SpecialArgs& args, FloorType type);
enum class StairKind : int32_t { Normal, Synchronised };
int32_t BuildStairs(const SpecialArgs& args, int32_t direction, StairKind kind);
int32_t P_StartPillarClose(const SpecialArgs& args, bool crush);
int32_t P_StartPillarOpen(const SpecialArgs& args);
int32_t P_StartFloorAndCeiling(const SpecialArgs& args, bool raise);
int32_t P_StopCrushingFloors();
int32_t P_StartFloorWaggle(int32_t tag, int32_t height, int32_t speed, int32_t offset,
                           int32_t seconds);
int32_t P_StartPlatforms(const SpecialArgs& args, PlatformType type);
int32_t P_StopPlatformByTag(const SpecialArgs& args);

// The lowest neighbouring floor above `height`, of however many; 0 when there is none.
Fixed P_NextHigherFloorAround(const Sector& sector, Fixed height);

// The lists of running ceilings and platforms, which the stop specials search. At level load.
inline constexpr int kMaxActiveCeilings = 30;
inline constexpr int kMaxActivePlatforms = 30;
void P_ClearActiveMovers();
// A full list is fatal.
void P_AddActivePlat(Platform& platform);
void P_RemoveActivePlat(Platform& platform);
// A ceiling that found no free slot stays on its sector for ever.
void P_UnlistCeiling(CeilingMover& ceiling);

// One description of each record for saving and loading, after the class code: the thinker words,
// the sector and the fields. Loading makes the mover its sector's again, and lists ceilings and
// platforms.
void Sync(Archive& ar, DoorMover& door);
void Sync(Archive& ar, CeilingMover& ceiling);
void Sync(Archive& ar, FloorMover& floor);
void Sync(Archive& ar, Platform& platform);
void Sync(Archive& ar, PillarMover& pillar);
void Sync(Archive& ar, WaggleMover& waggle);

}  // namespace tw::sarnu
