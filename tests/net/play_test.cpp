// Real programs playing the test game over UDP on loopback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <deque>

#include "net/packets.h"
#include "support/options.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/udp.h"

namespace tw::test {
namespace {

Launch Game(const Options& options) {
  // The dummy driver lets the game run where there is no display.
  return {.command = Options{ToolPath("net_test_game")} + options,
          .environment = {"SDL_VIDEODRIVER=dummy"}};
}

testing::AssertionResult Says(Process& process, const std::string& text) {
  if (process.WaitForOutput(text, 120)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << text << "\" in:\n" << process.Output();
}

// The lines that say who was in the game from which tic.
std::string Roster(const Process& process) {
  const std::string output = process.Output();
  std::string lines;
  // Stepping on by one finds the next match. If the last line has no newline yet, npos + 1 wraps
  // to 0 and the count becomes huge, so substr takes all that is left.
  for (size_t at = 0; (at = output.find("players ", at)) != output.npos; ++at) {
    lines += output.substr(at, output.find('\n', at) + 1 - at);
  }
  return lines;
}

// A server, which plays too unless it is "-dedicated", and its clients in the order they joined.
struct Party {
  explicit Party(const Options& options)
      : server(Game(Options{"-privateserver", "-port", std::to_string(port)} + options)) {
    // Clients are started only after the server answers, so none of them has to wait for it to
    // come up.
    EXPECT_TRUE(WaitForServer(port)) << server.Output();
  }

  Options Connect() const { return {"-connect", LoopbackAddress(door)}; }

  Process& Join(const Options& options = {}) {
    Process& client = clients.emplace_back(Game(Connect() + options));
    EXPECT_TRUE(Says(client, "D_InitNetGame: Connected to " + LoopbackAddress(door)));
    return client;
  }

  // Must stay ahead of server: members are initialised in the order of declaration, and the
  // server's command line already uses the port.
  const uint16_t port = FreeUdpPort();
  // Where clients connect. A test can point it at a relay while the server keeps its own port.
  uint16_t door = port;
  Process server;
  // Join hands out references to the elements, and a deque keeps these valid when more are added
  // at its end; a vector would not.
  std::deque<Process> clients;
};

// Each program checks every command that it runs, and stops at the first wrong one.
void PlayEightOverABadNetwork(const Options& options, const std::string& mode) {
  // The server does not play, which leaves all eight places to the clients.
  Party party({"-dedicated"});
  const LossyRelay relay(party.port);
  party.door = relay.port();
  // Only the first client gets the options, yet all eight must report the mode below, so the
  // settings have to travel through the server.
  party.Join(options + Options{"-nodes", "8"});
  for (int i = 1; i < 8; ++i) party.Join();
  for (Process& client : party.clients) {
    // The full stop matters: without it, tic 3000 would match as well.
    ASSERT_TRUE(Says(client, "ran tic 300."));
    EXPECT_TRUE(Says(client, mode + " synchronisation"));
    EXPECT_EQ(Roster(client), "players xxxxxxxx from tic 0\n");
  }
  // Shows that the relay really did interfere; over a quiet network the checks above would prove
  // much less.
  EXPECT_GT(relay.dropped(), 300);
  EXPECT_GT(relay.duplicated(), 100);
  EXPECT_GT(relay.reordered(), 100);
}

TEST(NetPlay, EightPlayersOverABadNetworkWithOldSync) { PlayEightOverABadNetwork({}, "old"); }

TEST(NetPlay, EightPlayersOverABadNetworkWithNewSync) {
  PlayEightOverABadNetwork({"-newsync"}, "new");
}

TEST(NetPlay, PeopleLeaveOneByOne) {
  // The five nodes are the server, two players and two drones. The server, the leaver and the
  // stayer hold places 0, 1 and 2, and the drones hold none.
  Party party({"-nodes", "5", "-quitat", "100"});
  Process& leaver = party.Join({"-quitat", "20"});
  Process& stayer = party.Join();
  Process& bored_drone = party.Join({"-drone", "-quitat", "40"});
  Process& drone = party.Join({"-drone"});

  EXPECT_EQ(leaver.Wait(), 0) << leaver.Output();
  EXPECT_EQ(bored_drone.Wait(), 0) << bored_drone.Output();
  EXPECT_TRUE(Says(bored_drone, "Disconnected from server.\n"));
  EXPECT_EQ(party.server.Wait(), 0) << party.server.Output();
  // Without a server a drone has nothing to follow and ends with an error, while the stayer plays
  // on alone beyond tic 100, where the server quit.
  EXPECT_EQ(drone.Wait(), 255);
  EXPECT_TRUE(Says(drone, "Disconnected from server in drone mode."));
  EXPECT_TRUE(Says(stayer, "Disconnected from server.\nplayers ..x....."));
  EXPECT_TRUE(Says(stayer, "ran tic 120."));

  // Everybody saw the leaver go in the same tic.
  const std::string roster = Roster(party.server);
  EXPECT_TRUE(roster.starts_with("players xxx..... from tic 0\nplayers x.x.....")) << roster;
  EXPECT_EQ(Roster(drone), roster);
  // The stayer's roster goes on with one more change, the server's own departure, so only its
  // beginning can match.
  EXPECT_TRUE(Roster(stayer).starts_with(roster));
}

// Two games at once, because each has to sit out the thirty-second time-out.
TEST(NetPlay, KilledProgramsTimeOut) {
  Party loses_player({"-nodes", "3"});
  Process& victim = loses_player.Join({"-name", "Vic"});
  Process& survivor = loses_player.Join();
  Party loses_server({"-dedicated"});
  Process& orphan = loses_server.Join({"-nodes", "2"});
  loses_server.Join();
  // The victim must be in the game before it is killed, or the start would be cut short instead.
  ASSERT_TRUE(Says(victim, "ran tic 0."));
  // SIGKILL leaves a program no chance to say that it is going, so the others learn of it only
  // from its silence.
  victim.Signal(SIGKILL);
  ASSERT_TRUE(Says(orphan, "ran tic 0."));
  loses_server.server.Signal(SIGKILL);

  EXPECT_TRUE(Says(survivor, "Message from server: Client 'Vic' timed out and disconnected\n"));
  EXPECT_TRUE(Says(survivor, "players x.x....."));
  EXPECT_TRUE(Says(loses_player.server, "players x.x....."));
  EXPECT_EQ(Roster(survivor), Roster(loses_player.server));
  EXPECT_TRUE(Says(orphan, "Disconnected from server.\nplayers x......."));
}

TEST(NetPlay, RefusedPlayersAreToldWhy) {
  Party party({"-maxplayers", "2"});
  const auto expect_refusal = [&](const Options& options, const std::string& reason) {
    const Outcome outcome = RunToEnd(Game(party.Connect() + options));
    EXPECT_EQ(outcome.status, 255);
    EXPECT_EQ(outcome.output,
              "Rejected by server: " + reason +
                  "\nDisconnected from server.\nD_InitNetGame: Failed to connect to " +
                  LoopbackAddress(party.port) + "\n\n\n");
  };
  expect_refusal({"-othergame"}, "You are playing the wrong game!");
  // The server plays too and holds one of the two places, so this client fills it.
  party.Join();
  expect_refusal({}, "Server is full!");

  // A bare socket, because the real program would send its own version.
  const UdpSocket old_client;
  old_client.Send(party.port, Hex(ConnectRequest({.version = "Tarnwick Vell 1"})));
  EXPECT_EQ(old_client.Receive(60000).value().bytes,
            Hex("0002 `Different Tarnwick Vell versions cannot play a net game!\n"
                "Version mismatch: server version is: Tarnwick Vell 2.0.3.2`"));
}

TEST(NetPlay, AGameGoesOnAmidDamagedPackets) {
  Party party({"-dedicated"});
  Process& player = party.Join({"-nodes", "2"});
  const UdpSocket member, stranger;
  // As a drone the member makes up the second node but has no commands to send, so the player's
  // tics never wait for it.
  member.Send(party.port, Hex(ConnectRequest({.drone = true})));
  ASSERT_EQ(member.Receive(60000).value().bytes, Hex("0001"));
  member.Send(party.port, Hex("0001"));
  while (member.Receive(60000).value().bytes != Hex("800f 00 01")) continue;
  // The game starts only when every client has reported itself ready, the drone included.
  member.Send(party.port, Hex("8005 00"));
  ASSERT_TRUE(Says(player, "ran tic 0."));

  // Seeded by default, so each run sends the same sequence of packets.
  std::minstd_rand random;
  for (int batch = 0; batch < 50; ++batch) {
    for (int i = 0; i < 50; ++i) {
      member.Send(party.port, DamagedPacket(random));
      stranger.Send(party.port, DamagedPacket(random));
    }
    // Each batch is 100 packets, 50 from each sender. The server must answer before the next
    // batch, which shows it alive and keeps its socket from being flooded.
    ASSERT_TRUE(WaitForServer(party.port)) << party.server.Output();
  }
  // A proper goodbye, which DamagedPacket never sends. The player must still run on to tic 100
  // after it.
  member.Send(party.port, Hex("0008"));
  EXPECT_TRUE(Says(player, "ran tic 100."));
}

TEST(NetPlay, ADedicatedServerRegistersWithTheMaster) {
  const UdpSocket master;
  const std::string address = LoopbackAddress(master.port());
  const uint16_t port = FreeUdpPort();
  Process server(Game({"-dedicated", "-port", std::to_string(port), "-master", address}));
  const auto request = master.Receive(60000).value();
  EXPECT_EQ(request.bytes, Hex("0000"));
  // The request leaves from the port on which the server plays, so the sender's address tells the
  // master where the game is.
  EXPECT_EQ(request.from_port, port);
  master.Send(port, Hex("0001 0001"));
  EXPECT_TRUE(Says(server, "Registered with master server at " + address));
}

TEST(NetPlay, TheLocalSearchFindsAServer) {
  // In a network of its own the broadcast meets only the servers started here, and the fixed port
  // 2342 is free.
  if (!EnterPrivateNetwork()) GTEST_SKIP() << "A network namespace cannot be made here.";
  Process server(Game({"-dedicated", "-privateserver", "-servername", "The den"}));
  ASSERT_TRUE(WaitForServer(2342));
  Process search(Game({"-localsearch"}));
  // Looks on port 2343, where no server listens, so it must report that it found none.
  Process nobody_there(Game({"-autojoin", "-port", "2343"}));
  // The search has to list the server while it is still empty; had the player been started
  // earlier, this could read 1/8.
  EXPECT_TRUE(Says(search, "0/8     The den\n"));
  Process player(Game({"-autojoin", "-nodes", "1"}));
  EXPECT_TRUE(Says(player, "ran tic 20."));
  EXPECT_TRUE(Says(search, "The den\n\n1 server(s) found.\n"));
  EXPECT_EQ(search.Wait(), 0);
  EXPECT_TRUE(Says(nobody_there, "No server found on local LAN"));
}

}  // namespace
}  // namespace tw::test
