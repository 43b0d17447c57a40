// Searches, against stand-ins for the master and the servers on loopback.
#include <sched.h>

#include <array>

#include "engine/system/i_timer.h"
#include "net/harness.h"
#include "net/net_master.h"
#include "net/net_query.h"
#include "net/net_search.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "support/udp.h"

namespace tw::test {
namespace {

// Answers each request twice, or not at all, and notes when it was asked.
struct StandIn {
  void Serve(const char* request) {
    while (const auto datagram = socket.Receive()) {
      EXPECT_EQ(datagram->bytes, Hex(request));
      asked.push_back(I_GetMillisecondCount());
      for (int i = 0; i < 2 && !answer.empty(); ++i) socket.Send(datagram->from_port, Hex(answer));
    }
  }

  std::string address() const { return LoopbackAddress(socket.port()); }

  UdpSocket socket;
  std::string answer;
  std::vector<int> asked;
};

std::string Column(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

const std::string kHeader =
    "\nPing Address           Players Description\n" + std::string(70, '=') + "\n";

// The transport opens its socket once a process, and a search keeps the time of its last query
// for the next search to wait on, so each test searches in a fresh process.
TEST(NetSearch, ListsEachAnsweringServerOfTheMastersList) {
  test::InAFreshProcess([&] {
    StandIn master;
    std::array<StandIn, 5> servers;
    servers[0].answer = "000e `v` 00 00 08 04 00 `Empty`";
    servers[1].answer = "000e `v` 02 03 04 03 00 `Busy\x1b`";
    servers[2].answer = "000e `v` 00 01 08 02 63 `Odd`";
    servers[3].answer = "000e `v` 00 01 08 02";
    master.answer = "0003";
    for (const int i : {0, 1, 0, 2, 3, 4}) master.answer += "`" + servers[i].address() + "`";
    master.answer += "`127.0.0.1:0` 3132";  // One that cannot be sent to, and one cut short.
    net_master_address = master.address();
    while_sleeping = [&] {
      master.Serve("0002");
      for (StandIn& server : servers) server.Serve("000d");
    };

    const auto line = [&](int i) { return "   1 " + Column(servers[i].address() + ":", 18); };
    EXPECT_EQ(Printed(NET_SearchInternet), "\nSearching for servers on Internet ...\n" + kHeader +
                                               line(0) + "0/8     Empty\n" + line(1) +
                                               "3/4     (ostvell) (game running) Busy\n" + line(2) +
                                               "1/8     (?) Odd\n\n3 server(s) found.\n");
    EXPECT_EQ(master.asked, std::vector{1});
    EXPECT_EQ(servers[0].asked, std::vector{51});
    EXPECT_EQ(servers[1].asked, std::vector{101});
    EXPECT_EQ(servers[4].asked, (std::vector{251, 2252, 4253}));
  });
}

TEST(NetSearch, FindsNothingWithoutAMaster) {
  test::InAFreshProcess([&] {
    const std::string nothing = "\nSearching for servers on Internet ...\n\n0 server(s) found.\n";
    const StandIn silent;
    net_master_address = silent.address();
    EXPECT_EQ(Printed(NET_SearchInternet),
              nothing + "NET_MasterQuery: no response from master server.\n");
    EXPECT_EQ(I_GetMillisecondCount(), 3 * 2001);

    net_master_address = "not a host:2342";
    EXPECT_EQ(Printed(NET_SearchInternet),
              nothing + "Warning: Failed to resolve address for master server: not a host:2342\n");
  });
}

TEST(NetSearch, QueriesOneAddressAndHearsNobodyElse) {
  test::InAFreshProcess([&] {
    StandIn server{.answer = "000e `v` 00 01 08 02 07 `Den`"};
    const UdpSocket impostor;
    while_sleeping = [&] {
      if (const auto query = server.socket.Receive()) {
        impostor.Send(query->from_port, Hex(server.answer));
      }
    };
    EXPECT_FATAL(NET_QueryAddress(server.address()), "No response from '" + server.address() + "'");
    EXPECT_FATAL(NET_QueryAddress("not a host"), "NET_QueryAddress: Host 'not a host' not found!");

    while_sleeping = [&] { server.Serve("000d"); };
    EXPECT_EQ(Printed([&] { NET_QueryAddress(server.address()); }),
              "\nQuerying '" + server.address() + "'...\n" + kHeader + "   1 " +
                  Column(server.address() + ":", 18) + "1/8     (sarnu) Den\n");
  });
}

// In a network of its own whose only device is down, a broadcast has no route at all.
TEST(NetSearch, ALanSearchWithNoRouteForItsBroadcastFindsNothing) {
  test::InAFreshProcess([&] {
    if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
      GTEST_SKIP() << "A network namespace cannot be made here.";
    }
    EXPECT_EQ(Printed(NET_SearchLAN),
              "\nSearching for servers on local LAN ...\n\n0 server(s) found.\n");
    EXPECT_EQ(I_GetMillisecondCount(), 3 * 2001);
  });
}

}  // namespace
}  // namespace tw::test
