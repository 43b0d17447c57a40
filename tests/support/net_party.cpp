/*
 * Starts a server and its clients as separate processes, holds keys down in their windows, and
 * compares the demos they leave in their folders. Gather comes first, since it fills the peers,
 * and their number sets how many bytes a tic takes in a recording. Fight and Quit then act on the
 * peers' displays, and the checks wait for a program to end before they read its demo. They work
 * on the text that Commands cuts out of a demo, where each tic holds one record per player.
 */
#include "support/net_party.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "support/paths.h"

namespace tw::test {
namespace {

using Options = std::vector<std::string>;

Options Joined(Options first, const Options& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The checks of the programs begin at tic 128.
constexpr size_t kFewestTics = 200;
// How far the recordings may differ at their ends, since the programs stop one after another.
constexpr size_t kEndingTics = 20;

const std::string kRecorded = "Demo game.lmp recorded";

testing::AssertionResult Says(Process& process, const std::string& text) {
  if (process.WaitForOutput(text)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << text << "\" in:\n" << process.Output();
}

// In how many tics the byte of a player's record at `at` passes the test.
int CountRecords(const std::string& commands, size_t tic_size, size_t at, bool (*counts)(uint8_t)) {
  int found = 0;
  // Steps of a whole tic keep `at` on the same player's byte. With two players and records of 4
  // bytes a tic is 8 bytes, so player 1's byte 3 is read at 7, 15, 23 and so on.
  for (; at < commands.size(); at += tic_size) found += counts(static_cast<uint8_t>(commands[at]));
  return found;
}

bool Turns(uint8_t turn) { return turn != 0; }
bool Fires(uint8_t buttons) { return (buttons & 1) != 0; }

}  // namespace

int PlaySeconds(int seconds) {
  const char* asked = std::getenv("TW_PLAY_SECONDS");
  // The variable can only lengthen a trial: 20 stays 20 when it says 5 and becomes 60 when it says
  // 60. Text that is no number counts as 0 and changes nothing.
  return asked ? std::max(seconds, std::atoi(asked)) : seconds;
}

// The process is the last member, so the folder and the display exist before Prepare and On use
// them, and outlive the program when the peer is destroyed. The peer keeps a reference to the
// NetProgram, which must outlive it.
NetPeer::NetPeer(const NetProgram& program, const Options& options, bool records)
    : program(program), process(display.On(Prepare(options, records))) {}

Launch NetPeer::Prepare(const Options& options, bool records) const {
  for (const auto& [name, text] : program.files) folder.Write(name, text);
  Options command = Joined({ProgramPath(program.name)}, program.options);
  if (records) command = Joined(command, {"-record", "game"});
  return {.command = Joined(command, options), .folder = folder.path()};
}

std::string NetPeer::Demo() const { return ReadText(folder / "game.lmp"); }

std::string NetPeer::Commands() const {
  const std::string demo = Demo();
  // Searched from the end, because the records may hold the same bytes as the marker. With a
  // header of 10 bytes and the marker last found at 30, the records are the 20 bytes from 10 to
  // 29.
  const size_t end = demo.rfind(program.end_marker);
  // A missing or cut-off demo counts as no records. A marker found inside the header would make
  // the length below wrap round to a huge number.
  if (demo.size() <= program.header_size || end == demo.npos || end < program.header_size) {
    return "";
  }
  return demo.substr(program.header_size, end - program.header_size);
}

NetParty::NetParty(const NetProgram& program, NetworkFaults faults)
    : program_(program), relay_(port_, faults) {}

testing::AssertionResult NetParty::Gather(size_t players, const Options& rules,
                                          const std::function<Options(size_t)>& own,
                                          bool only_server_records) {
  const auto own_options = [&](size_t number) { return own ? own(number) : Options{}; };
  // Only the server is given the real port; the clients are sent to the relay's.
  peers.emplace_back(program_,
                     Joined(Options{"-privateserver", "-port", std::to_string(port_), "-nodes",
                                    std::to_string(players)},
                            Joined(rules, own_options(0))),
                     true);
  if (!WaitForServer(port_)) {
    return testing::AssertionFailure() << "no server:\n" << peers[0].process.Output();
  }
  // Each client must report its connection before the next one starts, so they join in the order
  // of `peers`. The number passed to `own` is the size before the client is added, so the first
  // client is 1.
  while (peers.size() < players) {
    NetPeer& client = peers.emplace_back(
        program_, Joined({"-connect", LoopbackAddress(relay_.port())}, own_options(peers.size())),
        !only_server_records);
    if (auto connected = Says(client.process, "Connected to"); !connected) return connected;
  }
  // A second pass, because the server was started for the full number of players and the last of
  // them has only now connected.
  for (NetPeer& peer : peers) {
    if (!program_.started.empty()) {
      if (auto started = Says(peer.process, program_.started); !started) return started;
    }
    if (!peer.display.FocusWindow(program_.window_title)) {
      return testing::AssertionFailure() << "no game window:\n" << peer.process.Output();
    }
  }
  return testing::AssertionSuccess();
}

void NetParty::Fight(int seconds, const Options& keys) {
  Options held;
  // Gives one command for all the keys, such as keydown Up keydown Left. Nothing here lets them
  // go, so they are still down after Fight returns.
  for (const std::string& key : keys) held.insert(held.end(), {"keydown", key});
  for (const NetPeer& peer : peers) peer.display.Xdotool(held);
  sleep(static_cast<unsigned>(seconds));
}

void NetParty::Quit(size_t peer) {
  peers[peer].display.KeyDown("q");  // Held, so that a tic sees it.
}

void NetParty::ExpectEveryoneRecordedTheSame() {
  for (NetPeer& peer : peers) {
    // Waiting first means that the demo and the output are complete when read below. A program
    // that does not end in time gives no status, which fails here too.
    EXPECT_EQ(peer.process.Wait(), 255);
    const std::string output = peer.process.Output();
    EXPECT_NE(output.find(kRecorded), output.npos) << output;
    EXPECT_EQ(output.find("consistency"), output.npos) << output;
  }
  std::string longest;
  for (const NetPeer& peer : peers) {
    if (peer.Commands().size() > longest.size()) longest = peer.Commands();
  }
  EXPECT_GT(longest.size(), kFewestTics * TicSize());
  EXPECT_EQ(longest.size() % TicSize(), 0U);
  for (size_t number = 0; number < peers.size(); ++number) {
    const std::string own = peers[number].Commands();
    // Added on the left, since subtracting from a short unsigned length would wrap. With tics of 8
    // bytes, a recording of whole tics may be at most 19 tics shorter than the longest.
    EXPECT_GT(own.size() + kEndingTics * TicSize(), longest.size()) << number;
    // An empty recording would pass this test; the length check above is what catches it.
    EXPECT_TRUE(longest.starts_with(own)) << "peer " << number << " recorded another game";
  }
  for (size_t player = 0; player < peers.size(); ++player) {
    // The longest recording is enough to search, as the others have to be beginnings of it.
    EXPECT_GT(CountRecords(longest, TicSize(), program_.record_size * player + program_.buttons_at,
                           Fires),
              0)
        << "player " << player << " never fired";
  }
  Report();
}

size_t NetParty::ShortestRecording() const {
  // Without peers a tic has no size, and the division below would be by zero.
  if (peers.empty()) return 0;
  size_t shortest = SIZE_MAX;
  for (const NetPeer& peer : peers) shortest = std::min(shortest, peer.Commands().size());
  return shortest / TicSize();
}

void NetParty::Report() const {
  std::printf(
      "%s, %zu players: %zu tics recorded by all; the relay passed %d packets, lost %d, "
      "and %d of them asked for tics again\n",
      program_.name.c_str(), peers.size(), ShortestRecording(), relay_.received(), relay_.dropped(),
      relay_.resend_requests());
  testing::Test::RecordProperty("tics", static_cast<int>(ShortestRecording()));
  testing::Test::RecordProperty("packets", relay_.received());
  testing::Test::RecordProperty("lost", relay_.dropped());
  testing::Test::RecordProperty("resend_requests", relay_.resend_requests());
}

void ExpectOneRecordingKeepsEveryoneInStep(const NetProgram& program, const Options& server_options,
                                           const std::string& note) {
  NetParty party(program);
  ASSERT_TRUE(party.Gather(2, server_options, nullptr, /*only_server_records=*/true));
  party.Fight(8, {"Up", "Left"});  // Well past tic 128, where the checks begin.
  party.Quit(0);
  EXPECT_EQ(party.peers[0].process.Wait(), 255);
  // Only the server's end is checked for its status. The client is stopped by hand, then waited
  // for so that its output is complete.
  party.peers[1].process.Signal(SIGTERM);
  party.peers[1].process.Wait();
  for (NetPeer& peer : party.peers) {
    const std::string output = peer.process.Output();
    EXPECT_NE(output.find(note), output.npos) << output;
    EXPECT_EQ(output.find("consistency"), output.npos) << output;
  }
  EXPECT_NE(party.peers[0].process.Output().find(kRecorded), std::string::npos);

  // The server's demo holds the client's commands as well, so it shows whether both players
  // turned.
  const std::string commands = party.peers[0].Commands();
  EXPECT_GT(commands.size(), kFewestTics * party.TicSize());
  for (size_t player = 0; player < 2; ++player) {
    EXPECT_GT(CountRecords(commands, party.TicSize(),
                           program.record_size * player + program.turn_at, Turns),
              100)
        << "player " << player << " did not turn";
  }
}

}  // namespace tw::test
