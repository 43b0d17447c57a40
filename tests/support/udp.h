// UDP on loopback for network tests: free ports, a plain socket, and a bad network.
//
//   const uint16_t port = FreeUdpPort();
//   Process server({.command = {game, "-privateserver", "-port", std::to_string(port), ...}});
//   ASSERT_TRUE(WaitForServer(port));
//   LossyRelay relay(port);
//   Process client({.command = {game, "-connect", LoopbackAddress(relay.port())}});
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tw::test {

// A port that is free now, and that neither the system nor another test will pick while this
// process lives.
uint16_t FreeUdpPort();

// "127.0.0.1:port"
std::string LoopbackAddress(uint16_t port);

// True once a game server on that port answers a query.
bool WaitForServer(uint16_t port, int seconds = 60);

// Moves this process to a network of its own, where broadcasts go to the loopback device. False
// where none can be made.
bool EnterPrivateNetwork();

class UdpSocket {
 public:
  struct Datagram {
    uint16_t from_port;
    std::vector<uint8_t> bytes;
  };

  UdpSocket();  // On a port of the system's choice.
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  uint16_t port() const { return port_; }
  int descriptor() const { return descriptor_; }

  void Send(uint16_t to_port, std::span<const uint8_t> bytes) const;
  std::optional<Datagram> Receive(int timeout_ms = 0) const;

 private:
  int descriptor_;
  uint16_t port_;
};

// Percentages of the packets, in each direction, and the seed of the draws that pick them.
struct NetworkFaults {
  int drop = 10;
  int duplicate = 5;
  int reorder = 5;
  uint32_t seed = 1;
};

// Nothing but lost packets, one in ten.
inline constexpr NetworkFaults kTenPercentLoss{.drop = 10, .duplicate = 0, .reorder = 0};

// Stands between a server and any number of clients, each of which the server sees at a port of its
// own. Connection acknowledgements are never dropped: a client answers only the first, so the
// protocol does not survive the loss of that answer.
class LossyRelay {
 public:
  explicit LossyRelay(uint16_t server_port, NetworkFaults faults = {});
  ~LossyRelay();

  uint16_t port() const;  // For the clients to connect to.

  // How many packets have met each fault.
  int dropped() const;
  int duplicated() const;
  int reordered() const;
  // How many packets came to the relay, and how many of them asked for tics again.
  int received() const;
  int resend_requests() const;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace tw::test
