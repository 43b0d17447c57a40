// Real programs, each on a display of its own, playing one network game over UDP on loopback,
// with every client's packets passing a relay that loses some of them; and the checks that every
// program recorded the same game.
//
//   NetParty party(kMorvant);
//   ASSERT_TRUE(party.Gather(4, {"-deathmatch"}));
//   party.Fight(PlaySeconds(20));
//   party.ExpectEveryoneRecordedTheSame();
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/display.h"
#include "support/udp.h"

namespace tw::test {

// What the checks need to know of a game's program and its demos.
struct NetProgram {
  std::string name;                  // As the build calls it, such as "twmorvant".
  std::vector<std::string> options;  // Before each peer's own.
  std::vector<std::pair<std::string, std::string>> files;  // Written into each peer's folder.
  std::string window_title;  // Matches the game's window, not the one that waits for players.
  std::string started;       // Printed once the game has begun; empty when nothing is.
  size_t header_size = 0;
  std::string end_marker;  // What follows the records.
  size_t record_size = 0;
  size_t turn_at = 2;     // The byte of a record that holds the turn,
  size_t buttons_at = 3;  // and the one whose lowest bit is fire.
};

// How long a trial plays: the number given, unless TW_PLAY_SECONDS asks for longer.
int PlaySeconds(int seconds);

struct NetPeer {
  NetPeer(const NetProgram& program, const std::vector<std::string>& options, bool records);

  std::string Demo() const;
  std::string Commands() const;  // The records, without the header and what follows them.

  Launch Prepare(const std::vector<std::string>& options, bool records) const;

  const NetProgram& program;
  TempFolder folder;
  Display display{640, 480};
  Process process;
};

class NetParty {
 public:
  explicit NetParty(const NetProgram& program, NetworkFaults faults = kTenPercentLoss);

  // The server, which plays too, and then the clients in turn, through the relay; each peer gets
  // the options that `own` gives for its number after the rules (the server's only) and
  // "-nodes". All record, unless only the server is to.
  testing::AssertionResult Gather(
      size_t players, const std::vector<std::string>& rules,
      const std::function<std::vector<std::string>(size_t)>& own = nullptr,
      bool only_server_records = false);

  // Everybody holds the keys for a while.
  void Fight(int seconds, const std::vector<std::string>& keys = {"Up", "Left", "f"});
  // The peer quits, which ends every recording.
  void Quit(size_t peer);

  // Every program ended as a recording does, without a consistency failure, and every recording
  // holds the commands of the longest, apart from a few tics at the end; every player fired.
  void ExpectEveryoneRecordedTheSame();

  // What the relay saw, and the tics that every recording holds, for the test's report.
  void Report() const;

  size_t TicSize() const { return program_.record_size * peers.size(); }
  size_t ShortestRecording() const;  // In tics.

  std::deque<NetPeer> peers;

 private:
  const NetProgram& program_;
  const uint16_t port_ = FreeUdpPort();
  LossyRelay relay_;
};

// A demo keeps a turn in whole steps of 256, and the recorder plays every player's command as its
// demo keeps it. So while one program records, everybody turns in such steps: turns from the
// keyboard are not, and the recorder would leave the others' world. Two play, the server records
// and the client does not; both turn all along. The programs print `note`, when it is given.
void ExpectOneRecordingKeepsEveryoneInStep(const NetProgram& program,
                                           const std::vector<std::string>& server_options = {},
                                           const std::string& note = "");

}  // namespace tw::test
