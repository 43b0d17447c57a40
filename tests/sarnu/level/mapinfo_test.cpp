#include "sarnu/level/p_mapinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sarnu/render/r_sarnu.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

int32_t TextureNumber(std::string_view name) {
  static const std::vector<std::string_view> kTextures = {"-", "SKY1", "SKY2", "SKY3"};
  for (size_t i = 0; i < kTextures.size(); ++i) {
    if (name == kTextures[i]) return static_cast<int32_t>(i);
  }
  I_Error("R_TextureNumForName: %.*s not found", static_cast<int>(name.size()), name.data());
}

// A map that the script passes over keeps the entry that the program started with.
const test::FreshStart kNoScriptRead([] { map_info = {}; });

// Reads the script from a file of its own; the other lumps are those of the full data set.
void ReadMapInfo(std::string_view text, bool full_set = true) {
  surfaces.texture_for_name = TextureNumber;
  std::vector<test::Lump> lumps = {test::TextLump("MAPINFO", text), test::TextLump("COLORMAP", "c"),
                                   test::TextLump("FOGMAP", "f")};
  if (full_set) lumps.push_back(test::TextLump("SKY1", "s"));
  test::ForgetWads();
  test::LoadLumps(lumps);
  P_InitMapSongs();
  P_ReadMapInfo();
}

TEST(MapInfo, ReadsEachKeyword) {
  ReadMapInfo(
      "; The first hub\n"
      "map 1 \"Winnowing Hall\"\n"
      "warptrans 3 next 2 cluster 1 cdtrack 13\n"
      "sky1 SKY3 5 sky2 SKY2 -2 doublesky lightning fadetable FOGMAP\n"
      "MAP 2 \"Seven Portals\"\n"
      "cd_start_track 2 cd_end1_track 3 CD_END2_TRACK 4 cd_end3_track 5\n"
      "cd_intermission_track 6 cd_title_track 7\n");
  const MapInfoEntry& first = P_MapInfo(1);
  EXPECT_EQ(first.name, "Winnowing Hall");
  EXPECT_EQ(P_MapWarpNumber(1), 3);
  EXPECT_EQ(P_MapNextMap(1), 2);
  EXPECT_EQ(P_MapCluster(1), 1);
  EXPECT_EQ(P_MapCdTrack(1), 13);
  EXPECT_EQ(P_MapSky1Texture(1), 3);
  EXPECT_EQ(P_MapSky1Scroll(1), 5 << 8);
  EXPECT_EQ(P_MapSky2Texture(1), 2);
  EXPECT_EQ(P_MapSky2Scroll(1), -2 << 8);
  EXPECT_TRUE(P_MapDoubleSky(1));
  EXPECT_TRUE(P_MapLightning(1));
  EXPECT_EQ(P_MapFadeTable(1), W_GetNumForName("FOGMAP"));
  skies.first.offset = 99;
  R_SetLevelSkies(1);
  EXPECT_EQ(std::vector<int>({skies.first.texture, skies.first.scroll_speed, skies.first.offset,
                              skies.second.texture, skies.second.scroll_speed, skies.doubled}),
            std::vector<int>({3, 5 << 8, 0, 2, -2 << 8, 1}));

  // A block that names only a name has the defaults, and its own number to warp to.
  EXPECT_EQ(P_MapName(2), "Seven Portals");
  EXPECT_EQ(P_MapWarpNumber(2), 2);
  EXPECT_EQ(P_MapNextMap(2), 1);
  EXPECT_EQ(P_MapCdTrack(2), 1);
  EXPECT_EQ(P_MapSky1Texture(2), 1);
  EXPECT_EQ(P_MapSky2Texture(2), 1);
  EXPECT_FALSE(P_MapDoubleSky(2) || P_MapLightning(2));
  EXPECT_EQ(P_MapFadeTable(2), W_GetNumForName("COLORMAP"));

  EXPECT_EQ(std::vector<int32_t>({cd_tracks.start, cd_tracks.end1, cd_tracks.end2, cd_tracks.end3,
                                  cd_tracks.intermission, cd_tracks.title}),
            std::vector<int32_t>({2, 3, 4, 5, 6, 7}));
}

TEST(MapInfo, QualifiesMapNumbers) {
  ReadMapInfo(
      "map 1 \"One\" warptrans 7\n"
      "map 40 \"Forty\"\n"
      "map 5 \"A name longer than the thirty-two characters kept\"\n");
  EXPECT_EQ(map_count, 40);
  EXPECT_EQ(P_MapName(40), "Forty");
  EXPECT_EQ(P_MapName(5), "A name longer than the thirty-tw");
  for (const int outside : {0, -1, 41, 99}) EXPECT_EQ(P_MapName(outside), "DEVELOPMENT MAP");
  // A map inside the count that MAPINFO passes over keeps its empty entry, but not a fade table
  // of lump 0.
  EXPECT_EQ(P_MapName(3), "");
  EXPECT_EQ(P_MapFadeTable(3), W_GetNumForName("COLORMAP"));

  EXPECT_EQ(P_MapForWarpNumber(7), 1);
  EXPECT_EQ(P_MapForWarpNumber(40), 40);
  EXPECT_EQ(P_MapForWarpNumber(1), -1);
  EXPECT_EQ(P_MapForWarpNumber(12), -1);
}

TEST(MapInfo, NeverFindsMapNinetyNineByWarpNumber) {
  ReadMapInfo("map 99 \"Last\" warptrans 50");
  EXPECT_EQ(map_count, 99);
  EXPECT_EQ(P_MapName(99), "Last");
  EXPECT_EQ(P_MapForWarpNumber(50), -1);
}

TEST(MapInfo, KeepsTheSongsOfTheSoundScript) {
  ReadMapInfo("map 1 \"One\" map 2 \"Two\" map 3 \"Three\"");
  P_SetMapSongName(1, "winnowr");
  P_SetMapSongName(2, "averylongsongname");
  P_SetMapSongName(4, "outside");  // Beyond map_count.
  EXPECT_EQ(P_MapSongName(1), "winnowr");
  EXPECT_EQ(P_MapSongName(2), "averylongs");
  EXPECT_EQ(P_MapSongName(3), "");  // DEFSONG plays nothing.
  P_SetMapSongName(3, "defsong");
  EXPECT_EQ(P_MapSongName(3), "");

  // The script may be read again, as with "-scripts"; the songs stay.
  P_ReadMapInfo();
  EXPECT_EQ(P_MapSongName(1), "winnowr");

  // Map 99's song is empty until something sets it, and an empty name plays nothing.
  P_InitMapSongs();
  EXPECT_EQ(map_info[kLastMap].song, "");
  EXPECT_EQ(map_info[kLastMap - 1].song, kDefaultSong);
}

TEST(MapInfo, TheShortDataSetDefaultsToTheSecondSky) {
  ReadMapInfo("map 1 \"One\"", false);
  EXPECT_EQ(P_MapSky1Texture(1), 2);
  EXPECT_EQ(P_MapSky2Texture(7), 2);
}

TEST(MapInfoDeathTest, StopsAtBadSyntax) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"episode 1", "line 1: Bad syntax\\."},
      {"map 0 \"None\"", "Bad syntax\\."},
      {"map 100 \"Beyond\"", "Bad syntax\\."},
      {"map", "Missing integer\\."},
      {"map 2", "Missing string\\."},
      {"map 2 \"Two\"\n\nbogus 3", "line 3: Bad syntax\\."},
      {"map 2 \"Two\" cluster", "Missing integer\\."},
      {"map 2 \"Two\" sky1 SKY3", "Missing integer\\."},
      {"map 2 \"Two\" sky1 NOSUCH 0", "NOSUCH not found"},
      {"map 2 \"Two\" fadetable NOSUCH", "W_GetNumForName: NOSUCH not found"},
  };
  for (const Case& c : cases) EXPECT_FATAL(ReadMapInfo(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace tw::sarnu
