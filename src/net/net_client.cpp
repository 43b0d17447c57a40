#include "net/net_client.h"

#include <cstdio>
#include <string>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "net/d_ticfeed.h"
#include "net/net_link.h"
#include "net/net_server.h"
#include "net/net_window.h"

namespace tw {
namespace {

constexpr NetTime kConnectRetryMs = 1000;
constexpr NetTime kJoinTimeoutMs = 5000;
constexpr NetTime kLeaveTimeoutMs = 5000;
constexpr NetTime kAckDelayMs = 200;
constexpr NetTime kStallMs = 1000;
// The first tics of a game are irregular, while the players are still loading the level.
constexpr int32_t kLastUnaveragedTic = 20;
constexpr int32_t kLastUnsynchronisedTic = 35;
constexpr int32_t kClockNudgeDivisor = 100;

enum class Phase { WaitingForLaunch, WaitingForStart, InGame };

struct SentTic {
  NetTime time;
  TicDiff diff;
};

struct Client {
  bool connected = false;
  bool leaving = false;
  Phase phase = Phase::WaitingForLaunch;
  NetContext context;
  NetLink link;
  NetConnectData self;
  std::optional<NetWaitData> wait_data;
  NetGameSettings settings;

  SendQueue<SentTic> sent;
  TicCommand last_command;
  Fixed average_latency = 0;  // Milliseconds.

  ReceiveWindow<NetFullTicCommand> window;
  std::array<TicCommand, kNetMaxPlayers> base_commands{};
  std::optional<NetTime> unacknowledged_since;
  NetTime last_game_data = 0;
} client;

// Sending tics

void NET_CL_TransmitTics(TicRange tics) {
  NetPacket packet = NET_AllocPacket(PacketType::GameData);
  packet.U8(client.window.start());  // Doubles as the acknowledgement.
  packet.U8(tics.first);
  packet.U8(tics.count());
  for (int32_t tic = tics.first; tic <= tics.last; ++tic) {
    packet.BigU16(client.average_latency / kFracUnit);
    NET_PutTicDiff(packet, client.sent.Find(tic)->diff, client.settings.lowres_turn);
  }
  NET_LinkSend(client.link, packet);
  client.unacknowledged_since.reset();
}

void TransmitHeldTics(TicRange tics) {
  if (const auto held = client.sent.Held(tics)) NET_CL_TransmitTics(*held);
}

// Receiving tics

void NET_CL_AskResend(TicRange tics) {
  NET_LinkSend(client.link, NET_MakeResendRequest(tics));
  client.window.MarkRequested(tics, NET_Now());
}

// How long ago our own command for a tic that has just come back went out.
std::optional<int32_t> MeasureLatency(int32_t tic) {
  if (client.sent.Occupant(tic) > tic) return std::nullopt;
  const SentTic* sent = client.sent.Find(tic);
  if (!sent) return 0;  // The others are ahead of us.
  const auto latency = static_cast<int32_t>(NET_Now() - sent->time);
  if (latency < 0) return std::nullopt;
  return latency;
}

// Drifts the clock until this player waits as long for the others as the slowest of them does.
void SynchroniseClock(int32_t tic, int32_t others_latency) {
  if (const auto measured = MeasureLatency(tic)) {
    const Fixed latency = *measured * kFracUnit;
    client.average_latency = tic <= kLastUnaveragedTic
                                 ? latency
                                 : static_cast<Fixed>(client.average_latency * 0.9 + latency * 0.1);
  }
  if (tic > kLastUnsynchronisedTic) {
    D_NudgeClock((others_latency * kFracUnit - client.average_latency) / kClockNudgeDivisor);
  }
}

TicSet ExpandTic(const NetFullTicCommand& tic) {
  TicSet set;
  for (int player = 0; player < kNetMaxPlayers; ++player) {
    set.in_game[player] = tic.diffs[player].has_value();
    if (!tic.diffs[player] || player == client.settings.consoleplayer) continue;
    TicCommand& base = client.base_commands[player];
    base = NET_PatchTicCommand(base, *tic.diffs[player]);
    set.commands[player] = base;
  }
  return set;
}

// What the tic loop has no room for yet stays in the window and is not acknowledged, and so the
// server, which keeps within reach of every client's acknowledgement, waits.
void AdvanceWindow() {
  while (D_RoomForReceivedTic()) {
    const NetFullTicCommand* tic = client.window.Find(client.window.start());
    if (!tic) return;
    SynchroniseClock(client.window.start(), tic->latency);
    D_StoreReceivedTic(ExpandTic(*tic));
    client.window.Advance();
  }
}

void SendAcknowledgement() {
  NetPacket packet = NET_AllocPacket(PacketType::GameDataAck);
  packet.U8(client.window.start());
  NET_LinkSend(client.link, packet);
  client.unacknowledged_since.reset();
}

// A player's own game data usually gets there first; a drone has only this.
void AcknowledgeIfDue() {
  if (client.unacknowledged_since && NET_OlderThan(client.unacknowledged_since, kAckDelayMs)) {
    SendAcknowledgement();
  }
}

// The server sends nothing while it waits for an acknowledgement that was lost, and a gap shows
// only when a later tic arrives: so the loss of the first tics of a game, or of the acknowledgement
// that a drone sent last, would stop the game for good. After a second without game data the
// client says again what it has, and asks for the tic it waits for.
void NET_CL_CheckStall() {
  if (!NET_OlderThan(client.last_game_data, kStallMs)) return;
  client.last_game_data = NET_Now();
  SendAcknowledgement();
  const int32_t next = client.window.start();
  NET_LinkSend(client.link, NET_MakeResendRequest({next, next}));
}

// Packets from the server

// The connect data says, because the first waiting data may come before the join is over.
bool IsOurPlace(int consoleplayer, int num_players) {
  return consoleplayer < num_players && (consoleplayer < 0) == client.self.drone;
}

void NET_CL_HandleWaitData(ByteReader& in) {
  auto data = NET_GetWaitData(in);
  if (!data || data->num_players > data->max_players || data->max_players > kNetMaxPlayers ||
      data->ready_players > data->num_players ||
      !IsOurPlace(data->consoleplayer, data->num_players)) {
    return;
  }
  client.wait_data = std::move(data);
}

void HandleLaunch(ByteReader& in) {
  const int num_players = in.U8();
  if (!in.ok() || client.phase != Phase::WaitingForLaunch) return;
  if (client.wait_data) client.wait_data->num_players = num_players;
  client.phase = Phase::WaitingForStart;
}

bool CanPlay(const NetGameSettings& settings) {
  return NET_CheckGameSettings(client.self.game_mode, client.self.game_mission, settings);
}

void HandleGameStart(ByteReader& in) {
  const auto settings = NET_GetSettings(in);
  if (!settings || client.phase != Phase::WaitingForStart || !CanPlay(*settings) ||
      settings->num_players > client.self.max_players ||
      !IsOurPlace(settings->consoleplayer, settings->num_players)) {
    return;
  }
  client.settings = *settings;
  client.phase = Phase::InGame;
  client.window = {};
  client.base_commands = {};
  client.sent = {};
  client.last_game_data = NET_Now();
  D_AdoptSettings(*settings);  // At once: the first tics may be right behind this packet.
}

void HandleGameData(ByteReader& in) {
  const int32_t first = NET_WidenTicNumber(client.window.start(), in.U8());
  const int count = in.U8();
  if (!in.ok() || client.phase != Phase::InGame) return;
  if (!client.unacknowledged_since) client.unacknowledged_since = NET_Now();
  client.last_game_data = NET_Now();
  for (int i = 0; i < count; ++i) {
    const auto tic = NET_GetFullTic(in, client.settings.lowres_turn);
    if (!tic) return;
    client.window.Store(first + i, *tic);
  }
  if (const auto gap = client.window.GapBefore(first)) NET_CL_AskResend(*gap);
}

void HandleResendRequest(ByteReader& in) {
  if (drone_mode || client.phase != Phase::InGame) return;
  if (const auto tics = NET_GetResendRequest(in)) TransmitHeldTics(*tics);
}

void HandleConsoleMessage(ByteReader& in) {
  const std::string text = NET_GetString(in);
  if (!in.ok()) return;
  std::printf("Message from server: ");
  NET_PrintSafe(text);
}

void HandlePacket(ByteReader in) {
  auto type = NET_GetType(in);
  if (!type || NET_LinkHandlePacket(client.link, in, *type)) return;
  switch (*type) {
    case PacketType::WaitData:
      return NET_CL_HandleWaitData(in);
    case PacketType::Launch:
      return HandleLaunch(in);
    case PacketType::GameStart:
      return HandleGameStart(in);
    case PacketType::GameData:
      return HandleGameData(in);
    case PacketType::ResendRequest:
      return HandleResendRequest(in);
    case PacketType::ConsoleMessage:
      return HandleConsoleMessage(in);
    default:
      return;
  }
}

// Joining and leaving

void SendConnectRequest() {
  NetPacket packet = NET_AllocPacket(PacketType::Connect);
  packet.BigU32(kNetMagic);
  NET_PutString(packet, kVersionString);
  NET_PutConnectData(packet, client.self);
  NET_PutString(packet, player_name);
  NET_LinkSend(client.link, packet);
}

void NET_CL_Close() { client.connected = false; }

// The server that is being waited for may be in this very program.
void WaitForServer() {
  NET_CL_Poll();
  NET_SV_Poll();
  I_SleepMs(1);
}

}  // namespace

bool NET_CL_JoinServer(const NetAddress& server, const NetConnectData& connect_data) {
  server.module->init_client();
  client = {.connected = true, .link = NET_LinkOpenClient(server), .self = connect_data};
  NET_AddModule(client.context, *server.module);

  const NetTime start = NET_Now();
  std::optional<NetTime> last_request;
  while (client.link.state == LinkState::Connecting && !NET_OlderThan(start, kJoinTimeoutMs)) {
    if (NET_OlderThan(last_request, kConnectRetryMs)) {
      SendConnectRequest();
      last_request = NET_Now();
    }
    WaitForServer();
  }
  if (!client.link.connected()) {
    NET_CL_Close();
    return false;
  }
  drone_mode = connect_data.drone;
  return true;
}

void NET_CL_Poll() {
  if (!client.connected) return;
  while (const auto datagram = NET_ReceiveAny(client.context)) {
    if (datagram->from == client.link.peer) HandlePacket(ByteReader(datagram->bytes));
  }
  NET_LinkRun(client.link);
  if (client.link.ended()) {
    NET_CL_Close();
    D_ConnectionEnded(client.leaving);
  } else if (client.phase == Phase::InGame) {
    AdvanceWindow();
    for (const TicRange tics : client.window.Overdue(NET_Now())) NET_CL_AskResend(tics);
    AcknowledgeIfDue();
    NET_CL_CheckStall();
  }
}

bool NET_CL_Connected() { return client.connected; }

bool NET_CL_WaitingForLaunch() {
  return client.link.connected() && client.phase == Phase::WaitingForLaunch;
}

const NetConnectData& NET_CL_ConnectData() { return client.self; }

const std::optional<NetWaitData>& NET_CL_WaitData() { return client.wait_data; }

void NET_CL_RequestLaunch() { NET_LinkNewReliable(client.link, PacketType::Launch); }

void NET_CL_SendGameStart(const NetGameSettings& settings) {
  // The server would ignore them, and everybody would wait for ever.
  if (client.wait_data && client.wait_data->is_controller && !CanPlay(settings)) {
    I_Error("NET_CL_SendGameStart: A net game cannot use this skill, map or game version.");
  }
  client.last_command = {};
  NET_PutSettings(NET_LinkNewReliable(client.link, PacketType::GameStart), settings);
}

std::optional<NetGameSettings> NET_CL_TakeSettings() {
  if (client.phase != Phase::InGame) return std::nullopt;
  return client.settings;
}

void NET_CL_QueueTicCommand(const TicCommand& command, int32_t tic) {
  client.sent.Store(tic, {NET_Now(), NET_DiffTicCommands(client.last_command, command)});
  client.last_command = command;
  if (client.connected) TransmitHeldTics(NET_WithExtraTics(tic, client.settings.extratics));
}

void NET_CL_Disconnect() {
  if (!client.connected) return;
  client.leaving = true;
  NET_LinkClose(client.link);
  const NetTime start = NET_Now();
  while (!client.link.ended()) {
    if (NET_OlderThan(start, kLeaveTimeoutMs)) {
      client.phase = Phase::WaitingForStart;
      std::fputs("NET_CL_Disconnect: Timeout while disconnecting from server\n", stderr);
      break;
    }
    WaitForServer();
  }
  NET_CL_Close();
}

}  // namespace tw
