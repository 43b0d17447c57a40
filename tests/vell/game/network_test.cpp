// Real programs, each on a display of its own, playing together over UDP on loopback.
#include <deque>
#include <set>

#include "support/display.h"
#include "support/udp.h"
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

struct Peer {
  explicit Peer(const Options& options) : process(display.On(Prepare(options))) {}

  test::Launch Prepare(const Options& options) {
    test::Launch launch = Twvell(Options{"-iwad", test::DataPath("vell.wad"), "-file",
                                         WriteLevels(folder, ClosedCorridor()), "-nosound",
                                         "-nomouse", "-geometry", "640x400", "-record", "game"} +
                                 options);
    launch.folder = folder.path();
    folder.Write("twvell.cfg", "fullscreen 0\naspect_ratio_correct 0\ntw_quickstart_delay 0\n");
    folder.Write("default.cfg", "key_fire 33\n");  // F, since a held Control would spoil typing.
    return launch;
  }

  // The records, without the header and the footer.
  std::string Commands() const {
    const std::string demo = test::ReadText(folder / "game.lmp");
    return demo.size() < 14 ? "" : demo.substr(13, demo.rfind("\x80*TWDM") - 13);
  }

  test::TempFolder folder;
  test::Display display{640, 480};
  test::Process process;
};

// A part of the top row that only long messages reach.
std::vector<uint32_t> EndOfMessage(const test::Image& image) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 14 * 100; ++i) pixels.push_back(image.At(350 + i % 100, i / 100));
  return pixels;
}

class NetworkGame : public testing::Test {
 protected:
  void Gather(const Options& rules) {
    peers_.emplace_back(Options{"-privateserver", "-port", std::to_string(port_), "-nodes", "4"} +
                        rules);
    ASSERT_TRUE(test::WaitForServer(port_)) << peers_[0].process.Output();
    while (peers_.size() < kMaxPlayers) {
      peers_.emplace_back(Options{"-connect", test::LoopbackAddress(port_)});
      ASSERT_TRUE(peers_.back().process.WaitForOutput("Connected to"));
    }
    for (Peer& peer : peers_) {
      ASSERT_TRUE(peer.process.WaitForOutput("of 4 (4 nodes)")) << peer.process.Output();
      ASSERT_TRUE(peer.display.FocusWindow("Ostrevan VELL"));
    }
  }

  void ExpectEveryoneRecordedTheSame() {
    peers_[3].display.KeyDown("q");
    const auto check_ending = [](Peer& peer) {
      EXPECT_EQ(peer.process.Wait(), 255);
      const std::string output = peer.process.Output();
      EXPECT_NE(output.find("Demo game.lmp recorded"), output.npos) << output;
      EXPECT_EQ(output.find("consistency"), output.npos) << output;
    };
    for (Peer& peer : peers_) check_ending(peer);

    const std::string commands = peers_[3].Commands();
    constexpr size_t kTicSize = 4 * kMaxPlayers;
    EXPECT_GT(commands.size(), 200 * kTicSize);  // The checks begin at tic 128.
    for (const Peer& peer : peers_) {
      const size_t common = std::min(commands.size(), peer.Commands().size());
      EXPECT_GT(common + 20 * kTicSize, commands.size());
      EXPECT_TRUE(peer.Commands().substr(0, common) == commands.substr(0, common));
    }
    for (size_t player = 0; player < kMaxPlayers; ++player) {
      int shots = 0;
      for (size_t at = 4 * player + 3; at < commands.size(); at += kTicSize)
        shots += commands[at] & 1;
      EXPECT_GT(shots, 0) << player;
    }
  }

  // Everybody runs in circles and shoots, until a saved game shows that enough time has passed.
  void Brawl() {
    for (Peer& peer : peers_) {
      peer.display.Xdotool(
          {"keydown", "Up", "keydown", "Left", "keydown", "f", "keydown", "space"});
    }
    const int start = SaveAndGetTime();
    ASSERT_TRUE(
        test::WaitUntil([&] { return SaveAndGetTime() > start + 200 || HasFailure(); }, 120));
  }

  // The first player saves, and so do all the others, in the same tic.
  int SaveAndGetTime() {
    for (const Peer& peer : peers_) std::remove((peer.folder / "vellsav0.vsg").c_str());
    peers_[0].display.Press({"F2", "Return", "a", "Return"});
    std::set<std::string> times;
    for (const Peer& peer : peers_) {
      const std::string path = peer.folder / "vellsav0.vsg";
      EXPECT_TRUE(test::WaitUntil([&] { return test::Exists(path); })) << peer.process.Output();
      if (HasFailure()) return 0;
      times.insert(test::ReadText(path).substr(48, 2));
    }
    EXPECT_EQ(times.size(), 1);
    return ByteReader(AsBytes(*times.begin())).BigU16();
  }

  const uint16_t port_ = test::FreeUdpPort();
  std::deque<Peer> peers_;
};

TEST_F(NetworkGame, FourCooperateAndChat) {
  ASSERT_NO_FATAL_FAILURE(Gather({"-skill", "1"}));
  ASSERT_TRUE(test::WaitUntil([&] { return SaveAndGetTime() > 70 || HasFailure(); }));
  const auto quiet = EndOfMessage(peers_[0].display.Screenshot());
  peers_[2].display.Type("tfollow me to the east end now");
  peers_[2].display.Press({"Return"});
  EXPECT_TRUE(peers_[0].display.WaitForPicture(
      [&](const test::Image& image) { return EndOfMessage(image) != quiet; }));
  Brawl();
  ExpectEveryoneRecordedTheSame();
}

TEST_F(NetworkGame, FourFightADeathmatch) {
  ASSERT_NO_FATAL_FAILURE(Gather({"-altdeath", "-nomonsters", "-timer", "1"}));
  EXPECT_TRUE(peers_[2].process.WaitForOutput("deathmatch: 2"));
  EXPECT_TRUE(peers_[2].process.WaitForOutput("Levels will end after 1 minute.\n"));
  Brawl();
  ExpectEveryoneRecordedTheSame();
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
