/*
 * Gives network tests loopback UDP sockets, a choice of ports and a relay that spoils the traffic
 * between game clients and a server. The relay runs one worker thread, which owns a socket facing
 * the clients and, for each client, another facing the server. Packets from both sides pass
 * through the same fault logic, where seeded draws decide what happens to them. The test's thread
 * reads only the port and atomic counters, and destroying the relay stops and joins the worker.
 */
#include "support/udp.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <net/route.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "support/process.h"

namespace tw::test {
namespace {

const std::vector<uint8_t> kQuery{0, 13};
const std::vector<uint8_t> kConnectAck{0, 1};
constexpr uint16_t kResendRequest = 11;
constexpr uint16_t kReliableBit = 0x8000;

// The type is big-endian in the first two bytes, with the reliable bit masked off: 0x80 0x0B reads
// as 0x800B and becomes 11, a match. Shorter packets never match.
bool AsksForResend(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 2 && ((bytes[0] << 8 | bytes[1]) & ~kReliableBit) == kResendRequest;
}

sockaddr_in SocketAddress(uint32_t host, uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host)}};
}

// The socket's descriptor, or -1.
int BoundSocket(int type, uint32_t host, uint16_t port) {
  const int descriptor = socket(AF_INET, type | SOCK_CLOEXEC, 0);
  const sockaddr_in address = SocketAddress(host, port);
  if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    return descriptor;
  }
  close(descriptor);
  return -1;
}

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::abort();
}

}  // namespace

// The range lies below the ports that the system hands out. The TCP port of the same number, which
// is never closed, is the claim that other tests see.
uint16_t FreeUdpPort() {
  constexpr int kFirst = 12000;
  constexpr int kCount = 20000;
  for (int i = 0; i < kCount; ++i) {
    // Starting from the process id spreads out tests that run together: id 25000 first tries 12000
    // + 25000 % 20000 = 17000. The search wraps within 12000 to 31999.
    const auto port = static_cast<uint16_t>(kFirst + (getpid() + i) % kCount);
    if (BoundSocket(SOCK_STREAM, INADDR_LOOPBACK, port) < 0) continue;
    // Probed on every address, so a port taken on just one of them is passed over too.
    const int probe = BoundSocket(SOCK_DGRAM, INADDR_ANY, port);
    if (probe < 0) continue;
    close(probe);
    return port;
  }
  Fail("FreeUdpPort");
}

std::string LoopbackAddress(uint16_t port) { return "127.0.0.1:" + std::to_string(port); }

bool WaitForServer(uint16_t port, int seconds) {
  const UdpSocket socket;
  return WaitUntil(
      [&] {
        // Asked anew each round, since a query sent before the server listens is lost. The 50 ms
        // wait paces the loop.
        socket.Send(port, kQuery);
        return socket.Receive(50).has_value();
      },
      seconds);
}

UdpSocket::UdpSocket() : descriptor_(BoundSocket(SOCK_DGRAM, INADDR_LOOPBACK, 0)) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size)) Fail("UdpSocket");
  port_ = ntohs(address.sin_port);
}

UdpSocket::~UdpSocket() { close(descriptor_); }

void UdpSocket::Send(uint16_t to_port, std::span<const uint8_t> bytes) const {
  const sockaddr_in to = SocketAddress(INADDR_LOOPBACK, to_port);
  sendto(descriptor_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
         sizeof to);
}

// A timeout of 0 only looks for what has already arrived. An empty datagram still counts as one,
// with no bytes; nothing is returned only on a timeout or an error.
std::optional<UdpSocket::Datagram> UdpSocket::Receive(int timeout_ms) const {
  pollfd waiting{.fd = descriptor_, .events = POLLIN};
  if (poll(&waiting, 1, timeout_ms) <= 0) return std::nullopt;
  uint8_t buffer[UINT16_MAX];
  sockaddr_in from{};
  socklen_t from_size = sizeof from;
  const ssize_t size = recvfrom(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT,
                                reinterpret_cast<sockaddr*>(&from), &from_size);
  if (size < 0) return std::nullopt;
  return Datagram{ntohs(from.sin_port), {buffer, buffer + size}};
}

class LossyRelay::Worker {
 public:
  Worker(uint16_t server_port, NetworkFaults faults)
      : server_port_(server_port), faults_(faults), random_(faults.seed) {}

  const UdpSocket front;
  std::atomic<int> dropped = 0;
  std::atomic<int> duplicated = 0;
  std::atomic<int> reordered = 0;
  std::atomic<int> received = 0;
  std::atomic<int> resend_requests = 0;

 private:
  struct Route {
    UdpSocket to_server;
    // A packet held back in each direction, until the next has overtaken it.
    std::optional<std::vector<uint8_t>> held_up;
    std::optional<std::vector<uint8_t>> held_down;
  };

  // The draw is 0 to 99, so 10 percent means 0 to 9, 0 never happens and 100 always does.
  bool Chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

  // A held packet goes out right after the next one that is sent the same way: with A held, B
  // yields B, A and perhaps B again. If B is dropped, A stays held, and while it waits no other
  // packet is held.
  void Forward(const std::vector<uint8_t>& bytes, const UdpSocket& socket, uint16_t port,
               std::optional<std::vector<uint8_t>>& held) {
    ++received;
    if (AsksForResend(bytes)) ++resend_requests;
    if (bytes != kConnectAck && Chance(faults_.drop)) {
      ++dropped;
    } else if (bytes != kConnectAck && !held && Chance(faults_.reorder)) {
      ++reordered;
      held = bytes;
    } else {
      socket.Send(port, bytes);
      if (held) socket.Send(port, *held);
      held.reset();
      if (!Chance(faults_.duplicate)) return;
      ++duplicated;
      socket.Send(port, bytes);
    }
  }

  void WaitForTraffic() const {
    std::vector<pollfd> sockets{{front.descriptor(), POLLIN}};
    for (const auto& [port, route] : routes_) {
      sockets.push_back({route.to_server.descriptor(), POLLIN});
    }
    poll(sockets.data(), sockets.size(), 50);
  }

  void Step() {
    WaitForTraffic();
    while (const auto datagram = front.Receive()) {
      // A client's first packet creates its route, and with it the socket whose port the server
      // sees as that client.
      Route& route = routes_[datagram->from_port];
      Forward(datagram->bytes, route.to_server, server_port_, route.held_up);
    }
    for (auto& [client_port, route] : routes_) {
      while (const auto datagram = route.to_server.Receive()) {
        // Sent from the front socket, so that replies come from the port the client connected to.
        Forward(datagram->bytes, front, client_port, route.held_down);
      }
    }
  }

  const uint16_t server_port_;
  const NetworkFaults faults_;
  std::minstd_rand random_;
  std::map<uint16_t, Route> routes_;  // By the client's port.
  // Declared last so that the thread starts once the other members exist, and is joined before
  // they are destroyed. The 50 ms limit on polling lets it notice a stop request without traffic.
  std::jthread thread_{[this](const std::stop_token& stop) {
    while (!stop.stop_requested()) Step();
  }};
};

LossyRelay::LossyRelay(uint16_t server_port, NetworkFaults faults)
    : worker_(std::make_unique<Worker>(server_port, faults)) {}

// Defined here because the unique_ptr needs the complete Worker to delete it.
LossyRelay::~LossyRelay() = default;

uint16_t LossyRelay::port() const { return worker_->front.port(); }

int LossyRelay::dropped() const { return worker_->dropped; }

int LossyRelay::duplicated() const { return worker_->duplicated; }

int LossyRelay::reordered() const { return worker_->reordered; }

int LossyRelay::received() const { return worker_->received; }

int LossyRelay::resend_requests() const { return worker_->resend_requests; }

bool EnterPrivateNetwork() {
  // The first attempt needs privileges; the second gains them through a new user namespace, which
  // Linux refuses to a process with several threads. Call this before starting any, a LossyRelay
  // included.
  if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
  ifreq device{.ifr_ifrn = {"lo"}};
  device.ifr_flags = IFF_UP;
  // Destination and mask are both zero, which makes this the default route.
  rtentry route{.rt_dst = {AF_INET}, .rt_genmask = {AF_INET}, .rt_flags = RTF_UP};
  route.rt_dev = device.ifr_name;
  const int control = socket(AF_INET, SOCK_DGRAM, 0);
  bool ready = ioctl(control, SIOCSIFFLAGS, &device) == 0 && ioctl(control, SIOCADDRT, &route) == 0;

  // A broadcast does not take 127.0.0.1 as its source, so the device needs a second address.
  ifreq alias{.ifr_ifrn = {"lo:1"}};
  *reinterpret_cast<sockaddr_in*>(&alias.ifr_addr) = {AF_INET, 0, {htonl(0xC0000201)}};
  ready = ready && ioctl(control, SIOCSIFADDR, &alias) == 0;
  close(control);
  return ready;
}

}  // namespace tw::test
