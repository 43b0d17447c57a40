// What the configuration files may hold: each setting's name and type, in file order, and the
// scan codes by which keys are stored.
#pragma once

#include <span>
#include <string_view>

#include "platform/keys.h"

namespace tw {

enum ConfigType { DEFAULT_INT, DEFAULT_INT_HEX, DEFAULT_STRING, DEFAULT_FLOAT, DEFAULT_KEY };

struct ConfigName {
  constexpr ConfigName(const char* name, ConfigType type) : name(name), type(type) {}

  // A setting is an integer unless its name says that it is a key.
  constexpr ConfigName(const char* name)
      : ConfigName(name, std::string_view(name).starts_with("key_") ? DEFAULT_KEY : DEFAULT_INT) {}

  const char* name;
  ConfigType type;
};

std::span<const ConfigName> M_MainVocabulary();
std::span<const ConfigName> M_ExtraVocabulary();

// kKeyNone for a scan code outside 0 to 127.
KeyCode M_KeyForScanCode(int scan_code);

// A key that has no scan code is stored as itself.
int M_ScanCodeForKey(KeyCode key);

}  // namespace tw
