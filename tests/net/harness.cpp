/*
 * Runs the network code in one process, with the clock and the wire both held in memory. What the
 * code sends lands in an outbox chosen by the receiver's number, while what the peers send waits
 * in one inbox that is read in order of arrival. A sleep in the code moves the same clock and then
 * calls the hook, which can fill the inbox before the code wakes.
 */
#include "net/harness.h"

#include <deque>
#include <map>

#include "engine/system/i_timer.h"
#include "support/fresh_start.h"

namespace tw::test {
namespace {

uint32_t clock_ms = 0;
std::deque<NetDatagram> inbox;
std::map<uint32_t, Packets> outboxes;

std::optional<NetDatagram> Receive() {
  if (inbox.empty()) return std::nullopt;
  NetDatagram datagram = std::move(inbox.front());
  inbox.pop_front();
  return datagram;
}

void Send(const NetAddress& to, Bytes packet) {
  outboxes[to.host].emplace_back(packet.begin(), packet.end());
}

std::optional<NetAddress> Resolve(std::string_view text) {
  const uint32_t number = std::atoi(std::string(text).c_str());
  if (number == 0) return std::nullopt;
  // atoi gives 0 for text with no leading number, so "nowhere" fails to resolve and no peer can be
  // number 0.
  return Peer{number}.address();
}

}  // namespace

std::function<void()> while_sleeping;

namespace {

// Each test starts at the moment the game clock started, with nothing on the wire.
void StartAfresh() {
  // Takes off what the game clock has counted: if it reads 5000, the raw clock goes back by 5000
  // and the next reading is 0.
  clock_ms -= I_GetMillisecondCount();
  inbox.clear();
  outboxes.clear();
  while_sleeping = nullptr;
}

const FreshStart kFreshStart(StartAfresh);

}  // namespace

const NetModule kTestWire{
    .init_client = [] {},
    .init_server = [] {},
    .send = Send,
    .receive = Receive,
    .address_text = [](const NetAddress& address) { return "peer" + std::to_string(address.host); },
    .resolve = Resolve,
};

void PassTime(uint32_t milliseconds) {
  I_GetMillisecondCount();  // The game clock starts when it is first read.
  clock_ms += milliseconds;
}

void Peer::Send(const Packet& packet) const { inbox.push_back({address(), packet}); }

Packets Peer::Take() const { return std::exchange(outboxes[number], {}); }

Packets Peer::Take(PacketType type) const {
  // This empties the whole outbox, so packets of other types are lost to later calls.
  Packets packets = Take();
  // The reliable flag is in the first byte and the type in the second, so 800f and 000f both pass
  // as type 0f.
  std::erase_if(packets, [&](const Packet& packet) { return packet[1] != uint8_t(type); });
  return packets;
}

std::string Printed(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  action();
  const std::string errors = testing::internal::GetCapturedStderr();
  return testing::internal::GetCapturedStdout() + errors;
}

}  // namespace tw::test

// These take the place of SDL's own.
extern "C" uint32_t SDL_GetTicks() { return tw::test::clock_ms; }

extern "C" void SDL_Delay(uint32_t milliseconds) {
  tw::test::PassTime(milliseconds);
  if (tw::test::while_sleeping) tw::test::while_sleeping();
}
