#include "net/net_sdl.h"

#include <SDL_net.h>

#include <array>
#include <cstdlib>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"

namespace tw {
namespace {

// A whole window of tics for eight players fits, so that no packet of the protocol is ever cut.
constexpr int kMaxDatagramSize = 16384;
constexpr int kNoChannel = -1;  // SDL_net then uses the packet's own address.
constexpr uint16_t kAnyPort = 0;

struct {
  UDPsocket socket = nullptr;
  int port = kDefaultNetPort;
  std::array<uint8_t, kMaxDatagramSize> buffer;
} udp;

NetAddress FromSdl(const IPaddress& ip) {
  return {&NET_UdpModule, SDL_SwapBE32(ip.host), SDL_SwapBE16(ip.port)};
}

void PrepareToOpen() {
  udp.port = M_ArgInt("-port").value_or(kDefaultNetPort);
  SDLNet_Init();
}

void NET_SDL_InitClient() {
  if (udp.socket) return;
  PrepareToOpen();
  udp.socket = SDLNet_UDP_Open(kAnyPort);
  if (!udp.socket) I_Error("NET_SDL_InitClient: Unable to open a socket!");
}

void NET_SDL_InitServer() {
  if (udp.socket) return;
  PrepareToOpen();
  udp.socket = SDLNet_UDP_Open(static_cast<uint16_t>(udp.port));
  if (!udp.socket) I_Error("NET_SDL_InitServer: Unable to bind to port %i", udp.port);
}

bool Transmit(uint32_t host, uint16_t port, Bytes bytes) {
  UDPpacket packet{.channel = kNoChannel,
                   .data = const_cast<uint8_t*>(bytes.data()),
                   .len = static_cast<int>(bytes.size()),
                   .address = {SDL_SwapBE32(host), SDL_SwapBE16(port)}};
  return SDLNet_UDP_Send(udp.socket, kNoChannel, &packet) != 0;
}

// Anybody can make us answer an address that cannot be reached, so a failure is only a lost packet.
void NET_SDL_SendPacket(const NetAddress& to, Bytes packet) { Transmit(to.host, to.port, packet); }

// A machine without a route for broadcasts simply has nobody on its local network to hear them: the
// search that sent one then ends finding nothing, as it would on a quiet network.
void NET_SDL_BroadcastPacket(Bytes packet) {
  Transmit(INADDR_BROADCAST, static_cast<uint16_t>(udp.port), packet);
}

std::optional<NetDatagram> NET_SDL_RecvPacket() {
  UDPpacket packet{.data = udp.buffer.data(), .maxlen = kMaxDatagramSize};
  const int received = SDLNet_UDP_Recv(udp.socket, &packet);
  if (received < 0) I_Error("NET_SDL_RecvPacket: Error receiving packet: %s", SDLNet_GetError());
  if (received == 0) return std::nullopt;
  return NetDatagram{FromSdl(packet.address), {packet.data, packet.data + packet.len}};
}

std::string NET_SDL_AddressText(const NetAddress& address) {
  std::string text = std::to_string(address.host >> 24);
  for (const int shift : {16, 8, 0}) text += '.' + std::to_string((address.host >> shift) & 0xFF);
  if (address.port != kDefaultNetPort) text += ':' + std::to_string(address.port);
  return text;
}

std::optional<NetAddress> NET_SDL_ParseAddress(std::string_view text) {
  const size_t colon = text.find(':');
  const std::string host(text.substr(0, colon));
  const int port =
      colon == text.npos ? udp.port : std::atoi(std::string(text.substr(colon + 1)).c_str());
  IPaddress ip;
  if (SDLNet_ResolveHost(&ip, host.c_str(), static_cast<uint16_t>(port)) != 0) return std::nullopt;
  return FromSdl(ip);
}

}  // namespace

const NetModule NET_UdpModule{
    .init_client = NET_SDL_InitClient,
    .init_server = NET_SDL_InitServer,
    .send = NET_SDL_SendPacket,
    .broadcast = NET_SDL_BroadcastPacket,
    .receive = NET_SDL_RecvPacket,
    .address_text = NET_SDL_AddressText,
    .resolve = NET_SDL_ParseAddress,
};

}  // namespace tw
