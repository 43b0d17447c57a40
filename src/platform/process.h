// Starting other programs. Arguments are handed over as they are; no shell ever sees them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw::platform {

// Runs the command (a path or a name on PATH, then its arguments) and waits for it. Gives the exit
// status, or nothing when it could not be started or was ended by a signal.
std::optional<int> RunProgram(const std::vector<std::string>& command);

// The same, telling a program that never started from one that a signal ended.
struct ProgramEnd {
  bool started = false;
  std::optional<int> status;
};
ProgramEnd RunProgramToEnd(const std::vector<std::string>& command);

// Shows a page in the desktop's browser, without waiting for it.
bool OpenUrl(const std::string& url);

// The folder of the running program's file, ending with '/'.
std::string ProgramFolder();

}  // namespace tw::platform
