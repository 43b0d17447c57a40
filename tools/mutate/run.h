// Running a program with a time limit and judging how it ended.
#pragma once

#include <string>
#include <vector>

#include "damage.h"

namespace tw::mutate {

struct Launch {
  std::vector<std::string> command;
  std::vector<std::string> environment;  // "NAME=value", on top of the runner's own.
  std::string folder;                    // Where it runs.
  std::string output;                    // The file that takes standard output and error.
  int seconds;                           // The time limit.
  bool plays_on;  // Past the limit it is told to end (SIGTERM) and must then do so.
  std::vector<Bytes> packets = {};  // Sent to the program's UDP port once it has started.
  int port = 0;
};

struct Ending {
  enum class How { Exited, Signalled, Hung, NoStart } how = How::Exited;
  int code = 0;  // The status, or the signal.
  bool told_to_end = false;
  std::string report;  // The first line of a sanitizer's report.

  // Played on, or stopped with the fatal status; no signal, report or hang.
  bool Fine() const;
  std::string Describe() const;
};

Ending Run(const Launch& launch);

// Starts a server and a client of that program on loopback, passes their datagrams between them
// for a few seconds, and returns what the client sent.
std::vector<Bytes> RecordClientPackets(const std::string& program, const std::string& iwad,
                                       const std::string& folder);

}  // namespace tw::mutate
