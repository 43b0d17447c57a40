// Real programs, each on a display of its own, playing together over UDP on loopback with one
// packet in ten lost; then every program's recording played back in the test's process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <deque>

#include "level_file_walk.h"
#include "quarle/save/sv_save.h"
#include "support/net_party.h"
#include "whole_game.h"
#include "world/p_thinker.h"

namespace tw::quarle {
namespace {

using test::Options;

constexpr size_t kHeaderSize = 16;
constexpr size_t kRecordSize = 6;

const tw::test::NetProgram kQuarle{
    .name = "twquarle",
    .options = {"-iwad", tw::test::DataPath("quarle1.wad"), "-nosound", "-nomouse", "-nograph"},
    .files = {{"twquarle.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n"},
              {"quarle.cfg", "key_fire 33\n"}},  // F, since a held Control would spoil typing.
    // The window that shows who has joined has another title.
    .window_title = "^Quarle: Wraithmoor - ",
    .header_size = kHeaderSize,
    .end_marker = "\x80",
    .record_size = kRecordSize,
};

// Long enough for well over 200 tics, also when eight programs built with the sanitizers share a
// busy machine.
constexpr int kFightSeconds = 20;

// A part of the two message rows that only long messages reach.
std::vector<uint32_t> EndOfMessage(const tw::test::Image& image) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 40 * 200; ++i) pixels.push_back(image.At(380 + i % 200, i / 200));
  return pixels;
}

void PressPause(const tw::test::NetPeer& peer) {
  peer.display.KeyDown("Pause");
  usleep(100'000);
  peer.display.KeyUp("Pause");
}

// The tics in which the player's commands carry only a pause.
std::vector<size_t> Pauses(const std::string& commands, size_t tic_size, size_t player) {
  std::vector<size_t> tics;
  for (size_t at = kRecordSize * player + 3; at < commands.size(); at += tic_size) {
    if (static_cast<uint8_t>(commands[at]) == kPauseButtons) tics.push_back(at / tic_size);
  }
  return tics;
}

class NetworkGame : public testing::Test {
 protected:
  // Everybody runs in circles and attacks for a while, and the second player may pause the game
  // for all and go on again; then the last to join quits, which ends every recording.
  void Brawl(bool pause_midway = false) {
    if (pause_midway) {
      constexpr int kBefore = 8;
      constexpr int kPaused = 3;
      party_.Fight(kBefore);
      PressPause(party_.peers[1]);
      sleep(kPaused);
      PressPause(party_.peers[1]);
      party_.Fight(tw::test::PlaySeconds(kFightSeconds) - kBefore - kPaused);
    } else {
      party_.Fight(tw::test::PlaySeconds(kFightSeconds));
    }
    party_.Quit(party_.peers.size() - 1);
  }

  // Every program recorded the same game, seen by its own player, under the rules the server set.
  void ExpectEveryoneRecordedTheSame(uint8_t deathmatch, bool no_monsters,
                                     const std::string& announced = "") {
    party_.ExpectEveryoneRecordedTheSame();
    const size_t players = party_.peers.size();
    for (size_t number = 0; number < players; ++number) {
      SCOPED_TRACE(number);
      const tw::test::NetPeer& peer = party_.peers[number];
      const std::string output = peer.process.Output();
      EXPECT_NE(output.find(announced), output.npos) << output;
      const std::string demo = peer.Demo();
      ASSERT_GT(demo.size(), kHeaderSize);
      EXPECT_EQ(demo[0], 101);
      EXPECT_EQ(demo[2], 1) << "the map";
      EXPECT_EQ(demo[3], deathmatch);
      EXPECT_EQ(demo[6], no_monsters);
      EXPECT_EQ(static_cast<size_t>(demo[7]), number) << "the console player";
      for (size_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(demo[8 + slot], slot < players ? 1 : 0) << slot;
      EXPECT_EQ(demo.back(), '\x80');
      EXPECT_EQ((demo.size() - kHeaderSize - 1) % party_.TicSize(), 0U);
    }
  }

  // Each recording, played back as far as all of them go, leaves the same world, whose clock
  // stood still from the tic of the first pause command to that of the second.
  void ExpectEveryRecordingPlaysBackAlike(int paused_tics = 0) {
    const size_t shortest = party_.ShortestRecording();
    ASSERT_GT(shortest, 200U);
    std::string first;
    for (size_t number = 0; number < party_.peers.size(); ++number) {
      SCOPED_TRACE(number);
      const std::string name = "peer" + std::to_string(number);
      playbacks_.Write(name + ".lmp", party_.peers[number].Demo());
      ASSERT_EQ(chdir(playbacks_.path().c_str()), 0);
      EXPECT_EQ(test::PlayDemoFile(playbacks_ / name, static_cast<int>(shortest)),
                static_cast<int>(shortest));
      EXPECT_TRUE(game.demo_playback);
      EXPECT_EQ(game.console_player, static_cast<int>(number));
      EXPECT_NE(game.deathmatch, 0);
      EXPECT_EQ(level.time, static_cast<int>(shortest) - paused_tics);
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
    EXPECT_EQ(walk.players, static_cast<int>(party_.peers.size()));
    int objects = 0;
    for ([[maybe_unused]] const MapObject& thing : Thinkers<MapObject>()) ++objects;
    EXPECT_EQ(walk.objects, objects);
  }

  tw::test::NetParty party_{kQuarle};
  tw::test::TempFolder playbacks_;  // Where the recordings are played back, and their saves go.
};

// A server and two clients on the training ground with its monsters, each command serving two
// tics and sent twice. There is no cooperative play over the network: the game is a deathmatch,
// and so its time limit holds. One player's pause, and its end, reach everybody in the same tics,
// and count once although their commands serve two.
TEST_F(NetworkGame, ThreeFightAmongTheMonsters) {
  ASSERT_TRUE(party_.Gather(3, {"-skill", "2", "-timer", "5", "-dup", "2", "-extratics", "1"}));
  Brawl(/*pause_midway=*/true);
  ExpectEveryoneRecordedTheSame(1, false, "Levels will end after 5 minutes.");
  const std::string commands = party_.peers[0].Commands();
  EXPECT_TRUE(Pauses(commands, party_.TicSize(), 0).empty());
  const std::vector<size_t> pauses = Pauses(commands, party_.TicSize(), 1);
  ASSERT_EQ(pauses.size(), 2U);
  ExpectEveryRecordingPlaysBackAlike(static_cast<int>(pauses[1] - pauses[0]));
}

// As many as the game takes, in the deathmatch where items come back. Before the fight, one
// player's chat reaches another's screen.
TEST_F(NetworkGame, EightChatAndFightADeathmatch) {
  ASSERT_TRUE(party_.Gather(8, {"-altdeath", "-nomonsters"}));
  sleep(1);  // For the first frames to be drawn.
  const auto quiet = EndOfMessage(party_.peers[0].display.Screenshot());
  party_.peers[6].display.Type("tmeet me by the gate of the training ground at once");
  party_.peers[6].display.Press({"Return"});
  EXPECT_TRUE(party_.peers[0].display.WaitForPicture(
      [&](const tw::test::Image& image) { return EndOfMessage(image) != quiet; }, 30));
  Brawl();
  ExpectEveryoneRecordedTheSame(2, true);
  ExpectEveryRecordingPlaysBackAlike();
  ExpectALevelFileWithEveryPlayer();
}

// A recording with "-longtics" still has everybody turn in whole steps of 256.
TEST_F(NetworkGame, ARecordingWithLongTicsKeepsEveryoneInStep) {
  tw::test::ExpectOneRecordingKeepsEveryoneInStep(kQuarle, {"-longtics"},
                                                  "NOTE: Turning resolution is reduced");
}

}  // namespace
}  // namespace tw::quarle
