// How a game describes itself to a server, and the settings that all its players start with.
#pragma once

#include <array>
#include <cstdint>

#include "engine/wad/d_mode.h"

namespace tw {

// The most players that the tic loop and the protocol carry; a game may allow fewer.
inline constexpr int kNetMaxPlayers = 8;

using NetDigest = std::array<uint8_t, 20>;  // SHA-1.

struct NetConnectData {
  GameMode game_mode{};
  GameMission game_mission{};
  bool lowres_turn = false;  // This client records a demo that keeps only 8 bits of each turn.
  bool drone = false;        // This client only watches.
  int32_t max_players = 0;
  bool is_kelbrin = false;
  NetDigest wad_sha1{};
  NetDigest deh_sha1{};
  int32_t player_class = 0;
};

// The game fills the first group; D_StartNetSession fills the rest, and in a network game replaces
// all of it with what the server decided.
struct NetGameSettings {
  int32_t deathmatch = 0;
  int32_t episode = 0;
  int32_t map = 0;
  int32_t skill = 0;
  bool nomonsters = false;
  bool fast_monsters = false;
  bool respawn_monsters = false;
  GameVersion game_version{};
  bool lowres_turn = false;
  int32_t timelimit = 0;  // Minutes.
  int32_t loadgame = -1;  // A saved-game slot, or -1.
  int32_t random = 0;

  int32_t ticdup = 1;
  int32_t extratics = 1;
  bool new_sync = false;
  int32_t num_players = 0;
  int32_t consoleplayer = 0;
  std::array<int32_t, kNetMaxPlayers> player_classes{};

  bool operator==(const NetGameSettings&) const = default;
};

}  // namespace tw
