// Controllers that the setup knows, and how their layouts become settings.
#pragma once

#include <span>
#include <string_view>

namespace tw {

struct ConfigPair {
  const char* key;
  int value;
};

struct KnownController {
  const char* name;  // A final '*' matches any name that begins with what precedes it.
  int axes;
  int buttons;
  int hats;
  std::span<const ConfigPair> layout;
};

// Reports an unknown controller on standard output.
const KnownController* FindKnownController(std::string_view name, int axes, int buttons, int hats);

// The values are settings' texts, except that each "joyb_" button takes the next virtual button,
// which maps to it; joyb_speed is left alone while it means "always run".
void ApplyControllerConfig(std::span<const ConfigPair> pairs);

// What every known layout is applied over.
std::span<const ConfigPair> ControllerResetList();

}  // namespace tw
