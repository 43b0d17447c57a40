// Real programs, each on a display of its own, playing together over UDP on loopback, with one
// packet in ten lost.
#include <set>
#include <string>

#include "support/net_party.h"
#include "vell/game/fixture.h"

namespace tw::vell {
namespace {

test::Launch Twvell(const Options& options) {
  return {.command = Options{test::ProgramPath("twvell")} + options};
}

// Without exits, and the rifleman looks away until he hears a shot.
sample::MapData ClosedCorridor() {
  sample::MapData map = Corridor();
  for (sample::LineRecord& line : map.lines) line.special = 0;
  map.things.back().angle = 0;
  return map;
}

// A part of the top row that only long messages reach.
std::vector<uint32_t> EndOfMessage(const test::Image& image) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 14 * 100; ++i) pixels.push_back(image.At(350 + i % 100, i / 100));
  return pixels;
}

class NetworkGame : public testing::Test {
 protected:
  void Gather(const Options& rules) { ASSERT_TRUE(party_.Gather(kMaxPlayers, rules)); }

  // Everybody runs in circles and shoots, until a saved game shows that enough time has passed;
  // then the last to join quits.
  void Brawl() {
    party_.Fight(0, {"Up", "Left", "f", "space"});
    const int start = SaveAndGetTime();
    const int seconds = test::PlaySeconds(kBrawlSeconds);
    ASSERT_TRUE(test::WaitUntil(
        [&] { return SaveAndGetTime() > start + seconds * kTicRate || HasFailure(); },
        3 * seconds + 120));
    party_.Quit(kMaxPlayers - 1);
  }

  // The first player saves, and so do all the others, in the same tic.
  int SaveAndGetTime() {
    for (const test::NetPeer& peer : party_.peers) {
      std::remove((peer.folder / "vellsav0.vsg").c_str());
    }
    party_.peers[0].display.Press({"F2", "Return", "a", "Return"});
    std::set<std::string> times;
    for (const test::NetPeer& peer : party_.peers) {
      const std::string path = peer.folder / "vellsav0.vsg";
      EXPECT_TRUE(test::WaitUntil([&] { return test::Exists(path); })) << peer.process.Output();
      if (HasFailure()) return 0;
      times.insert(test::ReadText(path).substr(48, 2));
    }
    EXPECT_EQ(times.size(), 1);
    return ByteReader(AsBytes(*times.begin())).BigU16();
  }

  static constexpr int kTicRate = 35;
  static constexpr int kBrawlSeconds = 6;

  const test::TempFolder levels_;
  const test::NetProgram vell_{
      .name = "twvell",
      .options = {"-iwad", test::DataPath("vell.wad"), "-file",
                  WriteLevels(levels_, ClosedCorridor()), "-nosound", "-nomouse", "-geometry",
                  "640x400"},
      .files = {{"twvell.cfg", "fullscreen 0\naspect_ratio_correct 0\ntw_quickstart_delay 0\n"},
                // F, since a held Control would spoil typing.
                {"default.cfg", "key_fire 33\n"}},
      .window_title = "Ostrevan VELL",
      .started = "of 4 (4 nodes)",
      .header_size = 13,
      .end_marker = "\x80*TWDM",
      .record_size = 4,
  };
  test::NetParty party_{vell_};
};

TEST_F(NetworkGame, FourCooperateAndChat) {
  ASSERT_NO_FATAL_FAILURE(Gather({"-skill", "1"}));
  ASSERT_TRUE(test::WaitUntil([&] { return SaveAndGetTime() > 70 || HasFailure(); }));
  const auto quiet = EndOfMessage(party_.peers[0].display.Screenshot());
  party_.peers[2].display.Type("tfollow me to the east end now");
  party_.peers[2].display.Press({"Return"});
  EXPECT_TRUE(party_.peers[0].display.WaitForPicture(
      [&](const test::Image& image) { return EndOfMessage(image) != quiet; }));
  Brawl();
  party_.ExpectEveryoneRecordedTheSame();
}

TEST_F(NetworkGame, FourFightADeathmatch) {
  // The level outlasts the gathering and the brawl, however long TW_PLAY_SECONDS makes the brawl,
  // since no game can be saved on the intermission screen.
  constexpr int kGatheringSeconds = 30;
  const int minutes = (kGatheringSeconds + test::PlaySeconds(kBrawlSeconds) + 59) / 60;
  ASSERT_NO_FATAL_FAILURE(Gather({"-altdeath", "-nomonsters", "-timer", std::to_string(minutes)}));
  EXPECT_TRUE(party_.peers[2].process.WaitForOutput("deathmatch: 2"));
  EXPECT_TRUE(party_.peers[2].process.WaitForOutput("Levels will end after " +
                                                    std::to_string(minutes) +
                                                    (minutes > 1 ? " minutes.\n" : " minute.\n")));
  Brawl();
  party_.ExpectEveryoneRecordedTheSame();
}

TEST(NetworkTools, ADedicatedServerAnswersAQuery) {
  const uint16_t port = test::FreeUdpPort();
  test::Process server(Twvell({"-dedicated", "-privateserver", "-port", std::to_string(port)}));
  ASSERT_TRUE(test::WaitForServer(port)) << server.Output();
  EXPECT_TRUE(server.WaitForOutput("Dedicated server mode."));
  const test::Outcome query = test::RunToEnd(Twvell({"-query", test::LoopbackAddress(port)}));
  EXPECT_EQ(query.status, 0);
  EXPECT_NE(query.output.find("127.0.0.1"), query.output.npos) << query.output;
}

}  // namespace
}  // namespace tw::vell
