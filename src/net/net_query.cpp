/*
 * Runs a server search as a list of targets, each of which moves from Queued to Queried and then
 * to Responded or NoResponse. A start function clears the list and adds the broadcast, the master
 * or one address. Each NET_MasterQuery step then gives up on silent targets, sends at most one
 * query and handles at most one packet, which may itself add targets. The search is over when no
 * target is still pending. All of this state is in the one search object, so a new search replaces
 * the old.
 */
#include "net/net_query.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "net/net_master.h"
#include "net/net_sdl.h"

namespace tw {
namespace {

// Applies to each query, so a target that stays silent through kMaxQueries is given up about 3 x
// 2000 = 6000 ms after its first one.
constexpr NetTime kAnswerTimeoutMs = 2000;
constexpr int kMaxQueries = 3;
// Spaces out queries to all targets together, at most 20 a second: a master's list of 100 servers
// takes about five seconds to go through once.
constexpr NetTime kQueryIntervalMs = 50;

enum class TargetType { Server, Master, Broadcast };
enum class TargetState { Queued, Queried, Responded, NoResponse };

struct Target {
  TargetType type = TargetType::Server;
  std::optional<NetAddress> address;  // None for the broadcast.
  TargetState state = TargetState::Queued;
  NetTime query_time = 0;
  int queries = 0;

  bool pending() const { return state == TargetState::Queued || state == TargetState::Queried; }
  bool overdue() const {
    return state == TargetState::Queried && NET_OlderThan(query_time, kAnswerTimeoutMs);
  }
};

// The context outlives a search, so UDP is initialised only for the first. last_query is kept too,
// which holds the spacing between one search and the next.
struct {
  NetContext context;
  std::vector<Target> targets;
  std::optional<NetTime> last_query;
  bool loop_running = false;
} search;

void NET_ResetQuery() {
  if (search.context.modules.empty()) {
    NET_UdpModule.init_client();
    NET_AddModule(search.context, NET_UdpModule);
  }
  search.targets.clear();
}

// An empty address finds the broadcast, the only target without one. The pointer goes into the
// vector, so it is good only until a target is added.
Target* NET_FindQueryTarget(const std::optional<NetAddress>& address) {
  for (Target& target : search.targets) {
    if (target.address == address) return &target;
  }
  return nullptr;
}

bool AddServer(std::string_view text) {
  const auto address = NET_ResolveText(search.context, text);
  // A server that is already listed is not added twice, but the result is still true because the
  // text did resolve.
  if (address && !NET_FindQueryTarget(address)) search.targets.push_back({.address = address});
  return address.has_value();
}

void NET_SendServerQuery(const std::optional<NetAddress>& address) {
  const NetPacket packet = NET_AllocPacket(PacketType::Query);
  if (address) {
    NET_SendTo(*address, packet);
  } else {
    NET_SendToAll(search.context, packet);
  }
}

// The broadcast never gets an answer of its own, so this is also how a local search ends.
void GiveUpOnSilentTargets() {
  for (Target& target : search.targets) {
    // A target that is overdue with queries left is passed over here, and SendNextQuery asks it
    // again.
    if (target.queries < kMaxQueries || !target.overdue()) continue;
    target.state = TargetState::NoResponse;
    if (target.type == TargetType::Master) {
      std::fputs("NET_MasterQuery: no response from master server.\n", stderr);
    }
  }
}

void SendNextQuery() {
  const NetTime now = NET_Now();
  if (search.last_query && now - *search.last_query < kQueryIntervalMs) return;
  // The list is searched from the front each time, so an early target that is due for a retry goes
  // ahead of later ones not yet asked.
  for (Target& target : search.targets) {
    const bool retry = target.overdue() && target.queries < kMaxQueries;
    if (target.state != TargetState::Queued && !retry) continue;
    if (target.type == TargetType::Master) {
      NET_SendMasterRequest(*target.address, MasterPacketType::ListRequest);
    } else {
      NET_SendServerQuery(target.address);
    }
    target.state = TargetState::Queried;
    search.last_query = target.query_time = now;
    ++target.queries;
    return;
  }
}

void HandleServerList(Target& master, ByteReader& in) {
  if (static_cast<MasterPacketType>(in.BigU16()) != MasterPacketType::List) return;
  master.state = TargetState::Responded;  // First, because adding targets may move this one.
  // The list has no count: reading ends when no complete string is left. Names that do not resolve
  // are skipped.
  for (std::string text = NET_GetString(in); in.ok(); text = NET_GetString(in)) AddServer(text);
}

// A server that nobody asked by address counts only while a broadcast is out.
Target* AdoptBroadcastResponder(const NetAddress& address) {
  const Target* broadcast = NET_FindQueryTarget(std::nullopt);
  if (!broadcast || broadcast->state != TargetState::Queried) return nullptr;
  // Enters as Queried so that the caller accepts the answer, and takes the broadcast's time so
  // that the ping is measured from that query.
  search.targets.push_back(
      {.address = address, .state = TargetState::Queried, .query_time = broadcast->query_time});
  return &search.targets.back();
}

void HandlePacket(const NetAddress& from, ByteReader in, const QueryCallback& callback) {
  Target* target = NET_FindQueryTarget(from);
  // The master is recognised by address before the type is read, because its packets number their
  // types differently: 3 is List here but KeepAlive in the game protocol.
  if (target && target->type == TargetType::Master) return HandleServerList(*target, in);

  if (NET_GetType(in) != PacketType::QueryResponse) return;
  const auto data = NET_GetQueryData(in);
  if (!data) return;
  if (!target) target = AdoptBroadcastResponder(from);
  // Repeated broadcasts can draw several answers from one server, and this keeps the callback to
  // one call for each. A late answer from a target marked NoResponse still counts.
  if (!target || target->state == TargetState::Responded) return;
  target->state = TargetState::Responded;
  callback(from, *data, static_cast<int>(NET_Now() - target->query_time));
}

}  // namespace

void NET_StartLANQuery() {
  NET_ResetQuery();
  search.targets.push_back({.type = TargetType::Broadcast});
}

bool NET_StartMasterQuery() {
  NET_ResetQuery();
  const auto master = NET_ResolveMasterServer(search.context);
  if (master) search.targets.push_back({.type = TargetType::Master, .address = master});
  return master.has_value();
}

bool NET_StartAddressQuery(std::string_view text) {
  NET_ResetQuery();
  return AddServer(text);
}

bool NET_MasterQuery(const QueryCallback& callback) {
  GiveUpOnSilentTargets();
  SendNextQuery();
  if (const auto datagram = NET_ReceiveAny(search.context)) {
    HandlePacket(datagram->from, ByteReader(datagram->bytes), callback);
  }
  return std::any_of(search.targets.begin(), search.targets.end(),
                     [](const Target& target) { return target.pending(); });
}

void NET_RunQueryLoop(const QueryCallback& callback) {
  // Set on entry, so a stop requested before the loop begins has no effect. One made in the
  // callback lets the current step finish.
  search.loop_running = true;
  while (search.loop_running && NET_MasterQuery(callback)) I_SleepMs(1);
}

void NET_StopQueryLoop() { search.loop_running = false; }

int NET_CountResponders() {
  return std::count_if(search.targets.begin(), search.targets.end(), [](const Target& target) {
    // The master also reaches Responded, so the type has to be tested as well.
    return target.type == TargetType::Server && target.state == TargetState::Responded;
  });
}

std::optional<NetAddress> NET_FindLocalServer() {
  std::optional<NetAddress> found;
  NET_StartLANQuery();
  // A step handles one packet at most and the callback stops the loop, so a second server cannot
  // overwrite the first. With no answer the call blocks for about six seconds and returns nothing.
  NET_RunQueryLoop([&](const NetAddress& server, const NetQueryData&, int) {
    found = server;
    NET_StopQueryLoop();
  });
  return found;
}

}  // namespace tw
