/*
 * Alters maps built in memory, loads them through LoadMap, and checks what the loader leaves in
 * level or which fatal message it gives. The tests edit the records of a MapData directly and pass
 * the loading rules as LoadMap's second argument. LoadMap overwrites world_rules with that
 * argument, so a rule set for one load does not last into the next.
 */
#include "world/small_world.h"

namespace tw::test {
namespace {

TEST(LevelLoading, EveryBadIndexIsFatalAndNamesItsRecord) {
  // The block map is edited as bytes of little-endian words: 7 bytes cannot hold its header of
  // four words, byte 5 is the high byte of the column count, and byte 9 that of the first block's
  // offset. The child nodes.size() - 1 does exist, yet is refused: being a real index is not
  // enough for a child.
  const struct {
    void (*damage)(MapData&);
    const char* message;
  } cases[] = {
      {[](MapData& m) { m.lines[1].v2 = 999; }, "E1M1: line 1 has a bad vertex \\(999\\)"},
      {[](MapData& m) { m.lines[2].front = -1; }, "line 2 has a bad front side"},
      {[](MapData& m) { m.sides[3].sector = 3; }, "side 3 has a bad sector"},
      {[](MapData& m) { m.segs[0].v1 = -2; }, "segment 0 has a bad vertex"},
      {[](MapData& m) { m.segs[0].line = 500; }, "segment 0 has a bad line"},
      {[](MapData& m) { m.segs[0].side = 2; }, "segment 0 has a bad side"},
      {[](MapData& m) { m.subsectors[0].first_seg = 500; }, "subsector 0 has a bad first"},
      {[](MapData& m) { m.subsectors[0].seg_count = 500; }, "subsector 0 has a bad segment count"},
      {[](MapData& m) { m.subsectors.clear(); }, "no subsectors"},
      {[](MapData& m) { m.nodes[0].children[0] = 0x8100; }, "node 0 has a bad subsector"},
      {[](MapData& m) { m.nodes[0].children[1] = m.nodes.size() - 1; }, "node 0 has a bad child"},
      {[](MapData& m) { m.block_map.resize(7); }, "bad block map size"},
      {[](MapData& m) { m.block_map[5] = 0x40; }, "bad block map size"},
      {[](MapData& m) { m.block_map[9] = 0x80; }, "block 0 has a bad line list"},
      {[](MapData& m) { m.block_map.resize(m.block_map.size() - 2); }, "has a bad line list"},
  };
  for (const auto& c : cases) {
    // Built afresh for each case, so that a message can come only from that case's damage.
    MapData map = TwoRooms().Build();
    c.damage(map);
    EXPECT_FATAL(LoadMap(map), c.message);
  }
}

TEST(LevelLoading, EachGameHasItsOwnSectorBehindAMissingSide) {
  MapData map = TwoRooms().Build();
  const int wall = map.FindLine({528, 0}, {528, 256});
  map.lines[wall].flags |= sample::kLineTwoSided;
  map.lines[wall].back = 9999;
  // Gives the sector behind the wall's segment under one rule. The line's own back_sector stays
  // null under all three, so the substitute shows only in the segments.
  const auto behind = [&](MissingBackSide rule) -> Sector* {
    LoadMap(map, {.missing_back_side = rule});
    EXPECT_EQ(level.lines[wall].back_sector, nullptr);
    for (const Seg& seg : level.segs) {
      if (seg.line == &level.lines[wall]) return seg.back_sector;
    }
    return nullptr;
  };
  EXPECT_EQ(behind(MissingBackSide::Nothing), nullptr);
  const Sector* first = behind(MissingBackSide::FirstSideOfMap);
  // Compared before behind() runs again, since that loads the level anew.
  EXPECT_EQ(first, level.sides[0].sector);
  const Sector* null_sector = behind(MissingBackSide::NullSector);
  EXPECT_EQ(null_sector->floor_height, 0x00199257);
  EXPECT_EQ(null_sector->ceiling_height, 0x007006F4);
}

TEST(LevelLoading, AShortRejectTableIsPadded) {
  // Two bytes are missing: the start of the first word, 16 line links x 4 + 24.
  MapBuilder four;
  // Four sectors need 4 x 4 = 16 bits, hence 2 bytes. The boxes stand 64 units apart and share no
  // lines, so each adds 4 links.
  for (int i = 0; i < 4; ++i) four.AddSector(Box(i * 128, 0, i * 128 + 64, 64));
  MapData empty_reject = four.Build();
  empty_reject.reject = {};
  LoadMap(empty_reject, {.emulate_reject_padding = true});
  EXPECT_EQ(level.reject, (std::vector<uint8_t>{16 * 4 + 24, 0}));

  MapBuilder builder;
  for (int i = 0; i < 12; ++i) builder.AddSector(Box(i * 128, 0, i * 128 + 64, 64));
  MapData map = builder.Build();
  map.reject = {7};  // Of 18 bytes.

  LoadMap(map);
  EXPECT_EQ(level.reject,
            (std::vector<uint8_t>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  SetCommandLine({"-reject_pad_with_ff"});
  testing::internal::CaptureStderr();
  LoadMap(map, {.emulate_reject_padding = true});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "PadRejectArray: REJECT lump too short to pad! (17 > 16)\n");
  // The padding is four words, low byte first: 48 x 4 + 24 = 216, then 0, 50 and 0x1D4A11. That
  // covers 16 of the 17 missing bytes; the last takes the 0xFF asked for on the command line.
  EXPECT_EQ(level.reject, (std::vector<uint8_t>{7, 48 * 4 + 24, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0,
                                                0x11, 0x4A, 0x1D, 0, 0xFF}));
}

TEST(LevelLoading, ScriptedMapsCarryArguments) {
  MapBuilder map = TwoRooms();
  // The 250 shows that arguments are unsigned bytes: a signed one would come back as -6.
  map.SetLine({0, 0}, {0, 256}, {.special = 200, .args = {1, 2, 3, 4, 250}});
  map.AddThing({.x = -5,
                .y = 6,
                .angle = 90,
                .type = 77,
                .tid = 9,
                .height = 32,
                .special = 80,
                .args = {5, 4, 3, 2, 1}});
  const MapData data = map.Build();
  LoadMap(data, {.map_format = MapFormat::Scripted});

  const Line& line = level.lines[data.FindLine({0, 0}, {0, 256})];
  EXPECT_EQ(line.special, 200);
  EXPECT_EQ(line.args, (SpecialArgs{1, 2, 3, 4, 250}));
  const MapThing& thing = level.things.at(0);
  EXPECT_EQ(
      std::tie(thing.tid, thing.x, thing.y, thing.height, thing.angle, thing.type, thing.special),
      std::make_tuple(9, -5, 6, 32, 90, 77, 80));
  EXPECT_EQ(thing.args, (SpecialArgs{5, 4, 3, 2, 1}));
}

}  // namespace
}  // namespace tw::test
