/*
 * Builds a map's polyobjects from marked lines or explicitly numbered ones, moves them to their
 * start spots, and then drives them. PO_Init runs first and fills the list, the subsector links
 * and the block lists that the rest relies on. The EV functions attach a mover to a polyobject and
 * to its chain of mirrors; each tic the mover's Think calls PO_MovePolyobj or PO_RotatePolyobj.
 * Those take the shape off the block lists, shift its vertices, test for things in the way, and
 * either keep the result or undo it before linking it again. Movers hold the polyobject's number
 * and look it up when they need it, while the polyobject refers back to its current mover.
 */
#include "sarnu/level/p_polyobj.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_special_names.h"
#include "world/p_angles.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_rules.h"

namespace tw::sarnu {
namespace {

// The highest order number looked for on explicit lines. It limits the orders, not the segs, since
// one line may supply several segs.
constexpr int kMaxExplicitOrder = 63;
constexpr int16_t kStartLine = static_cast<int16_t>(Special::PolyobjStartLine);
constexpr int16_t kExplicitLine = static_cast<int16_t>(Special::PolyobjExplicitLine);

// For numbers that must exist: an unknown one is fatal. The dereference below relies on I_Error
// not returning.
Polyobj& Get(int32_t number, const char* message) {
  Polyobj* polyobj = PO_Find(number);
  if (!polyobj) I_Error(message, number);
  return *polyobj;
}

// A type of 10 or more falls back to 0: 9 stays 9, 12 becomes 0.
int32_t SequenceTypeOf(int32_t type) { return type < kPolySequenceTypes ? type : 0; }

// In eighths of a 256th of a turn per tic. The byte's top bit ends up as the sign, so a speed
// above 127 turns the other way.
int32_t TurnSpeed(int32_t a1, int32_t direction) {
  // For example, 8 forwards gives 0x08000000, and after the shift 0x01000000, a 256th of a turn
  // per tic. The multiplication is unsigned so that the overflow wraps instead of being undefined.
  const auto raw = static_cast<int32_t>(static_cast<uint32_t>(a1 * direction) * 0x1000000u);
  return raw >> 3;
}

// 256ths of a turn as an angle: 64 gives 0x40000000, a quarter turn. From 128 up the result is
// negative as a signed number, which is why turners count their distance down unsigned.
int32_t TurnAmount(int32_t a2) { return static_cast<int32_t>(static_cast<uint32_t>(a2) << 24); }

// In eighths of a unit per tic: 8 moves one unit, 4 half a unit.
Fixed SlideSpeed(int32_t a1) { return Units(a1) >> 3; }

// ---------------------------------------------------------------------------------------------
// Building.

bool SamePoint(const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; }

// From the seg after `start` round the loop back to its first vertex.
void FindLoopSegs(Seg& start, std::vector<Seg*>& segs) {
  // Points are compared by coordinates, not by address, so two vertices stored separately at one
  // place still join. Where several segs begin at the point, the first in level order is taken.
  const Vertex* point = start.v2;
  while (!SamePoint(*point, *start.v1)) {
    // A walk that takes more steps than there are segs has entered a loop that misses the start.
    Seg* next = nullptr;
    if (segs.size() <= level.segs.size()) {
      for (Seg& seg : level.segs) {
        if (SamePoint(*seg.v1, *point)) {
          next = &seg;
          break;
        }
      }
    }
    if (!next) I_Error("IterFindPolySegs:  Non-closed Polyobj located.\n");
    segs.push_back(next);
    point = next->v2;
  }
}

// The start seg goes in first because mirror() reads the mirror from the line of seg 0, in
// args[1]. Returns false when no line starts this number, which leaves the polyobject untouched
// for the explicit lines to fill.
bool BuildFromStartLine(Polyobj& polyobj, int32_t number) {
  for (Seg& seg : level.segs) {
    Line& line = *seg.line;
    if (line.special != kStartLine || line.args[0] != number) continue;
    if (!polyobj.segs.empty()) I_Error("SpawnPolyobj:  Polyobj %d already spawned.\n", number);
    line.special = 0;
    line.args[0] = 0;
    polyobj.segs.push_back(&seg);
    FindLoopSegs(seg, polyobj.segs);
    polyobj.number = number;
    polyobj.sequence_type = SequenceTypeOf(line.args[2]);
    return true;
  }
  return false;
}

bool IsExplicitLineOf(const Line& line, int32_t number) {
  return line.special == kExplicitLine && line.args[0] == number;
}

void BuildFromExplicitLines(Polyobj& polyobj, int32_t number) {
  for (int order = 1; order <= kMaxExplicitOrder; ++order) {
    const size_t before = polyobj.segs.size();
    for (Seg& seg : level.segs) {
      const Line& line = *seg.line;
      if (!IsExplicitLineOf(line, number)) continue;
      if (line.args[1] == 0) {
        I_Error("SpawnPolyobj:  Explicit line missing order number (probably %d) in poly %d.\n",
                order + 1, number);
      }
      if (line.args[1] != order) continue;
      polyobj.segs.push_back(&seg);
      if (polyobj.segs.size() > kMaxExplicitPolySegs) {
        I_Error("SpawnPolyobj:  psIndex > PO_MAXPOLYSEGS\n");
      }
    }
    // A line may have several segs, so the lines are cleared only once all are found.
    for (Seg& seg : level.segs) {
      Line& line = *seg.line;
      if (IsExplicitLineOf(line, number) && line.args[1] == order) {
        line.special = 0;
        line.args[0] = 0;
      }
    }
    if (polyobj.segs.size() == before) {
      const bool more = std::any_of(level.segs.begin(), level.segs.end(), [&](const Seg& seg) {
        return IsExplicitLineOf(*seg.line, number);
      });
      if (more) I_Error("SpawnPolyobj:  Missing explicit line %d for poly %d\n", order, number);
    }
  }
  // Left unbuilt, with number 0 and no segs. PO_Init stops on it later, since it can never get
  // base points.
  if (polyobj.segs.empty()) return;
  polyobj.number = number;
  // The mirror moves to where a start line keeps it.
  SpecialArgs& args = polyobj.segs[0]->line->args;
  // Explicit lines hold order, mirror and sequence type in args 1 to 3, start lines the mirror and
  // type in 1 and 2. This overwrites the order number, so it has to wait until the lines have been
  // collected.
  args[1] = args[2];
  polyobj.sequence_type = SequenceTypeOf(args[3]);
}

// The angle field of the spot carries the polyobject's number, not a direction. A start line takes
// precedence over explicit lines.
void SpawnPolyobj(Polyobj& polyobj, const MapThing& spot) {
  polyobj.start_spot = {Units(spot.x), Units(spot.y), 0};
  polyobj.crush = spot.type == kCrushingPolyobjSpot;
  if (!BuildFromStartLine(polyobj, spot.angle)) BuildFromExplicitLines(polyobj, spot.angle);
}

// Whether an earlier seg of the list starts at the same vertex, which has then moved already.
bool VertexSeenBefore(const Polyobj& polyobj, size_t index) {
  // Compared by address, unlike the search for the loop: separate vertices at the same coordinates
  // must each be moved.
  const Vertex* vertex = polyobj.segs[index]->v1;
  for (size_t i = 0; i < index; ++i) {
    if (polyobj.segs[i]->v1 == vertex) return true;
  }
  return false;
}

// Moves every line box once and every first vertex once.
void ShiftSegs(Polyobj& polyobj, Fixed dx, Fixed dy, bool previous_too) {
  // A new count makes the stamps of earlier passes stale. A line split into several segs would
  // otherwise have its box shifted once per seg.
  ++checkcount;
  for (size_t i = 0; i < polyobj.segs.size(); ++i) {
    Seg& seg = *polyobj.segs[i];
    if (seg.line->stamp != checkcount) {
      BoundingBox& box = seg.line->box;
      box.top += dy;
      box.bottom += dy;
      box.left += dx;
      box.right += dx;
      seg.line->stamp = checkcount;
    }
    if (!VertexSeenBefore(polyobj, i)) {
      seg.v1->x += dx;
      seg.v1->y += dy;
    }
    // Each seg has its own entry here, so these need no check for shared vertices.
    if (previous_too) {
      polyobj.previous_points[i].x += dx;
      polyobj.previous_points[i].y += dy;
    }
  }
}

// Moves the shape so that its anchor lands on the start spot, then records the first vertices
// relative to that spot. With the anchor at (1000, 0) and the spot at (200, 64), a vertex at
// (1010, 0) moves to (210, 64) and its base point is (10, 0).
void TranslateToStartSpot(const MapThing& anchor) {
  Polyobj* found = PO_Find(anchor.angle);
  if (!found) I_Error("TranslateToStartSpot:  Unable to match polyobj tag: %d\n", anchor.angle);
  Polyobj& polyobj = *found;
  // Besides catching an unbuilt polyobject, this keeps the averages below from dividing by zero.
  if (polyobj.segs.empty()) {
    I_Error("TranslateToStartSpot:  Anchor point located without a StartSpot point: %d\n",
            anchor.angle);
  }
  const size_t count = polyobj.segs.size();
  polyobj.base_points.resize(count);
  polyobj.previous_points.resize(count);
  const Fixed dx = Units(anchor.x) - polyobj.start_spot.x;
  const Fixed dy = Units(anchor.y) - polyobj.start_spot.y;
  ShiftSegs(polyobj, -dx, -dy, false);

  // Summed in whole units, because fixed-point sums would soon overflow: 33 vertices at x = 1000
  // already pass the 32-bit limit.
  int32_t sum_x = 0;
  int32_t sum_y = 0;
  for (size_t i = 0; i < count; ++i) {
    const Vertex& vertex = *polyobj.segs[i]->v1;
    sum_x += vertex.x >> kFracBits;
    sum_y += vertex.y >> kFracBits;
    polyobj.base_points[i] = {vertex.x - polyobj.start_spot.x, vertex.y - polyobj.start_spot.y};
  }
  const auto segs = static_cast<int32_t>(count);
  // The average of the first vertices picks the subsector that holds the polyobject. A subsector
  // has room for one, so a second is fatal.
  Subsector& subsector = R_SubsectorAt(Units(sum_x / segs), Units(sum_y / segs));
  if (subsector.polyobject) {
    I_Error("PO_TranslateToStartSpot:  Multiple polyobjs in a single subsector.\n");
  }
  subsector.polyobject = &polyobj;
}

// ---------------------------------------------------------------------------------------------
// The block lists.

BlockMap& Map() { return level.block_map; }

bool InsideMap(int32_t column, int32_t row) {
  return column >= 0 && row >= 0 && column < Map().columns && row < Map().rows;
}

std::vector<PolyobjectShape*>& ListAt(int32_t column, int32_t row) {
  return Map().polyobjects[row * Map().columns + column];
}

// Remembers the covered blocks, since UnlinkPolyobj clears exactly those. Linking again without
// unlinking first would leave stale pointers in the old blocks. Blocks outside the map are skipped
// both here and there.
void LinkPolyobj(Polyobj& polyobj) {
  BoundingBox box;
  M_BoxClear(box);
  for (const Seg* seg : polyobj.segs) M_BoxAddPoint(box, seg->v1->x, seg->v1->y);
  polyobj.blocks = P_BlocksUnder(box);
  P_VisitBlocks(polyobj.blocks, [&](int32_t column, int32_t row) {
    if (!InsideMap(column, row)) return true;
    std::vector<PolyobjectShape*>& list = ListAt(column, row);
    const auto free = std::find(list.begin(), list.end(), nullptr);
    if (free != list.end()) {
      *free = &polyobj;
    } else {
      list.push_back(&polyobj);
    }
    return true;
  });
}

void UnlinkPolyobj(Polyobj& polyobj) {
  P_VisitBlocks(polyobj.blocks, [&](int32_t column, int32_t row) {
    if (!InsideMap(column, row)) return true;
    std::vector<PolyobjectShape*>& list = ListAt(column, row);
    const auto found = std::find(list.begin(), list.end(), &polyobj);
    // The slot is emptied rather than erased, and a later link reuses it, so whoever walks a list
    // must expect null entries.
    if (found != list.end()) *found = nullptr;
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Blocking and pushing.

Fixed PushForce(const Polyobj& polyobj) {
  // A faster mover pushes harder, between one and four units. A turner at 0x02000000 per tic gives
  // two units, a slide of 16 units per tic also two. Without a mover the push is one unit.
  Thinker* mover = polyobj.mover.get();
  if (!mover) return kFracUnit;
  Fixed force = 0;
  if (const PolyTurner* turner = mover->As<PolyTurner>()) {
    force = turner->speed >> 8;
  } else if (const PolyMoverLine* line = mover->As<PolyMoverLine>()) {
    force = line->speed >> 3;
  } else if (const PolyDoor* door = mover->As<PolyDoor>()) {
    force = door->speed >> 3;
  }
  return std::clamp(force, kFracUnit, 4 * kFracUnit);
}

void ThrustThing(Actor& thing, const Seg& seg, const Polyobj& polyobj) {
  // Things that are neither shootable nor players are not pushed, yet a solid one still blocks,
  // because SegBlocks counts it regardless.
  if (!thing.flags.Has(ActorFlag::Shootable) && !polyobj_world.is_player(thing)) return;
  const Fixed force = PushForce(polyobj);
  // A quarter turn off the seg's own angle, so the push is at right angles to the seg.
  const uint32_t fine = (seg.angle - kAngle90) >> kAngleToFineShift;
  const Fixed thrust_x = M_FixedMultiply(force, FineCosine(fine));
  const Fixed thrust_y = M_FixedMultiply(force, FineSine(fine));
  thing.vx += thrust_x;
  thing.vy += thrust_y;
  // Damage falls only where the thing cannot stand at the place the thrust alone would take it to,
  // as when it is pinned against a wall.
  if (polyobj.crush && !world_rules.position_check(thing, thing.x + thrust_x, thing.y + thrust_y)) {
    polyobj_world.damage(thing, kPolyCrushDamage);
  }
}

bool Overlaps(const BoundingBox& a, const BoundingBox& b) {
  // Strict comparisons: boxes that merely share an edge do not overlap.
  return a.right > b.left && a.left < b.right && a.top > b.bottom && a.bottom < b.top;
}

bool SegBlocks(const Seg& seg, const Polyobj& polyobj) {
  const Line& line = *seg.line;
  // Widened by the largest radius so that a thing centred in a neighbouring block but reaching
  // over the line is found, then clipped to the map.
  BlockBox blocks = P_BlocksUnder(line.box, kMaxRadius);
  blocks = {.top = std::min(blocks.top, Map().rows - 1),
            .bottom = std::max(blocks.bottom, 0),
            .left = std::max(blocks.left, 0),
            .right = std::min(blocks.right, Map().columns - 1)};
  bool blocked = false;
  P_VisitThingsIn(blocks, [&](Actor& thing) {
    if (!thing.flags.Has(ActorFlag::Solid) && !polyobj_world.is_player(thing)) return true;
    const BoundingBox box = BoxAround(thing.x, thing.y, thing.radius);
    // The box test comes first and is cheap; the line then has to pass through the thing's box,
    // with corners on both sides.
    if (!Overlaps(box, line.box) || P_SideOfLineForBox(box, line) != BoxSide::Both) return true;
    ThrustThing(thing, seg, polyobj);
    blocked = true;
    // The visit goes on after a hit, so that everything touching the seg gets its push in the same
    // tic.
    return true;
  });
  return blocked;
}

bool AnySegBlocks(const Polyobj& polyobj) {
  bool blocked = false;
  // No early exit, for the same reason: a later seg may have things of its own to push.
  for (const Seg* seg : polyobj.segs) blocked |= SegBlocks(*seg, polyobj);
  return blocked;
}

// For turns, which change a line's slope. A slide keeps the deltas and only needs the box shifted,
// which ShiftSegs does itself.
void UpdateLine(Line& line) {
  line.dx = line.v2->x - line.v1->x;
  line.dy = line.v2->y - line.v1->y;
  P_UpdateLineBounds(line);
}

// ---------------------------------------------------------------------------------------------
// Movers.

void StartSequence(const Polyobj& polyobj) {
  polyobj_world.start_sequence(polyobj.start_spot, kPolySequenceBase + polyobj.sequence_type);
}

// Detaches the mover unless an overriding one has taken its place.
void FinishMover(Thinker& mover, int32_t number) {
  if (Polyobj* polyobj = PO_Find(number); polyobj && polyobj->mover.get() == &mover) {
    polyobj->mover = nullptr;
  }
  // Reported even when another mover has taken over and the polyobject is still moving.
  P_ScriptPolyobjIdle(number);
  P_MarkThinkerRemoved(mover);
}

uint32_t Magnitude(int32_t value) {
  // Negated as unsigned, so that even the lowest 32-bit value has a defined magnitude.
  return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

// The last step is shortened to what is left, keeping the direction.
int32_t WithSignOf(uint32_t magnitude, int32_t sign) {
  return sign < 0 ? static_cast<int32_t>(0u - magnitude) : static_cast<int32_t>(magnitude);
}

// Each link of the mirror chain once; a missing mirror, or one that is already busy without
// override, ends it.
template <typename Attach>
void FollowMirrors(Polyobj& first, Override override, Attach attach) {
  // The first number counts as visited, so a chain 1, 2, 3 and back to 1 attaches to 2 as link 1
  // and to 3 as link 2, then stops.
  std::vector<int32_t> visited{first.number};
  for (Polyobj* current = &first; current->mirror() != 0;) {
    const int32_t number = current->mirror();
    Polyobj* mirror = PO_Find(number);
    if (!mirror || std::find(visited.begin(), visited.end(), number) != visited.end()) return;
    if (mirror->mover && override == Override::Off) return;
    visited.push_back(number);
    attach(*mirror, static_cast<int>(visited.size()) - 1);
    current = mirror;
  }
}

template <typename T>
T& NewMover(Polyobj& polyobj) {
  T& mover = P_NewThinker<T>();
  mover.polyobj = polyobj.number;
  polyobj.mover = &mover;
  return mover;
}

// The speed must be set before this, as both components are derived from it. The angle is kept so
// that the last, shortened step can be aimed again.
void AimSlide(PolyMover& mover, uint32_t fine) {
  mover.angle = static_cast<int32_t>(fine & kFineMask);
  mover.x_speed = M_FixedMultiply(mover.speed, FineCosine(fine));
  mover.y_speed = M_FixedMultiply(mover.speed, FineSine(fine));
}

// The fine angle of the n-th link of a chain that turns round at every link.
uint32_t MirroredFine(int32_t a2, int link) {
  // Byte 64 is 90 degrees: link 1 gets 270, link 2 gets 90 again. Unsigned wrapping drops the full
  // turns.
  return ((static_cast<uint32_t>(a2) << 24) + static_cast<uint32_t>(link) * kAngle180) >>
         kAngleToFineShift;
}

}  // namespace

void PO_Init() {
  size_t count = 0;
  for (const MapThing& thing : level.things) {
    count += thing.type == kPolyobjSpot || thing.type == kCrushingPolyobjSpot;
  }
  polyobjs.clear();
  // Sized once, before anything is built: subsectors and block lists keep pointers to the
  // elements, which growing the vector later would invalidate.
  polyobjs.resize(count);

  size_t next = 0;
  for (const MapThing& thing : level.things) {
    if (thing.type == kPolyobjSpot || thing.type == kCrushingPolyobjSpot) {
      SpawnPolyobj(polyobjs[next++], thing);
    }
  }
  // A separate pass, because an anchor may come before its start spot in the map and is matched by
  // a number that is known only after building.
  for (const MapThing& thing : level.things) {
    if (thing.type == kPolyobjAnchor) TranslateToStartSpot(thing);
  }
  for (const Polyobj& polyobj : polyobjs) {
    if (polyobj.base_points.empty()) {
      I_Error("PO_Init:  StartSpot located without an Anchor point: %d\n", polyobj.number);
    }
  }
  // One empty list per block. Linking comes last, when the shapes are at their start spots.
  Map().polyobjects.assign(Map().blocks.size(), {});
  for (Polyobj& polyobj : polyobjs) LinkPolyobj(polyobj);
}

Polyobj* PO_Find(int32_t number) {
  for (Polyobj& polyobj : polyobjs) {
    if (polyobj.number == number) return &polyobj;
  }
  return nullptr;
}

// Tries the shift and tests it in place, then takes it back if a thing is in the way. Things that
// were pushed keep their thrust, so a blocked mover that tries again each tic can clear its path.
bool PO_MovePolyobj(int32_t number, Fixed dx, Fixed dy) {
  Polyobj& polyobj = Get(number, "PO_MovePolyobj:  Invalid polyobj number: %d\n");
  UnlinkPolyobj(polyobj);
  ShiftSegs(polyobj, dx, dy, true);
  if (AnySegBlocks(polyobj)) {
    ShiftSegs(polyobj, -dx, -dy, true);
    LinkPolyobj(polyobj);
    return false;
  }
  // The spot follows only a successful move, so that later turns go round the new place.
  polyobj.start_spot.x += dx;
  polyobj.start_spot.y += dy;
  LinkPolyobj(polyobj);
  return true;
}

bool PO_RotatePolyobj(int32_t number, Angle angle) {
  Polyobj& polyobj = Get(number, "PO_RotatePolyobj:  Invalid polyobj number: %d\n");
  UnlinkPolyobj(polyobj);
  // Turned from the base points by the total angle, not from the current vertices by the step, so
  // rounding errors do not add up over many tics.
  const uint32_t fine = (polyobj.angle + angle) >> kAngleToFineShift;
  const Fixed cosine = FineCosine(fine);
  const Fixed sine = FineSine(fine);
  for (size_t i = 0; i < polyobj.segs.size(); ++i) {
    Vertex& vertex = *polyobj.segs[i]->v1;
    polyobj.previous_points[i] = {vertex.x, vertex.y};
    const PolyPoint& base = polyobj.base_points[i];
    vertex.x =
        M_FixedMultiply(base.x, cosine) - M_FixedMultiply(base.y, sine) + polyobj.start_spot.x;
    vertex.y =
        M_FixedMultiply(base.y, cosine) + M_FixedMultiply(base.x, sine) + polyobj.start_spot.y;
  }

  bool blocked = false;
  ++checkcount;
  for (Seg* seg : polyobj.segs) {
    blocked |= SegBlocks(*seg, polyobj);
    if (seg->line->stamp != checkcount) {
      UpdateLine(*seg->line);
      seg->line->stamp = checkcount;
    }
    seg->angle += angle;
  }
  if (blocked) {
    for (size_t i = 0; i < polyobj.segs.size(); ++i) {
      polyobj.segs[i]->v1->x = polyobj.previous_points[i].x;
      polyobj.segs[i]->v1->y = polyobj.previous_points[i].y;
    }
    // The lines still carry the stamp of the pass above; without a new count they would be skipped
    // and keep the bounds of the refused turn.
    ++checkcount;
    for (Seg* seg : polyobj.segs) {
      if (seg->line->stamp != checkcount) {
        UpdateLine(*seg->line);
        seg->line->stamp = checkcount;
      }
      seg->angle -= angle;
    }
    LinkPolyobj(polyobj);
    return false;
  }
  polyobj.angle += angle;
  LinkPolyobj(polyobj);
  return true;
}

// An unknown number counts as idle, not as an error.
bool PO_IsBusy(int32_t number) {
  const Polyobj* polyobj = PO_Find(number);
  return polyobj && polyobj->mover;
}

bool EV_RotatePoly(const SpecialArgs& args, int32_t direction, Override override) {
  Polyobj& polyobj = Get(args[0], "EV_RotatePoly:  Invalid polyobj num: %d\n");
  if (polyobj.mover && override == Override::Off) return false;
  int32_t distance = TurnAmount(args[2]);
  // Zero asks for a full turn. It falls two angle units short, since 0 would mean nothing left to
  // go and 0xFFFFFFFF is kTurnForever.
  if (args[2] == 0) distance = static_cast<int32_t>(0xFFFFFFFEu);
  if (args[2] == 255) distance = kTurnForever;

  PolyTurner& turner = NewMover<PolyTurner>(polyobj);
  turner.distance = distance;
  turner.speed = TurnSpeed(args[1], direction);
  StartSequence(polyobj);

  // Each mirror turns the other way from the one before it. The speed is worked out afresh from
  // the turned direction, so a speed byte of 128, whose product wraps to the same value either
  // way, turns its mirrors the same way as itself.
  FollowMirrors(polyobj, override, [&](Polyobj& mirror, int) {
    PolyTurner& mirrored = NewMover<PolyTurner>(mirror);
    mirrored.distance = distance;
    direction = -direction;
    mirrored.speed = TurnSpeed(args[1], direction);
    StartSequence(mirror);
  });
  return true;
}

// Takes the speed, direction and distance from args 1 to 3. Mirrors cover the same distance at the
// same speed, each heading opposite to the link before it.
bool EV_MovePoly(const SpecialArgs& args, bool times_eight, Override override) {
  Polyobj& polyobj = Get(args[0], "EV_MovePoly:  Invalid polyobj num: %d\n");
  if (polyobj.mover && override == Override::Off) return false;
  const Fixed distance = Units(args[3]) * (times_eight ? 8 : 1);
  const Fixed speed = SlideSpeed(args[1]);

  const auto start = [&](Polyobj& target, int link) {
    PolyMoverLine& mover = NewMover<PolyMoverLine>(target);
    mover.distance = distance;
    mover.speed = speed;
    AimSlide(mover, MirroredFine(args[2], link));
    StartSequence(target);
  };
  start(polyobj, 0);
  FollowMirrors(polyobj, override, start);
  return true;
}

// There is no override here: a busy polyobject refuses, and a busy mirror ends the chain. A
// sliding door takes direction, distance and wait from args 2 to 4, a swinging one its turn and
// wait from args 2 and 3.
bool EV_OpenPolyDoor(const SpecialArgs& args, PolyDoorType type) {
  Polyobj& polyobj = Get(args[0], "EV_OpenPolyDoor:  Invalid polyobj num: %d\n");
  if (polyobj.mover) return false;

  int32_t speed = 0;
  int32_t direction = 1;
  const auto start = [&](Polyobj& target, int link) {
    PolyDoor& door = NewMover<PolyDoor>(target);
    door.type = type;
    if (type == PolyDoorType::Slide) {
      door.wait_tics = args[4];
      door.speed = SlideSpeed(args[1]);
      door.distance = door.total_distance = Units(args[3]);
      const uint32_t fine = MirroredFine(args[2], link);
      door.direction = static_cast<int32_t>(fine);
      door.x_speed = M_FixedMultiply(door.speed, FineCosine(fine));
      door.y_speed = M_FixedMultiply(door.speed, FineSine(fine));
    } else {
      door.wait_tics = args[3];
      door.speed = speed;
      door.direction = direction;
      door.distance = door.total_distance = TurnAmount(args[2]);
      // Flipped after use, so that the next mirror swings the other way.
      speed = static_cast<int32_t>(0u - static_cast<uint32_t>(speed));
      direction = -direction;
    }
    StartSequence(target);
  };
  // The lambda reads this by reference on each call, so it has to be set before the first start.
  speed = TurnSpeed(args[1], 1);
  start(polyobj, 0);
  FollowMirrors(polyobj, Override::Off, start);
  return true;
}

void PolyMoverLine::Think() {
  // While blocked, the distance is left alone and the same step is tried on the next tic.
  if (!PO_MovePolyobj(polyobj, x_speed, y_speed)) return;
  const uint32_t step = Magnitude(speed);
  distance = static_cast<int32_t>(static_cast<uint32_t>(distance) - step);
  if (distance == 0) {
    if (Polyobj* moved = PO_Find(polyobj)) polyobj_world.stop_sequence(moved->start_spot);
    FinishMover(*this, polyobj);
    return;
  }
  // Ten units at four per tic leave 6, then 2; the speed drops to 2 and the next step ends at
  // exactly 0, the value tested above.
  if (static_cast<uint32_t>(distance) < step) {
    speed = WithSignOf(static_cast<uint32_t>(distance), speed);
    AimSlide(*this, static_cast<uint32_t>(angle));
  }
}

void PolyTurner::Think() {
  if (!PO_RotatePolyobj(polyobj, static_cast<Angle>(speed))) return;
  // Checked before the countdown, which would otherwise turn the marker into an ordinary distance.
  if (distance == kTurnForever) return;
  const uint32_t step = Magnitude(speed);
  distance = static_cast<int32_t>(static_cast<uint32_t>(distance) - step);
  if (distance == 0) {
    if (Polyobj* turned = PO_Find(polyobj)) polyobj_world.stop_sequence(turned->start_spot);
    FinishMover(*this, polyobj);
    return;
  }
  if (static_cast<uint32_t>(distance) < step) {
    speed = WithSignOf(static_cast<uint32_t>(distance), speed);
  }
}

// Opens, waits, closes and then ends. The same fields serve both ways: on reaching the open end
// the door restores its distance and reverses its speed.
void PolyDoor::Think() {
  const bool slides = type == PolyDoorType::Slide;
  Polyobj& door = Get(polyobj, slides ? "PO_MovePolyobj:  Invalid polyobj number: %d\n"
                                      : "PO_RotatePolyobj:  Invalid polyobj number: %d\n");
  // The sound starts on the tic that ends the wait, and movement on the one after. With a wait of
  // 0 this is skipped and closing begins on the next tic.
  if (tics > 0) {
    if (--tics == 0) StartSequence(door);
    return;
  }
  const bool moved = slides ? PO_MovePolyobj(polyobj, x_speed, y_speed)
                            : PO_RotatePolyobj(polyobj, static_cast<Angle>(speed));
  if (moved) {
    distance = static_cast<int32_t>(static_cast<uint32_t>(distance) - Magnitude(speed));
    // The last step is not shortened. A slide of 10 units at 4 per tic takes three steps and goes
    // 12; closing takes the same three steps, so the door still returns to where it began.
    if (distance > 0) return;
    polyobj_world.stop_sequence(door.start_spot);
    if (closing) {
      FinishMover(*this, polyobj);
      return;
    }
    distance = total_distance;
    closing = true;
    tics = wait_tics;
    if (slides) {
      direction = (kFineAngles - 1) - direction;
      x_speed = -x_speed;
      y_speed = -y_speed;
    } else {
      speed = -speed;
    }
    return;
  }
  // Blocked: only a closing door that does not crush gives way.
  if (door.crush || !closing) return;
  if (slides) {
    x_speed = -x_speed;
    y_speed = -y_speed;
    direction = (kFineAngles - 1) - direction;
  } else {
    speed = -speed;
  }
  // What has been closed so far is what must be reopened: with 6 of 10 units left to close, 4 are
  // to be undone. Once open again, the door waits and makes another attempt.
  distance = total_distance - distance;
  closing = false;
  StartSequence(door);
}

}  // namespace tw::sarnu
