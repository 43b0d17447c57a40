// Transports, their addresses, and the context through which a client, a server or a search uses
// several transports at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/net_packet.h"

namespace tw {

struct NetModule;

// A peer. Host and port mean something only to the module.
struct NetAddress {
  const NetModule* module = nullptr;
  uint32_t host = 0;
  uint16_t port = 0;

  bool operator==(const NetAddress&) const = default;
};

struct NetDatagram {
  NetAddress from;
  std::vector<uint8_t> bytes;
};

// A transport. It may lose, repeat and reorder packets; failing to open is fatal.
struct NetModule {
  void (*init_client)();
  void (*init_server)();
  void (*send)(const NetAddress& to, Bytes packet);
  void (*broadcast)(Bytes packet);
  std::optional<NetDatagram> (*receive)();
  std::string (*address_text)(const NetAddress& address);
  std::optional<NetAddress> (*resolve)(std::string_view text);
};

// Modules are asked in the order they were added.
struct NetContext {
  std::vector<const NetModule*> modules;
};

void NET_AddModule(NetContext& context, const NetModule& module);
std::optional<NetAddress> NET_ResolveText(const NetContext& context, std::string_view text);
std::optional<NetDatagram> NET_ReceiveAny(const NetContext& context);
void NET_SendToAll(const NetContext& context, const NetPacket& packet);

void NET_SendTo(const NetAddress& address, const NetPacket& packet);
std::string NET_AddressToString(const NetAddress& address);

}  // namespace tw
