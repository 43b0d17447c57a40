#pragma once

#include <ostream>
#include <vector>

#include "engine/input/d_event.h"

namespace tw {

using Events = std::vector<InputEvent>;

inline Events TakeEvents() {
  Events events;
  while (const InputEvent* event = D_NextEvent()) events.push_back(*event);
  return events;
}

inline void PrintTo(const InputEvent& event, std::ostream* out) {
  *out << "{" << static_cast<int>(event.type) << " " << event.data1 << " " << event.data2 << " "
       << event.data3 << " " << event.data4 << "}";
}

}  // namespace tw
