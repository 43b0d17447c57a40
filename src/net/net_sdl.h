// The UDP transport. A program has one socket, opened by whichever of its client, server and
// search comes first.
#pragma once

#include <cstdint>

#include "net/net_io.h"

namespace tw {

// "-port" replaces it as the port to serve on, to broadcast to, and of addresses that name none.
inline constexpr uint16_t kDefaultNetPort = 2342;

// Resolves "host" and "host:port".
extern const NetModule NET_UdpModule;

}  // namespace tw
