// The server, with the test playing its clients byte by byte.
#include "net/harness.h"
#include "net/net_main.h"
#include "net/net_master.h"
#include "net/net_server.h"
#include "support/engine.h"

namespace tw::test {
namespace {

using enum PacketType;

// The numbers are also the host addresses. 99 is clear of the others used below, so the stranger
// can ask for the status without being taken for a client.
constexpr Peer ann{1}, bob{2}, cat{3}, stranger{99};

void Restart() {
  NET_SV_Start();
  NET_SV_AttachModule(kTestWire);
}

// The server acts only when polled, and what peers have sent waits in the inbox until then.
void Step(uint32_t milliseconds = 1) {
  PassTime(milliseconds);
  NET_SV_Poll();
}

void Say(Peer peer, const std::string& hex) {
  peer.Send(hex);
  Step();
}

Packets Answer(Peer peer, const std::string& hex) {
  // Drops whatever came earlier, so that the result holds only what was sent during this step.
  peer.Take();
  Say(peer, hex);
  return peer.Take();
}

void Join(Peer peer, const Applicant& applicant = {}) {
  ASSERT_EQ(Answer(peer, ConnectRequest(applicant)), Are("0001"));
  // The client's own 0001 completes the handshake; until then it holds a place but is not
  // connected.
  Say(peer, "0001");
}

void LaunchGame(const std::vector<Peer>& peers) {
  Say(peers[0], "800f 00");
  // Each acknowledges the server's launch, number 00, by naming the next number, 01. Otherwise the
  // server would hold back its game start, since reliable packets go one at a time.
  for (const Peer peer : peers) Say(peer, "000a 01");
}

// The first is the controller. All have joined.
void Start(const std::vector<Peer>& peers, const Settings& settings = {}) {
  LaunchGame(peers);
  for (size_t i = 0; i < peers.size(); ++i) {
    // The controller's launch used its number 00, so its settings go as 01, while the others are
    // still at 00.
    Say(peers[i], (i == 0 ? "8005 01" : "8005 00") + SettingsBytes(settings));
  }
  // The server's game start was its number 01, hence 02. These wait in the inbox until the next
  // step.
  for (const Peer peer : peers) peer.Send("000a 02");
}

void StartTwo(const Settings& settings = {}) {
  Join(ann);
  Join(bob, {.name = "Bob"});
  Start({ann, bob}, settings);
}

std::string EmptyTic(int acknowledged, int tic) {
  // One tic with no latency and no changed fields. Byte keeps the low eight bits, so tic 300 goes
  // out as 2c.
  return "0006" + Byte(acknowledged) + Byte(tic) + "01 0000 00";
}

// State, players, most players, mode and mission.
void ExpectStatus(const std::string& status) {
  EXPECT_EQ(Answer(stranger, "000d"),
            Are("000e `Tarnwick Vell 2.0.3.2`" + status + "`Unnamed server`"));
}

// Time passes, in which only these are heard from.
void Idle(int seconds, const std::vector<Peer>& alive) {
  // Each round lasts just over a second: 31 of them outlast the thirty-second time-out, and 6 the
  // five seconds for which a closed link lingers.
  for (int i = 0; i < seconds; ++i) {
    for (const Peer peer : alive) peer.Send("0003");
    Step(1001);
  }
}

class NetServer : public testing::Test {
  void SetUp() override { Restart(); }
};

TEST_F(NetServer, TellsEachClientWhoIsWaiting) {
  ExpectStatus("00 00 08 04 00");
  Join(ann, {.max_players = 4});
  Join(cat, {.drone = true});
  Join(bob, {.name = std::string(40, 'b')});
  // The drone is not among the two players, and Ann's limit of 4 stands although the others asked
  // for 8.
  ExpectStatus("00 02 04 02 01");

  for (const Peer peer : {ann, bob, cat}) peer.Take();
  Step(1001);
  // Only players are listed, so the drone's name is missing, and Bob's 40 letters are cut to 29.
  const std::string rest =
      "`Ann` `peer1` `" + std::string(29, 'b') + "` `peer2`" + Digest(0x11) + Digest(0x22) + "00";
  // The last two bytes before the names differ by client: whether it is the controller, and its
  // place. The drone has none and gets ff.
  EXPECT_EQ(ann.Take(WaitData), Are("0004 02 01 00 04 01 00" + rest));
  EXPECT_EQ(bob.Take(WaitData), Are("0004 02 01 00 04 00 01" + rest));
  EXPECT_EQ(cat.Take(WaitData), Are("0004 02 01 00 04 00 ff" + rest));
}

TEST_F(NetServer, RefusesOrIgnoresUnfitApplicants) {
  const auto answer = [](const Applicant& a) { return Answer(stranger, ConnectRequest(a)); };
  const Packets wrong_game = Are("0002 `You are playing the wrong game!`");
  // No player has settled the game yet, so a drone is refused even with the usual mode and
  // mission.
  EXPECT_EQ(answer({.drone = true}), wrong_game);
  EXPECT_EQ(answer({.version = "Tarnwick Vell 2"}),
            Are("0002 `Different Tarnwick Vell versions cannot play a net game!\n"
                "Version mismatch: server version is: Tarnwick Vell 2.0.3.2`"));
  EXPECT_EQ(answer({.mode_and_mission = "03 01"}), Are());
  EXPECT_EQ(answer({.max_players = 9}), Are());
  // Position 5 is where the number after the type begins; cc becomes cd, and the request is
  // ignored without an answer.
  EXPECT_EQ(Answer(stranger, ConnectRequest().replace(5, 2, "cd")), Are());

  SetCommandLine({"-ignoreversion"});
  Join(ann, {.version = "Tarnwick Vell 2"});
  EXPECT_EQ(answer({.mode_and_mission = "02 02"}), wrong_game);
  LaunchGame({ann});
  EXPECT_EQ(answer({}), Are("0002 `Server is not currently accepting connections`"));
}

TEST_F(NetServer, PlacesAreTakenFromTheFirstRequestOn) {
  // Ann does not finish the handshake, yet her mode already binds the stranger and her place
  // counts towards the eight.
  Say(ann, ConnectRequest());
  EXPECT_EQ(Answer(stranger, ConnectRequest({.mode_and_mission = "02 02"})),
            Are("0002 `You are playing the wrong game!`"));
  for (uint32_t i = 2; i <= 8; ++i) EXPECT_EQ(Answer({i}, ConnectRequest()), Are("0001"));
  EXPECT_EQ(Answer(stranger, ConnectRequest()), Are("0002 `Server is full!`"));
  EXPECT_EQ(Answer(ann, ConnectRequest()), Are("0001"));  // A repeat only hurries the answer.
  // Eight drones bring the clients to sixteen, and the next applicant gets no answer at all.
  for (uint32_t i = 9; i <= 16; ++i) Join({i}, {.drone = true});
  EXPECT_EQ(Answer(stranger, ConnectRequest({.drone = true})), Are());
}

TEST_F(NetServer, StartsWithTheControllersSettingsOnceAllAreReady) {
  Join(ann, {.player_class = 2});
  Join(bob, {.short_turns = true, .player_class = 1});
  Join(cat, {.drone = true});
  Say(stranger, ConnectRequest());  // Still joining at the launch, so left behind.
  // Bob is not the controller, so the state stays at waiting.
  Say(bob, "800f 00");
  ExpectStatus("00 02 08 02 01");

  LaunchGame({ann, bob, cat});
  EXPECT_EQ(cat.Take(PacketType::Launch), Are("800f 00 02"));
  Say(stranger, "0001");
  Say(ann, "8005 01" + SettingsBytes({.map = 7}));
  // Bob's ignored launch still used up his number 00, so this must be 01. His map 9 must not
  // replace Ann's 7.
  Say(bob, "8005 01" + SettingsBytes({.map = 9}));
  // Byte 4 follows the type, the players and the drones. The drone has yet to report.
  EXPECT_EQ(ann.Take(WaitData).back()[4], 2);  // Ready players.
  ExpectStatus("01 02 08 02 01");

  Say(cat, "8005 00" + SettingsBytes());
  for (const auto& [peer, number] : {std::pair{ann, "00"}, {bob, "01"}, {cat, "ff"}}) {
    // Two players, the receiver's place, and then the classes that Ann and Bob asked for.
    const std::string players = std::string("02") + number + "02 01";
    EXPECT_EQ(peer.Take(GameStart),
              Are("8005 01" + SettingsBytes({.map = 7, .short_turns = true, .players = players})));
  }
  ExpectStatus("02 02 08 02 01");
}

TEST_F(NetServer, NeverStartsWithoutFreshValidSettings) {
  StartTwo();  // A game whose settings must not be used again.
  for (const Peer peer : {ann, bob}) Say(peer, "0008");
  // Lets both closed links run out, so that the same server is empty for the second game.
  Idle(6, {});

  Join(ann);
  Join(bob);
  LaunchGame({ann, bob});
  Say(bob, "8005 00" + SettingsBytes());
  // Map 33 is not accepted. Ann then leaves, and with no valid settings the server must not fall
  // back on those of the first game.
  Say(ann, "8005 01" + SettingsBytes({.map = 33}));
  Say(ann, "0008");
  ExpectStatus("01 01 08 02 01");
  EXPECT_EQ(Printed([] { Idle(6, {bob}); }),
            "Game startup aborted because player 'Ann' disconnected.\n");
  EXPECT_FALSE(bob.Take(Disconnect).empty());
  ExpectStatus("00 00 08 04 01");
}

TEST_F(NetServer, RelaysEachPlayersCommandsToTheOthers) {
  Join(ann);
  Join(bob);
  Join(cat, {.drone = true});
  Start({ann, bob, cat});
  Say(ann, "0006 00 00 01 0020 01 19");
  // A client is never sent its own commands, and Ann's tic 0 still lacks Bob's.
  EXPECT_EQ(ann.Take(GameData), Are());
  // The relayed form puts a set of bits for the players, here 01 for Ann, before their changes.
  EXPECT_EQ(bob.Take(GameData), Are("0006 00 01 0020 01 01 19"));
  EXPECT_EQ(cat.Take(GameData), Are());

  Say(cat, "0006 00 00 01 0020 01 19");  // A drone has no commands.
  Say(bob, "0006 00 00 02 0030 02 e8 0031 00");
  // One new tic goes out per poll, so the second needs another step. With extratics at 1 it comes
  // along with a repeat of tic 0.
  Step();
  EXPECT_EQ(ann.Take(GameData),
            Are("0006 00 01 0030 02 02 e8", "0006 00 02 0030 02 02 e8 0031 02 00"));
  // The drone needs both players' commands, marked 03, and Ann has not sent tic 1.
  EXPECT_EQ(cat.Take(GameData), Are("0006 00 01 0030 03 01 19 02 e8"));

  EXPECT_EQ(Answer(ann, "000b 00000001 01"), Are("0006 01 01 0031 02 00"));
  // None of these can be served: tic 2 has not been sent, a count of zero asks for nothing,
  // ffffffff is a tic before the first, and the last range runs past the largest 32-bit tic.
  for (const char* range : {"00000001 02", "00000000 00", "ffffffff 01", "7fffffff ff"}) {
    EXPECT_EQ(Answer(ann, std::string("000b") + range), Are()) << range;
  }
}

TEST_F(NetServer, AsksAgainForMissingCommands) {
  StartTwo();
  Say(ann, EmptyTic(0, 0));
  // Tic 4 after tic 0 shows that 1 to 3 are missing: start 1, count 3.
  EXPECT_EQ(Answer(ann, EmptyTic(0, 4)), Are("000b 00000001 03"));
  EXPECT_EQ(Answer(ann, EmptyTic(0, 2)), Are());
  Step(299);
  EXPECT_EQ(ann.Take(), Are());
  // The first request is now 301 ms old, past the limit of 300. Tic 2 has come meanwhile, which
  // splits the gap into two requests.
  Step();
  EXPECT_EQ(ann.Take(), Are("000b 00000001 01", "000b 00000003 01"));

  // Bob has sent nothing, so no gap shows in his tics. He is asked only once about a second has
  // gone by.
  EXPECT_EQ(bob.Take(ResendRequest), Are());
  Step(700);
  EXPECT_EQ(bob.Take(ResendRequest), Are("000b 00000000 06"));
}

TEST_F(NetServer, StaysWithinFortyTicsOfTheSlowestAcknowledgement) {
  StartTwo();
  // Nothing has been sent yet, so neither tic can have been received, and these must not move the
  // window.
  for (const char* impossible : {"0007 f0", "0007 30"}) {
    for (const Peer peer : {ann, bob}) Say(peer, impossible);
  }
  for (int tic = 0; tic < 60; ++tic) {
    for (const Peer peer : {ann, bob}) Say(peer, EmptyTic(0, tic));
  }
  // With nothing acknowledged, tics 0 to 40 go out and then the server waits.
  EXPECT_EQ(ann.Take(GameData).size(), 41U);
  // Ann has everything before tic 41 (29), but Bob only what is before 3. The slower one counts,
  // so the limit moves to tic 43 and three more go out.
  Say(ann, "0007 29");
  Say(bob, "0007 03");
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(ann.Take(GameData).size(), 3U);
}

TEST_F(NetServer, ALonePlayerGetsElevenEmptyTics) {
  Join(ann);
  Start({ann}, {.extratics = 0});
  // The player never acknowledges or sends anything, so tics 0 to 10 (0a) are all that it gets,
  // however often the server is polled.
  for (int i = 0; i < 20; ++i) Step();
  const Packets sent = ann.Take(GameData);
  ASSERT_EQ(sent.size(), 11U);
  EXPECT_EQ(sent.back(), Hex("0006 0a 01 0000 00"));
}

TEST_F(NetServer, RepeatsNoMoreTicsThanItKeeps) {
  // Asks for 255 repeats with every tic, but a packet carries no more than 128 (80).
  StartTwo({.extratics = 255});
  for (int tic = 0; tic < 300; ++tic) {
    for (const Peer peer : {ann, bob}) Say(peer, EmptyTic(tic, tic));
  }
  const Packet last = ann.Take(GameData).back();
  EXPECT_EQ(Packet(last.begin(), last.begin() + 4), Hex("0006 ac 80"));  // Tics 172 to 299.
}

TEST_F(NetServer, ALeaversCommandsCountOnlyUpToTheDisconnect) {
  StartTwo({.extratics = 0});
  Say(ann, "0006 00 00 01 0000 01 05");
  ann.Send("0008");
  // Both packets are read in one step, in order, so the disconnect comes before tic 1 and the 06
  // in it must not reach Bob.
  Say(ann, "0006 00 01 01 0000 01 06");
  EXPECT_EQ(ann.Take(DisconnectAck), Are("0009"));
  EXPECT_EQ(bob.Take(GameData), Are("0006 00 01 0000 01 01 05", "0006 01 01 0000 00"));
}

TEST_F(NetServer, AnnouncesATimeOutAndEndsTheGameWithTheLastPlayer) {
  StartTwo();
  EXPECT_EQ(Printed([] { Idle(31, {ann}); }), "Client 'Bob' timed out and disconnected\n");
  Step();
  // Number 02, because the launch and the game start were 00 and 01.
  EXPECT_EQ(ann.Take(ConsoleMessage), Are("800c 02 `Client 'Bob' timed out and disconnected`"));
  ExpectStatus("02 01 08 02 01");
  Say(ann, "0008");
  Idle(6, {});
  ExpectStatus("00 00 08 04 01");
}

TEST_F(NetServer, StopsEvenIfAClientNeverAnswers) {
  StartTwo();
  // Ann answers the shutdown with a disconnect of her own, while Bob stays silent and is asked
  // five times.
  while_sleeping = [] { ann.Send("0008"); };
  EXPECT_EQ(Printed(NET_SV_Stop),
            "SV: Shutting down server...\nSV: Timed out waiting for clients to disconnect.\n");
  EXPECT_EQ(bob.Take(Disconnect).size(), 5U);
  // A second stop has nothing left to do and prints nothing.
  EXPECT_EQ(Printed(NET_SV_Stop), "");
}

TEST_F(NetServer, KeepsItselfRegistered) {
  constexpr Peer master{50}, moved{51};
  net_master_address = "50";
  NET_SV_Register();
  EXPECT_EQ(master.Take(), Are("0000"));
  Say(master, "0001 00");
  // Asks whether there is any result: the answer was cut short, so there is none. The check for
  // false below needs one that is there and says no.
  EXPECT_FALSE(NET_MasterRegistrationResult());
  EXPECT_EQ(Printed([&] { Say(master, "0001 0000"); }),
            "Failed to register with master server at 50\n");
  EXPECT_EQ(NET_MasterRegistrationResult(), false);
  // Two favourable answers in a row are announced once.
  EXPECT_EQ(Printed([&] { Say(master, "0001 0100"), Say(master, "0001 0001"); }),
            "Registered with master server at 50\n");
  EXPECT_EQ(NET_MasterRegistrationResult(), true);

  net_master_address = "51";
  // After twenty minutes the registration is renewed with the address resolved earlier, so it
  // still goes to peer 50.
  Step(1'200'000);
  EXPECT_EQ(master.Take(), Are("0000"));
  // Eight hours after the change the name is resolved again, and the request goes to peer 51.
  Step(28'800'000 - 1'200'000);
  EXPECT_EQ(moved.Take(), Are("0000"));
}

TEST_F(NetServer, ServesWithoutAMaster) {
  net_master_address = "nowhere";
  EXPECT_EQ(Printed(NET_SV_Register),
            "Warning: Failed to resolve address for master server: nowhere\n");
  Join(ann);
  // A private server does not even look the master up, so the warning is gone too.
  SetCommandLine({"-privateserver"});
  EXPECT_EQ(Printed(NET_SV_Register), "");
}

TEST_F(NetServer, ADedicatedOneRefusesGameOptions) {
  // -dup is allowed on a dedicated server, so the error has to name -skill.
  SetCommandLine({"-dup", "2", "-skill", "3"});
  EXPECT_FATAL(NET_RunDedicatedServer(), "parameter '-skill' was specified to a dedicated server");
}

TEST_F(NetServer, OutlivesDamagedPacketsInEveryState) {
  std::minstd_rand random;
  for (int round = 0; round < 30; ++round) {
    Join(ann);
    Join(bob);
    Join(cat, {.drone = true});
    // The rounds take turns: clients still waiting, a game launched but not started, and a game
    // under way.
    if (round % 3 == 1) LaunchGame({ann, bob, cat});
    if (round % 3 == 2) Start({ann, bob, cat});
    for (int i = 0; i < 1000; ++i) {
      // Three packets in four come from the joined clients, 1 to 3. The rest come from 1 to 20, so
      // that strangers are heard as well.
      const uint32_t sender = 1 + random() % (i % 4 ? 3 : 20);
      Peer{sender}.Send(DamagedPacket(random));
      // Steps of 0 to 19 ms let several packets share a moment, and also let resends and retries
      // fall due in between.
      Step(random() % 20);
    }
    Idle(40, {});  // Everybody times out, and the next round finds the same server free again.
    ASSERT_FALSE(HasFailure()) << round;
  }
}

}  // namespace
}  // namespace tw::test
