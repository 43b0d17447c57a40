// Real programs, each on a display of its own, playing together over UDP on loopback, with one
// packet in ten lost.
#include <gtest/gtest.h>

#include "morvant/play/p_player.h"
#include "support/net_party.h"
#include "support/paths.h"

namespace tw::morvant {
namespace {

constexpr size_t kPlayers = kMaxPlayers;

const test::NetProgram kMorvant{
    .name = "twmorvant",
    .options = {"-iwad", test::DataPath("morvant.wad"), "-nosound", "-nomouse"},
    .files = {{"twmorvant.cfg", "fullscreen 0\nscreen_width 640\nscreen_height 480\n"},
              {"morvant.cfg", "key_fire 33\n"}},  // F, since a held Control would spoil typing.
    // The window that shows who has joined has another title.
    .window_title = "^Morvant: Orvendale - ",
    .header_size = 7,
    .end_marker = "\x80",
    .record_size = 6,
};

// Long enough for well over 200 tics, also when four programs built with the sanitizers share a
// busy machine.
#ifdef __SANITIZE_ADDRESS__
constexpr int kFightSeconds = 30;
#else
constexpr int kFightSeconds = 20;
#endif

// Everybody runs in circles and shoots; then the last to join quits.
void FourFight(const std::vector<std::string>& rules) {
  test::NetParty party(kMorvant);
  ASSERT_TRUE(party.Gather(kPlayers, rules));
  party.Fight(test::PlaySeconds(kFightSeconds));
  party.Quit(kPlayers - 1);
  party.ExpectEveryoneRecordedTheSame();
}

TEST(NetworkGame, FourCooperateAgainstTheMonsters) { FourFight({"-skill", "1"}); }

TEST(NetworkGame, FourFightADeathmatch) { FourFight({"-deathmatch", "-nomonsters"}); }

TEST(NetworkGame, OneRecordingKeepsEveryoneInStep) {
  test::ExpectOneRecordingKeepsEveryoneInStep(kMorvant);
}

}  // namespace
}  // namespace tw::morvant
