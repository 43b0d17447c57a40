// The master server, which keeps the list of public servers, and a server's registration with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/net_clock.h"
#include "net/net_io.h"

namespace tw {

enum class MasterPacketType : uint16_t { Add = 0, AddReply = 1, ListRequest = 2, List = 3 };

// "host:port". The build's TW_MASTER_HOST setting names the host.
extern std::string net_master_address;

// Warns when the name does not resolve.
std::optional<NetAddress> NET_ResolveMasterServer(const NetContext& context);

void NET_SendMasterRequest(const NetAddress& master, MasterPacketType type);

struct MasterRegistration {
  NetAddress address;
  NetTime resolved;
  NetTime registered;
};

std::optional<MasterRegistration> NET_RegisterWithMaster(const NetContext& context);
// Renews the registration, and the master's address, when they are due.
void NET_KeepRegistered(MasterRegistration& registration, const NetContext& context);

// Takes any packet that a server gets from the master.
void NET_HandleMasterAddReply(ByteReader& in);
// Whether this server is registered; nothing until the master has replied.
std::optional<bool> NET_MasterRegistrationResult();

}  // namespace tw
