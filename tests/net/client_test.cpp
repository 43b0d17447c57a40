// The tic loop, the client and its waiting screen, with the test playing the server byte by byte.
#include <SDL.h>

#include <csignal>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "net/d_loop.h"
#include "net/harness.h"
#include "net/net_client.h"
#include "net/net_main.h"
#include "net/net_master.h"
#include "net/net_waiting.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "textui/ts_screen.h"

namespace tw::test {
namespace {

using enum PacketType;

// Address 1 plays the server throughout, and a packet from any other one, such as Peer{2}, must
// not pass for the server's.
constexpr Peer server{1};

// The game: it walks at the tic's number, and notes what it is asked to do.
std::string calls;
// The sets in the order in which they ran, so that in a fresh process the index of an entry is
// also its tic's number.
std::vector<TicSet> ran;
int built = 0;

// One letter for each callback lets a test compare the exact order of a whole round: "embr" is
// events, menu, one command built and one tic run.
constexpr LoopCallbacks kGame{
    .process_events = [] { calls += 'e'; },
    .build_tic_command =
        [](TicCommand& command, int32_t tic) {
          calls += 'b';
          ++built;
          // Tic 0 gives 1, so the first command already differs from an empty one. The cast wraps
          // the number from tic 127 on, which gives -128, so a test that compares later tics has
          // to cast in the same way.
          command.forward = static_cast<int8_t>(tic + 1);
        },
    .run_tic =
        [](TicSet& set) {
          calls += 'r';
          ran.push_back(set);
        },
    .run_menu = [] { calls += 'm'; },
};

// Replaces the whole command line, so options of an earlier call do not linger. The session start
// changes the settings in place, and what comes back is what the game adopted, not what was
// proposed here. After a join it blocks until the game start arrives, so a test queues that packet
// first.
NetGameSettings StartLoop(const std::vector<std::string>& options = {},
                          NetProgressCallback progress = nullptr) {
  SetCommandLine(options);
  NetGameSettings settings{
      .episode = 1, .map = 1, .skill = 2, .game_version = GameVersion::Vell1_9};
  D_SetLoopCallbacks(kGame);
  D_StartNetSession(settings, progress);
  D_StartTicClock();
  return settings;
}

// Nothing here moves the clock: that is left to TryRunTics, which sleeps while it has no tic to
// run. The time is checked only between calls, so a run may last a little longer than asked.
void RunFor(int milliseconds) {
  for (const int start = I_GetMillisecondCount(); I_GetMillisecondCount() - start < milliseconds;) {
    TryRunTics();
  }
}

// The tic loop and the client keep what they know for as long as the program runs, so each test
// plays in a fresh process.
TEST(TicLoop, RunsThirtyFiveTicsASecondEvenAfterADay) {
  test::InAFreshProcess([&] {
    // 61,356,000 times 35 is 2,147,460,000, just 23,648 below 2^31, and 676 ms more bring the
    // product over it, well inside the two seconds that follow.
    PassTime(61'356'000);  // Within a second, 35 times this passes 2^31.
    StartLoop();
    RunFor(2000);
    EXPECT_EQ(gametic, 70);
    EXPECT_EQ(calls.substr(0, 8), "embrembr");
    EXPECT_EQ(ran[69].commands[0].forward, 70);
    EXPECT_EQ(ran[69].in_game, (std::array<bool, 8>{true}));
  });
}

TEST(TicLoop, OldSyncLosesAllButFiveTicsOfASlowFrame) {
  test::InAFreshProcess([&] {
    StartLoop();
    PassTime(1000);
    TryRunTics();
    // A second makes 35 tics due, but with five commands waiting the sixth round gets only as far
    // as the menu. The five then run together, and the other thirty are not made up.
    EXPECT_EQ(calls, "embembembembembemrrrrr");
  });
}

TEST(TicLoop, NewSyncAloneBuildsThreeTicsAhead) {
  test::InAFreshProcess([&] {
    StartLoop({"-newsync"});
    PassTime(1000);
    TryRunTics();
    // The fourth round stops short of a command because three are already waiting.
    EXPECT_EQ(calls, "embembembemrrr");
  });
}

TEST(TicLoop, SingleTicModeIgnoresTheClock) {
  test::InAFreshProcess([&] {
    StartLoop();
    single_tic_mode = true;
    TryRunTics();
    // Neither the second that passes nor the direct call of D_UpdateNet leaves a letter: the
    // result holds just one full round for each of the two TryRunTics calls.
    PassTime(1000);
    D_UpdateNet();
    TryRunTics();
    EXPECT_EQ(calls, "embrembr");
  });
}

TEST(TicLoop, DuplicatedTicsRepeatMovementButNotOneShotActions) {
  test::InAFreshProcess([&] {
    StartLoop({"-dup", "2"});
    LoopCallbacks game = kGame;
    // With two game tics to a command, ran[0] and ran[1] come from the first command, ran[2] and
    // ran[3] from the second. The repeat loses its chat character, and loses its buttons as well
    // when the 0x80 bit is set, so 0x81 becomes 0 while 0x01 stays.
    game.build_tic_command = [](TicCommand& command, int32_t tic) {
      command = {.side = 9, .chat_char = 'c', .buttons = uint8_t(tic == 0 ? 0x81 : 0x01)};
    };
    D_SetLoopCallbacks(game);
    RunFor(2000);
    EXPECT_EQ(gametic, 70);
    EXPECT_EQ(ran[0].commands[0], (TicCommand{.side = 9, .chat_char = 'c', .buttons = 0x81}));
    EXPECT_EQ(ran[1].commands[0], (TicCommand{.side = 9}));
    EXPECT_EQ(ran[3].commands[0], (TicCommand{.side = 9, .buttons = 0x01}));
  });
}

// The digests equal the defaults of WaitPacket, so a client that joins with this data sees no
// mismatch unless a test changes one side.
NetConnectData Self(bool drone = false) {
  NetConnectData self{GameMode::Commercial, GameMission::Vell2, false, drone, 4};
  self.wad_sha1.fill(0x11);
  self.deh_sha1.fill(0x22);
  return self;
}

// The single poll handles the packet before this returns, so its effects can be checked at once.
void Say(const std::string& hex) {
  server.Send(hex);
  NET_CL_Poll();
}

// Whatever the client sent earlier is thrown away first, so the result holds only what it sent
// during this one poll.
Packets Answer(const std::string& hex) {
  server.Take();
  Say(hex);
  return server.Take();
}

// The acceptance must be waiting before the call, since joining blocks until it comes or the tries
// run out. A failed ASSERT leaves only this helper, not the test that called it.
void Join(bool drone = false) {
  server.Send("0001");
  ASSERT_TRUE(NET_CL_JoinServer(server.address(), Self(drone)));
}

// Numbers of players, drones and ready players, most players, controller flag, console player.
std::string WaitPacket(const std::string& numbers, const std::string& players, int wad = 0x11) {
  // The digests and the last byte describe the controller's data: WAD, dehacked patch, and whether
  // it plays Kelbrin.
  return "0004" + numbers + players + Digest(wad) + Digest(0x22) + "00";
}

// As one of two players, the second unless told otherwise, or watching them.
NetGameSettings Play(Settings settings = {}, bool drone = false, int place = 1) {
  // The bytes are the number of players, the console player and one entry for each player. A drone
  // has no place among them and is told ff, which is -1 as a signed byte.
  settings.players = "02 " + (drone ? "ff" : Byte(place)) + " 00 00";
  Join(drone);
  // The launch has to come before the game start, because a client that is still waiting for the
  // launch ignores the settings.
  Say("800f 00 02");
  server.Send("8005 01" + SettingsBytes(settings));
  const NetGameSettings adopted = StartLoop();
  Say("000a 01");
  // Clears out the packets of the start-up, so that a test sees only what its own steps cause.
  server.Take();
  return adopted;
}

// A tic of one other player, with no change in its command.
std::string PlayersTic(int player, int tic, int latency = 0) {
  // After the type come the low byte of the tic, a count of one, the latency with its high byte
  // first, a bit mask of the players present and an empty change mask. Player 0 at tic 3 with
  // latency 0x30 is 0006 03 01 0030 01 00.
  return "0006" + Byte(tic) + "01" + Byte(latency >> 8) + Byte(latency) + Byte(1 << player) + "00";
}

std::string FirstPlayersTic(int tic, int latency = 0) { return PlayersTic(0, tic, latency); }

TEST(TicLoop, RefusesTimingOptionsThatCannotWork) {
  test::InAFreshProcess([&] {
    EXPECT_FATAL(StartLoop({"-dup", "0"}), "-dup");
    // Alone, both values are accepted. Once joined, the same values are fatal, and 256 and -1 are
    // the nearest ones that an unsigned byte cannot hold.
    EXPECT_EQ(StartLoop({"-dup", "256", "-extratics", "-1"}).ticdup, 256);
    Join();
    EXPECT_FATAL(StartLoop({"-dup", "256"}), "-dup");
    EXPECT_FATAL(StartLoop({"-extratics", "256"}), "-extratics");
    EXPECT_FATAL(StartLoop({"-extratics", "-1"}), "-extratics");
  });
}

TEST(NetClient, IsNamedAfterTheUser) {
  test::InAFreshProcess([&] {
    // NET_Init fills in only an empty name: USER comes first, then USERNAME, then the fixed word.
    // Both variables are unset beforehand, because the machine running the test may define them.
    const auto name = [](const char* configured) {
      player_name = configured;
      NET_Init();
      return player_name;
    };
    unsetenv("USER");
    unsetenv("USERNAME");
    EXPECT_EQ(name(""), "Player");
    setenv("USERNAME", "second", true);
    EXPECT_EQ(name(""), "second");
    setenv("USER", "first", true);
    EXPECT_EQ(name(""), "first");
    EXPECT_EQ(name("Ann"), "Ann");
  });
}

TEST(NetClient, AsksToJoinEverySecondForFiveSeconds) {
  test::InAFreshProcess([&] {
    player_name = "Ann";
    Peer{2}.Send("0001");  // Not the server.
    EXPECT_FALSE(NET_CL_JoinServer(server.address(), Self()));
    // The five requests are identical, and the client gives up as soon as more than 5000 ms have
    // passed, hence 5001 on the clock.
    EXPECT_EQ(server.Take(), Packets(5, Hex(ConnectRequest({.max_players = 4}))));
    EXPECT_EQ(I_GetMillisecondCount(), 5001);
    EXPECT_FALSE(NET_CL_Connected());
  });
}

TEST(NetClient, IgnoresImpossibleWaitingData) {
  test::InAFreshProcess([&] {
    Join();
    // In turn: a limit of no players, a limit of nine, two ready out of one, no place for a client
    // that is not a drone, and place 1 when place 0 is the only one taken.
    for (const char* numbers : {"01 00 00 00 00 00", "01 00 00 09 00 00", "01 00 02 04 00 00",
                                "01 00 00 04 00 ff", "01 00 00 04 00 01"}) {
      Say(WaitPacket(numbers, "`A` `a`"));
      EXPECT_FALSE(NET_CL_WaitData()) << numbers;
    }
    Say(WaitPacket("01 00 01 04 00 00", "`A` `a`"));
    EXPECT_TRUE(NET_CL_WaitData());
  });
}

TEST(NetClient, ADroneKeepsTheWaitingDataThatCameWithItsAcknowledgement) {
  test::InAFreshProcess([&] {
    server.Send("0001");
    // Here ff is a valid console player, as the client joins as a drone. Both packets are queued
    // before the join, so the second may be read before the join has returned.
    server.Send(WaitPacket("01 01 00 04 00 ff", "`A` `a`"));
    ASSERT_TRUE(NET_CL_JoinServer(server.address(), Self(true)));
    EXPECT_TRUE(NET_CL_WaitData());
  });
}

TEST(NetClient, IgnoresAGameStartThatItCouldNotPlay) {
  test::InAFreshProcess([&] {
    Join();
    Say("0005" + SettingsBytes());
    EXPECT_FALSE(NET_CL_TakeSettings()) << "before the launch";
    Say("000f 02");
    // Each entry spoils one thing: no tics to a command, a map past 32, no place for a player, a
    // place beyond the only player, and five players.
    for (const Settings& settings : {Settings{.ticdup = 0},
                                     {.map = 33},
                                     {.players = "01 ff 00"},
                                     {.players = "01 01 00"},
                                     {.players = "05 00 00 00 00 00 00"}}) {
      Say("0005" + SettingsBytes(settings));
      EXPECT_FALSE(NET_CL_TakeSettings()) << SettingsBytes(settings);
    }
    Say("0005" + SettingsBytes({.map = 32}));
    EXPECT_EQ(NET_CL_TakeSettings().value().map, 32);
  });
}

TEST(NetClient, OnlyTheControllerNeedsValidSettings) {
  test::InAFreshProcess([&] {
    Join();
    // The fifth number is the controller flag. While it is 0 the empty settings go unchecked, and
    // once it is 1 the same call is fatal.
    Say(WaitPacket("01 00 00 04 00 00", "`A` `a`"));
    NET_CL_SendGameStart({});
    Say(WaitPacket("01 00 00 04 01 00", "`A` `a`"));
    EXPECT_FATAL(NET_CL_SendGameStart({}), "A net game cannot use");
  });
}

TEST(NetClient, TheWaitForTheStartCanFail) {
  test::InAFreshProcess([&] {
    Join();
    Say(WaitPacket("02 00 01 04 00 00", "`A` `a` `B` `b`"));
    EXPECT_FATAL(StartLoop(), "Lost connection to server");
    // The callback gets the ready count and the total from the waiting data, 1 and 2 here, and
    // returning false is what aborts the wait.
    EXPECT_FATAL(StartLoop({}, [](int ready, int total) { return ready != 1 || total != 2; }),
                 "Netgame startup aborted.");
  });
}

TEST(NetClient, ARequestToEndEndsTheWaitForAStartThatNeverComes) {
  test::InAFreshProcess([&] {
    Join();
    Say(WaitPacket("01 00 01 04 00 00", "`A` `a`"));
    // The signal is raised before the wait begins and must be remembered until StartLoop looks for
    // it. Uncaught, it would kill the process, which is not an exit with code 0.
    EXPECT_EXIT(
        {
          I_CatchTerminationSignals();
          std::raise(SIGTERM);
          StartLoop();
        },
        ::testing::ExitedWithCode(0), "");
  });
}

TEST(NetClient, KeepsTicsThatArriveWithTheGameStart) {
  test::InAFreshProcess([&] {
    Join();
    Say("800f 00 02");
    server.Send("8005 01" + SettingsBytes({.players = "02 01 00 00"}));
    // This tic is queued right behind the game start, so it can arrive before the loop is ready to
    // run. Losing it would leave tic 0 without the first player's command, whose forward is 0x19,
    // or 25.
    server.Send("0006 00 01 0000 01 01 19");
    EXPECT_EQ(StartLoop({"-extratics", "3", "-newsync"}).consoleplayer, 1);
    // The client's own options go to the server as a proposal, while the game it plays follows the
    // settings that the server sent.
    EXPECT_EQ(server.Take(GameStart),
              Are("8005 00" + SettingsBytes({.extratics = 3, .new_sync = true})));
    TryRunTics();
    ASSERT_EQ(ran.size(), 1U);
    EXPECT_EQ(ran[0].in_game, (std::array<bool, 8>{true, true}));
    EXPECT_EQ(ran[0].commands[0].forward, 25);
    EXPECT_EQ(ran[0].commands[1].forward, 1);
  });
}

TEST(NetClient, SendsEachTicTwiceAndAgainOnRequest) {
  test::InAFreshProcess([&] {
    Play();
    NET_CL_QueueTicCommand({.forward = 5}, 0);
    PassTime(0x30);
    Say(FirstPlayersTic(0));
    NET_CL_QueueTicCommand({.forward = 5, .side = -1}, 1);
    // The first bytes after the type are the next tic expected from the server, the first tic sent
    // and the count. Tic 0 goes out again with the latency now known, 0x30 ms, and tic 1 holds
    // only its change, side -1, as forward is still 5.
    EXPECT_EQ(server.Take(),
              Are("0006 00 00 01 0000 01 05", "0006 01 00 02 0030 01 05 0030 02 ff"));

    // Six tics from 1 on are asked for, but only tic 1 exists, so the answer is cut to that one.
    EXPECT_EQ(Answer("000b 00000001 06"), Are("0006 01 01 01 0030 02 ff"));
    // A tic not built yet, an empty range, a start that is negative as a signed number, and a
    // start whose end would overflow: each must go unanswered.
    for (const char* range : {"00000002 06", "00000000 00", "ffffffff 02", "7fffffff ff"}) {
      EXPECT_EQ(Answer(std::string("000b") + range), Are()) << range;
    }
  });
}

TEST(NetClient, AGameStartsWithNoCommandsSent) {
  test::InAFreshProcess([&] {
    Join();
    Say("800f 00 02");
    NET_CL_QueueTicCommand({.forward = 5}, 0);
    server.Send("8005 01" + SettingsBytes({.players = "02 01 00 00"}));
    StartLoop();
    // The command queued before the start must not survive as tic 0 of the game, so a request for
    // that tic finds nothing.
    EXPECT_EQ(Answer("000b 00000000 01"), Are());
    NET_CL_QueueTicCommand({.forward = 5}, 0);
    EXPECT_EQ(server.Take(GameData), Are("0006 00 00 01 0000 01 05"));
  });
}

TEST(NetClient, RepeatsNoMoreTicsThanItKeeps) {
  test::InAFreshProcess([&] {
    Play({.extratics = 200});
    for (int tic = 0; tic <= 200; ++tic) NET_CL_QueueTicCommand({}, tic);
    const Packet last = server.Take().back();
    EXPECT_EQ(Packet(last.begin(), last.begin() + 5), Hex("0006 00 49 80"));  // Tics 73 to 200.
    // The request covers tics 64 to 73. Of these only 73, or 0x49, is still among the last 128, so
    // it is sent alone.
    EXPECT_EQ(Answer("000b 00000040 0a"), Are("0006 00 49 01 0000 00"));
  });
}

TEST(NetClient, AsksAgainForMissingTicsAndAcknowledgesTheRest) {
  test::InAFreshProcess([&] {
    Play();
    Say(FirstPlayersTic(0));
    // Tic 3 after tic 0 leaves a gap, so two tics from 1 on are asked for at once. Tic 6 then asks
    // only for 4 and 5, without repeating the earlier request.
    EXPECT_EQ(Answer(FirstPlayersTic(3)), Are("000b 00000001 02"));
    EXPECT_EQ(Answer(FirstPlayersTic(6)), Are("000b 00000004 02"));
    Say(FirstPlayersTic(1));
    PassTime(200);
    EXPECT_EQ(Answer("0003"), Are());
    PassTime(1);
    EXPECT_EQ(Answer("0003"), Are("0007 02"));
    PassTime(100);
    // By now 301 ms have passed since the requests, and what is still missing is asked for again.
    // Tic 1 has arrived, so the first gap has shrunk to tic 2 alone.
    EXPECT_EQ(Answer("0003"), Are("000b 00000002 01", "000b 00000004 02"));
  });
}

// The first tics came before the game start, or the last acknowledgement was lost.
TEST(NetClient, RemindsASilentServerOfWhatItHas) {
  test::InAFreshProcess([&] {
    for (const bool drone : {false, true}) {
      Play({}, drone);
      const auto reminders = [](uint32_t milliseconds) {
        PassTime(milliseconds);
        Say("0003");
        Packets packets = server.Take();
        // The client sends 0003 by itself too, which has no bearing on what is checked here.
        std::erase_if(packets, [](const Packet& packet) { return packet == Hex("0003"); });
        return packets;
      };
      EXPECT_EQ(reminders(900), Are());
      EXPECT_EQ(reminders(1), Are("0007 00", "000b 00000000 01"));
      Say(FirstPlayersTic(0));
      EXPECT_EQ(reminders(201), Are("0007 01"));
      EXPECT_EQ(reminders(799), Are());
      // 201 + 799 + 1 ms make 1001 since the last tic arrived: after more than a second of silence
      // the acknowledgement is repeated, along with a request for the next tic.
      EXPECT_EQ(reminders(1), Are("0007 01", "000b 00000001 01"));
    }
  });
}

TEST(NetClient, AStalledGameKeepsItsMenuAndALostOneGoesOnAlone) {
  test::InAFreshProcess([&] {
    Play();
    Say(FirstPlayersTic(0));
    RunFor(1000);
    EXPECT_EQ(gametic, 1);
    // The one tic that ran and the five that old sync lets wait.
    EXPECT_EQ(built, 6);
    EXPECT_GT(std::count(calls.begin(), calls.end(), 'm'), 30);

    EXPECT_EQ(Printed([] { RunFor(35000); }), "Disconnected from server.\n");
    EXPECT_GT(gametic, 128);
    // Tic 0 had both players. From tic 1 on the lost one is out of the game, while this player,
    // the second, stays in.
    for (int tic = 1; tic < gametic; ++tic) {
      ASSERT_EQ(ran[tic].in_game, (std::array<bool, 8>{false, true})) << tic;
    }
  });
}

TEST(NetClient, NewSyncBuildsNineTicsAheadOfAStalledGame) {
  test::InAFreshProcess([&] {
    Play({.new_sync = true});
    Say(FirstPlayersTic(0));
    RunFor(1000);
    EXPECT_EQ(gametic, 1);
    // The one tic that ran and nine waiting for the other player.
    EXPECT_EQ(built, 10);
  });
}

struct Pace {
  int built;  // By this program.
  int sent;   // By the other player.
};

// The tics built in twenty seconds, when the other player builds `lead` tics ahead of time.
Pace TicsBuiltAgainst(int lead, int latency, int other = 0) {
  const int start = I_GetTicCount();
  int sent = 0;
  // Sends whatever has fallen due each time the loop sleeps. A lead of 10 puts ten tics out at
  // once, while a lead of -3 holds the first back until four tics have passed.
  while_sleeping = [&] {
    while (sent < I_GetTicCount() - start + lead) server.Send(PlayersTic(other, sent++, latency));
  };
  RunFor(20000);
  // The callback refers to locals of this function, so it must be gone before they are. The count
  // returned is the global one, which is right only if nothing was built before the call.
  while_sleeping = nullptr;
  return {built, sent};
}

// A tic lasts 28 4/7 ms, so stepping by single milliseconds stops right where the count turns,
// which no fixed number of milliseconds per tic would do.
void PassTics(int tics) {
  for (const int end = I_GetTicCount() + tics; I_GetTicCount() < end;) PassTime(1);
}

TEST(NetClient, OldSyncCatchesUpOneTicAFrame) {
  test::InAFreshProcess([&] {
    Play({}, true);
    int sent = 0;
    // Sets waiting, the frame's length in tics, the sets that the next call runs.
    for (const auto& [waiting, frame, runs] :
         {std::tuple{1, 0, 1}, {2, 5, 2}, {3, 2, 2}, {10, 2, 3}, {8, 6, 7}, {7, 6, 6}, {1, 0, 1}}) {
      while (sent - gametic < waiting) Say(FirstPlayersTic(sent++));
      // When the frame is at least two tics short of the sets waiting, it runs one more than its
      // length: 10 waiting after 2 tics run 3. One short, it runs its length, so 3 waiting after 2
      // run 2. Otherwise it runs all of them, and even a frame of no length runs one.
      const int32_t before = gametic;
      PassTics(frame);
      TryRunTics();
      EXPECT_EQ(gametic - before, runs) << waiting << " waiting, frame of " << frame;
    }
    // With none waiting, it gives up once more than four tics have passed.
    const int entered = I_GetTicCount();
    TryRunTics();
    EXPECT_EQ(I_GetTicCount() - entered, 5);
    EXPECT_EQ(gametic, sent);
  });
}

// A player who follows the key player keeps one tic ahead of its commands, whether it runs ahead or
// behind; the key player keeps to its clock, whatever the other does.
TEST(NetClient, OldSyncKeepsOneTicAheadOfTheKeyPlayer) {
  test::InAFreshProcess([&] {
    for (const auto& [place, lead, ahead] :
         {std::tuple{1, 10, 1}, {1, 0, 1}, {1, -1, 1}, {1, -3, 1}, {0, 10, -10}, {0, -3, 3}}) {
      // Each case needs a process of its own, as the loop keeps its state. The result travels
      // through stderr, which is not buffered, so it is not lost when _Exit skips the usual
      // clean-up.
      EXPECT_EXIT(
          {
            Play({}, false, place);
            const Pace pace = TicsBuiltAgainst(lead, 0, 1 - place);
            std::fprintf(stderr, "%i ahead", pace.built - pace.sent);
            std::_Exit(0);
          },
          testing::ExitedWithCode(0), "^" + std::to_string(ahead) + " ahead$")
          << "place " << place << ", lead " << lead;
    }
  });
}

// The clock drifts until our commands take as long to come back as the others say theirs do.
TEST(NetClient, NewSyncMatchesTheOthersLatency) {
  test::InAFreshProcess([&] {
    Play({.new_sync = true});
    // Twenty seconds are 700 tics, and 143 ms are five tics more, so this player has to build that
    // far ahead.
    EXPECT_NEAR(TicsBuiltAgainst(0, 143).built, 705, 1);
  });
}

// A drone that falls more than the tic loop holds behind takes no more, so that none is lost: it
// acknowledges no further, and the server, which keeps within reach of that, waits for it.
TEST(NetClient, ADroneFarBehindTakesNoMoreTicsThanTheLoopHolds) {
  test::InAFreshProcess([&] {
    Play({}, true);
    constexpr int kSent = 200;
    for (int tic = 0; tic < kSent; ++tic) {
      Say("0006" + Byte(tic) + "01 0000 01 01" + Byte(tic + 1));
    }
    PassTime(201);
    EXPECT_EQ(Answer("0003"), Are("0007 80"));  // Tic 128, the first that found no room.

    // The server sends nothing again here: the 72 tics from 128 on were kept by the client and
    // move into the loop as running makes room.
    RunFor(2000);
    ASSERT_EQ(gametic, kSent);
    for (int tic = 0; tic < kSent; ++tic) {
      ASSERT_EQ(ran[tic].commands[0].forward, static_cast<int8_t>(tic + 1)) << tic;
    }
  });
}

TEST(NetClient, ADroneBuildsNothingAndDiesWithTheServer) {
  test::InAFreshProcess([&] {
    EXPECT_EQ(Play({}, true).consoleplayer, 0);
    // The player mask 03 names both players, and each has its own change: forward 7 for the first,
    // side 8 for the second.
    Say("0006 00 01 0000 03 01 07 02 08");
    RunFor(100);
    ASSERT_EQ(ran.size(), 1U);
    EXPECT_EQ(ran[0].commands[0].forward, 7);
    EXPECT_EQ(ran[0].commands[1].side, 8);
    EXPECT_EQ(built, 0);

    // Tics 1 and 2 both carry an empty player mask. Once tic 1 has run nobody is left in the game,
    // so tic 2 stays unrun, and RunFor must still come to its end.
    Say("0006 01 02 0000 00 0000 00");  // The players are gone, which must not hang the loop.
    RunFor(500);
    EXPECT_EQ(gametic, 2);
    EXPECT_FATAL(Say("0008"), "Disconnected from server in drone mode.");

    // Answers the client's 0008 whenever it sleeps. Without this answer, disconnecting ends in a
    // timeout.
    while_sleeping = [] { server.Send("0009"); };
    EXPECT_EQ(Printed(NET_CL_Disconnect), "Disconnected from server.\n");
    EXPECT_EQ(server.Take(Disconnect), Are("0008"));
  });
}

TEST(NetClient, PrintsMessagesAndGivesUpOnASilentServer) {
  test::InAFreshProcess([&] {
    Join();
    // The bell character is dropped before the message is printed.
    EXPECT_EQ(Printed([] { Say("800c 00 `Hello\a`"); }), "Message from server: Hello\n");
    EXPECT_EQ(Printed(NET_CL_Disconnect),
              "NET_CL_Disconnect: Timeout while disconnecting from server\n");
    EXPECT_FALSE(NET_CL_Connected());
  });
}

// Odd rounds join as a drone, and rounds 0, 1, 4 and 5 are in a game while the rest stay in the
// waiting state. Of those in a game, only round 0 uses new sync. The seed is fixed for each round,
// so a failure can be repeated.
[[noreturn]] void SufferDamagedPackets(int round) {
  std::minstd_rand random(round + 1);
  const bool drone = round % 2;
  const bool playing = round % 4 < 2;
  if (playing) {
    Play({.new_sync = round % 3 == 0}, drone);
  } else {
    Join(drone);
  }
  for (int i = 0; i < 3000; ++i) {
    // One packet in eight comes from a stranger. Good tics are mixed in below, so that a game has
    // something to run between the damaged ones.
    Peer{i % 8 ? 1U : 2U}.Send(DamagedPacket(random));
    if (i % 4 == 0) server.Send(FirstPlayersTic(i / 4, random()));
    playing&& i % 4 == 0 ? TryRunTics() : NET_CL_Poll();
  }
  // The exit code tells the parent whether the connection outlived the damage, so a client that
  // was merely cut off fails as well.
  std::_Exit(NET_CL_Connected() ? 0 : 1);
}

TEST(NetClient, OutlivesDamagedPacketsInEveryState) {
  test::InAFreshProcess([&] {
    for (int round = 0; round < 8; ++round) {
      EXPECT_EXIT(SufferDamagedPackets(round), testing::ExitedWithCode(0), "") << round;
    }
  });
}

std::string ScreenText() {
  std::string text;
  // A cell takes two bytes, the character and then its colours.
  for (int cell = 0; cell < kTextColumns * kTextRows; ++cell) text += TS_GetScreenData()[cell * 2];
  return text;
}

TS_Color ColorOf(const std::string& text) {
  // The foreground colour is the low four bits of the second byte. If the text is not on the
  // screen, the position works out far beyond the data and at() throws.
  return TS_Color(TS_GetScreenData().at(ScreenText().find(text) * 2 + 1) & 15);
}

void PressKey(SDLKey key) {
  // SDL copies the event into its queue, so a local one will do. Space, Return and Escape have
  // their ASCII codes as key symbols, so the symbol can double as the character.
  SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .unicode = uint16_t(key)}}};
  SDL_PushEvent(&event);
}

// Takes one step of the script every half second on the screen, and then launches the game.
std::string ShowWaitingScreen(const std::vector<std::function<void()>>& script) {
  setenv("SDL_VIDEODRIVER", "dummy", true);
  const int start = I_GetMillisecondCount();
  size_t done = 0;
  while_sleeping = [&] {
    // The first step runs after 500 ms, the second after 1000, and so on. Past the script's end
    // the launch is sent at each further half second until the screen closes.
    if (I_GetMillisecondCount() - start < 500 * int(done + 1)) return;
    done < script.size() ? script[done]() : server.Send("000f 01");
    ++done;
  };
  const std::string output = Printed(NET_ShowWaitingScreen);
  while_sleeping = nullptr;
  return output;
}

TEST(NetWaitingScreen, ShowsWhoIsThereAndLetsTheControllerStart) {
  test::InAFreshProcess([&] {
    Join();
    const std::string output = ShowWaitingScreen({
        [] {
          EXPECT_TRUE(Has(ScreenText(), "Please wait..."));
          // Two players, three drones, none ready, four places, not the controller, and place 1,
          // which makes Bob this client. His name carries a byte outside ASCII.
          server.Send(WaitPacket("02 03 00 04 00 01", "`Ann` `here` `Bob\xc3` `there`"));
        },
        [] {
          for (const char* text : {" 1. Ann", "there", " 4. ", "(+3 observer clients)"}) {
            EXPECT_TRUE(Has(ScreenText(), text)) << text;
          }
          EXPECT_FALSE(Has(ScreenText(), " 5. ") || Has(ScreenText(), "Start game"));
          EXPECT_EQ(ColorOf("Ann"), TS_Color::BrightWhite);
          EXPECT_EQ(ColorOf("Bob"), TS_Color::Yellow);
          // Bob is now alone at place 0, with eight places and the controller flag set, so the
          // rows, the observers and the start button must all follow the new data.
          server.Send(WaitPacket("01 00 00 08 01 00", "`Bob` `there`"));
          const Packet reply = Hex("0001 0001");
          ByteReader in(reply);
          NET_HandleMasterAddReply(in);
        },
        [] {
          EXPECT_TRUE(Has(ScreenText(), " 8. ") && Has(ScreenText(), "now registered"));
          EXPECT_FALSE(Has(ScreenText(), "Ann") || Has(ScreenText(), "observer"));
          // Being the controller is not enough to launch the game: that waits for the key pressed
          // next.
          EXPECT_EQ(server.Take(Launch), Are());
          PressKey(SDLK_SPACE);
        },
        [] { EXPECT_EQ(server.Take(Launch), Are("800f 00")); },
    });
    EXPECT_FALSE(Has(output, "Warning")) << output;
    EXPECT_FALSE(testing::Test::HasFailure()) << output;
  });
}

TEST(NetWaitingScreen, WarnsOnceOfDifferentDataAndStartsAtTheExpectedCount) {
  test::InAFreshProcess([&] {
    SetCommandLine({"-nodes", "2"});
    Join();
    server.Send(WaitPacket("01 00 00 04 01 00", "`Ann` `here`", 0xAB));
    const std::string output = ShowWaitingScreen({
        [] {
          EXPECT_TRUE(Has(ScreenText(), "Your WAD directory does not match"));
          EXPECT_EQ(server.Take(Launch), Are());
          PressKey(SDLK_RETURN);
          // One player and one drone together reach the two that -nodes asks for, so the launch
          // goes out with no key pressed. The data still differ, yet the dismissed warning must
          // not open again.
          server.Send(WaitPacket("01 01 00 04 01 00", "`Ann` `here`", 0xAB));
        },
        [] {
          EXPECT_FALSE(Has(ScreenText(), "WARNING!"));
          EXPECT_EQ(server.Take(Launch), Are("800f 00"));
        },
    });
    EXPECT_EQ(output, "Warning: WAD SHA1 does not match server:\nLocal: " + Digest(0x11) +
                          "\nServer: " + Digest(0xAB) + "\n");
  });
}

// The report goes in a fixed order, while the window names the one IWAD mismatch that matters most.
TEST(NetWaitingScreen, NamesWhatDiffersFromTheControllersData) {
  test::InAFreshProcess([&] {
    const std::string kelbrin_here =
        "Warning: Mixing Kelbrin with non-Kelbrin\nLocal: 1  Server: 0\n";
    const std::string kelbrin_there =
        "Warning: Mixing Kelbrin with non-Kelbrin\nLocal: 0  Server: 1\n";
    const struct {
      bool kelbrin;
      std::string server_data;
      std::string printed;
      std::vector<const char*> shown;
    } cases[] = {
        {true,
         Digest(0x11) + Digest(0x22) + "00",
         kelbrin_here,
         {"You are using the Kelbrin IWAD to play", "cause your game to desync."}},
        {false,
         Digest(0xAB) + Digest(0x33) + "01",
         "Warning: WAD SHA1 does not match server:\nLocal: " + Digest(0x11) +
             "\nServer: " + Digest(0xAB) + "\n" + kelbrin_there +
             "Warning: Dehacked SHA1 does not match server:\nLocal: " + Digest(0x22) +
             "\nServer: " + Digest(0x33) + "\n",
         {"You are using an official IWAD to play", "Your dehacked signature does not match"}},
    };
    // The first case differs only in the IWAD's kind. In the second all three differ, and the
    // report lists the WAD, the mixing and the patch in that order.
    for (const auto& c : cases) {
      NetConnectData self = Self();
      self.is_kelbrin = c.kelbrin;
      server.Send("0001");
      ASSERT_TRUE(NET_CL_JoinServer(server.address(), self));
      server.Send("0004 01 00 00 04 01 00 `Ann` `here`" + c.server_data);
      std::string screen;
      const std::string output = ShowWaitingScreen({[&] { screen = ScreenText(); }});
      EXPECT_EQ(output, c.printed);
      EXPECT_TRUE(Has(screen, "WARNING!"));
      for (const char* text : c.shown) EXPECT_TRUE(Has(screen, text)) << text;
      // In the second case the WAD digest does differ, but the window leaves it to the message
      // about the IWAD's kind.
      EXPECT_FALSE(Has(screen, "Your WAD directory")) << screen;
    }
  });
}

TEST(NetWaitingScreen, EndsTheProgramWhenCancelledOrDisconnected) {
  test::InAFreshProcess([&] {
    Join();
    setenv("SDL_VIDEODRIVER", "dummy", true);
    while_sleeping = [] { PressKey(SDLK_ESCAPE); };
    EXPECT_EXIT(NET_ShowWaitingScreen(), testing::ExitedWithCode(0), "");
    // The screen was cancelled in a child process, so this one is still joined when the server
    // ends the connection.
    while_sleeping = [] { server.Send("0008"); };
    EXPECT_FATAL(NET_ShowWaitingScreen(), "Lost connection to server");
  });
}

}  // namespace
}  // namespace tw::test
