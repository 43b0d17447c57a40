// Doors that slide: the sector opens at once, and the picture on its two faces does the moving.
#pragma once

#include "quarle/play/p_mobj.h"
#include "world/movers/p_mover.h"

namespace tw::quarle {

struct SlidingDoor : Mover {
  enum class Kind : int32_t { StaysOpen = 0, OpensAndCloses = 2 };
  enum class Status : int32_t { Opening, Waiting, Closing };

  static constexpr ThinkerKind kKind = GameThinkerKind(1);
  SlidingDoor() : Mover(kKind) {}
  void Think() override;

  Kind kind = Kind::OpensAndCloses;
  Line* first_line = nullptr;
  Line* second_line = nullptr;
  int32_t frame = 0;   // Below kSlidingDoorFrames.
  int32_t family = 0;  // In kSlidingDoorFamilies.
  int32_t timer = 0;
  Status status = Status::Opening;
};

// At the start of a level. A missing texture is fatal.
void P_FindSlidingDoorTextures();

// Opens the door behind the line; a player can also close one that is waiting.
void EV_SlidingDoor(Line& line, const MapObject& user);
bool EV_OpenSlidingDoorsByTag(const Line& line, const MapObject& user);

}  // namespace tw::quarle
