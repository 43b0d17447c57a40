// A clock that moves only when told to, and a transport whose far ends are played by the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "net/net_io.h"
#include "net/packets.h"

namespace tw::test {

// Sleeping also moves the clock, and then calls the hook: a peer's turn while the code blocks.
void PassTime(uint32_t milliseconds);
extern std::function<void()> while_sleeping;

// Resolves "N" to peer N, whose address text is "peerN".
extern const NetModule kTestWire;

struct Peer {
  uint32_t number;

  NetAddress address() const { return {&kTestWire, number}; }
  void Send(const Packet& packet) const;
  void Send(std::string_view hex) const { Send(Hex(hex)); }

  // What it was sent since the last call; or only the packets of one type, reliable or not.
  Packets Take() const;
  Packets Take(PacketType type) const;
};

template <class... Texts>
Packets Are(const Texts&... hex) {
  return {Hex(hex)...};
}

// Standard output and standard error of the action.
std::string Printed(const std::function<void()>& action);

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace tw::test
