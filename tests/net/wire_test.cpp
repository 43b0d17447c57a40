// Records and the UDP transport: all that a program needs to search for servers.
#include "net/harness.h"
#include "net/net_records.h"
#include "net/net_sdl.h"
#include "net/net_tics.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "support/udp.h"

namespace tw::test {
namespace {

NetDigest Filled(uint8_t byte) {
  NetDigest digest;
  digest.fill(byte);
  return digest;
}

// The record is written as these bytes and read back from them, but not from any fewer.
template <class Record, class Put, class Get>
void ExpectLayout(const Record& record, Put put, Get get, const std::string& hex) {
  // The loop feeds the reader each prefix, from no bytes up to the whole record, so a get that
  // reads past its input or accepts a cut record fails at that size.
  const Packet bytes = Hex(hex);
  const auto written = [&](const Record& value) {
    NetPacket out;
    put(out, value);
    return out.Release();
  };
  EXPECT_EQ(written(record), bytes);
  for (size_t size = 0; size <= bytes.size(); ++size) {
    ByteReader in(Bytes(bytes).first(size));
    const auto read = get(in);
    ASSERT_EQ(read.has_value(), size == bytes.size()) << size;
    if (read) {
      // The record read is compared by encoding it again, so Record needs no operator==. A wrong
      // sign can slip through here, since -1 and 255 both encode as ff; the tests that care
      // compare the value itself.
      EXPECT_EQ(written(*read), bytes);
    }
  }
}

TEST(NetRecords, HaveTheirWireLayouts) {
  // Enums and flags take one byte each: Retail is 03, Morvant 06, then 01 00 for true and false,
  // 04 and 01. Both digests follow, and the last number closes the record.
  ExpectLayout(NetConnectData{GameMode::Retail, GameMission::Morvant, true, false, 4, true,
                              Filled(0xAA), Filled(0xBB), 2},
               NET_PutConnectData, NET_GetConnectData,
               "03 06 01 00 04 01" + Digest(0xAA) + Digest(0xBB) + "02");
  // The leading 02 goes with two pairs of strings, each name followed by its address, and -1 is
  // written as ff.
  ExpectLayout(
      NetWaitData{
          2, 3, 1, 4, false, -1, {{{"Ann", "here"}, {"Bo", "there"}}}, Filled(1), Filled(2), true},
      NET_PutWaitData, NET_GetWaitData,
      "02 03 01 04 00 ff `Ann` `here` `Bo` `there`" + Digest(1) + Digest(2) + "01");
  ExpectLayout(NetQueryData{"v1", ServerState::Launching, 3, 4, GameMode::Commercial,
                            GameMission::Quarle, "Den"},
               NET_PutQueryData, NET_GetQueryData, "`v1` 01 03 04 02 08 `Den`");
}

TEST(NetRecords, SettingsKeepTheirSigns) {
  const NetGameSettings settings{.deathmatch = 2,
                                 .episode = 3,
                                 .map = 9,
                                 .skill = -1,
                                 .nomonsters = true,
                                 .respawn_monsters = true,
                                 .game_version = GameVersion::Sarnu1_1,
                                 .lowres_turn = true,
                                 .timelimit = 0x01020304,
                                 .loadgame = -2,
                                 .random = 200,
                                 .ticdup = 5,
                                 .extratics = 130,
                                 .num_players = 2,
                                 .consoleplayer = -1,
                                 .player_classes = {2, 1}};
  // The wire order is not the order of the fields: ticdup 05 and extratics 82 (130) come first,
  // then deathmatch 02. Loadgame -2 is fe and random 200 is c8. At the end stand the player count
  // 02, consoleplayer ff and one class byte for each of the two players.
  const std::string hex = "05 82 02 01 00 01 03 09 ff 0b 01 00 01020304 fe c8 02 ff 02 01";
  ExpectLayout(settings, NET_PutSettings, NET_GetSettings, hex);
  const Packet bytes = Hex(hex);
  ByteReader in(bytes);
  // Only this comparison proves the signs: skill must come back as -1 and not 255, while extratics
  // must stay 130 and not turn into -126.
  EXPECT_EQ(NET_GetSettings(in), settings);
}

TEST(NetRecords, RefuseWhatWouldNotFit) {
  // The count byte 09 is what gets refused; the zero digest supplies bytes where the player
  // classes would stand.
  const Packet nine = Hex(SettingsBytes({.players = "09 00" + Digest(0)}));
  ByteReader settings(nine);
  EXPECT_FALSE(NET_GetSettings(settings));
  // A name of 29 characters is the longest that is taken. One of 30 makes the whole record
  // unreadable instead of being cut short.
  for (const size_t length : {29, 30}) {
    const Packet bytes = Hex("01 00 00 04 01 00 `" + std::string(length, 'n') + "` `a`" +
                             Digest(0) + Digest(0) + "00");
    ByteReader in(bytes);
    EXPECT_EQ(NET_GetWaitData(in).has_value(), length == 29);
  }
}

TEST(NetRecords, SettingsAreCheckedAgainstTheGame) {
  // Each call starts from settings that pass and changes one field through its member pointer, so
  // a refusal can only come from that field.
  const auto accepts = [](int32_t NetGameSettings::*field, int32_t value) {
    NetGameSettings settings{.episode = 1, .map = 1, .game_version = GameVersion::Vell1_9};
    settings.*field = value;
    return NET_CheckGameSettings(GameMode::Registered, GameMission::Vell, settings);
  };
  using S = NetGameSettings;
  // Both bounds are inclusive: skill passes at -1 and 4 and is refused at -2 and 5.
  for (const auto& [field, low, high] : {std::tuple{&S::deathmatch, 0, 2},
                                         {&S::skill, -1, 4},
                                         {&S::episode, 1, 3},
                                         {&S::map, 1, 9}}) {
    EXPECT_TRUE(accepts(field, low) && accepts(field, high));
    EXPECT_FALSE(accepts(field, low - 1) || accepts(field, high + 1));
  }
  EXPECT_FALSE(accepts(&S::ticdup, 0) || accepts(&S::extratics, -1));
}

TEST(NetRecords, OnlyHarmlessTextIsPrinted) {
  // Escape, 0x9b, 0xff, delete and tab are dropped, while newlines and printable ASCII stay.
  // Without its escape, "[2J" is plain text and no longer clears a terminal. A newline is added at
  // the end.
  EXPECT_EQ(Printed([] { NET_PrintSafe("a\x1b[2J\n\x9b\xff\x7f\tb ~"); }), "a[2J\nb ~\n");
}

// Each field named here is nonzero, so a diff from an empty command has all eight bits set. The
// negative forward and turn test the signs as well.
constexpr TicCommand kBusy{.forward = -2,
                           .side = 3,
                           .turn = -0x1234,
                           .chat_char = 'x',
                           .buttons = 5,
                           .consistency = 6,
                           .extra_buttons = 7,
                           .inventory = 0xFEDC,
                           .look_fly = 8,
                           .artifact = 9};

// Latency -2 is fffe, and 82 has bits 1 and 7 set for the two players with a diff. In the first
// diff ff marks all fields as present, and the turn -0x1234 is edcc. The closing 00 is player 7's
// diff: present but without changes, which is not the same as absent.
TEST(NetTics, FullTicsHaveTheirWireLayout) {
  NetFullTicCommand tic{.latency = -2};
  tic.diffs[1] = NET_DiffTicCommands({}, kBusy);
  tic.diffs[7] = NET_DiffTicCommands({}, {});
  ExpectLayout(
      tic, [](NetPacket& out, const NetFullTicCommand& t) { NET_PutFullTic(out, t, false); },
      [](ByteReader& in) { return NET_GetFullTic(in, false); },
      "fffe 82  ff fe 03 edcc 05 06 78 08 09 07 fedc  00");
  const Packet negative = Hex("fffe 00");
  ByteReader in(negative);
  EXPECT_EQ(NET_GetFullTic(in, false)->latency, -2);
}

TEST(NetTics, EventsAreSentWheneverSetAndClearedOtherwise) {
  const TicDiff repeated = NET_DiffTicCommands(kBusy, kBusy);
  // Nothing differs between the two commands, yet three bits stay set. Chat, inventory and
  // artifact are events, so the same value twice means that it happened twice and must be sent
  // again.
  EXPECT_EQ(repeated.fields.bits, 0xE0);
  EXPECT_EQ(NET_PatchTicCommand(kBusy, repeated), kBusy);

  TicCommand quiet = kBusy;
  quiet.inventory = quiet.artifact = quiet.chat_char = 0;
  // The three events went from set to zero, and still nothing is sent: patching with an empty diff
  // clears them by itself and carries over the other fields, such as buttons and look_fly.
  EXPECT_EQ(NET_DiffTicCommands(kBusy, quiet).fields.bits, 0);
  EXPECT_EQ(NET_PatchTicCommand(kBusy, {}), quiet);
}

// With the last argument true a turn is sent as one signed byte, the turn divided by 256. An
// arithmetic shift would make ff of -200 instead of 00, and rounding to nearest would take 0x7F80
// to 0x80, which reads back as a turn the other way.
TEST(NetTics, ShortTurnsRoundTowardZero) {
  for (const auto& [turn, hex, read] :
       {std::tuple<int16_t, const char*, int>{0x7F80, "047f", 0x7F00},
        {-200, "0400", 0},
        {-300, "04ff", -256}}) {
    NetPacket out;
    NET_PutTicDiff(out, NET_DiffTicCommands({}, {.turn = turn}), true);
    ByteReader in(out.bytes());
    EXPECT_EQ(NET_GetTicDiff(in, true)->command.turn, read);
    EXPECT_EQ(out.Release(), Hex(hex));
  }
}

TEST(NetTics, NumbersWidenTowardTheReference) {
  // The byte gets the reference's upper part, moved by 256 only near a wrap: down if the
  // reference's low byte is below 0x40 and the byte above 0xB0, up in the opposite case. The pairs
  // around 0x23F, 0x240, 0x2B0 and 0x2B1 pin these limits. Near tic 0 the result can be negative,
  // as with -0x10.
  constexpr int kCases[][3] = {{0x210, 0xF0, 0x1F0}, {0x1F8, 0x05, 0x205}, {0x23F, 0xB1, 0x1B1},
                               {0x23F, 0xB0, 0x2B0}, {0x240, 0xFF, 0x2FF}, {0x2B1, 0x3F, 0x33F},
                               {0x2B1, 0x40, 0x240}, {0x2B0, 0x00, 0x200}, {0, 0xF0, -0x10}};
  for (const auto& [reference, byte, tic] : kCases) {
    EXPECT_EQ(NET_WidenTicNumber(reference, byte), tic);
  }
}

// The transport opens its socket once a process, on the port of that start, so each test opens
// it in a fresh one.
TEST(NetTransports, UdpAddressesFollowThePortOption) {
  test::InAFreshProcess([&] {
    const uint16_t port = FreeUdpPort();
    // The option has to be in place before init_server, which binds to it.
    SetCommandLine({"-port", std::to_string(port)});
    NET_UdpModule.init_server();
    const auto text = [](const char* name) {
      return NET_AddressToString(NET_UdpModule.resolve(name).value());
    };
    // Port 2342 is left out of the text. A larger number wraps to 16 bits, 67936 - 65536 = 2400,
    // and a name without a port gets the one from the command line.
    EXPECT_EQ(text("192.168.0.5:2342"), "192.168.0.5");
    EXPECT_EQ(text("192.168.0.5:67936"), "192.168.0.5:2400");
    EXPECT_EQ(text("127.0.0.1"), LoopbackAddress(port));

    // Port 0 cannot be sent to, which must not be fatal.
    NET_SendTo(*NET_UdpModule.resolve("127.0.0.1:0"), NET_AllocPacket(PacketType::Query));

    const UdpSocket peer;
    const Packet large(13000, 7);
    peer.Send(port, large);
    // receive gives nothing while no datagram has arrived, so it is polled. The 13000 bytes must
    // then come out whole, in one piece.
    std::optional<NetDatagram> datagram;
    while (!datagram) datagram = NET_UdpModule.receive();
    EXPECT_EQ(datagram->bytes, large);
    EXPECT_EQ(datagram->from, NET_UdpModule.resolve(LoopbackAddress(peer.port())));
  });
}

TEST(NetTransports, APortInUseIsFatal) {
  test::InAFreshProcess([&] {
    // This socket holds its port for as long as it lives, so the bind in init_server must fail.
    // The port is the last argument, which is why the message ends in program_argv.back().
    const UdpSocket other;
    SetCommandLine({"-port", std::to_string(other.port())});
    EXPECT_FATAL(NET_UdpModule.init_server(), "Unable to bind to port " + program_argv.back());
  });
}

}  // namespace
}  // namespace tw::test
