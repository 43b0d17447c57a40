/*
 * Runs the server as a step function over one shared state. Each poll takes in the waiting
 * datagrams, sorts them by sender and type, then runs the link of each occupied slot, and last
 * moves the start or the game forward. The state goes from waiting to launching to in game, and
 * back to waiting when a player is lost during the launch or no player is left. NET_SV_Start must
 * come before the other calls, since it replaces the whole state, including the attached modules
 * and the registration.
 */
#include "net/net_server.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "net/net_client.h"
#include "net/net_master.h"
#include "net/net_relay.h"

namespace tw {
namespace {

constexpr size_t kMaxClients = 16;  // Players and drones.
constexpr NetTime kWaitDataIntervalMs = 1000;
constexpr NetTime kShutdownTimeoutMs = 5000;
constexpr size_t kMaxMessageLength = 1023;

struct Server {
  bool running = false;
  NetContext context;
  // Sized once at the start and never grown, so pointers to clients hold until their slot is
  // emptied or reused.
  std::vector<ClientSlot> slots;
  ServerState state = ServerState::WaitingForLaunch;
  GameMode mode = GameMode::Indeterminate;  // Until the first player brings one.
  GameMission mission{};
  std::optional<NetGameSettings> settings;  // The controller's, accepted since the launch.
  std::optional<TicRelay> relay;            // While in game.
  std::optional<MasterRegistration> master;
} server;

// Groups of clients, in slot order

using Clients = std::vector<ServerClient*>;

template <class Test>
Clients ClientsWhere(Test test) {
  Clients clients;
  for (ClientSlot& slot : server.slots) {
    if (slot && test(*slot)) clients.push_back(&*slot);
  }
  return clients;
}

Clients Everybody() {
  return ClientsWhere([](const ServerClient&) { return true; });
}

Clients Connected() {
  return ClientsWhere([](const ServerClient& client) { return client.connected(); });
}

Clients Players() {
  return ClientsWhere([](const ServerClient& client) { return client.playing(); });
}

bool Joining(const ServerClient& client) { return client.link.state == LinkState::AwaitingAck; }

// Those who hold a place, even if their handshake is not over.
Clients Admitted() {
  return ClientsWhere([](const ServerClient& c) { return c.connected() || Joining(c); });
}

int CountPlayers(const Clients& clients) {
  return std::count_if(clients.begin(), clients.end(), [](auto* c) { return !c->data.drone; });
}

// The first client in the list, the one in the lowest slot, sets the limit for all. An empty list
// allows the most the game can hold.
int MaxPlayers(const Clients& clients) {
  return clients.empty() ? kNetMaxPlayers : clients.front()->data.max_players;
}

const ServerClient* Controller() {
  const ServerClient* first = nullptr;
  for (const ServerClient* player : Players()) {
    // The signed difference keeps the order when the clock wraps: with 32-bit times, 0x10 minus
    // 0xFFFFFFF0 is 0x20, so the first is the later one. On a tie the lower slot wins.
    if (!first || static_cast<int32_t>(player->connect_time - first->connect_time) < 0) {
      first = player;
    }
  }
  return first;
}

// The numbers are fixed once the game runs.
void NumberPlayers() {
  if (server.state == ServerState::InGame) return;
  int number = 0;
  // Numbers follow the slots, not the time of joining. When the player in slot 0 leaves and a
  // newcomer takes that slot, the newcomer becomes number 0, although the player in slot 1 joined
  // earlier.
  for (ServerClient* player : Players()) player->player_number = number++;
}

ClientSlot* FindSlot(const NetAddress& address) {
  for (ClientSlot& slot : server.slots) {
    if (slot && slot->link.peer == address) return &slot;
  }
  return nullptr;
}

// Telling clients and strangers

void NET_SV_TellClient(ServerClient& client, std::string_view text) {
  NET_PutString(NET_LinkNewReliable(client.link, PacketType::ConsoleMessage), text);
}

void NET_SV_TellAll(std::string_view text) {
  text = text.substr(0, kMaxMessageLength);
  for (ServerClient* client : Connected()) NET_SV_TellClient(*client, text);
  NET_PrintSafe(text);
}

// Goes out without a link, as a stranger has none, so it is not repeated; a new request gets a new
// answer.
void NET_SV_Reject(const NetAddress& address, std::string_view reason) {
  NetPacket packet = NET_AllocPacket(PacketType::Reject);
  NET_PutString(packet, reason);
  NET_SendTo(address, packet);
}

void NET_SV_AnswerQuery(const NetAddress& address) {
  const char* name = M_ArgValue("-servername");
  NetPacket packet = NET_AllocPacket(PacketType::QueryResponse);
  NET_PutQueryData(packet, {.version = kVersionString,
                            .server_state = server.state,
                            .num_players = CountPlayers(Connected()),
                            .max_players = MaxPlayers(Connected()),
                            .game_mode = server.mode,
                            .game_mission = server.mission,
                            .description = name ? name : "Unnamed server"});
  NET_SendTo(address, packet);
}

void NET_SV_SendWaitInfo(ServerClient& client) {
  NumberPlayers();
  const ServerClient* controller = Controller();
  // Everybody is compared with the controller's files. When there is no controller, a client gets
  // its own digests back, which match.
  const NetConnectData& reference = controller ? controller->data : client.data;
  NetWaitData data{.max_players = MaxPlayers(Connected()),
                   .is_controller = &client == controller,
                   .consoleplayer = client.player_number,
                   .wad_sha1 = reference.wad_sha1,
                   .deh_sha1 = reference.deh_sha1,
                   .is_kelbrin = reference.is_kelbrin};
  for (const ServerClient* other : Connected()) {
    if (other->data.drone) {
      ++data.num_drones;
      continue;
    }
    data.ready_players += other->ready;
    data.players[data.num_players++] = {
        other->name.substr(0, kMaxWaitTextLength),
        NET_AddressToString(other->link.peer).substr(0, kMaxWaitTextLength)};
  }
  NetPacket packet = NET_AllocPacket(PacketType::WaitData);
  NET_PutWaitData(packet, data);
  NET_LinkSend(client.link, packet);
}

// Joining

void Admit(const NetAddress& address, const NetConnectData& data, std::string name) {
  const auto slot = std::find(server.slots.begin(), server.slots.end(), std::nullopt);
  if (slot == server.slots.end()) return;

  // Handshakes under way count too, or two requests could share the last place: with a limit of 4,
  // three connected players and one joining leave none.
  const Clients admitted = Admitted();
  const int players = CountPlayers(admitted);
  if (!data.drone && players >= MaxPlayers(admitted)) {
    return NET_SV_Reject(address, "Server is full!");
  }
  if (!data.drone && players == 0) {
    server.mode = data.game_mode;
    server.mission = data.game_mission;
  }
  // An empty server has no game yet, so this is also what it tells a drone.
  if (data.game_mode != server.mode || data.game_mission != server.mission) {
    return NET_SV_Reject(address, "You are playing the wrong game!");
  }
  *slot = ServerClient{.link = NET_LinkOpenServer(address),
                       .name = std::move(name),
                       .data = data,
                       .connect_time = NET_Now()};
}

void HandleConnectRequest(const NetAddress& address, ByteReader& in) {
  if (in.BigU32() != kNetMagic) return;
  const std::string version = NET_GetString(in);
  // The version is judged before the rest is read, so a peer whose later fields differ still
  // learns why it is refused.
  if (!in.ok()) return;
  if (version != kVersionString && !M_HasArg("-ignoreversion")) {
    return NET_SV_Reject(address,
                         std::string("Different Tarnwick Vell versions cannot play a net game!\n"
                                     "Version mismatch: server version is: ") +
                             kVersionString);
  }
  const auto data = NET_GetConnectData(in);
  std::string name = NET_GetString(in);
  // The reader is tested first, because the data may be used only if it was read whole. The limit
  // on max_players matters later, as MaxPlayers takes its answer from a client.
  if (!in.ok() || !D_IsValidMode(data->game_mission, data->game_mode) ||
      data->max_players > kNetMaxPlayers) {
    return;
  }
  if (server.state != ServerState::WaitingForLaunch) {
    return NET_SV_Reject(address, "Server is not currently accepting connections");
  }

  // Of the known addresses, only one whose link has ended is admitted anew. Its old slot is
  // emptied first, so that an address never holds two.
  if (ClientSlot* known = FindSlot(address)) {
    ServerClient& client = **known;
    if (Joining(client)) client.link.last_attempt.reset();  // Our acknowledgement was lost.
    if (client.link.state != LinkState::Disconnected) return;
    known->reset();
  }
  Admit(address, *data, std::move(name));
}

// Starting and ending a game

void HandleLaunch(const ServerClient& sender) {
  if (server.state != ServerState::WaitingForLaunch || &sender != Controller()) return;
  for (ClientSlot& slot : server.slots) {
    if (slot && Joining(*slot)) slot.reset();  // It would miss the launch and never be ready.
  }
  const size_t players = Players().size();
  for (ServerClient* client : Connected()) {
    NET_LinkNewReliable(client->link, PacketType::Launch).U8(players);
  }
  // Settings accepted for an earlier launch must not start this one.
  server.settings.reset();
  server.state = ServerState::Launching;
}

// Called when a client reports ready, and again on each poll while launching: the last client that
// was not ready may be an observer that leaves, and then nobody else would report.
void NET_SV_TryStartGame() {
  const Clients clients = Connected();
  const bool ready = std::all_of(clients.begin(), clients.end(), [](auto* c) { return c->ready; });
  if (!ready || !server.settings) return;

  // Must come before the state becomes InGame, after which NumberPlayers does nothing.
  NumberPlayers();
  NetGameSettings settings = *server.settings;
  // These values are rebuilt from what each player sent on joining, whatever the controller's
  // settings say. One player in four with lowres_turn set turns it on for all four.
  settings.lowres_turn = false;
  settings.num_players = 0;
  for (const ServerClient* player : Players()) {
    settings.lowres_turn |= player->data.lowres_turn;
    settings.player_classes[settings.num_players++] = player->data.player_class;
  }
  for (ServerClient* client : clients) {
    client->last_game_data = NET_Now();
    settings.consoleplayer = client->player_number;
    NET_PutSettings(NET_LinkNewReliable(client->link, PacketType::GameStart), settings);
  }
  server.state = ServerState::InGame;
  server.relay.emplace(server.slots, settings);
}

void HandleGameStart(ServerClient& sender, ByteReader& in) {
  if (server.state != ServerState::Launching) return;
  // Only the controller's settings are read; from the others this packet just means ready.
  // Settings that fail the check are not stored and do not make the controller ready.
  if (&sender == Controller()) {
    const auto settings = NET_GetSettings(in);
    if (!settings || !NET_CheckGameSettings(server.mode, server.mission, *settings)) return;
    server.settings = settings;
  }
  sender.ready = true;
  NET_SV_TryStartGame();
  // The regular wait data stops at the launch, so the ready clients get it here whenever one
  // reports.
  for (ServerClient* client : Connected()) {
    if (client->ready) NET_SV_SendWaitInfo(*client);
  }
}

// Only closes the links: each slot is emptied later, when RunSlot finds its link disconnected.
// With the mode cleared, drones are refused until a player brings a game again.
void NET_SV_EndGame() {
  server.state = ServerState::WaitingForLaunch;
  server.mode = GameMode::Indeterminate;
  server.relay.reset();
  for (ServerClient* client : Everybody()) NET_LinkClose(client->link);
}

// One step

void HandleClientPacket(ServerClient& client, PacketType type, ByteReader& in) {
  // Commands that straggle in after a player has left would reach some clients and not others.
  if (NET_LinkHandlePacket(client.link, in, type) || !client.connected()) return;
  if (type == PacketType::Launch) return HandleLaunch(client);
  if (type == PacketType::GameStart) return HandleGameStart(client, in);
  if (!server.relay) return;
  if (type == PacketType::GameData) return server.relay->HandleGameData(client, in);
  if (type == PacketType::GameDataAck) return server.relay->HandleGameDataAck(client, in);
  if (type == PacketType::ResendRequest) return server.relay->HandleResendRequest(client, in);
}

void HandlePacket(const NetAddress& from, ByteReader in) {
  if (server.master && from == server.master->address) return NET_HandleMasterAddReply(in);
  const auto type = NET_GetType(in);
  if (!type) return;
  if (type == PacketType::Connect) return HandleConnectRequest(from, in);
  if (type == PacketType::Query) return NET_SV_AnswerQuery(from);
  if (ClientSlot* slot = FindSlot(from)) HandleClientPacket(**slot, *type, in);
}

void RemoveClient(ClientSlot& slot) {
  if (slot->link.reason == DisconnectReason::TimedOut) {
    NET_SV_TellAll("Client '" + slot->name + "' timed out and disconnected");
  }
  // A launch cannot go on without a player, but it can without an observer. A running game goes on
  // until its last player is gone.
  const bool aborts_start = server.state == ServerState::Launching && !slot->data.drone;
  if (aborts_start) {
    NET_SV_TellAll("Game startup aborted because player '" + slot->name + "' disconnected.");
  }
  slot.reset();
  if (aborts_start || Players().empty()) NET_SV_EndGame();
}

void RunSlot(ClientSlot& slot) {
  ServerClient& client = *slot;
  // This may end the link, so the state is read afterwards. RemoveClient empties the slot, and the
  // client reference must not be used after it.
  NET_LinkRun(client.link);
  if (client.link.state == LinkState::Disconnected) return RemoveClient(slot);
  if (!client.connected()) return;

  if (server.relay) {
    server.relay->Pump(client);
    if (client.playing()) server.relay->NET_SV_CheckStall(client);
  } else if (server.state == ServerState::WaitingForLaunch &&
             NET_OlderThan(client.last_wait_data, kWaitDataIntervalMs)) {
    NET_SV_SendWaitInfo(client);
    client.last_wait_data = NET_Now();
  }
}

}  // namespace

void NET_SV_Start() {
  server = {.running = true};
  server.slots.resize(kMaxClients);
}

void NET_SV_AttachModule(const NetModule& module) {
  module.init_server();
  NET_AddModule(server.context, module);
}

void NET_SV_Register() {
  if (!M_HasArg("-privateserver")) server.master = NET_RegisterWithMaster(server.context);
}

void NET_SV_Poll() {
  if (!server.running) return;
  // The packets are taken in before the links run, so that an answer already waiting here counts
  // before its link is judged.
  while (const auto datagram = NET_ReceiveAny(server.context)) {
    HandlePacket(datagram->from, ByteReader(datagram->bytes));
  }
  if (server.master) NET_KeepRegistered(*server.master, server.context);
  for (ClientSlot& slot : server.slots) {
    if (slot) RunSlot(slot);
  }
  // Running the slots may have removed a player and ended the game, so the state and the relay are
  // looked at only now.
  if (server.state == ServerState::Launching) {
    NET_SV_TryStartGame();
  } else if (server.relay) {
    server.relay->AdvanceWindow();
    for (ServerClient* player : Players()) server.relay->CheckResends(*player);
  }
}

void NET_SV_Stop() {
  if (!server.running) return;
  std::fputs("SV: Shutting down server...\n", stderr);
  for (ServerClient* client : Everybody()) NET_LinkClose(client->link);

  const NetTime start = NET_Now();
  // The links close through ordinary polling, in which RunSlot empties each slot whose link has
  // ended. The loop stops early once none is left; at the timeout it still polls one last time.
  for (bool timed_out = false; !timed_out && !Everybody().empty();) {
    timed_out = NET_OlderThan(start, kShutdownTimeoutMs);
    if (timed_out) std::fputs("SV: Timed out waiting for clients to disconnect.\n", stderr);
    NET_CL_Poll();  // This program's own client must answer too.
    NET_SV_Poll();
    I_SleepMs(1);
  }
  server.running = false;
}

}  // namespace tw
