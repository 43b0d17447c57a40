// Running a program with a time limit and judging how it ended.
#pragma once

#include <string>
#include <vector>

#include "damage.h"

namespace tw::mutate {

// A datagram, when it was sent (milliseconds after the client's first one), and how many the
// other side had sent by then.
struct Datagram {
  Bytes bytes;
  int at_ms = 0;
  int answers = 0;
};

// Who the program talks to over UDP on loopback.
enum class Peer {
  None,
  Client,  // The runner is a client: once the program answers a query at `port`, it gets the
           // datagrams one after another.
  Server,  // The runner is the server at `port` that the program joins: each datagram goes
           // once the program has said as much as it had when the datagram was recorded, or a
           // moment after its time when the program has fallen silent.
};

struct Launch {
  std::vector<std::string> command;
  std::vector<std::string> environment;  // "NAME=value", on top of the runner's own.
  std::string folder;                    // Where it runs.
  std::string output;                    // The file that takes standard output and error.
  int seconds;                           // The time limit.
  bool plays_on;  // Past the limit it is told to end (SIGTERM) and must then do so.
  // For a program that plays on: once its output holds this text, and after the datagrams, it
  // plays for a moment more and is then told to end.
  std::string playing_line = {};
  Peer peer = Peer::None;
  std::vector<Datagram> packets = {};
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

// What a server and a client of one program said to each other on loopback, from the client's
// connection until the game has run for a moment.
struct Conversation {
  std::vector<Datagram> from_client;
  std::vector<Datagram> from_server;
};

Conversation RecordConversation(const std::string& program, const std::string& iwad,
                                const std::string& folder);

}  // namespace tw::mutate
