/*
 * Checks the text side of the heads-up display: wrapping and drawing menu text, area names, the
 * two-line message area and network chat. The chat tests press keys through HU_HandleEvent and
 * read the outgoing bytes with HU_PopChatChar, or put bytes into a player's command and let
 * HU_RunTic take them in. What the player reads is checked in players[0].message, before a tic
 * moves it, or in HU_MessageLines, after one. The queue, names, key bindings and messages are
 * globals, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/video/v_frame.h"
#include "pictures.h"
#include "platform/keys.h"
#include "quarle/data/area_names.h"
#include "quarle/play/p_player.h"
#include "quarle/ui/hu_hud.h"
#include "quarle/ui/m_text.h"
#include "screens.h"

namespace tw::quarle {
namespace {

using test::calls;
using Lines = std::array<std::string, 2>;

// Small glyphs are 5 wide, big ones 8; spaces and characters without a glyph 4.
TEST(QuarleMenuText, WrappingTurnsTheLastSpaceBeforeTheEdgeIntoABreak) {
  test::LoadPictures();
  hud_big_font.Load('B');
  // The edge lies at x 300, and text that reaches it breaks. From 250, "AAAA BBBB " ends at 298
  // and the first C would reach 303, so the second space becomes the break. From 260, "AAA AAA"
  // ends at 294 in small glyphs but at 312 in big ones.
  const struct {
    int x;
    bool big;
    std::string text;
    std::string wrapped;
  } cases[] = {
      {250, false, "AAAA BBBB CCCC", "AAAA BBBB\nCCCC"},
      {276, false, "AAAA BBBB", "AAAA\nBBBB"},  // The space itself reaches the edge.
      {276, false, "  AAAA\nBBBBBB", "  AAAA\nBBBB\nBB"},
      {260, false, "AAA AAA", "AAA AAA"},
      {260, true, "AAA AAA", "AAA\nAAA"},
      // A word longer than a line breaks where it reaches the edge, and nothing else is lost.
      {270, false, std::string(12, 'A'), "AAAAA\nAAAAA\nAA"},
      {270, false, "B " + std::string(7, 'A'), "B\nAAAAA\nAA"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    M_WrapText(c.x, text, c.big);
    EXPECT_EQ(text, c.wrapped) << c.text;
  }
}

TEST(QuarleMenuText, DrawingGoesOnBelowAtTheEdgeAndGivesTheNextY) {
  test::LoadPictures();
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  // Turns a position in 320 x 200 units into the top left frame pixel of that unit. The glyphs are
  // painted in their own character codes, so a pixel tells which letter was drawn.
  const auto unit = [](int x, int y) {
    return frame_buffer[y * kFrameScale * kFrameWidth + x * kFrameScale];
  };
  // Each break moves down 11 and the last line adds 12 to the y returned.
  EXPECT_EQ(M_DrawText(10, 20, "  B\nC"), 20 + 11 + 12);
  EXPECT_EQ(unit(10, 20), 'B');  // Spaces that start a line are left out.
  EXPECT_EQ(unit(10, 31), 'C');
  // Sixty glyphs of 5 fill 0 to 300 exactly: the last D starts at 295, and the E, due at 300, goes
  // to the next line.
  EXPECT_EQ(M_DrawText(0, 100, std::string(60, 'D') + "E"), 100 + 11 + 12);
  EXPECT_EQ(unit(295, 100), 'D');
  EXPECT_EQ(unit(0, 111), 'E');
  EXPECT_EQ(M_TextWidth("a b{"), 5 + 4 + 5 + 4);
  // The break at the end counts as a third, empty line.
  EXPECT_EQ(M_TextHeight("a\nb\n"), 3 * test::kGlyphHeight);
}

// Maps are numbered from 1; a map number from a level exit or a line's tag can be anything.
TEST(QuarleMapNames, AMapOutsideTheTableHasNoName) {
  EXPECT_STREQ(AreaName(1), "AREA  1: Old Sanctum");
  EXPECT_STREQ(AreaName(34), "AREA 34: Signal Station");
  // 0 and 35 are the numbers just outside the table. The result is an empty string and not null,
  // so callers can print it unchecked.
  for (const int map : {0, 35, -1, 1000}) EXPECT_STREQ(AreaName(map), "") << map;
}

class QuarleHud : public test::QuarleScreen {
 protected:
  void SetUp() override {
    QuarleScreen::SetUp();
    test::LoadPictures();
    HU_EndDisplay();
    HU_BeginLevel();
    // A pop gives 0 once the queue is empty. Bytes left by an earlier test would otherwise come
    // first in Sent().
    while (HU_PopChatChar() != 0) {
    }
  }

  static bool Press(KeyCode key, int typed = 0) {
    return HU_HandleEvent({EventType::KeyDown, key, typed});
  }
  static void Type(std::string_view text) {
    for (const char c : text) Press(c, c);
  }
  // Empties the queue as it reads, so a second call in the same test gives only what was queued
  // since the first.
  static std::vector<int> Sent() {
    std::vector<int> bytes;
    while (const uint8_t byte = HU_PopChatChar()) bytes.push_back(byte);
    return bytes;
  }
  // One byte from the player each tic.
  static void Receive(int sender, std::string_view bytes) {
    for (const char byte : bytes) {
      players[sender].cmd.chat_char = static_cast<uint8_t>(byte);
      HU_RunTic();
      // The tic must clear the byte it took, or the next tic would take it again.
      EXPECT_EQ(players[sender].cmd.chat_char, 0);
    }
  }
  static void StartNetGame(int console) {
    game.netgame = true;
    for (int i = 0; i < 4; ++i) game.player_in_game[i] = true;
    game.console_player = console;
    key_multi_msg = 't';
    // The keys '1' to '8' pick players 0 to 7, though only the first four are in the game.
    for (int i = 0; i < 8; ++i) key_multi_msgplayer[i] = '1' + i;
  }
};

// A text of n words is 24n - 4 units wide: 284 for 12 words, 308 for 13.
std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i ? " AAAA" : "AAAA";
  return text;
}

// A space past 285 units ends the first line; a hyphen there, or a space past 320, goes back to
// the last space; without one the text breaks inside its word.
TEST_F(QuarleHud, AMessageBreaksIntoTwoLines) {
  const std::string thirteen = Words(13);
  const std::string twelve = Words(12);
  // A message of one line sits in the lower line, index 1. With 15 words the space at 284 is not
  // yet past 285, so the one at 308 ends the line, and it stays at the head of the second. Without
  // spaces 64 glyphs fill the 320 units; the prefix takes room from them, leaving 61.
  const struct {
    const char* prefix;
    std::string text;
    Lines lines;
  } cases[] = {
      {"", "HELLO", {"", "HELLO"}},
      {"", Words(15), {thirteen, " AAAA AAAA"}},
      {"", twelve + " AAA-BB", {twelve, " AAA-BB"}},
      {"",
       Words(11) + " " + std::string(13, 'A') + " BB",
       {Words(11), " " + std::string(13, 'A') + " BB"}},
      {"", std::string(70, 'A'), {std::string(64, 'A'), std::string(6, 'A')}},
      {"", std::string(60, 'A') + "-BBBB", {std::string(60, 'A'), "-BBBB"}},
      {"1: ", std::string(62, 'A'), {"1: " + std::string(61, 'A'), "A"}},
      {"", std::string(58, 'A') + " ", {"", std::string(58, 'A')}},  // A last space is dropped.
  };
  for (const auto& c : cases) {
    HU_EndDisplay();
    HU_BeginLevel();
    HU_AddMessageLines(c.prefix, c.text);
    EXPECT_EQ(HU_MessageLines(), c.lines) << c.text;
  }
}

TEST_F(QuarleHud, APriorityMessageHoldsTheAreaUntilItsTimeIsUp) {
  players[0].message = "FIRST";
  HU_RunTic();
  EXPECT_TRUE(HU_MessageShown());
  message_priority = true;
  players[0].message = "URGENT";
  HU_RunTic();
  EXPECT_EQ(HU_MessageLines()[1], "URGENT");
  players[0].message = "LATER";
  // One tic short of the full time: the waiting message stays in the player's record, and the next
  // tic brings it up.
  for (int tic = 1; tic < kMessageTics; ++tic) {
    HU_RunTic();
    ASSERT_EQ(HU_MessageLines()[1], "URGENT") << tic;
  }
  EXPECT_EQ(players[0].message, "LATER");
  HU_RunTic();
  EXPECT_EQ(HU_MessageLines()[1], "LATER");
  for (int tic = 0; tic < kMessageTics; ++tic) HU_RunTic();
  EXPECT_FALSE(HU_MessageShown());
}

TEST_F(QuarleHud, TalkingToOneselfEarnsWearierRemarks) {
  StartNetGame(0);
  ASSERT_TRUE(Press('t', 't'));
  const std::vector<const char*> expected = {"That is your own key",
                                             "That is your own key",
                                             "Still you",
                                             "Still you",
                                             "Still you",
                                             "You again",
                                             "You again",
                                             "You again",
                                             "Nobody else hears"};
  for (const char* remark : expected) {
    EXPECT_FALSE(Press('1', '1'));
    EXPECT_EQ(players[0].message, remark);
  }
  // These 23 presses bring the total to 32.
  for (int i = 10; i <= 32; ++i) Press('1', '1');
  EXPECT_EQ(players[0].message, "No answer");
  // The 9 was queued when the chat opened; the player's own key adds nothing.
  EXPECT_EQ(Sent(), std::vector{9});
}

TEST_F(QuarleHud, ALineTypedGoesOutOneByteAtATime) {
  StartNetGame(0);
  Press('t', 't');
  EXPECT_TRUE(Press('3', '3'));
  EXPECT_EQ(players[0].message, "Talking to: 3");
  Type("hi");
  Press(kKeyBackspace);
  Type("o");
  Press(kKeyEnter, kKeyEnter);
  EXPECT_FALSE(HU_ChatTyping());
  EXPECT_EQ(players[0].message, "HO");
  // Bytes go out as typed, in lower case and with the Backspace, while the player's own copy reads
  // "HO".
  EXPECT_EQ(Sent(), (std::vector<int>{9, 3, 'h', 'i', kKeyBackspace, 'o', kKeyEnter}));

  // A Backspace with nothing to delete is neither taken nor sent.
  Press('t', 't');
  Press('3', '3');
  Type("a");
  EXPECT_TRUE(Press(kKeyBackspace));
  EXPECT_FALSE(Press(kKeyBackspace));
  EXPECT_TRUE(HU_ChatTyping());
  EXPECT_EQ(Sent(), (std::vector<int>{9, 3, 'a', kKeyBackspace}));
}

// Code 4 is for player 3 (from 0) alone, 9 for everybody.
TEST_F(QuarleHud, ALineIsHeardByThePlayersItIsFor) {
  const struct {
    int console;
    char destination;
    bool heard;
  } cases[] = {{3, 4, true}, {2, 4, false}, {2, 9, true}, {3, 9, true}};
  for (const auto& c : cases) {
    SetUp();
    StartNetGame(c.console);
    // The first byte is the destination and the carriage return ends the line. Sender 1 shows as
    // "2: ", since names count from 1.
    Receive(1, std::string{c.destination} + "hi\r");
    EXPECT_EQ(HU_MessageShown(), c.heard) << c.console << " " << int{c.destination};
    EXPECT_EQ(HU_MessageLines()[1], c.heard ? "2: HI" : "");
    EXPECT_EQ(calls.sounds, c.heard ? std::vector{Sound::Radio} : std::vector<Sound>{});
  }
}

TEST_F(QuarleHud, ANameChangeKeepsThirteenCharacters) {
  StartNetGame(0);
  // Code 10, the newline, in place of a destination marks a new name. Of the 17 letters A to M are
  // kept, and ": " is added.
  Receive(1, "\nabcdefghijklmnopq\r");
  EXPECT_EQ(player_names[1], "ABCDEFGHIJKLM: ");
  EXPECT_FALSE(HU_MessageShown());

  Press('t', 't');
  EXPECT_TRUE(Press('$', '$'));
  EXPECT_EQ(players[0].message, "Changing Name:");
  Type("zoe");
  Press(kKeyEnter, kKeyEnter);
  EXPECT_EQ(players[0].message, "1:  now ZOE");
  EXPECT_EQ(player_names[0], "ZOE: ");
  EXPECT_EQ(Sent(), (std::vector<int>{9, 10, 'z', 'o', 'e', kKeyEnter}));
}

TEST_F(QuarleHud, AChatMacroGoesOutAsALineAndShowsAtMostEightyCharacters) {
  StartNetGame(0);
  chat_macros[2] = "Hi";
  chat_macros[3] = std::string(200, 'x');
  // Alt counts as held from this event until its key-up, and meanwhile digits pick macros instead
  // of players.
  HU_HandleEvent({EventType::KeyDown, kKeyAlt});
  Press('t', 't');
  EXPECT_FALSE(Press('a', 'a'));
  EXPECT_TRUE(Press('2', '2'));
  EXPECT_FALSE(HU_ChatTyping());
  EXPECT_EQ(players[0].message, "Hi");
  EXPECT_EQ(Sent(), (std::vector<int>{9, kKeyEnter, 'H', 'i', kKeyEnter}));
  Press('t', 't');
  Press('3', '3');
  EXPECT_EQ(players[0].message, std::string(80, 'x'));
  // The first macro's bytes were already read, so the queue started empty and filled up before all
  // 200 characters were in.
  EXPECT_EQ(Sent().size(), 127u);  // What the queue holds.
  HU_HandleEvent({EventType::KeyUp, kKeyAlt});
}

TEST_F(QuarleHud, TheNicknameSettingKeepsItsValue) {
  StartNetGame(0);
  nickname = "Zed";
  testing::internal::CaptureStdout();
  HU_BeginLevel();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "have one\n");
  EXPECT_EQ(nickname, "Zed");
  EXPECT_EQ(player_names[0], "1: ");
  // The setting outlives the test, and every later HU_BeginLevel would find it.
  nickname.clear();
}

TEST_F(QuarleHud, TheRefreshKeyShowsTheLastMessageAgain) {
  players[0].message = "AGAIN";
  HU_RunTic();
  for (int tic = 0; tic < kMessageTics; ++tic) HU_RunTic();
  EXPECT_FALSE(HU_MessageShown());
  EXPECT_TRUE(Press(key_message_refresh));
  EXPECT_TRUE(HU_MessageShown());
  EXPECT_EQ(HU_MessageLines()[1], "AGAIN");
}

}  // namespace
}  // namespace tw::quarle
