#include "sampledata/format/map_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "sampledata/format/map_index.h"

namespace tw::sample {
namespace {

struct Edge {
  Point a, b;

  auto operator<=>(const Edge&) const = default;
};

std::string Describe(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool Holds(Edge edge, Point p) {
  return std::min(edge.a, edge.b) <= p && p <= std::max(edge.a, edge.b) &&
         SideOf(edge.a, edge.b, p) == 0;
}

bool Encloses(const Polygon& outline, double x, double y) {
  bool inside = false;
  Point a = outline.back();
  for (const Point b : outline) {
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    a = b;
  }
  return inside;
}

// Where two edges pass through each other; touching does not count.
std::optional<Point> Crossing(Edge p, Edge q) {
  const int64_t from = SideOf(p.a, p.b, q.a);
  const int64_t to = SideOf(p.a, p.b, q.b);
  if (from * to >= 0 || SideOf(q.a, q.b, p.a) * SideOf(q.a, q.b, p.b) >= 0) return std::nullopt;
  const int64_t x = from * (q.b.x - q.a.x);
  const int64_t y = from * (q.b.y - q.a.y);
  if (x % (from - to) != 0 || y % (from - to) != 0) {
    Fail("the edges from " + Describe(p.a) + " and " + Describe(q.a) + " cross between units");
  }
  return Point{q.a.x + static_cast<int>(x / (from - to)),
               q.a.y + static_cast<int>(y / (from - to))};
}

// Cuts the edges wherever they meet, and keeps one of each set of pieces that coincide.
std::vector<Edge> CutIntoPieces(const std::vector<Edge>& edges) {
  std::set<Point> found;
  for (size_t i = 0; i < edges.size(); ++i) {
    found.insert({edges[i].a, edges[i].b});
    for (size_t j = 0; j < i; ++j) {
      if (const auto point = Crossing(edges[i], edges[j])) found.insert(*point);
    }
  }
  const std::vector<Point> corners(found.begin(), found.end());

  std::vector<Edge> pieces;
  std::set<Edge> seen;
  for (const Edge& edge : edges) {
    Point start = std::min(edge.a, edge.b);
    const auto last = std::upper_bound(corners.begin(), corners.end(), std::max(edge.a, edge.b));
    for (auto p = std::upper_bound(corners.begin(), last, start); p != last; ++p) {
      if (SideOf(edge.a, edge.b, *p) != 0) continue;
      if (seen.insert({start, *p}).second) pieces.push_back({start, *p});
      start = *p;
    }
  }
  return pieces;
}

// The texture offset that continues the pattern from one wall to the next in the same direction.
int AlignedOffset(Edge edge) {
  const double along = 1.0 * edge.a.x * (edge.b.x - edge.a.x) + edge.a.y * (edge.b.y - edge.a.y);
  return static_cast<int>(std::lround(along / Distance(edge.a, edge.b))) & 255;
}

}  // namespace

// Decides for each piece of an edge whether it is a line, and what kind.
class MapBuilder::Assembler {
 public:
  Assembler(const MapBuilder& plan, MapData& map) : plan_(plan), map_(map) {}

  void AddLine(Edge edge) {
    const MarkedLine* mark = MarkOn(edge);
    if (mark && (mark->a < mark->b) != (edge.a < edge.b)) std::swap(edge.a, edge.b);
    std::optional<int> front = SectorRightOf(edge);
    std::optional<int> back = SectorRightOf({edge.b, edge.a});
    if (front == back && !(front && mark)) return;
    if (!front || (back && !mark && ShouldFace(*back, *front))) {
      std::swap(edge.a, edge.b);
      std::swap(front, back);
    }

    LineSpec spec;
    if (mark) {
      spec = mark->spec;
      const Point start = (mark->a < mark->b) == (edge.a < edge.b) ? mark->a : mark->b;
      spec.x_offset += static_cast<int>(std::lround(Distance(start, edge.a)));
    } else if (back && plan_.sectors_[*back].edge) {
      spec = *plan_.sectors_[*back].edge;
    } else {
      spec.x_offset = AlignedOffset(edge);
    }
    back ? AddOpening(edge, *front, *back, spec) : AddWall(edge, *front, spec);
  }

 private:
  const MarkedLine* MarkOn(Edge edge) const {
    for (auto mark = plan_.marked_.rbegin(); mark != plan_.marked_.rend(); ++mark) {
      if (Holds({mark->a, mark->b}, edge.a) && Holds({mark->a, mark->b}, edge.b)) return &*mark;
    }
    return nullptr;
  }

  const Shape* ShapeRightOf(Edge edge) const {
    const double step = 1e-4 / Distance(edge.a, edge.b);
    return plan_.ShapeAt((edge.a.x + edge.b.x) / 2.0 + (edge.b.y - edge.a.y) * step,
                         (edge.a.y + edge.b.y) / 2.0 - (edge.b.x - edge.a.x) * step);
  }

  std::optional<int> SectorRightOf(Edge edge) const {
    const Shape* shape = ShapeRightOf(edge);
    return shape ? shape->sector : std::nullopt;
  }

  bool ShouldFace(int sector, int other) const {
    return std::pair(plan_.sectors_[sector].edge.has_value(), sector) <
           std::pair(plan_.sectors_[other].edge.has_value(), other);
  }

  void AddWall(Edge edge, int sector, const LineSpec& spec) {
    const SectorSpec& room = plan_.sectors_[sector];
    const Shape* pillar = ShapeRightOf({edge.b, edge.a});
    const std::string& wall = !spec.texture.empty() ? spec.texture
                              : pillar              ? pillar->wall
                                                    : room.wall;
    // The track of a door stays still while the door moves.
    const int pegging = room.floor == room.ceiling ? kLineLowerUnpegged : 0;
    const int side = AddSide({spec.x_offset, spec.y_offset, "-", "-", wall, sector});
    AddRecord(edge, spec, kLineBlocking | pegging, side, kNoSide);
  }

  void AddOpening(Edge edge, int front, int back, const LineSpec& spec) {
    const std::string middle = spec.grating.empty() ? "-" : spec.grating;
    const std::string& near = spec.texture.empty() ? StepTexture(front, back) : spec.texture;
    const std::string& far = StepTexture(back, front);
    const int front_side = AddSide({spec.x_offset, spec.y_offset, near, near, middle, front});
    const int back_side = AddSide({AlignedOffset({edge.b, edge.a}), 0, far, far, middle, back});
    AddRecord(edge, spec, kLineTwoSided, front_side, back_side);
  }

  const std::string& StepTexture(int viewer, int beyond) const {
    const std::string& face = plan_.sectors_[beyond].face;
    return face.empty() ? plan_.sectors_[viewer].wall : face;
  }

  int AddSide(SideRecord side) {
    map_.sides.push_back(std::move(side));
    return static_cast<int>(map_.sides.size()) - 1;
  }

  void AddRecord(Edge edge, const LineSpec& spec, int flags, int front, int back) {
    map_.lines.push_back({Vertex(edge.a), Vertex(edge.b), spec.flags | flags, spec.special,
                          spec.tag, spec.args, front, back});
  }

  int Vertex(Point point) {
    const auto [entry, is_new] = vertices_.try_emplace(point, map_.vertices.size());
    if (is_new) map_.vertices.push_back(point);
    return entry->second;
  }

  const MapBuilder& plan_;
  MapData& map_;
  std::map<Point, int> vertices_;
};

Polygon Box(int left, int bottom, int right, int top) {
  return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
}

Polygon Octagon(int left, int bottom, int right, int top, int cut) {
  return {{left, bottom + cut}, {left, top - cut},     {left + cut, top},     {right - cut, top},
          {right, top - cut},   {right, bottom + cut}, {right - cut, bottom}, {left + cut, bottom}};
}

int MapBuilder::AddSector(Polygon outline, SectorSpec spec) {
  const int number = static_cast<int>(sectors_.size());
  sectors_.push_back(std::move(spec));
  ExtendSector(number, std::move(outline));
  return number;
}

int MapBuilder::AddDoor(Polygon outline, LineSpec edge, SectorSpec spec) {
  spec.ceiling = spec.floor;
  spec.edge = std::move(edge);
  return AddSector(std::move(outline), std::move(spec));
}

void MapBuilder::ExtendSector(int sector, Polygon outline) {
  const Bounds bounds = BoundsOf(outline);
  shapes_.push_back({std::move(outline), bounds, sector, ""});
}

void MapBuilder::AddPillar(Polygon outline, std::string wall) {
  const Bounds bounds = BoundsOf(outline);
  shapes_.push_back({std::move(outline), bounds, std::nullopt, std::move(wall)});
}

void MapBuilder::SetLine(Point a, Point b, LineSpec spec) {
  marked_.push_back({a, b, std::move(spec)});
}

const MapBuilder::Shape* MapBuilder::ShapeAt(double x, double y) const {
  for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
    const Bounds& box = shape->bounds;
    if (x < box.left || x > box.right || y < box.bottom || y > box.top) continue;
    if (Encloses(shape->outline, x, y)) return &*shape;
  }
  return nullptr;
}

std::optional<int> MapBuilder::SectorAt(double x, double y) const {
  const Shape* shape = ShapeAt(x, y);
  return shape ? shape->sector : std::nullopt;
}

MapData MapBuilder::Build() const {
  std::vector<Edge> edges;
  for (const Shape& shape : shapes_) {
    for (size_t i = 0; i < shape.outline.size(); ++i) {
      edges.push_back({shape.outline[i], shape.outline[(i + 1) % shape.outline.size()]});
    }
  }
  for (const MarkedLine& mark : marked_) edges.push_back({mark.a, mark.b});

  MapData map;
  map.things = things_;
  for (const SectorSpec& s : sectors_) {
    map.sectors.push_back(
        {s.floor, s.ceiling, s.floor_flat, s.ceiling_flat, s.light, s.special, s.tag});
  }
  Assembler assembler(*this, map);
  for (const Edge& piece : CutIntoPieces(edges)) assembler.AddLine(piece);
  if (map.lines.empty()) Fail("the map has no lines");

  map.block_map = BuildBlockMap(map);
  BuildNodes(map);
  map.reject.resize((sectors_.size() * sectors_.size() + 7) / 8);
  return map;
}

}  // namespace tw::sample
