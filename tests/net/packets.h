// Packets written out by hand, without the code under test.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tw::test {

using Packet = std::vector<uint8_t>;
using Packets = std::vector<Packet>;

// Pairs of hexadecimal digits, and texts in backquotes, which get their terminator: "0002 `Go`".
Packet Hex(std::string_view text);
std::string Byte(int value);    // The digits of its low byte.
std::string Digest(int value);  // Twenty of them.

// Unless it is changed, an eight-player game of Vell 2.
struct Applicant {
  std::string name = "Ann";
  std::string version = "Tarnwick Vell 2.0.3.2";
  std::string mode_and_mission = "02 01";
  bool short_turns = false;
  bool drone = false;
  int max_players = 8;
  int player_class = 0;
};
std::string ConnectRequest(const Applicant& applicant = {});

// Unless it is changed, the first map of that game.
struct Settings {
  int ticdup = 1;
  int extratics = 1;
  int map = 1;
  bool short_turns = false;
  bool new_sync = false;
  std::string players = "01 00 00";  // Their number, the console player, their classes.
};
std::string SettingsBytes(const Settings& settings = {});

// One of any type from either side, more often than not cut short, extended or changed. It is never
// a disconnect, which would put an early end to a test.
Packet DamagedPacket(std::minstd_rand& random);

}  // namespace tw::test
