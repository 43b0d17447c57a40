// The server's half of a running game. It collects each player's commands and sends every client,
// tic by tic, those of all the other players once they are all there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "net/net_link.h"
#include "net/net_records.h"
#include "net/net_window.h"

namespace tw {

// A client as its server sees it.
struct ServerClient {
  NetLink link;
  std::string name;
  NetConnectData data;
  NetTime connect_time = 0;
  std::optional<NetTime> last_wait_data;
  bool ready = false;  // It has sent its game-start request.
  int player_number = kDronePlayer;

  NetTime last_game_data = 0;
  SendQueue<NetFullTicCommand> sent;
  int32_t send_sequence = 0;  // The next tic to send.
  int32_t acknowledged = 0;   // It has all the tics before this one.

  bool connected() const { return link.connected(); }
  bool playing() const { return connected() && !data.drone; }
};

using ClientSlot = std::optional<ServerClient>;

// Lasts for one game. Every client passed in is connected, and is in one of the slots.
class TicRelay {
 public:
  TicRelay(std::span<const ClientSlot> slots, const NetGameSettings& settings);

  void HandleGameData(ServerClient& client, ByteReader& in);
  void HandleGameDataAck(ServerClient& client, ByteReader& in);
  void HandleResendRequest(ServerClient& client, ByteReader& in);

  // Sends the client its next tic, if that is complete and nobody has fallen too far behind.
  void Pump(ServerClient& client);
  // Forgets the tics that every client has.
  void AdvanceWindow();

  // Both ask a player again for tics that have not come.
  void NET_SV_CheckStall(ServerClient& player);
  void CheckResends(ServerClient& player);

 private:
  struct PlayerTic {
    int32_t latency;
    TicDiff diff;
  };

  int32_t window_start() const { return windows_[0].start(); }
  int32_t LowestAcknowledged() const;
  bool AnyPlayerBut(const ServerClient* client) const;
  bool Complete(int32_t tic, const ServerClient* but) const;
  NetFullTicCommand OthersCommands(const ServerClient& client, int32_t tic) const;
  void Acknowledge(ServerClient& client, uint8_t low_byte) const;
  void NET_SV_TransmitTics(ServerClient& client, TicRange tics) const;
  void NET_SV_AskResend(ServerClient& player, TicRange tics);

  std::span<const ClientSlot> slots_;
  int32_t extratics_;
  bool short_turns_;
  std::array<ReceiveWindow<PlayerTic>, kNetMaxPlayers> windows_;  // They advance together.
};

}  // namespace tw
