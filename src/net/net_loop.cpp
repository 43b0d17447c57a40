/*
 * Connects a client and a server in one process through two in-memory queues, one for each end.
 * Sending or broadcasting on an end pushes a copy into the other end's inbox, and receiving pops
 * from the end's own, oldest packet first. Initialising an end in its proper role empties its own
 * inbox and leaves the other alone; the opposite role ends in I_Error.
 */
#include "net/net_loop.h"

#include <deque>

#include "engine/system/i_system.h"

namespace tw {
namespace {

class Inbox {
 public:
  explicit Inbox(const NetModule& end) : peer_{&end} {}

  void Clear() { packets_.clear(); }

  // With kCapacity packets waiting, a further one is dropped and the sender is not told, so the
  // sixteenth unread packet is lost. The bytes are copied, so the caller may reuse its buffer at
  // once.
  void Push(Bytes packet) {
    if (packets_.size() < kCapacity) packets_.emplace_back(packet.begin(), packet.end());
  }

  std::optional<NetDatagram> Pop() {
    if (packets_.empty()) return std::nullopt;
    NetDatagram datagram{peer_, std::move(packets_.front())};
    packets_.pop_front();
    return datagram;
  }

  std::optional<NetAddress> Resolve(std::string_view text) const {
    if (!text.empty()) return std::nullopt;
    return peer_;
  }

 private:
  static constexpr size_t kCapacity = 15;

  // Holds the module of the end that owns this inbox, not of the other end: sending through that
  // module is what reaches the peer.
  NetAddress peer_;
  std::deque<std::vector<uint8_t>> packets_;
};

// Only the addresses of the two ends are taken here, so it does not matter that they are defined
// further down.
struct {
  Inbox client{NET_LoopClientEnd};
  Inbox server{NET_LoopServerEnd};
} inboxes;

void NET_CL_InitServer() {
  I_Error("NET_CL_InitServer: attempted to initialize client pipe end as a server!");
}

void NET_SV_InitClient() {
  I_Error("NET_SV_InitClient: attempted to initialize server pipe end as a client!");
}

}  // namespace

const NetModule NET_LoopClientEnd{
    .init_client = [] { inboxes.client.Clear(); },
    .init_server = NET_CL_InitServer,
    .send = [](const NetAddress&, Bytes packet) { inboxes.server.Push(packet); },
    .broadcast = [](Bytes packet) { inboxes.server.Push(packet); },
    .receive = [] { return inboxes.client.Pop(); },
    .address_text = [](const NetAddress&) { return std::string("local server"); },
    .resolve = [](std::string_view text) { return inboxes.client.Resolve(text); },
};

const NetModule NET_LoopServerEnd{
    .init_client = NET_SV_InitClient,
    .init_server = [] { inboxes.server.Clear(); },
    .send = [](const NetAddress&, Bytes packet) { inboxes.client.Push(packet); },
    .broadcast = [](Bytes packet) { inboxes.client.Push(packet); },
    .receive = [] { return inboxes.server.Pop(); },
    .address_text = [](const NetAddress&) { return std::string("local client"); },
    .resolve = [](std::string_view text) { return inboxes.server.Resolve(text); },
};

}  // namespace tw
