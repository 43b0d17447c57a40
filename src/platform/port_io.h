// Direct access to the machine's I/O ports. This system grants none: `open` fails and nothing
// reaches real hardware. A test may put a stand-in into `port_io` to reach the logic above it.
#pragma once

#include <cstdint>

namespace tw::platform {

struct PortIo {
  // Access to count ports from first; on some systems this installs a service of the system.
  bool (*open)(uint16_t first, int count) = [](uint16_t, int) { return false; };
  void (*close)() = [] {};
  uint8_t (*in)(uint16_t port) = [](uint16_t) -> uint8_t { return 0xFF; };
  void (*out)(uint16_t port, uint8_t value) = [](uint16_t, uint8_t) {};
};

inline PortIo port_io;

}  // namespace tw::platform
