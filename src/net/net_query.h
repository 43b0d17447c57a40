// Finding servers: through the master server, by a broadcast, or at one address. One search runs at
// a time: start it, then call NET_MasterQuery until it is over.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "net/net_io.h"
#include "net/net_records.h"

namespace tw {

// Called once for each server that answers. The texts in the data are as the server sent them.
using QueryCallback =
    std::function<void(const NetAddress& server, const NetQueryData& data, int ping_ms)>;

void NET_StartLANQuery();
// Both are false when the name does not resolve; the search is then over at once.
bool NET_StartMasterQuery();
bool NET_StartAddressQuery(std::string_view text);

// One step of any search; it does not wait. True while answers may still come.
bool NET_MasterQuery(const QueryCallback& callback);

// Steps the search until it is over, or NET_StopQueryLoop is called from the callback.
void NET_RunQueryLoop(const QueryCallback& callback);
void NET_StopQueryLoop();

int NET_CountResponders();

// The first server on the local network to answer.
std::optional<NetAddress> NET_FindLocalServer();

}  // namespace tw
