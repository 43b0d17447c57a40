// Floors that move once: by themselves, as a flight of stairs, or as a pillar and its ring.
#pragma once

#include "world/movers/p_mover.h"

namespace tw {

struct FloorMover : Mover {
  static constexpr ThinkerKind kKind = ThinkerKind::Floor;
  FloorMover() : Mover(kKind) {}
  void Think() override;
  int32_t* DirectionAlias() override { return &new_special; }

  int32_t kind = 0;
  int32_t crush = 0;
  int32_t direction = kMoveNone;
  int32_t new_special = 0;
  int16_t new_flat = 0;
  Fixed destination = 0;
  Fixed speed = 0;
};

// Destinations for a game's table of kinds, beside those of p_neighbours.h.
Fixed P_OwnFloor(const Sector& sector);
Fixed P_LowestCeilingWithOwn(const Sector& sector);
// Its floor plus the shortest lower texture on its two-sided lines. Texture 0 counts, and without
// such a line the sum wraps; maps depend on both.
Fixed P_FloorPlusShortestTexture(const Sector& sector);

// These act on every idle sector with the line's tag, and are true when there was one.
bool EV_MoveFloors(const Line& line, MoverKind kind);

struct Stairs {
  Fixed step = 0;  // Negative for stairs that lead down.
  Fixed speed = 0;
  MoverKind kind;
  bool crush = false;
  bool clears_tag = false;
};
bool EV_BuildStairSteps(const Line& line, const Stairs& stairs);

// The tagged pillar sinks, and the ring around it rises, to the floor outside the ring.
bool EV_DoDonut(const Line& line);

}  // namespace tw
