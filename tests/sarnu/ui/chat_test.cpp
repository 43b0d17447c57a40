/*
 * Checks both directions of network chat. Keys pressed go through CT_HandleEvent into a queue of
 * bytes that CT_NextChar empties, and bytes placed in a player's command are gathered by CT_RunTic
 * into that sender's line until 13 ends it. A message starts with a destination byte: a slot
 * number plus one, or 9 for everybody. The fixture starts a network game with a second player,
 * red, in slot 1.
 */
#include <string>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "sarnu/ui/ct_chat.h"
#include "sarnu/ui/ui_host.h"
#include "screens.h"

namespace tw::sarnu {
namespace {

using namespace test_screens;

class SarnuChat : public SarnuScreen {
 protected:
  void SetUp() override {
    SarnuScreen::SetUp();
    game.netgame = true;
    game.player_in_game[1] = true;
    // Indexed by player slot: 'r' addresses slot 1.
    key_multi_msgplayer = {'b', 'r', 'y', 'g', 'j', 'w', 'h', 'p'};
    CT_Init();
  }

  static bool Press(KeyCode key, int typed = 0, EventType type = EventType::KeyDown) {
    return CT_HandleEvent({type, key, typed});
  }

  // Empties the queue as it reads, since a 0 from CT_NextChar means that nothing is left. A test
  // may call it just to discard earlier bytes.
  static std::vector<int> Queued() {
    std::vector<int> bytes;
    while (const uint8_t c = CT_NextChar()) bytes.push_back(c);
    return bytes;
  }

  // Player `from` sends the text, a byte a tic.
  static void Send(int from, std::string_view bytes) {
    for (const char c : bytes) {
      // A chat_char stays in its command until overwritten, so the others are zeroed lest an
      // earlier sender's last byte be read again.
      for (Player& player : players) player.cmd.chat_char = 0;
      players[from].cmd.chat_char = static_cast<uint8_t>(c);
      CT_RunTic();
    }
  }
};

TEST_F(SarnuChat, OutsideNetworkGamesNothingIsTaken) {
  game.netgame = false;
  EXPECT_FALSE(Press('t', 't'));
  EXPECT_FALSE(CT_ChatOn());
}

TEST_F(SarnuChat, DestinationKeysNeedAnotherPlayerInTheGame) {
  struct Case {
    KeyCode key;
    bool taken;
    int destination;
  };
  for (const Case& c :
       {Case{'y', false, 0}, Case{'b', false, 0}, Case{'r', true, 2}, Case{'t', true, 9}}) {
    // Without a fresh start, the chat opened by 'r' would take the next 't' as typed text.
    CT_Init();
    EXPECT_EQ(Press(c.key, c.key), c.taken) << static_cast<char>(c.key);
    EXPECT_EQ(Queued(), c.taken ? std::vector{c.destination} : std::vector<int>{});
  }
}

TEST_F(SarnuChat, TypingQueuesCapitalsAndEnterReleasesTheArtifactKey) {
  Press('t', 't');
  Press('h', 'h');
  Press(';', ';');  // Not a chat character.
  Press('?', '?');
  Press(kKeyBackspace);
  // Static, so that the lambda can set it without a capture.
  static bool released = false;
  screens_host.release_artifact_key = [] { released = true; };
  EXPECT_TRUE(Press(kKeyEnter));
  EXPECT_TRUE(released);
  EXPECT_FALSE(CT_ChatOn());
  EXPECT_EQ(Queued(), (std::vector<int>{9, 'H', '?', 127, 13}));
}

TEST_F(SarnuChat, AltAndADigitSendsAMacro) {
  chat_macros[2] = "go left";
  Press('t', 't');
  Queued();
  Send(0, "\x09");  // The console player's destination comes back.
  Press(kKeyAlt, 0);
  EXPECT_TRUE(Press('3', '3'));
  EXPECT_FALSE(CT_ChatOn());
  // Key '3' picks macro 2. The first 13 ends the line opened by 't', and then the macro goes out
  // as a whole message of its own, with destination, capitals and 13.
  EXPECT_EQ(Queued(), (std::vector<int>{13, 9, 'G', 'O', ' ', 'L', 'E', 'F', 'T', 13}));
}

TEST_F(SarnuChat, FinishedLinesCarryThePrefixFromThreePlayersOn) {
  // A hex escape swallows all the hex digits after it, so text that follows one directly must not
  // begin with a digit or a letter from A to F.
  Send(1, "\x01HI\x0d");
  EXPECT_EQ(ConsolePlayer().message, "HI");
  game.player_in_game[2] = true;
  Send(1, "\x09HI\x0d");
  EXPECT_EQ(ConsolePlayer().message, "RED:  HI");
  EXPECT_STREQ(CT_LastMessage(1), "RED:  HI");
  requests = {};
  Send(2, "\x02NOT FOR YOU\x0d");  // To slot 1.
  EXPECT_TRUE(requests.messages.empty());
}

TEST_F(SarnuChat, EndingTheChatKeepsWhatWasReceived) {
  Press('t', 't');
  Send(1, "\x09HI");
  CT_EndChat();
  EXPECT_FALSE(CT_ChatOn());
  EXPECT_EQ(CT_ReceivedLine(1), "HI");
}

TEST_F(SarnuChat, AloneTheSenderIsTold) {
  game.player_in_game[1] = false;
  Send(0, "\x09HELLO\x0d");
  EXPECT_EQ(ConsolePlayer().message, "THERE ARE NO OTHER PLAYERS IN THE GAME!");
}

TEST_F(SarnuChat, ALineTakesNothingOnceWiderThan264) {
  // Glyphs are 3 wide: the 89th makes the line 267 wide, and nothing follows it.
  for (int i = 0; i < 130; ++i) CT_AppendChar(1, 'A');
  EXPECT_EQ(CT_ReceivedLine(1).size(), 89u);
  // Leaves 88 glyphs, 88 * 3 = 264 wide. That is not yet wider than the limit, so one more is
  // taken.
  CT_EraseChar(1);
  CT_AppendChar(1, 'B');
  EXPECT_EQ(CT_ReceivedLine(1).back(), 'B');
  CT_ClearMessage(1);
  EXPECT_TRUE(CT_ReceivedLine(1).empty());
}

TEST_F(SarnuChat, ThePeersBytesAreDrawnAsCapitalsOrBlanks) {
  Press('t', 't');
  CT_AppendChar(0, 'a');
  // A byte without a glyph advances by 6, so the B lands at 25 + 3 + 6 = 34.
  CT_AppendChar(0, 0xC8);
  CT_AppendChar(0, 'b');
  CT_Draw();
  EXPECT_EQ(UnitPixel(25, 10), 'A');
  EXPECT_EQ(UnitPixel(25 + 3 + 6, 10), 'B');
  EXPECT_EQ(UnitPixel(25 + 3 + 6 + 3, 10), '[');  // The cursor.
}

}  // namespace
}  // namespace tw::sarnu
