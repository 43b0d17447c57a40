// Packets of the game protocol: their types, and the fields that ByteWriter and ByteReader lack.
// Numbers on the wire are big-endian; docs/protocol.md has the layouts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/m_bytes.h"

namespace tw {

enum class PacketType : uint16_t {
  Connect = 0,
  ConnectAck = 1,
  Reject = 2,
  KeepAlive = 3,
  WaitData = 4,
  GameStart = 5,
  GameData = 6,
  GameDataAck = 7,
  Disconnect = 8,
  DisconnectAck = 9,
  ReliableAck = 10,
  ResendRequest = 11,
  ConsoleMessage = 12,
  Query = 13,
  QueryResponse = 14,
  Launch = 15,
};

// Set in the type of a packet that has a sequence number and is repeated until it is acknowledged.
inline constexpr uint16_t kReliableBit = 0x8000;

// An outgoing packet. Incoming ones are read with a ByteReader.
using NetPacket = ByteWriter;

// A packet that holds its type and nothing else yet.
NetPacket NET_AllocPacket(PacketType type);

std::optional<PacketType> NET_GetType(ByteReader& in);

void NET_PutString(NetPacket& out, std::string_view text);
// Without a terminator the result is empty and the reader has failed.
std::string NET_GetString(ByteReader& in);

// Prints a line of text that came from the network, less anything that could steer a terminal.
void NET_PrintSafe(std::string_view text);

}  // namespace tw
