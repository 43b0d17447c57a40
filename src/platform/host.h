// Questions that only Windows can answer. Here every answer is "absent"; a test may put stand-ins
// into `host` to reach the logic that builds on them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw::platform {

struct WindowsVersion {
  bool nt_family = false;
  int major = 0;
};

struct Host {
  // A string value under HKEY_LOCAL_MACHINE.
  std::optional<std::string> (*registry_string)(std::string_view key, std::string_view value) =
      [](std::string_view, std::string_view) { return std::optional<std::string>(); };

  std::optional<WindowsVersion> (*windows_version)() = [] {
    return std::optional<WindowsVersion>();
  };

  // The screen's horizontal pixels per logical inch.
  std::optional<int> (*pixel_density)() = [] { return std::optional<int>(); };
};

inline Host host;

}  // namespace tw::platform
