/*
 * Pins down the byte layout of the sample lumps and the geometry behind them, mostly against
 * values worked out by hand. Shapes, doors and marked lines are gathered in a MapBuilder, Build
 * turns them into a MapData, and MakeTestWad encodes that into a WadWriter whose lumps are looked
 * up by name. The tests share no state, as each one makes its own writer, image or plan.
 */
#include <gtest/gtest.h>

#include <set>

#include "sampledata/format/test_wad.h"

namespace tw::sample {
namespace {

TEST(WadWriterTest, WritesHeaderAndDirectoryAndStoresEqualLumpsOnce) {
  WadWriter wad;
  wad.Add("one", {1, 2, 3});
  wad.Add("EIGHTLEN", {1, 2, 3});
  // The directory starts at 16: a 12-byte header, 3 data bytes and one of padding. Both entries
  // point at offset 12. Names are upper-cased, and one of eight letters fills its field with no
  // closing zero.
  EXPECT_EQ(wad.Encode(WadKind::Added),
            (Lump{'P', 'W', 'A', 'D', 2, 0, 0, 0, 16,  0,   0,   0,   1,   2,   3,   0,  //
                  12,  0,   0,   0,   3, 0, 0, 0, 'O', 'N', 'E', 0,   0,   0,   0,   0,  //
                  12,  0,   0,   0,   3, 0, 0, 0, 'E', 'I', 'G', 'H', 'T', 'L', 'E', 'N'}));
}

TEST(PictureTest, ColumnsBreakIntoPostsAtTransparentPixels) {
  Image image(2, 4);
  image.left_offset = -1;
  image.at(0, 0) = 7;
  image.at(0, 2) = 8;
  image.at(0, 3) = 0;
  // Colour 0 is a real pixel, so rows 2 and 3 form one post. A post is its top row, its length, a
  // copy of its first pixel, the pixels and a copy of the last; 255 ends the column. Column 0
  // takes 12 bytes from offset 16, so the empty column 1 starts at 28.
  EXPECT_EQ(EncodePicture(image), (Lump{2, 0, 4, 0, 255, 255, 0, 0, 16, 0, 0, 0,   28, 0, 0, 0,  //
                                        0, 1, 7, 7, 7,   2,   2, 8, 8,  0, 0, 255, 255}));
}

TEST(TestWadTest, RecordSizesFollowTheFormat) {
  MapBuilder plan;
  plan.AddSector(Box(0, 0, 64, 64));
  plan.AddThing({.x = 32, .y = 32});
  const MapData map = plan.Build();
  // One convex sector needs no partition line.
  EXPECT_TRUE(map.nodes.empty());

  WadWriter classic = MakeTestWad(map);
  EXPECT_EQ(*classic.Find("THINGS"), (Lump{32, 0, 32, 0, 0, 0, 1, 0, 7, 0}));
  EXPECT_EQ(classic.Find("LINEDEFS")->size(), 4u * 14);
  EXPECT_EQ(classic.Find("TEXTURE1")->size(), 4u + 3 * (4 + 22 + 10));

  WadWriter other =
      MakeTestWad(map, {.map_format = MapFormat::Extended, .texture_format = TextureFormat::Short});
  EXPECT_EQ(other.Find("THINGS")->size(), 20u);
  EXPECT_EQ(other.Find("LINEDEFS")->size(), 4u * 16);
  EXPECT_EQ(other.Find("TEXTURE1")->size(), 4u + 3 * (4 + 18 + 6));
  EXPECT_EQ(*other.Find("BEHAVIOR"), (Lump{'A', 'C', 'S', 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MapBuilderTest, DoorsFaceOutwardsAndMarkedLinesKeepTheirDirection) {
  MapBuilder plan;
  const int west = plan.AddSector(Box(0, 0, 256, 256));
  const int door = plan.AddDoor(Box(256, 96, 272, 160), {.special = 1, .texture = "DOOR"});
  const int east = plan.AddSector(Box(272, 0, 528, 256));
  plan.SetLine({0, 160}, {0, 96}, {.special = 11});
  // Both sides lie in the same sector, so the given direction stands, whereas the one-sided line
  // above is turned round to face its room.
  plan.SetLine({400, 200}, {400, 50}, {.special = 2});
  const MapData map = plan.Build();

  for (const auto& [x, room] : {std::pair{256, west}, {272, east}}) {
    const LineRecord& line = map.lines[map.FindLine({x, 96}, {x, 160})];
    EXPECT_EQ(line.special, 1);
    EXPECT_EQ(line.flags, kLineTwoSided);
    EXPECT_EQ(map.sides[line.front].sector, room);
    EXPECT_EQ(map.sides[line.front].upper, "DOOR");
    EXPECT_EQ(map.sides[line.back].sector, door);
  }
  const LineRecord& exit = map.lines[map.FindLine({0, 96}, {0, 160})];
  EXPECT_EQ(map.vertices[exit.v1], (Point{0, 96}));
  EXPECT_EQ(exit.back, kNoSide);
  const LineRecord& trigger = map.lines[map.FindLine({400, 50}, {400, 200})];
  EXPECT_EQ(map.vertices[trigger.v1], (Point{400, 200}));
  EXPECT_EQ(map.sides[trigger.back].sector, east);
}

TEST(MapBuilderTest, NodesAgreeWithNestedSlantedAndOverlappingPolygons) {
  MapBuilder plan;
  plan.AddSector({{0, 0}, {-37, 411}, {250, 300}, {517, 523}, {600, 0}});
  plan.AddSector({{61, 53}, {97, 251}, {333, 199}, {401, 71}});
  plan.AddSector({{131, 101}, {150, 190}, {263, 113}});
  plan.AddPillar({{430, 250}, {470, 333}, {501, 207}});
  plan.AddSector(Box(480, -100, 540, 60));
  const MapData map = plan.Build();
  // More segs than sides means that some side was split by a partition.
  EXPECT_GT(map.segs.size(), map.sides.size());

  std::set<int> found;
  for (double y = -100.3; y < 530; y += 3.7) {
    for (double x = -40.1; x < 600; x += 3.3) {
      if (const auto sector = plan.SectorAt(x, y)) {
        ASSERT_EQ(map.SectorAt(x, y), *sector) << x << "," << y;
        found.insert(*sector);
      }
    }
  }
  EXPECT_EQ(found.size(), 4u);
}

TEST(MapBuilderTest, BlockMapListsASlantedLineOnlyWhereItPasses) {
  MapBuilder plan;
  plan.AddSector({{0, 0}, {0, 200}, {200, 0}});  // West wall 0, slope 1, south wall 2.
  const Lump lump = plan.Build().block_map;
  std::vector<int> words;
  for (ByteReader in(lump); !in.at_end();) words.push_back(in.I16());
  // Blocks are 128 units wide from the origin at -8, so the north-east one starts at (120, 120).
  // There x + y is 240, past the slope's 200, so its list is just the closing -1, although the
  // slope's bounding box reaches into it.
  EXPECT_EQ(words, (std::vector{-8, -8, 2, 2, 8, 12, 15, 18,  //
                                0, 1, 2, -1, 1, 2, -1, 0, 1, -1, -1}));
}

}  // namespace
}  // namespace tw::sample
