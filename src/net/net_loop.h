// The pair of packet queues between a program's client and the server in the same program.
#pragma once

#include "net/net_io.h"

namespace tw {

// Each end has one peer, the other end, and resolves only the empty text, to that peer.
extern const NetModule NET_LoopClientEnd;
extern const NetModule NET_LoopServerEnd;

}  // namespace tw
