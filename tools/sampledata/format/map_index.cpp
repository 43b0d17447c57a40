/*
 * Builds the node tree and the block map from a map's lines and vertices, which must be there
 * first. For the tree, each side of a line becomes a seg, and the set of segs is divided along the
 * line of one of them until no line divides what is left; such a rest becomes a subsector. Both
 * halves of a division are finished before their node is stored. The block map is separate: it
 * lists, for each square of a grid, the lines that touch it.
 */
#include "sampledata/format/map_index.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace tw::sample {
namespace {

// A seg keeps its exact ends until it is written, so that rounding never adds up.
struct Spot {
  double x, y;
};

// Splitting moves only from and to. The whole line stays with each piece, so partitions, angles
// and offsets are still worked out from whole coordinates.
struct Seg {
  Spot from, to;
  Point line_from, line_to;  // The whole line, in the seg's direction.
  int line, side;
};

enum class Placement { Right, Left, Across };

// The crossing and starts_right mean something only when the placement is Across.
struct Comparison {
  Placement placement;
  Spot crossing{};
  bool starts_right = false;
};

// A cross product with the sign of SideOf, so it is the distance times the partition's length. For
// a partition from 0,0 to 0,64, the spot 10,5 gives 640, which is 10 units to the right.
double DistanceRight(const Seg& partition, Spot spot) {
  const Point a = partition.line_from;
  const Point b = partition.line_to;
  const double side = (spot.x - a.x) * (b.y - a.y) - (spot.y - a.y) * (b.x - a.x);
  // A computed crossing seldom lies exactly on the line. Without the snap to zero, a piece just
  // cut there could count as crossing again and be cut into slivers.
  return std::abs(side) < 1e-4 ? 0 : side;
}

Comparison Compare(const Seg& partition, const Seg& seg) {
  const double from = DistanceRight(partition, seg.from);
  const double to = DistanceRight(partition, seg.to);
  // On the partition's own line, direction decides. So a partition is always to the right of
  // itself, and the other side of a two-sided line goes left.
  if (from == 0 && to == 0) {
    const bool same_way =
        (partition.line_from < partition.line_to) == (seg.line_from < seg.line_to);
    return {same_way ? Placement::Right : Placement::Left};
  }
  if (from >= 0 && to >= 0) return {Placement::Right};
  if (from <= 0 && to <= 0) return {Placement::Left};
  // The ends have opposite signs here, so the divisor can't be zero. Ends at 640 and -1920 give
  // 640 / 2560, a crossing a quarter of the way along.
  const double part = from / (from - to);
  return {Placement::Across,
          {std::lerp(seg.from.x, seg.to.x, part), std::lerp(seg.from.y, seg.to.y, part)},
          from > 0};
}

Point Round(Spot spot) {
  return {static_cast<int>(std::lround(spot.x)), static_cast<int>(std::lround(spot.y))};
}

bool IsWhole(Spot spot) {
  const Point rounded = Round(spot);
  return std::abs(spot.x - rounded.x) + std::abs(spot.y - rounded.y) < 1e-6;
}

// Lower is better; nothing when the seg's line divides nothing off. A split between whole
// coordinates costs most, because it bends the wall a little.
std::optional<int> PartitionCost(const Seg& partition, const std::vector<Seg>& segs) {
  constexpr int kSplitCost = 6;
  constexpr int kBentSplitCost = 200;
  int right = 0, left = 0, cost = 0;
  for (const Seg& seg : segs) {
    const Comparison comparison = Compare(partition, seg);
    // A seg that is split counts on both sides. With 10 segs only right, 6 only left and one split
    // at a whole spot, the cost is 6 + |11 - 7| = 10.
    right += comparison.placement != Placement::Left;
    left += comparison.placement != Placement::Right;
    if (comparison.placement == Placement::Across) {
      cost += IsWhole(comparison.crossing) ? kSplitCost : kBentSplitCost;
    }
  }
  // Only the left can be empty, because the partition itself counts as right.
  if (left == 0) return std::nullopt;
  return cost + std::abs(right - left);
}

// The best of an even sample of the segs; null when they bound a convex area.
const Seg* ChoosePartition(const std::vector<Seg>& segs) {
  constexpr size_t kSampleSize = 24;
  // Up to 23 segs are all tried; 100 segs give a stride of 5 and 20 tries.
  const size_t stride = segs.size() / kSampleSize + 1;
  const Seg* best = nullptr;
  int best_cost = 0;
  // A further pass, shifted by one, runs only while nothing has been found. Null therefore means
  // that every seg was tried, not just a sample.
  for (size_t first = 0; first < stride && !best; ++first) {
    for (size_t i = first; i < segs.size(); i += stride) {
      const std::optional<int> cost = PartitionCost(segs[i], segs);
      if (cost && (!best || *cost < best_cost)) {
        best = &segs[i];
        best_cost = *cost;
      }
    }
  }
  return best;
}

Bounds BoundsOfSegs(const std::vector<Seg>& segs) {
  std::vector<Point> ends;
  for (const Seg& seg : segs) ends.insert(ends.end(), {Round(seg.from), Round(seg.to)});
  return BoundsOf(ends);
}

class NodeBuilder {
 public:
  explicit NodeBuilder(MapData& map) : map_(map) {
    // The vertices must be distinct: the size equals a vertex's index only while each emplace adds
    // an entry.
    for (const Point vertex : map.vertices) vertices_.emplace(vertex, vertices_.size());
  }

  // Returns the number by which the parent refers to this part of the tree.
  int Divide(const std::vector<Seg>& segs) {
    const Seg* partition = ChoosePartition(segs);
    if (!partition) return AddSubsector(segs);

    std::vector<Seg> right, left;
    for (const Seg& seg : segs) {
      const Comparison comparison = Compare(*partition, seg);
      if (comparison.placement == Placement::Across) {
        // Both pieces end at the same unrounded crossing.
        Seg head = seg, tail = seg;
        head.to = tail.from = comparison.crossing;
        right.push_back(comparison.starts_right ? head : tail);
        left.push_back(comparison.starts_right ? tail : head);
      } else {
        (comparison.placement == Placement::Right ? right : left).push_back(seg);
      }
    }
    const Point a = partition->line_from;
    const Point b = partition->line_to;
    // Braces evaluate from left to right, so the right subtree is numbered before the left. Both
    // are in the map before this node is pushed, which puts the root last. Neither half is empty,
    // as BoundsOfSegs requires.
    const NodeRecord node{a,
                          {b.x - a.x, b.y - a.y},
                          {BoundsOfSegs(right), BoundsOfSegs(left)},
                          {Divide(right), Divide(left)}};
    map_.nodes.push_back(node);
    return static_cast<int>(map_.nodes.size()) - 1;
  }

 private:
  int AddSubsector(const std::vector<Seg>& segs) {
    const int number = static_cast<int>(map_.subsectors.size());
    map_.subsectors.push_back({static_cast<int>(segs.size()), static_cast<int>(map_.segs.size())});
    for (const Seg& seg : segs) {
      const Point start = seg.line_from;
      const double radians = std::atan2(seg.line_to.y - start.y, seg.line_to.x - start.x);
      // A full turn is 0x10000: north gives 0x4000, and south gives -0x4000, which the mask turns
      // into 0xC000.
      const int angle = static_cast<int>(std::lround(radians / std::numbers::pi * 0x8000)) & 0xFFFF;
      // Measured from where the line starts in the seg's direction, so for a back side from the
      // line's second vertex.
      const double offset = std::hypot(seg.from.x - start.x, seg.from.y - start.y);
      map_.segs.push_back({Vertex(seg.from), Vertex(seg.to), angle, seg.line, seg.side,
                           static_cast<int>(std::lround(offset))});
    }
    return number | kSubsectorBit;
  }

  int Vertex(Spot spot) {
    // Spots that round to the same point share a vertex, so the two sides of a line split at one
    // place stay joined.
    const auto [entry, is_new] = vertices_.try_emplace(Round(spot), map_.vertices.size());
    if (is_new) map_.vertices.push_back(entry->first);
    return entry->second;
  }

  MapData& map_;
  std::map<Point, int> vertices_;
};

Seg WholeSeg(Point a, Point b, int line, int side) {
  return {{1.0 * a.x, 1.0 * a.y}, {1.0 * b.x, 1.0 * b.y}, a, b, line, side};
}

constexpr int kBlockSize = 128;

// Tests the endless line through a and b, so the caller must offer only blocks within the line's
// bounds. A corner exactly on the line counts for both sides, so a mere touch is enough.
bool PassesThroughBlock(Point a, Point b, Point corner) {
  bool right = false, left = false;
  for (const int dx : {0, kBlockSize}) {
    for (const int dy : {0, kBlockSize}) {
      const int64_t side = SideOf(a, b, {corner.x + dx, corner.y + dy});
      right |= side >= 0;
      left |= side <= 0;
    }
  }
  return right && left;
}

}  // namespace

// There must be at least one point.
Bounds BoundsOf(std::span<const Point> points) {
  Bounds box{points[0].y, points[0].y, points[0].x, points[0].x};
  for (const Point p : points) {
    box = {std::max(box.top, p.y), std::min(box.bottom, p.y), std::min(box.left, p.x),
           std::max(box.right, p.x)};
  }
  return box;
}

void BuildNodes(MapData& map) {
  std::vector<Seg> segs;
  for (int i = 0; i < std::ssize(map.lines); ++i) {
    const Point a = map.vertices[map.lines[i].v1];
    const Point b = map.vertices[map.lines[i].v2];
    segs.push_back(WholeSeg(a, b, i, 0));
    // The back's seg runs the other way, so that its sector, too, is on its right.
    if (map.lines[i].back != kNoSide) segs.push_back(WholeSeg(b, a, i, 1));
  }
  NodeBuilder(map).Divide(segs);
  // A subsector has at least one seg and there are fewer nodes than subsectors, so this also keeps
  // their numbers below kSubsectorBit.
  if (map.segs.size() > INT16_MAX) Fail("the map has too many segs");
}

Lump BuildBlockMap(const MapData& map) {
  constexpr int kMargin = 8;  // Keeps walls on round coordinates off the edges of the blocks.
  const Bounds extent = BoundsOf(map.vertices);
  const Point origin{extent.left - kMargin, extent.bottom - kMargin};
  // With lines from 0 to 256 the origin is -8, and 264 / 128 + 1 gives 3 columns.
  const int columns = (extent.right - origin.x) / kBlockSize + 1;
  const int rows = (extent.top - origin.y) / kBlockSize + 1;

  std::vector<std::vector<int>> blocks(columns * rows);
  for (int i = 0; i < std::ssize(map.lines); ++i) {
    const Point ends[] = {map.vertices[map.lines[i].v1], map.vertices[map.lines[i].v2]};
    const Bounds box = BoundsOf(ends);
    for (int y = (box.bottom - origin.y) / kBlockSize; y * kBlockSize <= box.top - origin.y; ++y) {
      for (int x = (box.left - origin.x) / kBlockSize; x * kBlockSize <= box.right - origin.x;
           ++x) {
        const Point corner{origin.x + x * kBlockSize, origin.y + y * kBlockSize};
        if (PassesThroughBlock(ends[0], ends[1], corner)) blocks[y * columns + x].push_back(i);
      }
    }
  }

  ByteWriter out, lists;
  for (const int word : {origin.x, origin.y, columns, rows}) out.U16(word);
  std::map<std::vector<int>, size_t> offsets;
  for (const std::vector<int>& block : blocks) {
    // Offsets count words from the start of the lump: 4 of header, one per block, then the lists.
    // With 9 blocks the first list is at 13; if it names 2 lines, the next is at 16. Equal blocks,
    // such as all the empty ones, share a list.
    const auto [entry, is_new] = offsets.try_emplace(block, 4 + blocks.size() + lists.size() / 2);
    if (entry->second > INT16_MAX) Fail("the block map is too large");
    out.U16(entry->second);
    if (!is_new) continue;
    for (const int line : block) lists.U16(line);
    lists.U16(0xFFFF);
  }
  out.Append(lists.bytes());
  return out.Release();
}

}  // namespace tw::sample
