// A map as the records that its lumps hold. A test may change them before they are written.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "sampledata/format/wad_writer.h"

namespace tw::sample {

// In map units; y points north.
struct Point {
  int x = 0;
  int y = 0;

  auto operator<=>(const Point&) const = default;
};

// Extended maps (Sarnu's) give lines and things five arguments, and have a script lump.
enum class MapFormat { Classic, Extended };

using SpecialArgs = std::array<uint8_t, 5>;

inline constexpr int kNoSide = -1;
inline constexpr int kSubsectorBit = 0x8000;

inline constexpr int kLineBlocking = 0x0001;
inline constexpr int kLineBlocksMonsters = 0x0002;
inline constexpr int kLineTwoSided = 0x0004;
inline constexpr int kLineUpperUnpegged = 0x0008;
inline constexpr int kLineLowerUnpegged = 0x0010;
inline constexpr int kLineSecret = 0x0020;
inline constexpr int kLineBlocksSound = 0x0040;

inline constexpr int kThingEasy = 0x0001;
inline constexpr int kThingMedium = 0x0002;
inline constexpr int kThingHard = 0x0004;
inline constexpr int kThingAllSkills = kThingEasy | kThingMedium | kThingHard;
inline constexpr int kThingAmbush = 0x0008;
inline constexpr int kThingEveryClassAndMode = 0x07E0;  // Extended maps only.

struct ThingRecord {
  int x = 0;
  int y = 0;
  int angle = 0;  // Degrees; 0 is east, 90 north.
  int type = 1;   // The editor number; 1 is the first player's start.
  // Left out, the thing appears at every skill, for every class and in every mode.
  std::optional<int> options{};
  // Extended maps only:
  int tid = 0;
  int height = 0;
  int special = 0;
  SpecialArgs args{};
};

struct LineRecord {
  int v1, v2;
  int flags, special, tag;
  SpecialArgs args;
  int front, back;
};

struct SideRecord {
  int x_offset, y_offset;
  std::string upper, lower, middle;
  int sector;
};

struct SectorRecord {
  int floor, ceiling;
  std::string floor_flat, ceiling_flat;
  int light, special, tag;
};

struct SegRecord {
  int v1, v2, angle, line, side, offset;
};

struct SubsectorRecord {
  int seg_count, first_seg;
};

struct Bounds {
  int top, bottom, left, right;
};

struct NodeRecord {
  Point origin, delta;
  std::array<Bounds, 2> bounds;  // Right side first.
  std::array<int, 2> children;
};

struct Script {
  int number = 1;
  int argument_count = 0;
  size_t entry = 0;  // Index of its first word in the code.
};

// The place of a code word in the script lump, which is what a jump takes as its operand.
constexpr int32_t ScriptAddress(size_t word) { return static_cast<int32_t>(8 + 4 * word); }

Lump EncodeScripts(const std::vector<int32_t>& code = {}, const std::vector<Script>& scripts = {},
                   const std::vector<std::string>& strings = {});

struct MapData {
  // The number of the line between two points, in either direction. It must exist.
  int FindLine(Point a, Point b) const;

  // The sector that the node tree gives for a point.
  int SectorAt(double x, double y) const;

  // Marks the pair in the reject table, both ways.
  void BlockSight(int sector_a, int sector_b);

  std::vector<ThingRecord> things;
  std::vector<LineRecord> lines;
  std::vector<SideRecord> sides;
  std::vector<Point> vertices;
  std::vector<SegRecord> segs;
  std::vector<SubsectorRecord> subsectors;
  std::vector<NodeRecord> nodes;
  std::vector<SectorRecord> sectors;
  Lump reject;
  Lump block_map;
  Lump scripts = EncodeScripts();
};

// Adds the marker and the map's lumps.
void AddMap(WadWriter& wad, std::string_view marker, const MapData& map,
            MapFormat format = MapFormat::Classic);

}  // namespace tw::sample
