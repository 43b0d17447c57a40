// The menus, messages and slideshows drawn with the sample set: every picture they name is there
// and lies on the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/video/v_frame.h"
#include "engine/video/video_settings.h"
#include "quarle/play/p_player.h"
#include "quarle/ui/f_finale.h"
#include "quarle/ui/hu_hud.h"
#include "quarle/ui/m_menu.h"
#include "quarle/ui/m_pages.h"
#include "screens.h"
#include "shell/g_flow.h"
#include "shell/menu/m_engine.h"
#include "support/engine.h"
#include "support/paths.h"

namespace tw::quarle {
namespace {

// Draws into the real frame buffer and judges the result by its pixels. The sample wad is loaded
// once for the whole suite, while game, menus and frame start afresh for each test.
class QuarleScreensDrawn : public test::QuarleScreen {
 protected:
  static void SetUpTestSuite() {
    tw::test::LoadWad(tw::test::DataPath("quarle1.wad"));
    HU_Init();
  }
  void SetUp() override {
    QuarleScreen::SetUp();
    M_Init();
    Clear();
  }
  static void Clear() { std::fill(frame_buffer, frame_buffer + kFrameSize, 0); }
  // Counts pixels that are not colour 0, the colour Clear leaves, so anything drawn in colour 0
  // goes uncounted.
  static int Painted() {
    return static_cast<int>(kFrameSize - std::count(frame_buffer, frame_buffer + kFrameSize, 0));
  }
};

TEST_F(QuarleScreensDrawn, EveryPageDraws) {
  for (Menu* page : {&main_menu, &options_menu, &sound_menu, &skill_menu, &naming_menu, &save_menu,
                     &load_menu, &first_help, &second_help, &third_help}) {
    M_JumpToMenu(*page);
    for (int frame = 0; frame < 8 * 5; ++frame) M_MenuTicker();  // Every cursor picture.
    Clear();
    M_DrawMenu();
    EXPECT_GT(Painted(), 0) << page->x << "," << page->y;
  }
}

// Moving the cursor changes only what lies to the left of the rows' pictures.
TEST_F(QuarleScreensDrawn, TheCursorStandsLeftOfTheRows) {
  M_OpenMenu();
  M_DrawMenu();
  // A copy, because the next drawing overwrites the frame buffer.
  const std::vector<uint8_t> first(frame_buffer, frame_buffer + kFrameSize);
  Clear();
  // The row is set directly, so no key handling can change anything else between the two frames.
  menu_cursor.row = 1;
  M_DrawMenu();
  int changed = 0;
  for (int i = 0; i < kFrameSize; ++i) {
    if (frame_buffer[i] == first[i]) continue;
    ++changed;
    // The remainder is the pixel's column, and the menu's x is scaled up to frame pixels. ASSERT
    // stops at the first stray pixel instead of reporting thousands.
    ASSERT_LT(i % kFrameWidth, main_menu.x * kFrameScale) << i;
  }
  // Without this, two identical frames would pass the loop above.
  EXPECT_GT(changed, 0);
}

TEST_F(QuarleScreensDrawn, MessagesAndTheMapTitleDraw) {
  M_QuitCommand();
  M_DrawMenu();
  EXPECT_GT(Painted(), 0);

  Clear();
  game.map = 2;
  // Begun after the map is set, so that the title belongs to map 2.
  HU_BeginLevel();
  players[0].message = "Gamma correction OFF";
  // The message is handed to the display by a tic before it can be drawn.
  HU_RunTic();
  flow.automap_active = true;
  HU_DrawDisplay();
  EXPECT_GT(Painted(), 0);
}

TEST_F(QuarleScreensDrawn, EverySlideAndTheEndScreensDraw) {
  // Map 29 comes three times, with different health and quest flags, to go through its different
  // endings.
  const struct {
    int map;
    int health;
    uint32_t quests;
  } shows[] = {{3, 100, 0}, {10, 100, 0}, {29, 0, 0}, {29, 100, 0x5000000}, {29, 100, 0}};
  for (const auto& show : shows) {
    players[0].health = show.health;
    players[0].quest_flags = show.quests;
    game.map = show.map;
    F_BeginSlideshow();
    std::string_view drawn;
    while (flow.state == GameState::Finale && slideshow.stage == kSlides) {
      F_SlideshowTicker();
      // A slide stays up for many tics, so a frame is drawn only when the picture changes.
      if (slideshow.picture == drawn) continue;
      drawn = slideshow.picture;
      Clear();
      F_DrawSlideshow();
      EXPECT_GT(Painted(), kFrameSize / 2) << drawn;
    }
  }
  Clear();
  F_DrawSlideshow();  // The credits after the last show of map 29.
  EXPECT_GT(Painted(), kFrameSize / 2);
}

}  // namespace
}  // namespace tw::quarle
