// What the MAPINFO and sndinfo scripts say about each map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/m_fixed.h"

namespace tw::sarnu {

inline constexpr int kLastMap = 99;
inline constexpr size_t kMapNameLength = 32;
inline constexpr size_t kSongNameLength = 10;
inline constexpr std::string_view kDefaultSong = "DEFSONG";

struct MapSky {
  int16_t texture = 0;
  Fixed scroll = 0;  // Columns per tic.
};

struct MapInfoEntry {
  std::string name{};
  int16_t cluster = 0;      // The maps of one cluster form a hub.
  int16_t warp_number = 0;  // What players call the map.
  int16_t next_map = 0;     // A warp number.
  int16_t cd_track = 0;
  MapSky sky1{};
  MapSky sky2{};
  bool double_sky = false;
  bool lightning = false;
  int32_t fade_table = 0;  // A lump.
  std::string song{};      // Set by the sound script, not by MAPINFO.
};

// For the screens outside the maps; 0 where MAPINFO names no track.
struct CdTracks {
  int32_t start = 0;
  int32_t end1 = 0;
  int32_t end2 = 0;
  int32_t end3 = 0;
  int32_t intermission = 0;
  int32_t title = 0;
};

inline CdTracks cd_tracks;
// The highest map that MAPINFO names.
inline int map_count = kLastMap - 1;
// Entry 0 holds the defaults, which a map that MAPINFO names starts from.
inline std::array<MapInfoEntry, kLastMap + 1> map_info;

// Before the sound script, which sets the songs.
void P_InitMapSongs();
// Part of P_Init.
void P_ReadMapInfo();

// A map below 1, or above map_count, gets the defaults.
const MapInfoEntry& P_MapInfo(int map);
inline const std::string& P_MapName(int map) { return P_MapInfo(map).name; }
inline int P_MapCluster(int map) { return P_MapInfo(map).cluster; }
inline int P_MapWarpNumber(int map) { return P_MapInfo(map).warp_number; }
inline int P_MapNextMap(int map) { return P_MapInfo(map).next_map; }
inline int P_MapCdTrack(int map) { return P_MapInfo(map).cd_track; }
inline int P_MapSky1Texture(int map) { return P_MapInfo(map).sky1.texture; }
inline int P_MapSky2Texture(int map) { return P_MapInfo(map).sky2.texture; }
inline Fixed P_MapSky1Scroll(int map) { return P_MapInfo(map).sky1.scroll; }
inline Fixed P_MapSky2Scroll(int map) { return P_MapInfo(map).sky2.scroll; }
inline bool P_MapDoubleSky(int map) { return P_MapInfo(map).double_sky; }
inline bool P_MapLightning(int map) { return P_MapInfo(map).lightning; }
// COLORMAP for a map that MAPINFO passes over.
int32_t P_MapFadeTable(int map);

// -1 when no map has it. Map 99 is never found.
int P_MapForWarpNumber(int warp_number);

// Empty for a map without a song, which then plays none.
std::string_view P_MapSongName(int map);
// Keeps the first ten characters; only for maps 1 to map_count.
void P_SetMapSongName(int map, std::string_view name);

// Hands the map's skies to the renderer, unscrolled.
void R_SetLevelSkies(int map);

}  // namespace tw::sarnu
