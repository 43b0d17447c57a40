/*
 * Handles the parts that game packets share: the leading 16-bit type, zero-terminated text, and
 * the printing of received text.
 */
#include "net/net_packet.h"

#include <cstdio>

namespace tw {

NetPacket NET_AllocPacket(PacketType type) {
  NetPacket packet;
  packet.BigU16(static_cast<uint16_t>(type));
  return packet;
}

// Only a short packet gives nothing. Other values are not checked against the enumeration: 0x8005
// comes back with kReliableBit still set.
std::optional<PacketType> NET_GetType(ByteReader& in) {
  const auto type = static_cast<PacketType>(in.BigU16());
  if (!in.ok()) return std::nullopt;
  return type;
}

// The extra byte is the terminator that NET_GetString stops at.
void NET_PutString(NetPacket& out, std::string_view text) { out.Text(text, text.size() + 1); }

std::string NET_GetString(ByteReader& in) {
  std::string text;
  while (const uint8_t byte = in.U8()) text += static_cast<char>(byte);
  return in.ok() ? text : std::string();
}

void NET_PrintSafe(std::string_view text) {
  for (const uint8_t byte : AsBytes(text)) {
    // Bytes above '~' are dropped too, so accented letters in UTF-8 vanish.
    if (byte == '\n' || (byte >= ' ' && byte <= '~')) std::putchar(byte);
  }
  std::putchar('\n');
}

}  // namespace tw
