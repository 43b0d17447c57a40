/*
 * Reads the MAPINFO script into a table of settings for each map and answers questions about them.
 * Entry 0 holds the defaults: each map block starts as a copy of it, and P_MapInfo returns it for
 * numbers out of range. P_InitMapSongs belongs before P_ReadMapInfo, which keeps the songs but
 * replaces the map count.
 */
#include "sarnu/level/p_mapinfo.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "sarnu/level/sc_reader.h"
#include "sarnu/render/r_sarnu.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

constexpr int kFirstMap = 1;

// The 4-level data set has neither of these, and only the second sky.
bool IsShortDataSet() { return W_FindNumForName("SKY1") < 0 && W_FindNumForName("MAP05") < 0; }

int32_t ColorMapLump() { return W_GetNumForName("COLORMAP"); }

MapInfoEntry DefaultEntry() {
  const auto sky =
      static_cast<int16_t>(surfaces.texture_for_name(IsShortDataSet() ? "SKY2" : "SKY1"));
  return {.name = "DEVELOPMENT MAP",
          .next_map = 1,
          .cd_track = 1,
          .sky1 = {.texture = sky},
          .sky2 = {.texture = sky},
          .fade_table = ColorMapLump()};
}

MapSky ReadSky() {
  const auto texture = static_cast<int16_t>(surfaces.texture_for_name(SC_RequireString()));
  // The script's number is scaled by 256, so 256 is stored as 65536.
  return {.texture = texture, .scroll = SC_RequireNumber() << 8};
}

int16_t ReadShort() { return static_cast<int16_t>(SC_RequireNumber()); }

// The order has to match kKeywords, because ReadKeyword switches on the position found in that
// list.
enum Keyword {
  kSky1,
  kSky2,
  kDoubleSky,
  kLightning,
  kFadeTable,
  kCluster,
  kWarpTrans,
  kNext,
  kCdTrack,
  kCdStartTrack,
  kCdEnd1Track,
  kCdEnd2Track,
  kCdEnd3Track,
  kCdIntermissionTrack,
  kCdTitleTrack,
};

constexpr std::string_view kKeywords[] = {
    "SKY1",           "SKY2",
    "DOUBLESKY",      "LIGHTNING",
    "FADETABLE",      "CLUSTER",
    "WARPTRANS",      "NEXT",
    "CDTRACK",        "CD_START_TRACK",
    "CD_END1_TRACK",  "CD_END2_TRACK",
    "CD_END3_TRACK",  "CD_INTERMISSION_TRACK",
    "CD_TITLE_TRACK",
};

void ReadKeyword(MapInfoEntry& entry) {
  switch (SC_RequireInList(kKeywords)) {
    case kSky1:
      entry.sky1 = ReadSky();
      break;
    case kSky2:
      entry.sky2 = ReadSky();
      break;
    case kDoubleSky:
      entry.double_sky = true;
      break;
    case kLightning:
      entry.lightning = true;
      break;
    case kFadeTable:
      entry.fade_table = W_GetNumForName(SC_RequireString());
      break;
    case kCluster:
      entry.cluster = ReadShort();
      break;
    case kWarpTrans:
      entry.warp_number = ReadShort();
      break;
    case kNext:
      entry.next_map = ReadShort();
      break;
    case kCdTrack:
      entry.cd_track = ReadShort();
      break;
    case kCdStartTrack:
      // This and the tracks below belong to the whole game, not to the map whose block names them,
      // so the last mention in the script wins.
      cd_tracks.start = SC_RequireNumber();
      break;
    case kCdEnd1Track:
      cd_tracks.end1 = SC_RequireNumber();
      break;
    case kCdEnd2Track:
      cd_tracks.end2 = SC_RequireNumber();
      break;
    case kCdEnd3Track:
      cd_tracks.end3 = SC_RequireNumber();
      break;
    case kCdIntermissionTrack:
      cd_tracks.intermission = SC_RequireNumber();
      break;
    case kCdTitleTrack:
      cd_tracks.title = SC_RequireNumber();
      break;
  }
}

// Returns the map's number.
int ReadMapBlock() {
  if (!SC_Is("MAP")) SC_Fail();
  const int map = SC_RequireNumber();
  // The number is checked before it serves as an index into map_info.
  if (map < kFirstMap || map > kLastMap) SC_Fail();

  MapInfoEntry& entry = map_info[map];
  // The song is set aside because the next line overwrites the whole entry with the defaults,
  // whose song is not this map's.
  std::string song = std::move(entry.song);
  entry = map_info[0];
  entry.song = std::move(song);
  // A map without WARPTRANS is reached by its own number.
  entry.warp_number = static_cast<int16_t>(map);
  entry.name = SC_RequireString().substr(0, kMapNameLength);

  while (SC_ReadToken()) {
    if (SC_Is("MAP")) {
      // The token goes back so that the loop in P_ReadMapInfo reads it again and the next block
      // finds its opening MAP.
      SC_PushBack();
      break;
    }
    ReadKeyword(entry);
  }
  return map;
}

}  // namespace

void P_InitMapSongs() {
  for (int map = 0; map < kLastMap; ++map) map_info[map].song = kDefaultSong;
  map_info[kLastMap].song.clear();
  map_count = kLastMap - 1;
}

void P_ReadMapInfo() {
  map_info[0] = {.song = std::move(map_info[0].song)};
  const std::string default_song = map_info[0].song;
  // The defaults must be in place before the first block is read, since each block copies them.
  // Entry 0 gets its own song back afterwards.
  map_info[0] = DefaultEntry();
  map_info[0].song = default_song;
  cd_tracks = {};

  int largest = kFirstMap;
  SC_Open("MAPINFO");
  while (SC_ReadToken()) largest = std::max(largest, ReadMapBlock());
  SC_CloseScript();
  // The count is the highest number seen, not the number of blocks: blocks for 1, 2 and 13 give
  // 13.
  map_count = largest;
}

const MapInfoEntry& P_MapInfo(int map) {
  return map_info[map < kFirstMap || map > map_count ? 0 : map];
}

int32_t P_MapFadeTable(int map) {
  // A lump number of 0 or less counts as unset and falls back to the ordinary color map.
  const int32_t lump = P_MapInfo(map).fade_table;
  return lump > 0 ? lump : ColorMapLump();
}

int P_MapForWarpNumber(int warp_number) {
  for (int map = kFirstMap; map < kLastMap; ++map) {
    // When maps share a warp number, the lowest map wins.
    if (map_info[map].warp_number == warp_number) return map;
  }
  return -1;
}

std::string_view P_MapSongName(int map) {
  const std::string& song = P_MapInfo(map).song;
  // The default song is only a placeholder, so it is reported as an empty name. Otherwise the view
  // points into the table and lasts only until that song is changed.
  if (M_EqualsNoCase(song, kDefaultSong)) return {};
  return song;
}

void P_SetMapSongName(int map, std::string_view name) {
  // Numbers out of range are ignored, which also protects the defaults in entry 0.
  if (map < kFirstMap || map > map_count) return;
  map_info[map].song = name.substr(0, kSongNameLength);
}

void R_SetLevelSkies(int map) {
  skies = {.first = {.texture = P_MapSky1Texture(map), .scroll_speed = P_MapSky1Scroll(map)},
           .second = {.texture = P_MapSky2Texture(map), .scroll_speed = P_MapSky2Scroll(map)},
           .doubled = P_MapDoubleSky(map)};
}

}  // namespace tw::sarnu
