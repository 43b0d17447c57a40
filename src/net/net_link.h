// The connection to one peer, as client and server both keep it: the handshake, keep-alives and the
// time-out, the orderly disconnect, and reliable delivery of one packet at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "net/net_clock.h"
#include "net/net_io.h"

namespace tw {

enum class LinkState {
  Connecting,   // A client, until the server acknowledges its request.
  AwaitingAck,  // A server, until the client answers that acknowledgement.
  Connected,
  Disconnecting,  // This side asked to leave.
  Disconnected,
  Lingering,  // The peer asked to leave, and will ask again if our answer was lost.
};

enum class DisconnectReason { Local, Remote, TimedOut };

struct NetLink {
  struct Reliable {
    NetPacket packet;
    uint8_t sequence;
    std::optional<NetTime> last_sent;
  };

  LinkState state = LinkState::Disconnected;
  DisconnectReason reason = DisconnectReason::Local;
  NetAddress peer;

  // The packet that the state repeats: the acknowledgement, or the disconnect.
  std::optional<NetTime> last_attempt;
  int attempts = 0;

  NetTime last_sent = 0;
  NetTime last_received = 0;

  std::deque<Reliable> reliable;  // Oldest first; only the first is in flight.
  uint8_t send_sequence = 0;
  uint8_t receive_sequence = 0;

  bool connected() const { return state == LinkState::Connected; }
  bool ended() const { return state == LinkState::Disconnected || state == LinkState::Lingering; }
};

NetLink NET_LinkOpenClient(const NetAddress& server);
NetLink NET_LinkOpenServer(const NetAddress& client);

void NET_LinkSend(NetLink& link, const NetPacket& packet);

// Queues a packet for the caller to fill before the next NET_LinkRun.
NetPacket& NET_LinkNewReliable(NetLink& link, PacketType type);

// Takes every packet from the peer, read up to the end of its type. True when nothing is left for
// the caller to do; otherwise the type and the reader are past any reliable header.
bool NET_LinkHandlePacket(NetLink& link, ByteReader& in, PacketType& type);

// Sends what is due and applies the time-outs.
void NET_LinkRun(NetLink& link);

// Starts an orderly disconnect.
void NET_LinkClose(NetLink& link);

}  // namespace tw
