/*
 * Builds test packets from readable text, and spoils some of them at random. ConnectRequest and
 * SettingsBytes return text rather than bytes, so that a test can join it to more text before Hex
 * converts the whole. DamagedPacket draws from samples made in the same way.
 */
#include "net/packets.h"

namespace tw::test {

Packet Hex(std::string_view text) {
  Packet bytes;
  while (!text.empty()) {
    size_t used = 1;
    if (text[0] == '`') {
      // Counts both backquotes: `Go` uses 4 characters and yields 2 letters and a zero. The
      // closing one must be there, or the search result wraps to 0.
      used = text.find('`', 1) + 1;
      bytes.insert(bytes.end(), text.begin() + 1, text.begin() + used - 1);
      bytes.push_back(0);
    } else if (text[0] != ' ') {
      // Digits are taken two at a time from here, so a space may stand between pairs but not
      // inside one.
      used = 2;
      bytes.push_back(std::stoi(std::string(text.substr(0, used)), nullptr, 16));
    }
    text.remove_prefix(used);
  }
  return bytes;
}

std::string Byte(int value) {
  constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

std::string Digest(int value) {
  std::string digits;
  for (int i = 0; i < 20; ++i) digits += Byte(value);
  return digits;
}

std::string ConnectRequest(const Applicant& a) {
  return "0000 ccd974d4 `" + a.version + "`" + a.mode_and_mission + Byte(a.short_turns) +
         Byte(a.drone) + Byte(a.max_players) + "00" + Digest(0x11) + Digest(0x22) +
         Byte(a.player_class) + "`" + a.name + "`";
}

std::string SettingsBytes(const Settings& s) {
  return Byte(s.ticdup) + Byte(s.extratics) + "00 00 00 00 01" + Byte(s.map) + "02 04" +
         Byte(s.short_turns) + Byte(s.new_sync) + "00000000 ff 00" + s.players;
}

Packet DamagedPacket(std::minstd_rand& random) {
  static const Packets samples{
      Hex(ConnectRequest()),
      Hex("0001"),
      Hex("0002 `No`"),
      Hex("0003"),
      Hex("0004 02 00 00 08 01 00 `A` `a` `B` `b`" + Digest(1) + Digest(2) + "00"),
      Hex("0005" + SettingsBytes({.players = "02 00 00 00"})),
      Hex("8005 01" + SettingsBytes()),
      Hex("0006 00 00 02 0010 ff 01 02 0304 05 06 07 08 09 0a 0b0c 0010 01 05"),
      Hex("0006 00 02 0010 02 ff 01 02 0304 05 06 07 08 09 0a 0b0c 0010 06 00 00"),
      Hex("0007 01"),
      Hex("0008"),
      Hex("0009"),
      Hex("000a 01"),
      Hex("000b 00000000 01"),
      Hex("000b 7fffffff ff"),
      Hex("800c 00 `Hi`"),
      Hex("000d"),
      Hex("000e `v` 00 01 04 02 01 `d`"),
      Hex("000f 02"),
      Hex("800f 00 02"),
  };
  constexpr uint8_t kEdges[] = {0x00, 0x01, 0x08, 0x09, 0x7F, 0x80, 0xF0, 0xFF};

  Packet packet = samples[random() % samples.size()];
  // The changes come before the resizing, because an emptied packet would make the remainder below
  // divide by zero.
  for (int changes = random() % 4; changes > 0; --changes) {
    uint8_t& byte = packet[random() % packet.size()];
    byte = random() % 2 ? kEdges[random() % std::size(kEdges)] : random();
  }
  // A packet of 2 bytes ends up with 0 to 5 of them, and added bytes are zero.
  if (random() % 3 == 0) packet.resize(random() % (packet.size() + 4));
  // The mask ignores the reliable flag, so 8008 counts as a disconnect too, and another packet is
  // drawn in its place.
  const bool disconnect = packet.size() >= 2 && (packet[0] & 0x7F) == 0 && packet[1] == 8;
  return disconnect ? DamagedPacket(random) : packet;
}

}  // namespace tw::test
