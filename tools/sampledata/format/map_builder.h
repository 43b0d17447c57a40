// Turns sectors given as polygons into a complete map. Two rooms with a door between them:
//
//   MapBuilder map;
//   map.AddSector(Box(0, 0, 256, 256));
//   map.AddSector(Box(272, 0, 528, 256), {.floor = 16, .light = 128});
//   const int door = map.AddDoor(Box(256, 96, 272, 160), {.special = 1});
//   map.SetLine({0, 96}, {0, 160}, {.special = 11, .texture = "SW1BRCOM"});
//   map.AddThing({.x = 64, .y = 128, .type = 1});
//   MakeTestWad(map.Build()).Save(path);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sampledata/format/map_data.h"

namespace tw::sample {

// Corners in either order of rotation; it need not be convex.
using Polygon = std::vector<Point>;

Polygon Box(int left, int bottom, int right, int top);

// A box with its corners cut off at 45 degrees.
Polygon Octagon(int left, int bottom, int right, int top, int cut);

struct LineSpec {
  int special = 0;
  int tag = 0;
  int flags = 0;  // Beside the blocking or two-sided flag that the line gets by itself.
  SpecialArgs args{};
  std::string texture{};  // Replaces the front's wall; if two-sided, its upper and lower texture.
  std::string grating{};  // The middle texture on both sides of a two-sided line.
  int x_offset = 0;
  int y_offset = 0;
};

struct SectorSpec {
  int floor = 0;
  int ceiling = 128;
  int light = 192;
  int special = 0;
  int tag = 0;
  std::string floor_flat = "FLOOR";
  std::string ceiling_flat = "CEILING";
  std::string wall = "WALL";
  std::string face{};  // Its steps as the neighbours see them; by default their own wall.
  // Given to each of its two-sided lines, which then face outwards: for lifts and teleporters.
  std::optional<LineSpec> edge{};
};

// Shapes are painted in order, a later one over the earlier ones, so a sector may lie inside or
// across others. Edges may meet anywhere, but may cross only at whole coordinates. A line between
// two sectors faces the earlier one unless something else is asked for.
class MapBuilder {
 public:
  // Returns the sector's number; they count up from 0.
  int AddSector(Polygon outline, SectorSpec spec = {});

  // A closed sector whose two-sided lines face outwards and carry `edge`.
  int AddDoor(Polygon outline, LineSpec edge, SectorSpec spec = {});

  // Makes one more area part of a sector.
  void ExtendSector(int sector, Polygon outline);

  // Solid rock.
  void AddPillar(Polygon outline, std::string wall = "WALL");

  // Describes the line from a to b, whose front is on the right. It may be a part of an edge, or
  // run through the inside of a sector. A one-sided line always faces its sector.
  void SetLine(Point a, Point b, LineSpec spec);

  void AddThing(const ThingRecord& thing) { things_.push_back(thing); }

  SectorSpec& sector(int number) { return sectors_.at(number); }

  // The sector whose polygon shows at a point; nothing in solid rock.
  std::optional<int> SectorAt(double x, double y) const;

  // The reject table is of full size and blocks nothing.
  MapData Build() const;

 private:
  class Assembler;

  struct Shape {
    Polygon outline;
    Bounds bounds;
    std::optional<int> sector;
    std::string wall;
  };

  struct MarkedLine {
    Point a, b;
    LineSpec spec;
  };

  const Shape* ShapeAt(double x, double y) const;

  std::vector<Shape> shapes_;
  std::vector<SectorSpec> sectors_;
  std::vector<MarkedLine> marked_;
  std::vector<ThingRecord> things_;
};

}  // namespace tw::sample
