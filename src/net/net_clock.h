// Time as the network code measures it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/system/i_timer.h"

namespace tw {

// Milliseconds. The count wraps, so only differences mean anything.
using NetTime = uint32_t;

inline NetTime NET_Now() { return static_cast<NetTime>(I_GetMillisecondCount()); }

// Whether it never happened, or more than that many milliseconds ago.
inline bool NET_OlderThan(std::optional<NetTime> time, NetTime milliseconds) {
  return !time || NET_Now() - *time > milliseconds;
}

}  // namespace tw
