// Eight real programs, each on a display of its own, playing together over UDP on loopback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <deque>

#include "sarnu/play/p_player.h"
#include "support/display.h"
#include "support/paths.h"
#include "support/udp.h"

namespace tw::sarnu {
namespace {

using Options = std::vector<std::string>;

Options operator+(Options first, const Options& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

constexpr size_t kPlayers = 8;
constexpr size_t kHeaderSize = 3 + 2 * kPlayers;
constexpr size_t kRecordSize = 6;
constexpr size_t kTicSize = kRecordSize * kPlayers;

// Long enough for well over 200 tics, also when eight programs built with the sanitizers share a
// busy machine (each such game then takes about half a minute).
constexpr unsigned kBrawlSeconds = 20;

struct Peer {
  explicit Peer(const Options& options, bool records = true)
      : process(display.On(Prepare(options, records))) {}

  test::Launch Prepare(const Options& options, bool records) {
    Options command{test::ProgramPath("twsarnu"), "-iwad", test::DataPath("sarnu.wad"), "-nosound",
                    "-nomouse"};
    if (records) command.insert(command.end(), {"-record", "game"});
    command.insert(command.end(), options.begin(), options.end());
    folder.Write("twsarnu.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n");
    folder.Write("sarnu.cfg", "key_fire 33\n");  // F, since a held Control would spoil typing.
    return {.command = command, .folder = folder.path()};
  }

  std::string Demo() const { return test::ReadText(folder / "game.lmp"); }

  // The records, without the header and the end marker.
  std::string Commands() const {
    const std::string demo = Demo();
    return demo.size() <= kHeaderSize ? ""
                                      : demo.substr(kHeaderSize, demo.size() - kHeaderSize - 1);
  }

  test::TempFolder folder;
  test::Display display{640, 480};
  test::Process process;
};

// Fighters, clerics and mages in turn.
Options ClassOf(size_t peer) { return {"-class", std::to_string(peer % 3)}; }

class NetworkGame : public testing::Test {
 protected:
  void Gather(const Options& rules) {
    peers_.emplace_back(Options{"-privateserver", "-port", std::to_string(port_), "-nodes", "8"} +
                        ClassOf(0) + rules);
    ASSERT_TRUE(test::WaitForServer(port_)) << peers_[0].process.Output();
    while (peers_.size() < kPlayers) {
      peers_.emplace_back(Options{"-connect", test::LoopbackAddress(port_)} +
                          ClassOf(peers_.size()));
      ASSERT_TRUE(peers_.back().process.WaitForOutput("Connected to"))
          << peers_.back().process.Output();
    }
    // The game's window opens once the server has started the game for all; the window that
    // shows who has joined has another title.
    for (Peer& peer : peers_) {
      ASSERT_TRUE(peer.display.FocusWindow("^Sarnu - ")) << peer.process.Output();
    }
  }

  // Everybody runs in circles and attacks for a while; then one quits, which ends every
  // recording.
  void Brawl() {
    for (Peer& peer : peers_) {
      peer.display.Xdotool({"keydown", "Up", "keydown", "Left", "keydown", "f"});
    }
    sleep(kBrawlSeconds);
    peers_[5].display.KeyDown("q");  // Held, so that a tic sees it.
  }

  void ExpectEveryoneRecordedTheSame() {
    for (Peer& peer : peers_) {
      EXPECT_EQ(peer.process.Wait(), 255);
      const std::string output = peer.process.Output();
      EXPECT_NE(output.find("Demo game.lmp recorded"), output.npos) << output;
      EXPECT_EQ(output.find("consistency"), output.npos) << output;
    }
    // The header gives every slot in the game with its class.
    const std::string header = peers_[5].Demo().substr(0, kHeaderSize);
    for (size_t player = 0; player < kPlayers; ++player) {
      EXPECT_EQ(header[3 + 2 * player], 1) << player;
      EXPECT_EQ(header[4 + 2 * player], static_cast<char>(player % 3)) << player;
    }
    const std::string commands = peers_[5].Commands();
    EXPECT_GT(commands.size(), 200 * kTicSize);  // The checks begin at tic 128.
    for (const Peer& peer : peers_) {
      EXPECT_EQ(peer.Demo().substr(0, kHeaderSize), header);
      const size_t common = std::min(commands.size(), peer.Commands().size());
      EXPECT_GT(common + 20 * kTicSize, commands.size());
      EXPECT_TRUE(peer.Commands().substr(0, common) == commands.substr(0, common));
    }
    for (size_t player = 0; player < kPlayers; ++player) {
      int attacks = 0;
      for (size_t at = kRecordSize * player + 3; at < commands.size(); at += kTicSize) {
        attacks += commands[at] & 1;
      }
      EXPECT_GT(attacks, 0) << player;
    }
  }

  const uint16_t port_ = test::FreeUdpPort();
  std::deque<Peer> peers_;
};

TEST_F(NetworkGame, EightCooperateAgainstTheMonsters) {
  ASSERT_NO_FATAL_FAILURE(Gather({"-skill", "1"}));
  Brawl();
  ExpectEveryoneRecordedTheSame();
}

TEST_F(NetworkGame, EightFightADeathmatch) {
  ASSERT_NO_FATAL_FAILURE(Gather({"-deathmatch", "-nomonsters"}));
  Brawl();
  ExpectEveryoneRecordedTheSame();
}

// A demo keeps a turn in whole steps of 256, and the recorder plays every player's command as its
// demo keeps it. So while one program records, everybody turns in such steps: turns from the
// keyboard are not, and the recorder would leave the others' world.
TEST_F(NetworkGame, OneRecordingKeepsEveryoneInStep) {
  peers_.emplace_back(Options{"-privateserver", "-port", std::to_string(port_), "-nodes", "2"});
  ASSERT_TRUE(test::WaitForServer(port_)) << peers_[0].process.Output();
  peers_.emplace_back(Options{"-connect", test::LoopbackAddress(port_)}, /*records=*/false);
  ASSERT_TRUE(peers_[1].process.WaitForOutput("Connected to")) << peers_[1].process.Output();
  for (Peer& peer : peers_) {
    ASSERT_TRUE(peer.display.FocusWindow("^Sarnu - ")) << peer.process.Output();
    peer.display.Xdotool({"keydown", "Up", "keydown", "Left"});
  }
  sleep(8);  // Well past tic 128, where the checks begin.
  peers_[0].display.KeyDown("q");
  EXPECT_EQ(peers_[0].process.Wait(), 255);
  peers_[1].process.Signal(SIGTERM);
  peers_[1].process.Wait();
  for (Peer& peer : peers_) {
    const std::string output = peer.process.Output();
    EXPECT_EQ(output.find("consistency"), output.npos) << output;
  }
  EXPECT_NE(peers_[0].process.Output().find("Demo game.lmp recorded"), std::string::npos);

  // Both players turned all along.
  constexpr size_t kTwoPlayerTic = 2 * kRecordSize;
  const std::string commands = peers_[0].Commands();
  EXPECT_GT(commands.size(), 200 * kTwoPlayerTic);
  for (size_t player = 0; player < 2; ++player) {
    int turns = 0;
    for (size_t at = kRecordSize * player + 2; at < commands.size(); at += kTwoPlayerTic) {
      turns += commands[at] != 0;
    }
    EXPECT_GT(turns, 100) << player;
  }
}

}  // namespace
}  // namespace tw::sarnu
