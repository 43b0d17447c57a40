/*
 * Runs one connection as a state machine with two drivers. Arriving packets change the state
 * through NET_LinkHandlePacket, while NET_LinkRun does what depends on time: repeats, keep-alives
 * and time-outs. The owner must therefore keep calling both, even after asking to close.
 * Everything goes out through NET_LinkSend, whose time stamp holds back keep-alives while other
 * traffic flows.
 */
#include "net/net_link.h"

#include <cstdio>

namespace tw {
namespace {

constexpr NetTime kRetryIntervalMs = 1000;
constexpr int kMaxAttempts = 5;
constexpr NetTime kKeepAliveIntervalMs = 1000;
// Thirty keep-alive intervals, so a few lost packets do not end a connection.
constexpr NetTime kSilenceTimeoutMs = 30000;
// Outlasts the peer's repeated requests, the last of which leaves about four seconds after its
// first.
constexpr NetTime kLingerMs = 5000;

NetLink Open(const NetAddress& peer, LinkState state) {
  // Both times start at now: a zero in last_received could look like a long silence and end the
  // link as soon as it connects.
  const NetTime now = NET_Now();
  return {.state = state, .peer = peer, .last_sent = now, .last_received = now};
}

void End(NetLink& link, DisconnectReason reason) {
  link.state = LinkState::Disconnected;
  link.reason = reason;
}

void SendEmpty(NetLink& link, PacketType type) { NET_LinkSend(link, NET_AllocPacket(type)); }

// Acknowledges a reliable packet. False for one that is repeated or early, which is dropped.
bool AcceptReliable(NetLink& link, ByteReader& in) {
  const uint8_t sequence = in.U8();
  if (!in.ok()) return false;
  const bool expected = sequence == link.receive_sequence;
  if (expected) ++link.receive_sequence;
  // Repeats are acknowledged too, since the earlier answer may have been lost. The answer names
  // the number wanted next: if 4 is expected and comes, it is 5; a second 4, or an early 6, gets 5
  // again and is dropped.
  NetPacket ack = NET_AllocPacket(PacketType::ReliableAck);
  ack.U8(link.receive_sequence);
  NET_LinkSend(link, ack);
  return expected;
}

void HandleConnectAck(NetLink& link) {
  if (link.state == LinkState::Connecting) {
    link.state = LinkState::Connected;
    SendEmpty(link, PacketType::ConnectAck);  // Only this once, as every peer does.
  } else if (link.state == LinkState::AwaitingAck) {
    link.state = LinkState::Connected;
  }
}

void HandleReject(NetLink& link, ByteReader& in) {
  const std::string reason = NET_GetString(in);
  if (!in.ok() || link.state != LinkState::Connecting) return;
  End(link, DisconnectReason::Remote);
  std::printf("Rejected by server: ");
  NET_PrintSafe(reason);
}

// Answers in any state, so a repeated request gets a new answer and restarts the linger time.
void HandleDisconnect(NetLink& link) {
  SendEmpty(link, PacketType::DisconnectAck);
  link.last_attempt = NET_Now();
  link.state = LinkState::Lingering;
  link.reason = DisconnectReason::Remote;
}

void HandleReliableAck(NetLink& link, ByteReader& in) {
  const uint8_t next_expected = in.U8();
  if (!in.ok() || link.reliable.empty()) return;
  // The cast makes the sum wrap as the counters do: packet 255 is acknowledged by 0, not 256. Any
  // other number is an old answer and removes nothing.
  if (next_expected == static_cast<uint8_t>(link.reliable.front().sequence + 1)) {
    link.reliable.pop_front();
  }
}

void RunConnected(NetLink& link) {
  if (NET_OlderThan(link.last_received, kSilenceTimeoutMs)) End(link, DisconnectReason::TimedOut);
  if (NET_OlderThan(link.last_sent, kKeepAliveIntervalMs)) SendEmpty(link, PacketType::KeepAlive);
  if (link.reliable.empty()) return;
  NetLink::Reliable& oldest = link.reliable.front();
  // A new packet has no send time and so goes out on the first run. Later ones wait until it is
  // acknowledged, which keeps them in order.
  if (NET_OlderThan(oldest.last_sent, kRetryIntervalMs)) {
    NET_LinkSend(link, oldest.packet);
    oldest.last_sent = NET_Now();
  }
}

// With last_attempt empty the first packet goes at once. Five are sent, about a second apart, and
// the link ends one interval after the fifth.
void RepeatOrGiveUp(NetLink& link, PacketType type, DisconnectReason reason) {
  if (!NET_OlderThan(link.last_attempt, kRetryIntervalMs)) return;
  if (link.attempts == kMaxAttempts) return End(link, reason);
  SendEmpty(link, type);
  link.last_attempt = NET_Now();
  ++link.attempts;
}

}  // namespace

NetLink NET_LinkOpenClient(const NetAddress& server) { return Open(server, LinkState::Connecting); }

NetLink NET_LinkOpenServer(const NetAddress& client) {
  return Open(client, LinkState::AwaitingAck);
}

void NET_LinkSend(NetLink& link, const NetPacket& packet) {
  link.last_sent = NET_Now();
  NET_SendTo(link.peer, packet);
}

// The reference stays valid while more packets are queued behind it, but not once the
// acknowledgement removes the packet.
NetPacket& NET_LinkNewReliable(NetLink& link, PacketType type) {
  link.reliable.push_back({.sequence = link.send_sequence});
  NetPacket& packet = link.reliable.back().packet;
  packet.BigU16(static_cast<uint16_t>(type) | kReliableBit);
  packet.U8(link.send_sequence++);
  return packet;
}

bool NET_LinkHandlePacket(NetLink& link, ByteReader& in, PacketType& type) {
  // Any packet counts as a sign of life, even one that is dropped below.
  link.last_received = NET_Now();
  if (const auto bits = static_cast<uint16_t>(type); bits & kReliableBit) {
    if (!AcceptReliable(link, in)) return true;
    type = static_cast<PacketType>(bits & ~kReliableBit);
  }
  switch (type) {
    case PacketType::ConnectAck:
      HandleConnectAck(link);
      return true;
    case PacketType::Reject:
      HandleReject(link, in);
      return true;
    case PacketType::KeepAlive:
      return true;
    case PacketType::Disconnect:
      HandleDisconnect(link);
      return true;
    case PacketType::DisconnectAck:
      if (link.state == LinkState::Disconnecting) End(link, DisconnectReason::Local);
      return true;
    case PacketType::ReliableAck:
      HandleReliableAck(link, in);
      return true;
    default:
      return false;
  }
}

void NET_LinkRun(NetLink& link) {
  switch (link.state) {
    case LinkState::Connected:
      return RunConnected(link);
    case LinkState::AwaitingAck:
      return RepeatOrGiveUp(link, PacketType::ConnectAck, DisconnectReason::TimedOut);
    case LinkState::Disconnecting:
      return RepeatOrGiveUp(link, PacketType::Disconnect, DisconnectReason::Local);
    case LinkState::Lingering:
      if (NET_OlderThan(link.last_attempt, kLingerMs)) End(link, DisconnectReason::Remote);
      return;
    // A connecting client repeats its request and applies its time limit in NET_CL_JoinServer.
    case LinkState::Connecting:
    case LinkState::Disconnected:
      return;
  }
}

void NET_LinkClose(NetLink& link) {
  // A second call must not restart the count of attempts.
  if (link.state == LinkState::Disconnecting || link.ended()) return;
  link.state = LinkState::Disconnecting;
  link.reason = DisconnectReason::Local;
  // Lets the next NET_LinkRun send the request at once; the handshake may have left a recent time
  // and used up attempts.
  link.last_attempt.reset();
  link.attempts = 0;
}

}  // namespace tw
