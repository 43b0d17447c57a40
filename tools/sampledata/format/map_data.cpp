/*
 * Writes the records of a map out as lumps, and answers a few questions about a map already in
 * memory. Each record type has a Write overload that puts its fields in lump order; Encode runs
 * one over a vector, and AddMap joins the results under a marker. The reject table, block map and
 * scripts are bytes already and go in unchanged. SectorAt needs the segs, subsectors and nodes to
 * be filled in first.
 */
#include "sampledata/format/map_data.h"

#include <initializer_list>

namespace tw::sample {
namespace {

void Words(ByteWriter& out, std::initializer_list<int> words) {
  for (const int word : words) out.U16(word);
}

void Write(ByteWriter& out, const ThingRecord& thing, MapFormat format) {
  if (format == MapFormat::Classic) {
    return Words(
        out, {thing.x, thing.y, thing.angle, thing.type, thing.options.value_or(kThingAllSkills)});
  }
  // The id goes first here and the height sits between position and angle, so the two layouts
  // share no common start. Seven words, the special and five arguments make 20 bytes, against 10
  // in a classic map.
  Words(out, {thing.tid, thing.x, thing.y, thing.height, thing.angle, thing.type,
              thing.options.value_or(kThingAllSkills | kThingEveryClassAndMode)});
  out.U8(thing.special);
  out.Append(thing.args);
}

void Write(ByteWriter& out, const LineRecord& line, MapFormat format) {
  Words(out, {line.v1, line.v2, line.flags});
  // The special shrinks to a byte and the arguments take the place of the tag, which an extended
  // map doesn't store: 16 bytes instead of 14.
  if (format == MapFormat::Classic) {
    Words(out, {line.special, line.tag});
  } else {
    out.U8(line.special);
    out.Append(line.args);
  }
  Words(out, {line.front, line.back});
}

void Write(ByteWriter& out, const SideRecord& side) {
  Words(out, {side.x_offset, side.y_offset});
  out.Text(side.upper, 8);
  out.Text(side.lower, 8);
  out.Text(side.middle, 8);
  out.U16(side.sector);
}

void Write(ByteWriter& out, const Point& vertex) { Words(out, {vertex.x, vertex.y}); }

void Write(ByteWriter& out, const SegRecord& seg) {
  Words(out, {seg.v1, seg.v2, seg.angle, seg.line, seg.side, seg.offset});
}

void Write(ByteWriter& out, const SubsectorRecord& subsector) {
  Words(out, {subsector.seg_count, subsector.first_seg});
}

void Write(ByteWriter& out, const NodeRecord& node) {
  Words(out, {node.origin.x, node.origin.y, node.delta.x, node.delta.y});
  for (const Bounds& box : node.bounds) Words(out, {box.top, box.bottom, box.left, box.right});
  Words(out, {node.children[0], node.children[1]});
}

void Write(ByteWriter& out, const SectorRecord& sector) {
  Words(out, {sector.floor, sector.ceiling});
  out.Text(sector.floor_flat, 8);
  out.Text(sector.ceiling_flat, 8);
  Words(out, {sector.light, sector.special, sector.tag});
}

// The pack is empty for records whose layout is the same in both formats, and holds the MapFormat
// for things and lines.
template <typename Record>
Lump Encode(const std::vector<Record>& records, auto... format) {
  ByteWriter out;
  for (const Record& record : records) Write(out, record, format...);
  return out.Release();
}

}  // namespace

Lump EncodeScripts(const std::vector<int32_t>& code, const std::vector<Script>& scripts,
                   const std::vector<std::string>& strings) {
  ByteWriter out;
  out.Text("ACS", 4);
  // The script directory follows the code directly, so its address is that of the word after the
  // last: with 3 code words, 8 + 4 * 3 = 20.
  out.U32(ScriptAddress(code.size()));
  for (const int32_t word : code) out.U32(word);
  out.U32(scripts.size());
  for (const Script& script : scripts) {
    out.U32(script.number);
    out.U32(ScriptAddress(script.entry));
    out.U32(script.argument_count);
  }
  out.U32(strings.size());
  const size_t string_table = out.size();
  // Room for one address per string, patched below once each text's position is known.
  out.Zeros(4 * strings.size());
  for (size_t i = 0; i < strings.size(); ++i) {
    out.PatchU32(string_table + 4 * i, out.size());
    out.Text(strings[i], strings[i].size() + 1);
  }
  return out.Release();
}

int MapData::FindLine(Point a, Point b) const {
  for (size_t i = 0; i < lines.size(); ++i) {
    const Point from = vertices[lines[i].v1];
    const Point to = vertices[lines[i].v2];
    if ((from == a && to == b) || (from == b && to == a)) return static_cast<int>(i);
  }
  Fail("no such line from " + std::to_string(a.x) + "," + std::to_string(a.y));
}

int MapData::SectorAt(double x, double y) const {
  // BuildNodes adds a node after its children, so the root is the last one. A map without nodes is
  // a single subsector, number 0.
  int child = nodes.empty() ? kSubsectorBit : static_cast<int>(nodes.size()) - 1;
  while (!(child & kSubsectorBit)) {
    const NodeRecord& node = nodes[child];
    // A point exactly on the partition goes left.
    const bool right = (x - node.origin.x) * node.delta.y > (y - node.origin.y) * node.delta.x;
    child = node.children[right ? 0 : 1];
  }
  // Any seg would do, as long as all segs of a subsector face the same sector.
  const SegRecord& seg = segs[subsectors[child & ~kSubsectorBit].first_seg];
  return sides[seg.side ? lines[seg.line].back : lines[seg.line].front].sector;
}

void MapData::BlockSight(int sector_a, int sector_b) {
  // The bit for a pair is row * sector count + column. With 4 sectors, the pair 2 and 3 sets bits
  // 11 and 14, both in byte 1.
  for (const size_t pair :
       {sector_a * sectors.size() + sector_b, sector_b * sectors.size() + sector_a}) {
    reject.at(pair / 8) |= 1 << pair % 8;
  }
}

void AddMap(WadWriter& wad, std::string_view marker, const MapData& map, MapFormat format) {
  // The game finds these lumps by their distance from the marker, so their order must stay as it
  // is.
  wad.Add(marker);
  wad.Add("THINGS", Encode(map.things, format));
  wad.Add("LINEDEFS", Encode(map.lines, format));
  wad.Add("SIDEDEFS", Encode(map.sides));
  wad.Add("VERTEXES", Encode(map.vertices));
  wad.Add("SEGS", Encode(map.segs));
  wad.Add("SSECTORS", Encode(map.subsectors));
  wad.Add("NODES", Encode(map.nodes));
  wad.Add("SECTORS", Encode(map.sectors));
  wad.Add("REJECT", map.reject);
  wad.Add("BLOCKMAP", map.block_map);
  if (format == MapFormat::Extended) wad.Add("BEHAVIOR", map.scripts);
}

}  // namespace tw::sample
