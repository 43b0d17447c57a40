// Real programs, each on a display of its own, playing together over UDP on loopback, with one
// packet in ten lost.
#include <gtest/gtest.h>

#include "support/net_party.h"
#include "support/paths.h"

namespace tw::sarnu {
namespace {

constexpr size_t kPlayers = 8;
constexpr size_t kHeaderSize = 3 + 2 * kPlayers;

const test::NetProgram kSarnu{
    .name = "twsarnu",
    .options = {"-iwad", test::DataPath("sarnu.wad"), "-nosound", "-nomouse"},
    .files = {{"twsarnu.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n"},
              {"sarnu.cfg", "key_fire 33\n"}},  // F, since a held Control would spoil typing.
    // The window that shows who has joined has another title.
    .window_title = "^Sarnu - ",
    .header_size = kHeaderSize,
    .end_marker = "\x80",
    .record_size = 6,
};

// Long enough for well over 200 tics, also when eight programs built with the sanitizers share a
// busy machine (each such game then takes about half a minute).
constexpr int kFightSeconds = 20;

// Fighters, clerics and mages in turn.
std::vector<std::string> ClassOf(size_t peer) { return {"-class", std::to_string(peer % 3)}; }

// Everybody runs in circles and attacks; then one quits.
void EightFight(const std::vector<std::string>& rules) {
  test::NetParty party(kSarnu);
  ASSERT_TRUE(party.Gather(kPlayers, rules, ClassOf));
  party.Fight(test::PlaySeconds(kFightSeconds));
  party.Quit(5);
  party.ExpectEveryoneRecordedTheSame();

  // The header gives every slot in the game with its class.
  const std::string header = party.peers[5].Demo().substr(0, kHeaderSize);
  for (size_t player = 0; player < kPlayers; ++player) {
    EXPECT_EQ(header[3 + 2 * player], 1) << player;
    EXPECT_EQ(header[4 + 2 * player], static_cast<char>(player % 3)) << player;
  }
  for (const test::NetPeer& peer : party.peers) {
    EXPECT_EQ(peer.Demo().substr(0, kHeaderSize), header);
  }
}

TEST(NetworkGame, EightCooperateAgainstTheMonsters) { EightFight({"-skill", "1"}); }

TEST(NetworkGame, EightFightADeathmatch) { EightFight({"-deathmatch", "-nomonsters"}); }

TEST(NetworkGame, OneRecordingKeepsEveryoneInStep) {
  test::ExpectOneRecordingKeepsEveryoneInStep(kSarnu);
}

}  // namespace
}  // namespace tw::sarnu
