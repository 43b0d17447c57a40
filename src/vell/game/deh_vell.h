// What a patch file can change in Vell.
#pragma once

#include <string>
#include <vector>

namespace tw::vell {

// Hands the game's sections to the patch loader.
void DEH_UseVellSections();

// A row of the "[STRINGS]" section.
struct DehStringKey {
  std::string key;
  const char* text;
};

std::vector<DehStringKey> DEH_StringKeys();

}  // namespace tw::vell
