// What the MAPINFO and sndinfo scripts say about each map.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/m_fixed.h"

namespace tw::sarnu {

inline constexpr int kLastMap = 99;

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

// Before the sound script, which sets the songs.
void P_InitMapSongs();
// Part of P_Init.
void P_ReadMapInfo();

// A map below 1, or above the highest that MAPINFO names, gets the defaults.
const MapInfoEntry& P_MapInfo(int map);

inline const std::string& P_MapName(int map) { return P_MapInfo(map).name; }
inline int P_MapCluster(int map) { return P_MapInfo(map).cluster; }
inline int P_MapWarpNumber(int map) { return P_MapInfo(map).warp_number; }
inline int P_MapNextMap(int map) { return P_MapInfo(map).next_map; }

// -1 when no map has it. Map 99 is never found.
int P_MapForWarpNumber(int warp_number);

// Empty for a map without a song.
std::string_view P_MapSongName(int map);
void P_SetMapSongName(int map, std::string_view name);

// Hands the map's skies to the renderer, unscrolled.
void R_SetLevelSkies(int map);

}  // namespace tw::sarnu
