// Polyobjects: groups of one-sided lines, built outside the playable area, that the level moves to
// their start spots and then slides and turns as one. They push what is in their way, and the
// crushing ones hurt what cannot be pushed out.
#pragma once

#include <cstdint>
#include <vector>

#include "sarnu/level/p_thinker_class.h"
#include "world/p_actor.h"
#include "world/p_level.h"

namespace tw::sarnu {

inline constexpr int kMaxExplicitPolySegs = 64;
inline constexpr int kPolySequenceTypes = 10;
inline constexpr int32_t kPolySequenceBase = 10;  // A polyobject's sequence type is added to it.

struct PolyPoint {
  Fixed x = 0;
  Fixed y = 0;
};

struct Polyobj : PolyobjectShape {
  // A mirror moves along with it, the other way; 0 for none.
  int32_t mirror() const { return segs.empty() ? 0 : segs[0]->line->args[1]; }

  Position start_spot;                 // The centre of rotation, and where its sounds come from.
  std::vector<PolyPoint> base_points;  // Each seg's first vertex, unturned, from the spot.
  std::vector<PolyPoint> previous_points;  // Where they were before the last move or turn.
  Angle angle = 0;
  int32_t number = 0;
  BlockBox blocks;
  bool crush = false;
  int32_t sequence_type = 0;
  int32_t size = 0;
  Ref<Thinker> mover;  // The mover that drives it now; an overridden one keeps running.
};

// In the order of their start spots in the map.
inline std::vector<Polyobj> polyobjs;

// How polyobjects reach the objects and sounds of the game. The game sets these up at start-up.
struct PolyobjWorld {
  // Players are pushed, and block, even when they are neither solid nor shootable.
  bool (*is_player)(const Actor& thing) = [](const Actor&) { return false; };
  // With no inflictor and no source.
  void (*damage)(Actor& thing, int32_t amount) = [](Actor&, int32_t) {};
  void (*start_sequence)(const Position& origin, int32_t type) = [](const Position&, int32_t) {};
  void (*stop_sequence)(const Position& origin) = [](const Position&) {};
};

inline PolyobjWorld polyobj_world;

inline constexpr int32_t kPolyCrushDamage = 3;

// The movers. Their field order is the order in saved games. A mover restored from a save is not
// attached to its polyobject, which therefore counts as idle until something else moves it.
struct PolyMover : Thinker {
  using Thinker::Thinker;
  void VisitReferences(FunctionRef<void(ThinkerRef&)>) override {}

  int32_t polyobj = 0;
  int32_t speed = 0;     // Units or angle per tic; the sign is the direction.
  int32_t distance = 0;  // Left to go; kTurnForever for a turn that never ends.
  int32_t angle = 0;     // Fine angle of a move.
  Fixed x_speed = 0;
  Fixed y_speed = 0;
};

inline constexpr int32_t kTurnForever = -1;

struct PolyTurner : Classed<ThinkerClass::PolyobjTurn, PolyMover> {
  void Think() override;
};

struct PolyMoverLine : Classed<ThinkerClass::PolyobjMove, PolyMover> {
  void Think() override;
};

enum class PolyDoorType : int32_t { None, Slide, Swing };

struct PolyDoor : Classed<ThinkerClass::PolyobjDoor> {
  void Think() override;

  int32_t polyobj = 0;
  int32_t speed = 0;
  int32_t distance = 0;
  int32_t total_distance = 0;
  int32_t direction = 0;  // Fine angle of a sliding door; +1 or -1 for a swinging one.
  Fixed x_speed = 0;
  Fixed y_speed = 0;
  int32_t tics = 0;  // Of waiting.
  int32_t wait_tics = 0;
  PolyDoorType type = PolyDoorType::None;
  bool closing = false;
};

// At level load, after the map's things. A polyobject that cannot be built is fatal.
void PO_Init();

// Null when no polyobject has the number.
Polyobj* PO_Find(int32_t number);

// False, with everything put back, when something is in the way.
bool PO_MovePolyobj(int32_t number, Fixed dx, Fixed dy);
bool PO_RotatePolyobj(int32_t number, Angle angle);
bool PO_IsBusy(int32_t number);

enum class Override : bool { Off, On };

// The line specials. Each is false when the polyobject already has a mover.
bool EV_RotatePoly(const SpecialArgs& args, int32_t direction, Override override);
bool EV_MovePoly(const SpecialArgs& args, bool times_eight, Override override);
bool EV_OpenPolyDoor(const SpecialArgs& args, PolyDoorType type);

}  // namespace tw::sarnu
