// Real programs, each on a display of its own, playing together over UDP on loopback; then every
// program's recording played back in the test's process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <deque>

#include "level_file_walk.h"
#include "quarle/save/sv_save.h"
#include "support/display.h"
#include "support/udp.h"
#include "whole_game.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

using test::Options;
using test::operator+;

constexpr size_t kHeaderSize = 16;
constexpr size_t kRecordSize = 6;

// Long enough for well over 200 tics, also when eight programs built with the sanitizers share a
// busy machine.
constexpr unsigned kBrawlSeconds = 20;

struct Peer {
  explicit Peer(const Options& options, bool records = true)
      : process(display.On(Prepare(options, records))) {}

  tw::test::Launch Prepare(const Options& options, bool records) {
    Options command{tw::test::ProgramPath("twquarle"),
                    "-iwad",
                    tw::test::DataPath("quarle1.wad"),
                    "-nosound",
                    "-nomouse",
                    "-nograph"};
    if (records) command.insert(command.end(), {"-record", "game"});
    command.insert(command.end(), options.begin(), options.end());
    folder.Write("twquarle.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n");
    folder.Write("quarle.cfg", "key_fire 33\n");  // F, since a held Control would spoil typing.
    return {.command = command, .folder = folder.path()};
  }

  std::string Demo() const { return tw::test::ReadText(folder / "game.lmp"); }

  tw::test::TempFolder folder;
  tw::test::Display display{640, 480};
  tw::test::Process process;
};

// A part of the two message rows that only long messages reach.
std::vector<uint32_t> EndOfMessage(const tw::test::Image& image) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 40 * 200; ++i) pixels.push_back(image.At(380 + i % 200, i / 200));
  return pixels;
}

class NetworkGame : public testing::Test {
 protected:
  // The server is the first player; the clients join in turn.
  void Gather(size_t players, const Options& rules) {
    players_ = players;
    peers_.emplace_back(Options{"-privateserver", "-port", std::to_string(port_), "-nodes",
                                std::to_string(players)} +
                        rules);
    ASSERT_TRUE(tw::test::WaitForServer(port_)) << peers_[0].process.Output();
    while (peers_.size() < players) {
      peers_.emplace_back(Options{"-connect", tw::test::LoopbackAddress(port_)});
      ASSERT_TRUE(peers_.back().process.WaitForOutput("Connected to"))
          << peers_.back().process.Output();
    }
    // The game's window opens once the server has started the game for all; the window that
    // shows who has joined has another title.
    for (Peer& peer : peers_) {
      ASSERT_TRUE(peer.display.FocusWindow("^Quarle: Wraithmoor - ")) << peer.process.Output();
    }
  }

  // Everybody runs in circles and attacks for a while, and the second player may pause the game
  // for all and go on again; then the last to join quits, which ends every recording.
  void Brawl(bool pause_midway = false) {
    for (Peer& peer : peers_) {
      peer.display.Xdotool({"keydown", "Up", "keydown", "Left", "keydown", "f"});
    }
    if (pause_midway) {
      constexpr unsigned kBefore = 8;
      constexpr unsigned kPaused = 3;
      sleep(kBefore);
      PressPause(peers_[1]);
      sleep(kPaused);
      PressPause(peers_[1]);
      sleep(kBrawlSeconds - kBefore - kPaused);
    } else {
      sleep(kBrawlSeconds);
    }
    peers_.back().display.KeyDown("q");  // Held, so that a tic sees it.
  }

  static void PressPause(const Peer& peer) {
    peer.display.KeyDown("Pause");
    usleep(100'000);
    peer.display.KeyUp("Pause");
  }

  // The tics in which the player's commands carry only a pause.
  std::vector<size_t> Pauses(const std::string& commands, size_t player) const {
    std::vector<size_t> tics;
    for (size_t at = kRecordSize * player + 3; at < commands.size(); at += TicSize()) {
      if (static_cast<uint8_t>(commands[at]) == kPauseButtons) tics.push_back(at / TicSize());
    }
    return tics;
  }

  size_t TicSize() const { return kRecordSize * players_; }

  // The records, without the header and the end marker.
  std::string Commands(const Peer& peer) const {
    const std::string demo = peer.Demo();
    return demo.size() <= kHeaderSize ? ""
                                      : demo.substr(kHeaderSize, demo.size() - kHeaderSize - 1);
  }

  // Every program recorded the same game, seen by its own player, under the rules the server set.
  void ExpectEveryoneRecordedTheSame(uint8_t deathmatch, bool no_monsters,
                                     const std::string& announced = "") {
    for (Peer& peer : peers_) {
      EXPECT_EQ(peer.process.Wait(), 255);
      const std::string output = peer.process.Output();
      EXPECT_NE(output.find(announced), output.npos) << output;
      EXPECT_NE(output.find("Demo game.lmp recorded"), output.npos) << output;
      EXPECT_EQ(output.find("consistency"), output.npos) << output;
    }
    const std::string commands = Commands(peers_[0]);
    EXPECT_GT(commands.size(), 200 * TicSize());  // The checks begin at tic 128.
    for (size_t number = 0; number < players_; ++number) {
      SCOPED_TRACE(number);
      const std::string demo = peers_[number].Demo();
      ASSERT_GT(demo.size(), kHeaderSize);
      EXPECT_EQ(demo[0], 101);
      EXPECT_EQ(demo[2], 1) << "the map";
      EXPECT_EQ(demo[3], deathmatch);
      EXPECT_EQ(demo[6], no_monsters);
      EXPECT_EQ(static_cast<size_t>(demo[7]), number) << "the console player";
      for (size_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(demo[8 + slot], slot < players_ ? 1 : 0) << slot;
      EXPECT_EQ(demo.back(), '\x80');
      EXPECT_EQ((demo.size() - kHeaderSize - 1) % TicSize(), 0U);

      const std::string own = Commands(peers_[number]);
      const size_t common = std::min(commands.size(), own.size());
      EXPECT_GT(common + 20 * TicSize(), commands.size());
      EXPECT_TRUE(own.substr(0, common) == commands.substr(0, common));
      shortest_ = std::min(shortest_, own.size() / TicSize());
    }
    for (size_t player = 0; player < players_; ++player) {
      int attacks = 0;
      for (size_t at = kRecordSize * player + 3; at < commands.size(); at += TicSize()) {
        attacks += commands[at] & 1;
      }
      EXPECT_GT(attacks, 0) << player;
    }
  }

  // Each recording, played back as far as all of them go, leaves the same world, whose clock
  // stood still from the tic of the first pause command to that of the second.
  void ExpectEveryRecordingPlaysBackAlike(int paused_tics = 0) {
    ASSERT_GT(shortest_, 200U);
    std::string first;
    for (size_t number = 0; number < players_; ++number) {
      SCOPED_TRACE(number);
      const std::string name = "peer" + std::to_string(number);
      playbacks_.Write(name + ".lmp", peers_[number].Demo());
      ASSERT_EQ(chdir(playbacks_.path().c_str()), 0);
      EXPECT_EQ(test::PlayDemoFile(playbacks_ / name, static_cast<int>(shortest_)),
                static_cast<int>(shortest_));
      EXPECT_TRUE(game.demo_playback);
      EXPECT_EQ(game.console_player, static_cast<int>(number));
      EXPECT_NE(game.deathmatch, 0);
      EXPECT_EQ(level.time, static_cast<int>(shortest_) - paused_tics);
      const std::string world = tw::test::WorldDigest();
      if (number == 0) first = world;
      EXPECT_EQ(world, first);
    }
  }

  // The map as the last playback left it keeps a record for every player in its level file.
  void ExpectALevelFileWithEveryPlayer() {
    const tw::test::TempFolder folder;
    ASSERT_TRUE(G_WriteLevelState(folder.path()));
    test::LevelFileWalk walk(tw::test::ReadBytes(folder / std::to_string(game.map)));
    ASSERT_NO_FATAL_FAILURE(walk.Walk());
    EXPECT_EQ(walk.players, static_cast<int>(players_));
    int objects = 0;
    for ([[maybe_unused]] const MapObject& thing : Thinkers<MapObject>()) ++objects;
    EXPECT_EQ(walk.objects, objects);
  }

  const uint16_t port_ = tw::test::FreeUdpPort();
  size_t players_ = 0;
  size_t shortest_ = SIZE_MAX;
  std::deque<Peer> peers_;
  tw::test::TempFolder playbacks_;  // Where the recordings are played back, and their saves go.
};

// A server and two clients on the training ground with its monsters, each command serving two
// tics and sent twice. There is no cooperative play over the network: the game is a deathmatch,
// and so its time limit holds. One player's pause, and its end, reach everybody in the same tics,
// and count once although their commands serve two.
TEST_F(NetworkGame, ThreeFightAmongTheMonsters) {
  ASSERT_NO_FATAL_FAILURE(
      Gather(3, {"-skill", "2", "-timer", "5", "-dup", "2", "-extratics", "1"}));
  Brawl(/*pause_midway=*/true);
  ExpectEveryoneRecordedTheSame(1, false, "Levels will end after 5 minutes.");
  const std::string commands = Commands(peers_[0]);
  EXPECT_TRUE(Pauses(commands, 0).empty());
  const std::vector<size_t> pauses = Pauses(commands, 1);
  ASSERT_EQ(pauses.size(), 2U);
  ExpectEveryRecordingPlaysBackAlike(static_cast<int>(pauses[1] - pauses[0]));
}

// As many as the game takes, in the deathmatch where items come back. Before the fight, one
// player's chat reaches another's screen.
TEST_F(NetworkGame, EightChatAndFightADeathmatch) {
  ASSERT_NO_FATAL_FAILURE(Gather(8, {"-altdeath", "-nomonsters"}));
  sleep(1);  // For the first frames to be drawn.
  const auto quiet = EndOfMessage(peers_[0].display.Screenshot());
  peers_[6].display.Type("tmeet me by the gate of the training ground at once");
  peers_[6].display.Press({"Return"});
  EXPECT_TRUE(peers_[0].display.WaitForPicture(
      [&](const tw::test::Image& image) { return EndOfMessage(image) != quiet; }, 30));
  Brawl();
  ExpectEveryoneRecordedTheSame(2, true);
  ExpectEveryRecordingPlaysBackAlike();
  ExpectALevelFileWithEveryPlayer();
}

// A demo keeps a turn in whole steps of 256, and the recorder plays every player's command as its
// demo keeps it. So a recording with "-longtics" still has everybody turn in such steps: turns
// from the keyboard are not, and the recorder would leave the others' world.
TEST_F(NetworkGame, ARecordingWithLongTicsKeepsEveryoneInStep) {
  peers_.emplace_back(
      Options{"-privateserver", "-port", std::to_string(port_), "-nodes", "2", "-longtics"});
  ASSERT_TRUE(tw::test::WaitForServer(port_)) << peers_[0].process.Output();
  peers_.emplace_back(Options{"-connect", tw::test::LoopbackAddress(port_)}, /*records=*/false);
  ASSERT_TRUE(peers_[1].process.WaitForOutput("Connected to")) << peers_[1].process.Output();
  for (Peer& peer : peers_) {
    ASSERT_TRUE(peer.display.FocusWindow("^Quarle: Wraithmoor - ")) << peer.process.Output();
    peer.display.Xdotool({"keydown", "Up", "keydown", "Left"});
  }
  sleep(8);  // Well past tic 128, where the checks begin.
  peers_[0].display.KeyDown("q");
  EXPECT_EQ(peers_[0].process.Wait(), 255);
  peers_[1].process.Signal(SIGTERM);
  peers_[1].process.Wait();
  for (Peer& peer : peers_) {
    const std::string output = peer.process.Output();
    EXPECT_NE(output.find("NOTE: Turning resolution is reduced"), output.npos) << output;
    EXPECT_EQ(output.find("consistency"), output.npos) << output;
  }
  EXPECT_NE(peers_[0].process.Output().find("Demo game.lmp recorded"), std::string::npos);

  // Both players turned all along.
  players_ = 2;
  const std::string commands = Commands(peers_[0]);
  EXPECT_GT(commands.size(), 200 * TicSize());
  for (size_t player = 0; player < players_; ++player) {
    int turns = 0;
    for (size_t at = kRecordSize * player + 2; at < commands.size(); at += TicSize()) {
      turns += commands[at] != 0;
    }
    EXPECT_GT(turns, 100) << player;
  }
}

}  // namespace
}  // namespace tw::quarle
