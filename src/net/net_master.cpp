/*
 * Looks up the master server, asks it to list this server, and repeats both at intervals.
 * NET_RegisterWithMaster sends the first request and returns a record that the caller keeps and
 * hands to NET_KeepRegistered again and again. Replies come in separately through
 * NET_HandleMasterAddReply, which updates one result for the whole process.
 */
#include "net/net_master.h"

#include <cstdio>

namespace tw {

std::string net_master_address = TW_MASTER_HOST ":2342";

namespace {

constexpr NetTime kResolveIntervalMs = 8 * 60 * 60 * 1000;
constexpr NetTime kRegisterIntervalMs = 20 * 60 * 1000;

// Empty until a valid reply comes, then false while there have been only refusals, and true for
// good after the first acceptance.
std::optional<bool> registered;

void NET_SendMasterAdd(const NetAddress& master) {
  NET_SendMasterRequest(master, MasterPacketType::Add);
}

}  // namespace

std::optional<NetAddress> NET_ResolveMasterServer(const NetContext& context) {
  const auto address = NET_ResolveText(context, net_master_address);
  if (!address) {
    std::fprintf(stderr, "Warning: Failed to resolve address for master server: %s\n",
                 net_master_address.c_str());
  }
  return address;
}

void NET_SendMasterRequest(const NetAddress& master, MasterPacketType type) {
  NetPacket packet;
  packet.BigU16(static_cast<uint16_t>(type));
  NET_SendTo(master, packet);
}

std::optional<MasterRegistration> NET_RegisterWithMaster(const NetContext& context) {
  const auto master = NET_ResolveMasterServer(context);
  if (!master) return std::nullopt;
  NET_SendMasterAdd(*master);
  // A value here means that the request was sent, not that the master accepted it.
  return MasterRegistration{.address = *master, .resolved = NET_Now(), .registered = NET_Now()};
}

void NET_KeepRegistered(MasterRegistration& registration, const NetContext& context) {
  // The address is renewed first, so a request that is due in the same call goes to the new one.
  if (NET_OlderThan(registration.resolved, kResolveIntervalMs)) {
    // A failed lookup keeps the old address. The time is still reset below, so the next attempt is
    // eight hours away, not on the next call.
    registration.address = NET_ResolveMasterServer(context).value_or(registration.address);
    registration.resolved = NET_Now();
  }
  if (NET_OlderThan(registration.registered, kRegisterIntervalMs)) {
    NET_SendMasterAdd(registration.address);
    registration.registered = NET_Now();
  }
}

void NET_HandleMasterAddReply(ByteReader& in) {
  const auto type = static_cast<MasterPacketType>(in.BigU16());
  const bool accepted = in.BigU16() != 0;
  // Checked after both fields are read, so a short packet or one of another type changes nothing.
  if (!in.ok() || type != MasterPacketType::AddReply) return;

  const bool was_registered = registered.value_or(false);
  if (!accepted) {
    std::printf("Failed to register with master server at %s\n", net_master_address.c_str());
  } else if (!was_registered) {
    std::printf("Registered with master server at %s\n", net_master_address.c_str());
  }
  // A refusal after an acceptance is printed but does not undo the result.
  registered = was_registered || accepted;
}

std::optional<bool> NET_MasterRegistrationResult() { return registered; }

}  // namespace tw
