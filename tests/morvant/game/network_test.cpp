// Real programs, each on a display of its own, playing together over UDP on loopback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <deque>

#include "morvant/play/p_player.h"
#include "support/display.h"
#include "support/paths.h"
#include "support/udp.h"

namespace tw::morvant {
namespace {

using Options = std::vector<std::string>;

Options operator+(Options first, const Options& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

constexpr size_t kHeaderSize = 7;
constexpr size_t kRecordSize = 6;
constexpr size_t kTicSize = kRecordSize * kMaxPlayers;

// Long enough for well over 200 tics, also when four programs built with the sanitizers share a
// busy machine.
#ifdef __SANITIZE_ADDRESS__
constexpr unsigned kBrawlSeconds = 30;
#else
constexpr unsigned kBrawlSeconds = 20;
#endif

struct Peer {
  explicit Peer(const Options& options, bool records = true)
      : process(display.On(Prepare(options, records))) {}

  test::Launch Prepare(const Options& options, bool records) {
    Options command{test::ProgramPath("twmorvant"), "-iwad", test::DataPath("morvant.wad"),
                    "-nosound", "-nomouse"};
    if (records) command.insert(command.end(), {"-record", "game"});
    command.insert(command.end(), options.begin(), options.end());
    folder.Write("twmorvant.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n");
    folder.Write("morvant.cfg", "key_fire 33\n");  // F, since a held Control would spoil typing.
    return {.command = command, .folder = folder.path()};
  }

  // The records, without the header and the end marker.
  std::string Commands() const {
    const std::string demo = test::ReadText(folder / "game.lmp");
    return demo.size() <= kHeaderSize ? ""
                                      : demo.substr(kHeaderSize, demo.size() - kHeaderSize - 1);
  }

  test::TempFolder folder;
  test::Display display{640, 480};
  test::Process process;
};

class NetworkGame : public testing::Test {
 protected:
  void Gather(const Options& rules) {
    peers_.emplace_back(Options{"-privateserver", "-port", std::to_string(port_), "-nodes", "4"} +
                        rules);
    ASSERT_TRUE(test::WaitForServer(port_)) << peers_[0].process.Output();
    while (peers_.size() < kMaxPlayers) {
      peers_.emplace_back(Options{"-connect", test::LoopbackAddress(port_)});
      ASSERT_TRUE(peers_.back().process.WaitForOutput("Connected to"))
          << peers_.back().process.Output();
    }
    // The game's window opens once the server has started the game for all four; the window
    // that shows who has joined has another title.
    for (Peer& peer : peers_) {
      ASSERT_TRUE(peer.display.FocusWindow("^Morvant: Orvendale - ")) << peer.process.Output();
    }
  }

  // Everybody runs in circles and shoots for a while; then one quits, which ends every recording.
  void Brawl() {
    for (Peer& peer : peers_) {
      peer.display.Xdotool({"keydown", "Up", "keydown", "Left", "keydown", "f"});
    }
    sleep(kBrawlSeconds);
    peers_[3].display.KeyDown("q");  // Held, so that a tic sees it.
  }

  void ExpectEveryoneRecordedTheSame() {
    for (Peer& peer : peers_) {
      EXPECT_EQ(peer.process.Wait(), 255);
      const std::string output = peer.process.Output();
      EXPECT_NE(output.find("Demo game.lmp recorded"), output.npos) << output;
      EXPECT_EQ(output.find("consistency"), output.npos) << output;
    }
    const std::string commands = peers_[3].Commands();
    EXPECT_GT(commands.size(), 200 * kTicSize);  // The checks begin at tic 128.
    for (const Peer& peer : peers_) {
      const size_t common = std::min(commands.size(), peer.Commands().size());
      EXPECT_GT(common + 20 * kTicSize, commands.size());
      EXPECT_TRUE(peer.Commands().substr(0, common) == commands.substr(0, common));
    }
    for (size_t player = 0; player < kMaxPlayers; ++player) {
      int shots = 0;
      for (size_t at = kRecordSize * player + 3; at < commands.size(); at += kTicSize) {
        shots += commands[at] & 1;
      }
      EXPECT_GT(shots, 0) << player;
    }
  }

  const uint16_t port_ = test::FreeUdpPort();
  std::deque<Peer> peers_;
};

TEST_F(NetworkGame, FourCooperateAgainstTheMonsters) {
  ASSERT_NO_FATAL_FAILURE(Gather({"-skill", "1"}));
  Brawl();
  ExpectEveryoneRecordedTheSame();
}

TEST_F(NetworkGame, FourFightADeathmatch) {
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
    ASSERT_TRUE(peer.display.FocusWindow("^Morvant: Orvendale - ")) << peer.process.Output();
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
}  // namespace tw::morvant
