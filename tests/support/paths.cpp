/*
 * Puts a name under its folder of the build directory, which is compiled in as TW_BUILD_DIR.
 */
#include "support/paths.h"

namespace tw::test {

std::string ProgramPath(const std::string& name) { return TW_BUILD_DIR "/bin/" + name; }
std::string ToolPath(const std::string& name) { return TW_BUILD_DIR "/libexec/" + name; }
std::string DataPath(const std::string& name) { return TW_BUILD_DIR "/data/" + name; }

}  // namespace tw::test
