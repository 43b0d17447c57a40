// The frame loop of the games without a wipe: who sees an event, in which order, and where the
// pause picture hangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/video/v_frame.h"
#include "net/d_loop.h"
#include "render/r_main.h"
#include "shell/d_main_loop.h"
#include "shell/g_flow.h"
#include "support/engine.h"

namespace tw {
namespace {

std::string heard;

// Each responder notes the events it sees, and uses those whose key is its own letter.
template <char kOwn>
bool Responder(const InputEvent& event) {
  heard += kOwn;
  return event.key() == kOwn;
}

TEST(MainLoop, EventsGoToTheFinaleTheMenuAndTheGameUntilOneUsesThem) {
  D_SetMainLoopRules({.finale_responder = Responder<'f'>,
                      .menu_responder = Responder<'m'>,
                      .game_responder = Responder<'g'>});
  const struct {
    char key;
    const char* heard;
  } cases[] = {{'f', "f"}, {'m', "fm"}, {'g', "fmg"}, {'x', "fmg"}};
  for (const auto& row : cases) {
    heard.clear();
    D_QueueEvent({.data1 = row.key});
    D_DispatchGameEvents();
    EXPECT_EQ(heard, row.heard) << row.key;
  }
  heard.clear();
  D_QueueEvent({.data1 = 'f'});
  D_QueueEvent({.data1 = 'g'});
  D_DispatchGameEvents();
  EXPECT_EQ(heard, "ffmg");
}

// The frame row where a picture of one pixel, at offset (0, 0), lands in column 160.
int PauseRow() {
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  D_DrawGameFrame();
  for (int row = 0; row < kFrameHeight; ++row) {
    if (frame_buffer[row * kFrameWidth + 160 * kFrameScale] != 0) return row;
  }
  return -1;
}

// A player alone sees the picture 5 units below the top of the view; in a network game the view
// cannot be resized, and it stays at 70.
TEST(MainLoop, ThePausePictureHangsJustBelowTheTopOfTheView) {
  constexpr uint8_t kPixel = 7;
  const std::vector<uint8_t> dot = {1, 0, 1, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 1, 0, kPixel, 0, 0xff};
  test::LoadLumps({{"PAUSED", dot}});
  single_tic_mode = true;  // No network to update.
  D_SetMainLoopRules({});
  flow.state = GameState::None;
  game.paused = true;
  const struct {
    bool netgame;
    int view_top;  // Frame rows.
    int unit;      // Where the picture's top lands, in 320x200 units.
  } cases[] = {{false, 0, 5}, {false, 38, 24}, {false, 80, 45}, {true, 0, 70}, {true, 80, 70}};
  for (const auto& row : cases) {
    game.netgame = row.netgame;
    view_window.y = row.view_top;
    EXPECT_EQ(PauseRow(), row.unit * kFrameScale) << row.netgame << " " << row.view_top;
  }
  flow.menu_active = true;
  EXPECT_EQ(PauseRow(), -1) << "hidden by the menu";
  flow.menu_active = false;
  game.paused = false;
  EXPECT_EQ(PauseRow(), -1);
}

}  // namespace
}  // namespace tw
