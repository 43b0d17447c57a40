/*
 * Spreads network calls over transports. Resolving and receiving try a context's modules in turn
 * until one answers, and a broadcast goes to all of them, whereas a single send follows the module
 * held in the address.
 */
#include "net/net_io.h"

#include "engine/system/i_system.h"

namespace tw {

void NET_AddModule(NetContext& context, const NetModule& module) {
  constexpr size_t kMaxModules = 16;
  if (context.modules.size() == kMaxModules) I_Error("NET_AddModule: No more modules for context");
  context.modules.push_back(&module);
}

std::optional<NetAddress> NET_ResolveText(const NetContext& context, std::string_view text) {
  for (const NetModule* module : context.modules) {
    if (auto address = module->resolve(text)) return address;
  }
  return std::nullopt;
}

// Each call starts again at the first module, so a later one is heard only once those before it
// are empty.
std::optional<NetDatagram> NET_ReceiveAny(const NetContext& context) {
  for (const NetModule* module : context.modules) {
    if (auto datagram = module->receive()) return datagram;
  }
  return std::nullopt;
}

void NET_SendToAll(const NetContext& context, const NetPacket& packet) {
  for (const NetModule* module : context.modules) module->broadcast(packet.bytes());
}

void NET_SendTo(const NetAddress& address, const NetPacket& packet) {
  address.module->send(address, packet.bytes());
}

std::string NET_AddressToString(const NetAddress& address) {
  return address.module->address_text(address);
}

}  // namespace tw
