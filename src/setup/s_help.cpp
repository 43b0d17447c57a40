#include <map>
#include <string>

#include "setup/s_setup.h"

namespace tw {

const char* SetupHelpAddress(const char* path) {
  // Windows keep the address without copying it, so each one lives as long as the program.
  static std::map<std::string, std::string, std::less<>> addresses;
  auto [entry, added] = addresses.try_emplace(path);
  if (added) entry->second = std::string(TW_HELP_HOST) + path;
  return entry->second.c_str();
}

}  // namespace tw
