// Chat as the players of a network game see it. A line travels a byte a tic, after a byte that
// says who is to read it.
#include <algorithm>

#include "engine/config/m_controls.h"
#include "engine/system/i_timer.h"
#include "engine/video/v_frame.h"
#include "shell/hud/hu_font.h"
#include "vell/data/d_text.h"
#include "vell/game/fixture.h"
#include "vell/ui/hu_hud.h"

namespace tw::vell {
namespace {

// Whether anything is written in the line at the top of the view, where the chat is shown.
bool ShowsALine() {
  std::fill_n(frame_buffer, kFrameWidth * kFrameHeight, 0);
  HU_DrawHud();
  const int rows = kFrameScale * (hud_font.height() + 1);
  return std::any_of(frame_buffer, frame_buffer + rows * kFrameWidth,
                     [](uint8_t pixel) { return pixel != 0; });
}

void Receive(int sender, std::string_view bytes) {
  for (const char byte : bytes) {
    players[sender].cmd.chat_char = byte;
    HU_HudTicker();
  }
}

bool Press(KeyCode key) { return HU_ChatResponder({EventType::KeyDown, key, key}); }

TEST_F(VellGame, AChatLineIsShownOnlyToThoseItIsFor) {
  test::InAFreshProcess([&] {
    Start({"-warp", "1", "1"});
    game.netgame = true;
    game.player_in_game = {true, true, true, false};

    // The second player writes to the third, to everybody and then to us.
    Receive(1, "\3HELLO\r");
    EXPECT_FALSE(ShowsALine());
    Receive(1, "\5HELLO\r");
    EXPECT_TRUE(ShowsALine());
    Receive(1, std::string(4 * kTicRate, '\0'));
    EXPECT_FALSE(ShowsALine());
    Receive(1, "\1HELLO\r");
    EXPECT_TRUE(ShowsALine());

    // The keys that begin a line for one player.
    key_multi_msgplayer = {'g', 'i', 'b', 'r'};
    EXPECT_FALSE(Press('r'));  // Not in the game.
    EXPECT_FALSE(HU_ChatOn());
    EXPECT_FALSE(Press('g'));  // Our own.
    EXPECT_STREQ(ConsolePlayer().message, text::kTalkToSelf[0]);
    EXPECT_FALSE(HU_ChatOn());
    EXPECT_TRUE(Press('b'));
    EXPECT_TRUE(HU_ChatOn());
    EXPECT_TRUE(Press(kKeyBackspace));  // Taken, though there is nothing to delete.
    EXPECT_FALSE(Press(kKeyEscape));
    EXPECT_FALSE(HU_ChatOn());
  });
}

}  // namespace
}  // namespace tw::vell
