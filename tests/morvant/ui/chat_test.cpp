#include <string>
#include <vector>

#include "engine/config/m_controls.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/screens.h"
#include "shell/hud/hu_chat.h"

namespace tw::morvant {
namespace {

class Chat : public test::Screens {
 protected:
  void SetUp() override {
    Screens::SetUp();
    Join(3);
    key_multi_msg = 't';
    key_multi_msgplayer = {'g', 'y', 'r', 'b'};
    chat_macros = {};
    CT_InitChat();
  }

  static bool Press(int key, int typed = 0) {
    return CT_ChatResponder({EventType::KeyDown, key, typed ? typed : key});
  }

  static std::string Queued() {
    std::string bytes;
    while (const uint8_t byte = CT_PopChatChar()) bytes.push_back(static_cast<char>(byte));
    return bytes;
  }

  // Each byte goes out in a tic command of its own.
  static void Send(int player, std::string_view bytes) {
    for (const char byte : bytes) {
      players[player].cmd.chat_char = static_cast<uint8_t>(byte);
      CT_ChatTicker();
      players[player].cmd.chat_char = 0;
    }
  }
};

TEST_F(Chat, DestinationKeysNameSomebodyElseInTheGame) {
  const struct {
    int players;
    int key;
    bool taken;
  } cases[] = {
      {3, 't', true},  {3, 'y', true},  {3, 'g', false},  // The console player's own key.
      {3, 'b', false},                                    // Nobody plays blue.
      {3, 'x', false}, {1, 't', false},                   // Not a network game.
  };
  for (const auto& c : cases) {
    Join(c.players);
    CT_InitChat();
    EXPECT_EQ(Press(c.key), c.taken) << char(c.key);
    EXPECT_EQ(CT_ChatOn(), c.taken);
    EXPECT_EQ(Queued(), c.taken ? std::string(1, c.key == 't' ? 5 : 2) : "") << char(c.key);
  }
}

TEST_F(Chat, TypingQueuesCapitalsOfTheCharactersALineMayHold) {
  Press('t');
  Queued();
  EXPECT_TRUE(Press('h'));
  EXPECT_TRUE(Press('1'));
  EXPECT_TRUE(Press('?'));
  EXPECT_FALSE(Press('/'));
  EXPECT_FALSE(Press(0x80, 0x80));
  EXPECT_TRUE(Press(kKeyBackspace));
  EXPECT_EQ(Queued(), "H1?\x7f");
  EXPECT_TRUE(Press(kKeyEscape));
  EXPECT_FALSE(CT_ChatOn());
  EXPECT_EQ(Queued(), "\x06");
}

TEST_F(Chat, AMacroIsALineOfItsOwn) {
  chat_macros[2] = "meet at the gate";
  chat_macros[9] = "last";
  const auto send_macro = [&](int digit) {
    if (!CT_ChatOn()) Press('r');
    CT_ChatResponder({EventType::KeyDown, kKeyAlt});
    const bool taken = Press(digit);
    CT_ChatResponder({EventType::KeyUp, kKeyAlt});
    return taken;
  };
  // The destination comes back through the tic commands before the macro names it.
  Press('r');
  Send(0, Queued());
  EXPECT_TRUE(send_macro('3'));
  EXPECT_FALSE(CT_ChatOn());
  EXPECT_EQ(Queued(), "\r\x03MEET AT THE GATE\r");
  send_macro('0');
  EXPECT_EQ(Queued(), "\x03\r\x03LAST\r");
  // An unset macro sends an empty line, which shows nothing.
  send_macro('5');
  EXPECT_EQ(Queued(), "\x03\r\x03\r");
}

TEST_F(Chat, LinesAreRebuiltFromEachSendersBytes) {
  // Three players: the sender's colour comes first.
  Send(1, "\x05HELLO\r");
  EXPECT_STREQ(CT_FinishedLine(1), "YELLOW:  HELLO");
  EXPECT_EQ(CT_ReceivedLine(1), "");
  Send(2,
       "AB\x7f\x7f\x7f"
       "C\r");
  EXPECT_STREQ(CT_FinishedLine(2), "RED:  C");
  Send(2, "GONE\x06\r");
  EXPECT_STREQ(CT_FinishedLine(2), "RED:  ");
  // Two players: the bare line.
  Join(2);
  Send(1, "\x01PSST\r");
  EXPECT_STREQ(CT_FinishedLine(1), "PSST");
}

// Bytes beyond the font, such as a peer's 0xC8 or '{', are blanks six units wide.
TEST_F(Chat, ALineStopsAtItsLengthOrWidth) {
  Send(1, std::string(200, '\xc8'));
  EXPECT_EQ(CT_ReceivedLine(1).size(), 45u);  // The 45th blank makes it wider than 264.
  ChatLine line;
  for (int i = 0; i < 200; ++i) line.Add('.', 0);
  EXPECT_EQ(line.text().size(), 127u);
  // The line being typed is drawn from what came back, beyond the font or not.
  Send(0, "{~\xc8");
  Press('t');
  test::ClearFrame();
  CT_DrawChat();
  const test::Drawn drawn = test::DrawnArea();
  EXPECT_GE(drawn.left, 25 + 3 * 6);  // Only the cursor.
}

}  // namespace
}  // namespace tw::morvant
