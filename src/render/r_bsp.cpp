#include "render/r_bsp.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/system/i_system.h"
#include "render/r_planes.h"
#include "render/r_rules.h"
#include "render/r_things.h"
#include "render/r_view.h"
#include "render/r_walls.h"
#include "world/p_geometry.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

struct ClipRange {
  bool empty() const { return last < first; }

  int first;
  int last;
};

constexpr ClipRange kNoColumns{0, -1};

// The side of a node that the eye is not on.
struct FarSide {
  const BoundingBox* box;
  uint16_t child;
};

// The planes that a sector's subsectors share. The walk often meets several of them in a row, and
// R_FindPlane gives the same planes for each until the next frame.
struct SectorPlanes {
  const Sector* sector = nullptr;
  Visplane* floor = nullptr;
  Visplane* ceiling = nullptr;
};

// A vertex's direction from the eye, kept for the frame: most vertices end several segs, and are
// met again from the subsectors on both sides of their lines.
struct SeenVertex {
  uint32_t frame = 0;
  Angle angle = 0;
};

struct {
  // The columns that solid walls have closed: in order, never touching, and beginning and ending
  // with what lies outside the view.
  std::vector<ClipRange> closed;
  std::vector<FarSide> postponed;
  SectorPlanes last_planes;
  uint32_t frame = 0;  // Counts the walks; a vertex seen in none of them has 0.
  std::vector<SeenVertex> vertices;
} walk;

[[gnu::always_inline]] inline Angle AngleToVertex(const Vertex& vertex) {
  // The level's loader takes every seg's vertices from its list.
  const size_t index =
      (reinterpret_cast<uintptr_t>(&vertex) - reinterpret_cast<uintptr_t>(level.vertices.data())) /
      sizeof(Vertex);
  if (index >= walk.vertices.size()) return R_AngleFromView(vertex.x, vertex.y);
  SeenVertex& seen = walk.vertices[index];
  if (seen.frame != walk.frame) seen = {walk.frame, R_AngleFromView(vertex.x, vertex.y)};
  return seen.angle;
}

// The last closed range reaches every column, so the search needs no other end.
std::vector<ClipRange>::iterator FirstClosedReaching(int column) {
  auto closed = walk.closed.begin();
  while (closed->last < column) ++closed;
  return closed;
}

int ColumnAt(Angle from_view) {
  return view.angle_column[(from_view + kAngle90) >> kAngleToFineShift];
}

// The columns between two directions that are less than half a turn apart.
ClipRange ColumnsBetween(Angle left, Angle right) {
  const Angle span = left - right;
  const Angle edge = view.column_angle[0];
  const Angle field = 2 * edge;
  left -= eye.angle;
  right -= eye.angle;
  if (left + edge > field) {
    if (left - edge >= span) return kNoColumns;
    left = edge;
  }
  if (edge - right > field) {
    if (-edge - right >= span) return kNoColumns;
    right = -edge;
  }
  return {ColumnAt(left), ColumnAt(right) - 1};
}

bool R_BoxVisible(const BoundingBox& box) {
  const bool west = eye.x <= box.left;
  const bool east = !west && eye.x >= box.right;
  const bool north = eye.y >= box.top;
  const bool south = !north && eye.y <= box.bottom;
  if (!west && !east && !north && !south) return true;

  // The corners that stand furthest to the left and to the right.
  const Angle left = R_AngleFromView(north || (east && !south) ? box.right : box.left,
                                     west || (north && !east) ? box.top : box.bottom);
  const Angle right = R_AngleFromView(south || (east && !north) ? box.right : box.left,
                                      east || (north && !west) ? box.top : box.bottom);
  if (left - right >= kAngle180) return true;

  const ClipRange range = ColumnsBetween(left, right);
  return !range.empty() && range.first < FirstClosedReaching(range.last)->first;
}

// Draws the pieces of the range that are not closed. Returns the first closed range that reaches
// the column before it, the first that a solid wall there would join.
std::vector<ClipRange>::iterator R_ClipPassRange(SeenWall& wall, ClipRange range) {
  const auto neighbour = FirstClosedReaching(range.first - 1);
  int x = range.first;
  for (auto closed = neighbour; x <= range.last; ++closed) {
    if (x < closed->first) R_RenderWallRange(wall, x, std::min(closed->first - 1, range.last));
    if (closed->last >= range.last) break;
    x = closed->last + 1;
  }
  return neighbour;
}

// The same, and then closes the range.
void R_ClipSolidRange(SeenWall& wall, ClipRange range) {
  const auto first = R_ClipPassRange(wall, range);
  auto end = first;
  for (; end != walk.closed.end() && end->first - 1 <= range.last; ++end) {
    range = {std::min(range.first, end->first), std::max(range.last, end->last)};
  }
  if (first == end) {
    walk.closed.insert(first, range);
  } else {
    *first = range;
    walk.closed.erase(first + 1, end);
  }
}

// A line that only triggers something.
bool IsInvisible(const Seg& seg, const Sector& front, const Sector& back) {
  return back.ceiling_height == front.ceiling_height && back.floor_height == front.floor_height &&
         back.ceiling_flat == front.ceiling_flat && R_FloorsLookAlike(front, back) &&
         seg.side->middle_texture == 0;
}

void R_AddSeg(SeenWall& wall, const Seg& seg) {
  const Angle left = AngleToVertex(*seg.v1);
  const Angle right = AngleToVertex(*seg.v2);
  if (left - right >= kAngle180) return;  // Seen from behind.
  const ClipRange range = ColumnsBetween(left, right);
  if (range.empty()) return;

  wall.seg = &seg;
  wall.first_angle = left;
  if (!seg.back_sector || R_IsClosedDoor(wall.front, *seg.back_sector)) {
    R_ClipSolidRange(wall, range);
  } else if (!IsInvisible(seg, wall.front, *seg.back_sector)) {
    R_ClipPassRange(wall, range);
  }
}

SectorPlanes FindSectorPlanes(const Sector& sector) {
  SectorPlanes planes{.sector = &sector};
  if (sector.floor_height < eye.z) {
    planes.floor =
        &R_FindPlane({sector.floor_height, sector.floor_flat, sector.light, sector.special});
  }
  if (sector.ceiling_height > eye.z || sector.ceiling_flat == surfaces.sky_flat) {
    planes.ceiling = &R_FindPlane({sector.ceiling_height, sector.ceiling_flat, sector.light, 0});
  }
  return planes;
}

void R_Subsector(const Subsector& subsector) {
  Sector& sector = *subsector.sector;
  if (walk.last_planes.sector != &sector) walk.last_planes = FindSectorPlanes(sector);
  SeenWall wall{
      .front = sector, .floor = walk.last_planes.floor, .ceiling = walk.last_planes.ceiling};
  R_AddSectorThings(sector);

  if (subsector.polyobject) {
    for (const Seg* seg : subsector.polyobject->segs) R_AddSeg(wall, *seg);
  }
  for (const Seg& seg : subsector.segs) R_AddSeg(wall, seg);
}

// Goes down to the nearest subsector, and leaves the other sides for later.
void R_WalkNode(uint16_t child) {
  while (!(child & kSubsectorBit)) {
    const Node& node = level.nodes[child];
    const int near = Number(R_SideOfNode(eye.x, eye.y, node));
    walk.postponed.push_back({&node.boxes[near ^ 1], node.children[near ^ 1]});
    child = node.children[near];
  }
  const int number = child & ~kSubsectorBit;
  if (number >= std::ssize(level.subsectors)) {
    I_Error("R_Subsector: ss %i with numss = %i", number,
            static_cast<int>(level.subsectors.size()));
  }
  R_Subsector(level.subsectors[number]);
}

// Takes the nearest of the postponed sides whose box may be seen, if one is left.
std::optional<uint16_t> NextVisibleSide() {
  while (!walk.postponed.empty()) {
    const FarSide side = walk.postponed.back();
    walk.postponed.pop_back();
    if (R_BoxVisible(*side.box)) return side.child;
  }
  return std::nullopt;
}

}  // namespace

void R_WalkScene() {
  walk.closed = {{-INT32_MAX, -1}, {view.width, INT32_MAX}};
  walk.last_planes = {};
  if (++walk.frame == 0 || walk.vertices.size() != level.vertices.size()) {
    walk.vertices.assign(level.vertices.size(), {});
    walk.frame = 1;
  }
  for (std::optional<uint16_t> child = level.root(); child; child = NextVisibleSide()) {
    R_WalkNode(*child);
  }
}

}  // namespace tw
