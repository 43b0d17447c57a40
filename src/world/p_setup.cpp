/*
 * Turns a map's lumps into the linked records of `level`, and empties that level again. P_ReadMap
 * unloads first, because the reader appends to lists and leaves unread fields as they are.
 * MapReader::Read then runs its steps in a fixed order, looking up indices in records read
 * earlier. The results are kept as pointers into the vectors of `level`, so a vector must not grow
 * once something points into it. Malformed data ends in I_Error, with record_ and index_ telling
 * Fail where reading stood.
 */
#include "world/p_setup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/system/i_dosmem.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/wad/w_wad.h"
#include "world/movers/p_animation.h"
#include "world/movers/p_switches.h"
#include "world/p_probe.h"
#include "world/p_rules.h"
#include "world/p_slide.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

bool Scripted() { return world_rules.map_format == MapFormat::Scripted; }

Fixed ReadUnits(ByteReader& in) { return Units(in.I16()); }

SpecialArgs ReadArgs(ByteReader& in) {
  SpecialArgs args;
  for (uint8_t& arg : args) arg = in.U8();
  return args;
}

constexpr int32_t kNoSide = -1;

bool Names(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// What once lay at address 0, which is where a missing sector was looked for.
Sector& P_GetNullSector() {
  static Sector sector{.floor_height = static_cast<Fixed>(*I_ReadDosMemory(0, 4)),
                       .ceiling_height = static_cast<Fixed>(*I_ReadDosMemory(4, 4))};
  return sector;
}

// The result goes into the seg alone. The line's own back_sector stays null, so code that asks the
// line, such as HasOpening for shots, still finds nothing behind it.
Sector* SectorBehindMissingSide() {
  switch (world_rules.missing_back_side) {
    case MissingBackSide::NullSector:
      return &P_GetNullSector();
    case MissingBackSide::FirstSideOfMap:
      // Side 0 exists by now, since a seg needs a line and each line had to name a front side.
      return level.sides[0].sector;
    case MissingBackSide::Nothing:
      break;
  }
  return nullptr;
}

// Reads one map's lumps into `level`, checking each index as it comes.
class MapReader {
 public:
  explicit MapReader(int32_t marker) : marker_(marker), name_(W_LumpName(marker)) {
    // Lumps are found by their distance from the marker, and BlockMap is the furthest one read, at
    // 10. A marker at lump 5 therefore needs lump 15 to exist.
    if (marker + Number(MapLump::BlockMap) >= W_NumLumps()) {
      I_Error("P_LoadLevel: %s lacks some of its lumps", name_.c_str());
    }
  }

  // Sides point to sectors, lines to vertices and sides, segs to lines, so each comes after what
  // it names. LinkBlockLists checks line numbers and waits for the lines. P_GroupLines clips to
  // the block map's size, and ReadReject needs the sector count and, for padding, the line lists
  // from P_GroupLines.
  void Read() {
    P_ReadBlockMap();
    P_ReadVertices();
    P_ReadSectors();
    P_ReadSides();
    P_ReadLines();
    P_ReadSegments();
    P_ReadSubsectors();
    P_ReadNodes();
    CheckNodeTree();
    LinkBlockLists();
    P_GroupLines();
    ReadReject();
    ReadThings();
  }

 private:
  // A copy, because looking up a picture may purge the cache.
  std::vector<uint8_t> Lump(MapLump which) const {
    const int32_t lump = marker_ + Number(which);
    const Bytes bytes = W_CacheLumpNum(lump, ZT_CACHE);
    return {bytes.begin(), bytes.end()};
  }

  [[noreturn]] void Fail(const char* problem, int32_t value) const {
    I_Error("P_LoadLevel: %s: %s %zu has a bad %s (%i)", name_.c_str(), record_, index_, problem,
            value);
  }

  template <typename T>
  T& Pick(std::vector<T>& records, int32_t index, const char* what) const {
    if (!Names(index, records.size())) Fail(what, index);
    return records[index];
  }

  template <typename T, typename ReadOne>
  void ReadRecords(MapLump which, const char* record, size_t size, std::vector<T>& records,
                   ReadOne read_one) {
    const std::vector<uint8_t> bytes = Lump(which);
    ByteReader in(bytes);
    // A trailing piece shorter than a record is dropped: 65 bytes of sides make two records of 30.
    records.resize(bytes.size() / size);
    record_ = record;
    for (index_ = 0; index_ < records.size(); ++index_) read_one(in, records[index_]);
  }

  void P_ReadVertices() {
    ReadRecords(MapLump::Vertices, "vertex", 4, level.vertices, [](ByteReader& in, Vertex& vertex) {
      vertex.x = ReadUnits(in);
      vertex.y = ReadUnits(in);
    });
  }

  void P_ReadSectors() {
    ReadRecords(MapLump::Sectors, "sector", 26, level.sectors, [](ByteReader& in, Sector& sector) {
      sector.floor_height = ReadUnits(in);
      sector.ceiling_height = ReadUnits(in);
      for (int16_t* flat : {&sector.floor_flat, &sector.ceiling_flat}) {
        *flat = static_cast<int16_t>(surfaces.flat_for_name(in.Text(kLumpNameLength)));
      }
      sector.light = in.I16();
      sector.special = in.I16();
      sector.tag = in.I16();
    });
  }

  void P_ReadSides() {
    ReadRecords(MapLump::Sides, "side", 30, level.sides, [this](ByteReader& in, Side& side) {
      side.x_offset = ReadUnits(in);
      side.y_offset = ReadUnits(in);
      for (int16_t* texture : {&side.upper_texture, &side.lower_texture, &side.middle_texture}) {
        const int32_t number = surfaces.texture_for_name(in.Text(kLumpNameLength));
        // A side keeps its textures as int16_t, in which 32768 would wrap to a negative number.
        if (number > INT16_MAX) Fail("texture", number);
        *texture = static_cast<int16_t>(number);
      }
      side.sector = &Pick(level.sectors, in.I16(), "sector");
    });
  }

  void P_ReadLines() {
    // Scripted lines spend 6 bytes on a special and five arguments, where tagged ones spend 4 on a
    // special and a tag.
    const size_t size = Scripted() ? 16 : 14;
    ReadRecords(MapLump::Lines, "line", size, level.lines, [this](ByteReader& in, Line& line) {
      line.v1 = &Pick(level.vertices, in.I16(), "vertex");
      line.v2 = &Pick(level.vertices, in.I16(), "vertex");
      line.dx = line.v2->x - line.v1->x;
      line.dy = line.v2->y - line.v1->y;
      P_UpdateLineBounds(line);
      line.flags.bits = in.U16();
      if (Scripted()) {
        line.special = in.U8();
        line.args = ReadArgs(in);
      } else {
        line.special = in.I16();
        line.tag = in.I16();
      }
      line.front_side = &Pick(level.sides, in.I16(), "front side");
      line.front_sector = line.front_side->sector;
      const int32_t back = in.I16();
      if (Names(back, level.sides.size())) {
        line.back_side = &level.sides[back];
        line.back_sector = line.back_side->sector;
      } else if (Scripted() && back != kNoSide) {
        // Here only -1 means none; in the tagged format so does any number that names no side.
        Fail("back side", back);
      }
    });
  }

  void P_ReadSegments() {
    ReadRecords(MapLump::Segs, "segment", 12, level.segs, [this](ByteReader& in, Seg& seg) {
      seg.v1 = &Pick(level.vertices, in.I16(), "vertex");
      seg.v2 = &Pick(level.vertices, in.I16(), "vertex");
      // The lump keeps the upper 16 bits of an angle, so 0x4000 becomes 0x40000000, a quarter
      // turn.
      seg.angle = Angle{in.U16()} << 16;
      const Line& line = *(seg.line = &Pick(level.lines, in.I16(), "line"));
      const int32_t side = in.I16();
      seg.offset = ReadUnits(in);

      // Any number but Back picks the front side for now. The check below then refuses all but 0
      // and 1, and a back seg of a line without a back side, before seg.side is used.
      const bool on_back = side == Number(LineSide::Back);
      seg.side = on_back ? line.back_side : line.front_side;
      if (!Names(side, 2) || !seg.side) Fail("side", side);
      seg.front_sector = seg.side->sector;
      if (line.two_sided()) {
        Sector* behind = on_back ? line.front_sector : line.back_sector;
        seg.back_sector = behind ? behind : SectorBehindMissingSide();
      }
    });
  }

  void P_ReadSubsectors() {
    ReadRecords(MapLump::Subsectors, "subsector", 4, level.subsectors,
                [this](ByteReader& in, Subsector& subsector) {
                  const int32_t count = in.I16();
                  const int32_t first = in.I16();
                  subsector.sector = Pick(level.segs, first, "first segment").front_sector;
                  // The segs may run up to the end of the list but not past it: with 10 segs and a
                  // first of 7, Names gets 4 and accepts 0 to 3.
                  if (!Names(count, level.segs.size() - first + 1)) Fail("segment count", count);
                  subsector.segs = std::span(level.segs).subspan(first, count);
                });
    if (level.subsectors.empty()) I_Error("P_LoadLevel: %s has no subsectors", name_.c_str());
  }

  void P_ReadNodes() {
    ReadRecords(MapLump::Nodes, "node", 28, level.nodes, [](ByteReader& in, Node& node) {
      Divline& line = node.partition;
      for (Fixed* value : {&line.x, &line.y, &line.dx, &line.dy}) *value = ReadUnits(in);
      for (BoundingBox& box : node.boxes) {
        for (Fixed* edge : {&box.top, &box.bottom, &box.left, &box.right}) *edge = ReadUnits(in);
      }
      for (uint16_t& child : node.children) child = in.U16();
    });
    // A child with kSubsectorBit set means a subsector, so a node number that reached this bit
    // could not be told from one.
    if (level.nodes.size() > kSubsectorBit) {
      I_Error("P_LoadLevel: %s has too many nodes", name_.c_str());
    }
  }

  // A node that is reached twice could make a walk endless.
  void CheckNodeTree() {
    if (level.nodes.empty()) return;
    std::vector<bool> reached(level.nodes.size());
    reached.back() = true;
    for (std::vector<uint16_t> pending{level.root()}; !pending.empty();) {
      // record_ still says "node" from P_ReadNodes, so setting index_ is enough for Fail to name
      // the parent.
      index_ = pending.back();
      pending.pop_back();
      for (const uint16_t child : level.nodes[index_].children) {
        if (child & kSubsectorBit) {
          // Called for its check alone. A subsector ends a walk, so it may be reached twice.
          Pick(level.subsectors, child & ~kSubsectorBit, "subsector");
          continue;
        }
        // If both children of a node are 3, the first marks it and the second fails.
        if (!Names(child, reached.size()) || reached[child]) Fail("child", child);
        reached[child] = true;
        pending.push_back(child);
      }
    }
  }

  void P_ReadBlockMap() {
    BlockMap& map = level.block_map;
    ReadRecords(MapLump::BlockMap, "block map word", 2, map.words,
                [](ByteReader& in, int16_t& word) { word = in.I16(); });
    // With fewer than four words the header is skipped, and the size test below fails by itself,
    // as kBlockMapHeader alone exceeds the word count.
    if (map.words.size() >= kBlockMapHeader) {
      map.origin_x = Units(map.words[0]);
      map.origin_y = Units(map.words[1]);
      map.columns = map.words[2];
      map.rows = map.words[3];
    }
    // The signs are tested first, since two negative numbers have a positive product. Two 16-bit
    // words then multiply to at most 1,073,676,289, which fits in 32 bits.
    if (map.columns < 0 || map.rows < 0 ||
        kBlockMapHeader + map.columns * map.rows > map.words.size()) {
      I_Error("P_LoadLevel: %s has a bad block map size", name_.c_str());
    }
    map.blocks.resize(map.columns * map.rows);
  }

  void LinkBlockLists() {
    BlockMap& map = level.block_map;
    // Lists may share their tails, so find in one pass where a sound list can start.
    std::vector<bool> starts_list(map.words.size() + 1);
    // Going backwards, each word needs only the answer for the next one. The extra last entry
    // stays false, so a list that runs off the end is unsound. With 8 lines, 3, 7 and -1 are all
    // sound starts; with 5 lines, 7 names none, which rules out the 3 before it as well.
    for (size_t i = map.words.size(); i-- > 0;) {
      const int32_t word = map.words[i];
      starts_list[i] = word == -1 || (Names(word, level.lines.size()) && starts_list[i + 1]);
    }
    record_ = "block";
    for (index_ = 0; index_ < map.blocks.size(); ++index_) {
      // Offsets count words from the start of the lump, header included.
      const int32_t offset = map.words[kBlockMapHeader + index_];
      if (!Names(offset, map.words.size()) || !starts_list[offset]) Fail("line list", offset);
      map.blocks[index_].lines = &map.words[offset];
    }
  }

  static void P_GroupLines() {
    for (Line& line : level.lines) {
      line.front_sector->lines.push_back(&line);
      // A line with the same sector on both sides is listed once, and PadRejectArray counts it
      // once too.
      if (line.back_sector && line.back_sector != line.front_sector) {
        line.back_sector->lines.push_back(&line);
      }
    }
    const BlockMap& map = level.block_map;
    for (Sector& sector : level.sectors) {
      BoundingBox box;
      M_BoxClear(box);
      for (const Line* line : sector.lines) {
        M_BoxAddPoint(box, line->v1->x, line->v1->y);
        M_BoxAddPoint(box, line->v2->x, line->v2->y);
      }
      sector.sound_origin = {(box.right + box.left) / 2, (box.top + box.bottom) / 2};
      const BlockBox near = P_BlocksUnder(box, kMaxRadius);
      sector.blocks = {.top = std::min(near.top, map.rows - 1),
                       .bottom = std::max(near.bottom, 0),
                       .left = std::max(near.left, 0),
                       .right = std::min(near.right, map.columns - 1)};
    }
  }

  void ReadReject() {
    // One bit for each ordered pair of sectors, rounded up to whole bytes: 10 sectors need 100
    // bits, so 13 bytes.
    const size_t needed = (level.sectors.size() * level.sectors.size() + 7) / 8;
    level.reject = Lump(MapLump::Reject);
    if (level.reject.size() < needed && world_rules.emulate_reject_padding) PadRejectArray(needed);
    // Cuts a table that is too long and fills a short one with zeros. A zero bit rejects nothing,
    // so sight is then traced in full.
    level.reject.resize(needed);
  }

  // The table was followed by the header of the memory block that held the sectors' line lists.
  static void PadRejectArray(size_t needed) {
    size_t line_links = 0;
    for (const Sector& sector : level.sectors) line_links += sector.lines.size();
    ByteWriter header;
    for (const size_t word : {line_links * 4 + 24, size_t{0}, size_t{50}, size_t{0x1D4A11}}) {
      header.U32(static_cast<uint32_t>(word));
    }

    // Called only for a table that is too short, so this cannot wrap below zero.
    const size_t missing = needed - level.reject.size();
    if (missing > header.size()) {
      std::fprintf(stderr, "PadRejectArray: REJECT lump too short to pad! (%i > %i)\n",
                   static_cast<int>(missing), static_cast<int>(header.size()));
    }
    // The whole 16-byte header is added, and resize then cuts it or fills the rest. With 20 bytes
    // missing, 16 come from the header and 4 from the fill, where 0xFF rejects every pair it
    // covers.
    for (const uint8_t byte : header.bytes()) level.reject.push_back(byte);
    level.reject.resize(needed, M_HasArg("-reject_pad_with_ff") ? 0xFF : 0x00);
  }

  void ReadThings() {
    const size_t size = Scripted() ? 20 : 10;
    // Positions stay in whole units here, unlike those of vertices. In the tagged format tid,
    // height, special and args keep their defaults.
    ReadRecords(MapLump::Things, "thing", size, level.things, [](ByteReader& in, MapThing& thing) {
      if (Scripted()) thing.tid = in.I16();
      thing.x = in.I16();
      thing.y = in.I16();
      if (Scripted()) thing.height = in.I16();
      thing.angle = in.I16();
      thing.type = in.I16();
      thing.options = in.I16();
      if (Scripted()) {
        thing.special = in.U8();
        thing.args = ReadArgs(in);
      }
    });
  }

  static constexpr size_t kBlockMapHeader = 4;  // In words.

  int32_t marker_;
  std::string name_;
  const char* record_ = "";  // The record being read, for messages.
  size_t index_ = 0;
};

}  // namespace

void P_UnloadLevel() {
  for (Sector& sector : level.sectors) {
    sector.mover = nullptr;
    sector.sound_target = nullptr;
  }
  P_ClearThinkers();
  P_ForgetSlideLine();
  P_ClearButtons();
  // The probe holds pointers to lines, which would dangle once `level` is replaced.
  probe = {};
  level = {};
  P_CollectScrollingWalls({});
}

void P_ReadMap(int32_t marker_lump) {
  P_UnloadLevel();
  MapReader(marker_lump).Read();
}

}  // namespace tw
