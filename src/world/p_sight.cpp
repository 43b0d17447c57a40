/*
 * Decides whether one actor can see another. P_CanSee asks the reject table first, then follows
 * the straight line between the two through the node tree or the block map, as world_rules says.
 * Both ways narrow a Window on the target where floors or ceilings step, and give up at a solid
 * line or when the window shuts. The node walk narrows as it goes, while the block map walk first
 * collects its crossings in the shared `trace`.
 */
#include "world/p_sight.h"

#include <algorithm>

#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_rules.h"
#include "world/p_trace.h"

namespace tw {
namespace {

// What can still be seen of the target: its top and bottom, as heights above the eye.
class Window {
 public:
  // The eye sits at three quarters of the height: 42 for a viewer 56 high.
  Window(const Actor& viewer, const Actor& target)
      : eye_z_(viewer.z + viewer.height - (viewer.height >> 2)),
        top_(target.top() - eye_z_),
        bottom_(target.z - eye_z_) {}

  // Narrows it to the gap between two sectors; false when nothing is left.
  bool PassThrough(const Sector& front, const Sector& back, Fixed fraction) {
    const Fixed ceiling = std::min(front.ceiling_height, back.ceiling_height);
    const Fixed floor = std::max(front.floor_height, back.floor_height);
    if (floor >= ceiling) return false;
    if (front.floor_height != back.floor_height) {
      // Scales the height to the far end of the path, where the target stands: a floor 16 above
      // the eye at fraction 1/2 hides what lies below 32 there.
      bottom_ = std::max(bottom_, M_FixedDivide(floor - eye_z_, fraction));
    }
    if (front.ceiling_height != back.ceiling_height) {
      top_ = std::min(top_, M_FixedDivide(ceiling - eye_z_, fraction));
    }
    return top_ > bottom_;
  }

 private:
  // Must stay declared before top_ and bottom_, whose initial values use it.
  Fixed eye_z_;
  Fixed top_;
  Fixed bottom_;
};

bool Rejected(const Actor& viewer, const Actor& target) {
  // The order of the pair counts. With 10 sectors, a viewer in 2 and a target in 3 make pair 23,
  // which is bit 7 of byte 2.
  const size_t pair =
      level.IndexOf(SectorOf(viewer)) * level.sectors.size() + level.IndexOf(SectorOf(target));
  return level.reject[pair / 8] & (1 << pair % 8);
}

enum class SightSide { Front, Back, On };

SightSide P_SideOfNode(Fixed x, Fixed y, const Divline& line) {
  const auto back_if = [](bool back) { return back ? SightSide::Back : SightSide::Front; };
  if (line.dx == 0) {
    if (x == line.x) return SightSide::On;
    return back_if(x < line.x ? line.dy > 0 : line.dy < 0);
  }
  if (line.dy == 0) {
    if (x == line.y) return SightSide::On;  // x against y: demos depend on the slip.
    return back_if(y <= line.y ? line.dx < 0 : line.dx > 0);
  }
  // Whole units keep the products within 32 bits, but a point less than a unit from the line can
  // come out as On.
  const int32_t left = (line.dy >> kFracBits) * ((x - line.x) >> kFracBits);
  const int32_t right = ((y - line.y) >> kFracBits) * (line.dx >> kFracBits);
  return right == left ? SightSide::On : back_if(right > left);
}

// Follows the line of sight down the node tree, nearer half first.
class NodeSight {
 public:
  NodeSight(const Actor& viewer, const Actor& target)
      : window_(viewer, target),
        path_{viewer.x, viewer.y, target.x - viewer.x, target.y - viewer.y},
        end_{target.x, target.y} {}

  // Recurses into the viewer's half and loops on into the far one. False from any subsector ends
  // the whole search.
  bool P_CrossNode(uint16_t child) {
    while (!(child & kSubsectorBit)) {
      const Node& node = level.nodes[child];
      const bool from_back = P_SideOfNode(path_.x, path_.y, node.partition) == SightSide::Back;
      child = node.children[from_back];
      const SightSide start = from_back ? SightSide::Back : SightSide::Front;
      // An end that is On never equals start, so both halves are then searched.
      if (P_SideOfNode(end_.x, end_.y, node.partition) == start) continue;
      if (!P_CrossNode(child)) return false;
      child = node.children[!from_back];
    }
    return P_CrossSubsector(level.subsectors[child & ~kSubsectorBit]);
  }

 private:
  bool Crosses(const Line& line) const {
    const Divline divline = line.divline();
    // On is a value of its own, so a line with one end exactly on the path and the other beside it
    // passes this half of the test.
    return P_SideOfNode(line.v1->x, line.v1->y, path_) !=
               P_SideOfNode(line.v2->x, line.v2->y, path_) &&
           P_SideOfNode(path_.x, path_.y, divline) != P_SideOfNode(end_.x, end_.y, divline);
  }

  bool P_CrossSubsector(const Subsector& subsector) {
    for (const Seg& seg : subsector.segs) {
      Line& line = *seg.line;
      // A line can have segs in several subsectors; the stamp makes it count once per search.
      if (line.stamp == checkcount) continue;
      line.stamp = checkcount;
      if (!Crosses(line)) continue;
      if (!line.back_sector || !line.two_sided() || !seg.back_sector) return false;

      const Sector& front = *seg.front_sector;
      const Sector& back = *seg.back_sector;
      if (front.floor_height == back.floor_height && front.ceiling_height == back.ceiling_height) {
        continue;
      }
      if (!window_.PassThrough(front, back, P_DivlineIntercept(path_, line.divline())))
        return false;
    }
    return true;
  }

  Window window_;
  Divline path_;
  Vertex end_;
};

bool InsideBlockMap(Fixed x, Fixed y) {
  BlockMap& map = level.block_map;
  return map.At(map.Column(x), map.Row(y)) != nullptr;
}

// Stores a two-sided line that the sight trace crosses; false for a solid one.
bool CollectSightLine(Line& line) {
  const Divline& path = trace.path;
  const Divline divline = line.divline();
  if (P_SideOfDivline(line.v1->x, line.v1->y, path) ==
          P_SideOfDivline(line.v2->x, line.v2->y, path) ||
      P_SideOfDivline(path.x, path.y, divline) ==
          P_SideOfDivline(path.x + path.dx, path.y + path.dy, divline)) {
    return true;
  }
  // Only a missing back sector makes a line solid here; the two-sided flag is not asked. The
  // narrowing later relies on this, as it dereferences back_sector.
  if (!line.back_sector) return false;
  trace.intercepts.Add({.fraction = P_DivlineIntercept(path, divline), .line = &line});
  return true;
}

bool P_SightTraversePath(const Actor& viewer, const Actor& target) {
  P_BeginTrace(viewer.x, viewer.y, target.x, target.y);
  if (!InsideBlockMap(trace.path.x, trace.path.y) || !InsideBlockMap(target.x, target.y)) {
    return false;
  }
  const bool unwalled = P_WalkTraceBlocks(
      [](int32_t column, int32_t row) { return P_VisitBlockLines(column, row, CollectSightLine); });

  Window window(viewer, target);
  const auto narrow = [&](const Intercept& intercept) {
    const Line& line = *intercept.line;
    P_ComputeLineOpening(line);  // A later shot may read what this leaves.
    return window.PassThrough(*line.front_sector, *line.back_sector, intercept.fraction);
  };
  // A solid line ends the block walk early and leaves the intercepts incomplete, so they are
  // walked only after a full one.
  return unwalled && P_WalkIntercepts(narrow, INT32_MAX);
}

}  // namespace

bool P_CanSee(const Actor& viewer, const Actor& target) {
  if (Rejected(viewer, target)) return false;
  if (world_rules.sight == SightMethod::BlockMap) return P_SightTraversePath(viewer, target);
  // Makes earlier stamps stale. Without it P_CrossSubsector would skip the lines that the last
  // search looked at.
  ++checkcount;
  return NodeSight(viewer, target).P_CrossNode(level.root());
}

}  // namespace tw
