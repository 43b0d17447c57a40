// The songs and CD tracks of the maps, as the map information keeps them, for the maps that these
// tests use. Weak, so that the level library's own take their place wherever it is linked.
#include <array>
#include <string>

#include "sarnu/level/p_mapinfo.h"

namespace tw::sarnu {
namespace {

constexpr int kMapCount = 98;

std::array<MapInfoEntry, kLastMap + 1> maps;
std::array<std::string, kLastMap + 1> songs;

}  // namespace

[[gnu::weak]] void P_InitMapSongs() {
  songs = {};
  for (int map = 0; map < kLastMap; ++map) songs[map] = "DEFSONG";
}

[[gnu::weak]] const MapInfoEntry& P_MapInfo(int map) {
  return maps[map >= 1 && map <= kMapCount ? map : 0];
}

[[gnu::weak]] std::string_view P_MapSongName(int map) {
  const std::string& song = songs[map >= 1 && map <= kMapCount ? map : 0];
  return song == "DEFSONG" ? std::string_view() : std::string_view(song);
}

[[gnu::weak]] void P_SetMapSongName(int map, std::string_view name) {
  if (map >= 1 && map <= kMapCount) songs[map] = name.substr(0, 10);
}

// Lets a test give a map its CD track.
void SetMapCdTrack(int map, int track) { maps.at(map).cd_track = static_cast<int16_t>(track); }

}  // namespace tw::sarnu
