// The in-process transport and the connection layer.
#include "net/harness.h"
#include "net/net_link.h"
#include "net/net_loop.h"

namespace tw::test {
namespace {

// Of the packets 0 to 15 the last finds the queue full and is dropped; the others come out in
// order.
TEST(NetTransports, LoopbackHoldsFifteenPackets) {
  const NetAddress server = NET_LoopClientEnd.resolve("").value();
  EXPECT_FALSE(NET_LoopClientEnd.resolve("localhost"));
  for (uint8_t i = 0; i < 16; ++i) NET_LoopClientEnd.send(server, Packet{i});
  for (uint8_t i = 0; i < 15; ++i) EXPECT_EQ(NET_LoopServerEnd.receive().value().bytes, Packet{i});
  EXPECT_FALSE(NET_LoopServerEnd.receive());
}

class NetLinkTest : public testing::Test {
 protected:
  // Reading the type first leaves the reader at the payload, where the handler expects it. False
  // means that the packet is left for the layer above.
  bool Consumes(std::string_view hex) {
    const Packet packet = Hex(hex);
    ByteReader in(packet);
    PacketType type = NET_GetType(in).value();
    return NET_LinkHandlePacket(link, in, type);
  }

  Packets After(uint32_t milliseconds) {
    PassTime(milliseconds);
    NET_LinkRun(link);
    return peer.Take();
  }

  void Connect() {
    Consumes("0001");
    // Drops the client's answer, so that a test sees only what comes after the handshake.
    peer.Take();
  }

  Peer peer{1};
  NetLink link = NET_LinkOpenClient(peer.address());
};

TEST_F(NetLinkTest, AClientAnswersOneAcknowledgementAndThenNoReject) {
  for (const char* packet : {"0001", "0001", "0002 `Late`"}) EXPECT_TRUE(Consumes(packet));
  EXPECT_EQ(peer.Take(), Are("0001"));
  EXPECT_TRUE(link.connected());
}

TEST_F(NetLinkTest, UnansweredRequestsGoOutFiveTimes) {
  const auto expect_five = [&](const char* packet, DisconnectReason reason) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(After(1), Are(packet));
      // A retry needs more than 1000 ms: one goes out at 1, nothing at 1001, the next at 1002.
      // After the fifth, the same wait ends the link instead of sending a sixth.
      EXPECT_EQ(After(1000), Are());
    }
    EXPECT_EQ(After(1), Are());
    EXPECT_TRUE(link.state == LinkState::Disconnected && link.reason == reason);
  };
  Connect();
  NET_LinkClose(link);
  expect_five("0008", DisconnectReason::Local);
  link = NET_LinkOpenServer(peer.address());
  expect_five("0001", DisconnectReason::TimedOut);
}

TEST_F(NetLinkTest, SilenceEndsItEvenAcrossTheClocksWrap) {
  // The counter wraps 15001 ms from here, within the long wait below. The waits add up to 30000
  // ms, when the link still stands, and one more millisecond ends it.
  PassTime(UINT32_MAX - 15000);
  Connect();
  EXPECT_EQ(After(1000), Are());
  EXPECT_EQ(After(1), Are("0003"));
  After(28999);
  EXPECT_TRUE(link.connected());
  After(1);
  EXPECT_TRUE(link.ended() && link.reason == DisconnectReason::TimedOut);
}

TEST_F(NetLinkTest, LingersToAnswerALeavingPeer) {
  Connect();
  Consumes("0008");
  EXPECT_EQ(After(5000), Are("0009"));
  EXPECT_EQ(link.state, LinkState::Lingering);
  After(1);
  EXPECT_TRUE(link.state == LinkState::Disconnected && link.reason == DisconnectReason::Remote);
}

TEST_F(NetLinkTest, SendsReliablePacketsOneAtATime) {
  Connect();
  // The next two packets are numbered ff and 00, which takes the sequence across its wrap.
  link.send_sequence = 255;
  NET_LinkNewReliable(link, PacketType::Launch).U8(7);
  NET_LinkNewReliable(link, PacketType::Launch).U8(8);
  EXPECT_EQ(After(0), Are("800f ff 07"));
  // An acknowledgement names the next number expected, so ff is answered by 00. Neither ff itself
  // nor a packet without a number releases the second launch.
  Consumes("000a ff");
  Consumes("000a");
  EXPECT_EQ(After(1000), Are());
  Consumes("800f 09");  // Answering this puts off the keep-alive.
  EXPECT_EQ(After(1), Are("000a 00", "800f ff 07"));
  Consumes("000a 00");
  EXPECT_EQ(After(0), Are("800f 00 08"));
}

TEST_F(NetLinkTest, PassesOnEachReliablePacketOnceAndInOrder) {
  Connect();
  // Number 01 is ahead of its turn: it is consumed and answered with 00, the number still wanted.
  // The repeat of 00 is answered again but not passed on, and the one without a number gets no
  // answer.
  EXPECT_TRUE(Consumes("800f 01"));
  EXPECT_FALSE(Consumes("800f 00"));
  EXPECT_TRUE(Consumes("800f 00"));
  EXPECT_TRUE(Consumes("800f"));
  EXPECT_EQ(peer.Take(), Are("000a 00", "000a 01", "000a 01"));
}

}  // namespace
}  // namespace tw::test
