// The level being played: its geometry, its block map and its counters. The loader has checked
// every index, so the pointers here can be followed without further tests.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/util/m_bbox.h"
#include "world/p_actor.h"

namespace tw {

struct Line;

struct Vertex {
  Fixed x = 0;
  Fixed y = 0;
};

// A point and a direction.
struct Divline {
  Fixed x = 0;
  Fixed y = 0;
  Fixed dx = 0;
  Fixed dy = 0;
};

// A rectangle of block-map cells, edges included.
struct BlockBox {
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t left = 0;
  int32_t right = 0;
};

struct Sector {
  Fixed floor_height = 0;
  Fixed ceiling_height = 0;
  int16_t floor_flat = 0;
  int16_t ceiling_flat = 0;
  int16_t light = 0;
  int16_t special = 0;
  int16_t tag = 0;
  uint32_t stamp = 0;  // See `checkcount`.

  Actor* things = nullptr;  // Linked through Actor::in_sector.
  std::vector<Line*> lines;
  BlockBox blocks;
  Ref<Thinker> mover;  // The one thinker that may move it.

  Position sound_origin;
  int32_t sound_sequence = 0;
  int32_t sound_depth = 0;  // 1 + the sound-blocking lines that the last noise crossed.
  Ref<Actor> sound_target;
};

struct Side {
  Fixed x_offset = 0;
  Fixed y_offset = 0;
  int16_t upper_texture = 0;
  int16_t lower_texture = 0;
  int16_t middle_texture = 0;
  Sector* sector = nullptr;
};

// The bits that all games share; a game names its others as constants of this type.
enum class LineFlag : uint16_t {
  Blocks = 0x1,
  BlocksMonsters = 0x2,
  TwoSided = 0x4,
  UpperUnpegged = 0x8,
  LowerUnpegged = 0x10,
  Secret = 0x20,
  BlocksSound = 0x40,
  NeverMapped = 0x80,
  Mapped = 0x100,
};

enum class SlopeType : uint8_t { Horizontal, Vertical, Positive, Negative };

// The front is on the right, looking from the first vertex to the second.
enum class LineSide : uint8_t { Front, Back };

using SpecialArgs = std::array<uint8_t, 5>;

struct Line {
  // Only says what the map claims: such a line may still lack a back side.
  bool two_sided() const { return flags.Has(LineFlag::TwoSided); }
  Divline divline() const { return {v1->x, v1->y, dx, dy}; }

  uint32_t stamp = 0;
  Flags<LineFlag> flags;
  SlopeType slope_type = SlopeType::Horizontal;
  BoundingBox box;
  Vertex* v1 = nullptr;
  Vertex* v2 = nullptr;
  Fixed dx = 0;
  Fixed dy = 0;
  Sector* front_sector = nullptr;
  Sector* back_sector = nullptr;  // Null, like back_side, for a line with one side.
  Side* front_side = nullptr;
  Side* back_side = nullptr;
  int16_t special = 0;
  int16_t tag = 0;     // In maps of the tagged format.
  SpecialArgs args{};  // In maps of the scripted format.
};

struct Seg {
  Vertex* v1 = nullptr;
  Vertex* v2 = nullptr;
  Fixed offset = 0;
  Angle angle = 0;
  Side* side = nullptr;
  Line* line = nullptr;
  Sector* front_sector = nullptr;
  Sector* back_sector = nullptr;
};

// Walls that move sideways. The game that has them derives its own record and does the linking.
struct PolyobjectShape {
  std::vector<Seg*> segs;
  uint32_t stamp = 0;
};

struct Subsector {
  Sector* sector = nullptr;
  std::span<Seg> segs;
  PolyobjectShape* polyobject = nullptr;
};

// A child with this bit is a subsector, otherwise a node.
inline constexpr uint16_t kSubsectorBit = 0x8000;

struct Node {
  Divline partition;
  std::array<uint16_t, 2> children{};  // Both indexed by LineSide.
  std::array<BoundingBox, 2> boxes;
};

// A thing as the map places it, in whole units and degrees.
struct MapThing {
  int16_t x = 0;
  int16_t y = 0;
  int16_t angle = 0;
  int16_t type = 0;
  int16_t options = 0;
  // In maps of the scripted format.
  int16_t tid = 0;
  int16_t height = 0;
  uint8_t special = 0;
  SpecialArgs args{};
};

inline constexpr int kBlockShift = 23;  // A block is 128 units square.

// How far block searches reach beyond a box for things whose centre lies outside it. Some things
// are larger, and are missed; demos depend on that.
inline constexpr Fixed kMaxRadius = 32_units;

struct Block {
  Actor* things = nullptr;         // Linked through Actor::in_block.
  const int16_t* lines = nullptr;  // Line numbers, ended by -1.
};

struct BlockMap {
  int32_t Column(Fixed x) const { return (x - origin_x) >> kBlockShift; }
  int32_t Row(Fixed y) const { return (y - origin_y) >> kBlockShift; }

  // Null outside the map. An emulated overflow can rewrite the counts, hence the last test.
  Block* At(int32_t column, int32_t row) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return nullptr;
    const auto index = static_cast<uint32_t>(row * columns + column);
    return index < blocks.size() ? &blocks[index] : nullptr;
  }

  Fixed origin_x = 0;
  Fixed origin_y = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  std::vector<Block> blocks;
  std::vector<int16_t> words;  // The lump, which Block::lines points into.
  // Empty, or one list per block in which a null entry is a free slot.
  std::vector<std::vector<PolyobjectShape*>> polyobjects;
};

struct Level {
  // The child number that walks of the node tree start from.
  uint16_t root() const {
    return nodes.empty() ? kSubsectorBit : static_cast<uint16_t>(nodes.size() - 1);
  }
  int32_t IndexOf(const Sector& sector) const {
    return static_cast<int32_t>(&sector - &sectors[0]);
  }
  int32_t IndexOf(const Line& line) const { return static_cast<int32_t>(&line - &lines[0]); }

  std::vector<Vertex> vertices;
  std::vector<Sector> sectors;
  std::vector<Side> sides;
  std::vector<Line> lines;
  std::vector<Seg> segs;
  std::vector<Subsector> subsectors;
  std::vector<Node> nodes;
  std::vector<MapThing> things;
  BlockMap block_map;
  std::vector<uint8_t> reject;  // One bit for each ordered pair of sectors: set means no sight.

  int32_t time = 0;  // World tics since the level was loaded.
  int32_t total_kills = 0;
  int32_t total_items = 0;
  int32_t total_secrets = 0;
};

extern Level level;

// Raised by one for every search and every frame. A line, sector or polyobject whose stamp equals
// it has been visited already.
extern uint32_t checkcount;

}  // namespace tw
