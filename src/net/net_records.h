// The records that peers exchange before a game runs. A reader gives nothing for a record that is
// short or malformed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/net_game.h"
#include "net/net_packet.h"

namespace tw {

inline constexpr uint32_t kNetMagic = 0xCCD974D4;

// The longest name or address in the waiting data, in bytes.
inline constexpr size_t kMaxWaitTextLength = 29;

// The player number of a client that only watches.
inline constexpr int kDronePlayer = -1;

// Who has gathered at a server, as told to one client.
struct NetWaitData {
  struct Player {
    std::string name;
    std::string address;
  };

  int num_players = 0;
  int num_drones = 0;
  int ready_players = 0;
  int max_players = 0;
  bool is_controller = false;
  int consoleplayer = 0;
  std::array<Player, kNetMaxPlayers> players;
  // The controller's data files.
  NetDigest wad_sha1{};
  NetDigest deh_sha1{};
  bool is_kelbrin = false;
};

enum class ServerState : uint8_t { WaitingForLaunch = 0, Launching = 1, InGame = 2 };

// A server's answer to a query. The enumerations may hold any byte.
struct NetQueryData {
  std::string version;
  ServerState server_state = ServerState::WaitingForLaunch;
  int num_players = 0;
  int max_players = 0;
  GameMode game_mode{};
  GameMission game_mission{};
  std::string description;
};

void NET_PutConnectData(NetPacket& out, const NetConnectData& data);
std::optional<NetConnectData> NET_GetConnectData(ByteReader& in);

void NET_PutSettings(NetPacket& out, const NetGameSettings& settings);
std::optional<NetGameSettings> NET_GetSettings(ByteReader& in);

void NET_PutWaitData(NetPacket& out, const NetWaitData& data);
std::optional<NetWaitData> NET_GetWaitData(ByteReader& in);

void NET_PutQueryData(NetPacket& out, const NetQueryData& data);
std::optional<NetQueryData> NET_GetQueryData(ByteReader& in);

// Whether that game can be started with these settings.
bool NET_CheckGameSettings(GameMode mode, GameMission mission, const NetGameSettings& settings);

}  // namespace tw
