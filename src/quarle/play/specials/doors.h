// Doors that rise, and split doors, whose floor sinks as well. Saved games store the kind numbers.
#pragma once

#include "quarle/play/p_mobj.h"
#include "world/movers/p_doors.h"

namespace tw::quarle {

enum class Door : int32_t {
  Normal,
  CloseForHalfAMinute,
  Close,
  Open,
  OpenAfterFiveMinutes,
  FastNormal,
  FastOpen,
  FastClose,
  FastCloseForTwoMinutes,
  SplitToHighest,
  SplitToLowest,
};

inline constexpr int32_t kDoorSplitting = -2;  // A direction.

struct VerticalDoor : Mover {
  static constexpr ThinkerKind kKind = GameThinkerKind(0);
  VerticalDoor() : Mover(kKind) {}
  void Think() override;
  int32_t* DirectionAlias() override { return &direction; }

  bool splits() const { return kind == Door::SplitToHighest || kind == Door::SplitToLowest; }
  // By the door's texture.
  void ChooseSounds();

  Door kind = Door::Normal;
  Fixed top_height = 0;
  Fixed bottom_height = 0;  // Of a split door.
  Fixed speed = 0;
  int32_t direction = kMoveNone;
  int32_t top_wait = kDoorTopWait;
  int32_t countdown = 0;
  Sound open_sound = Sound::SmallMetalDoorOpen;
  Sound close_sound = Sound::SmallMetalDoorClose;
};

// On every idle sector with the tag; true when there was one.
bool EV_OpenTaggedDoors(int32_t tag, Door kind);

// The same after the key check of the line's special; nothing for a thing without a player.
bool EV_OpenLockedDoors(Line& line, Door kind, const MapObject& user);

// The lines of the tagged sectors that carry a force field lose it. True when there was a sector.
bool EV_RemoveForceFields(Line& line);

// Works the door behind the line. False when the line's special is no such door.
bool EV_VerticalDoor(Line& line, MapObject& user);

// The two doors that a sector special starts with the level.
void P_StartDoorClosedFor30s(Sector& sector);
void P_StartDoorOpenAfter5Min(Sector& sector);

}  // namespace tw::quarle
