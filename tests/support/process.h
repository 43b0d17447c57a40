// Child processes for tests that run real programs.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"

namespace tw::test {

// Polls until the condition holds; false when the time ran out first.
bool WaitUntil(const std::function<bool()>& condition, int seconds = 60);

struct Launch {
  std::vector<std::string> command;      // The program (a path, or a name on PATH) and arguments.
  std::string folder;                    // Where it runs; empty for the test's own folder.
  std::vector<std::string> environment;  // "NAME=value", on top of the test's own.
};

// A running program. It never outlives this object or the test's process.
class Process {
 public:
  explicit Process(const Launch& launch);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // The exit status, 128 + the signal that ended it, or nothing when the time ran out.
  std::optional<int> Wait(int seconds = 120);
  bool Running();
  void Signal(int signal);
  pid_t pid() const { return pid_; }

  // Standard output and standard error so far.
  std::string Output() const;
  bool WaitForOutput(const std::string& text, int seconds = 60);

 private:
  TempFolder scratch_;
  pid_t pid_;
  std::optional<int> status_;
};

struct Outcome {
  int status;  // As Process::Wait, and -1 when the time ran out.
  std::string output;
};

Outcome RunToEnd(const Launch& launch, int seconds = 120);

}  // namespace tw::test
