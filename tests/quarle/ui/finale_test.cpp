#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quarle/game/g_game.h"
#include "quarle/play/p_player.h"
#include "quarle/ui/f_finale.h"
#include "sampledata/format/picture.h"
#include "screens.h"
#include "shell/g_flow.h"
#include "support/engine.h"

namespace tw::quarle {
namespace {

using test::calls;
using Words = std::vector<std::string>;

class QuarleSlideshow : public test::QuarleScreen {
 protected:
  void SetUp() override {
    QuarleScreen::SetUp();
    slideshow = {};
  }

  static void Begin(int map) {
    game.map = map;
    game_action = GameAction::Finale;
    F_BeginSlideshow();
  }

  // The tics until the picture changes or the level comes back.
  static int TicsToNextSlide() {
    const std::string_view before = slideshow.picture;
    for (int tic = 1; tic < 5000; ++tic) {
      F_SlideshowTicker();
      if (slideshow.picture != before || flow.state != GameState::Finale) return tic;
    }
    return -1;
  }
};

TEST_F(QuarleSlideshow, TheShowStartsFromTheDarkWithItsSong) {
  Begin(3);
  EXPECT_EQ(game_action, GameAction::None);
  EXPECT_EQ(flow.state, GameState::Finale);
  EXPECT_EQ(flow.wipe_state, GameState::None);
  EXPECT_EQ(slideshow.picture, "PANEL0");
  EXPECT_EQ(calls.flow, Words{"looping song 21"});
}

// Each slide lasts its tics and one more, and the last hands back to the level.
TEST_F(QuarleSlideshow, TheFirstShowRunsItsSlidesAndGoesBackToTheLevel) {
  Begin(3);
  const struct {
    int tics;
    const char* picture;
  } slides[] = {{8, "SS2F1"}, {316, "SS2F2"}, {351, "SS2F3"}, {421, "SS2F4"}};
  for (const auto& slide : slides) {
    EXPECT_EQ(TicsToNextSlide(), slide.tics) << slide.picture;
    EXPECT_EQ(slideshow.picture, slide.picture);
  }
  EXPECT_EQ(TicsToNextSlide(), 596);
  EXPECT_EQ(flow.state, GameState::Level);
  EXPECT_EQ(calls.flow,
            (Words{"looping song 21", "voice TOV10", "voice TOV11", "voice TOV12", "voice TOV13"}));
}

TEST_F(QuarleSlideshow, TheMapBeingLeftChoosesTheShow) {
  const struct {
    int map;
    int health;
    uint32_t quests;
    bool netgame;
    const char* picture;  // The first slide, or null when the show goes straight back.
    Words heard;
  } cases[] = {
      {10, 100, 0, false, "SS3F1", {"voice TOV16"}},
      {29, 0, 0x5000000, false, "SS5F1", {"song 26", "voice SS501b"}},
      {29, -5, 0, false, "SS5F1", {"song 26", "voice SS501b"}},
      {29, 100, 0x5000000, false, "SS4F1", {"song 33", "voice RIE01"}},
      {29, 100, 0x1000000, false, "SS6F1", {"song 34", "voice SS601A"}},
      {29, 100, 0, true, "SS2F1", {"voice TOV10"}},  // A network game keeps the step: 0.
      {1, 100, 0, false, "SS2F1", {"voice TOV10"}},
      {9, 100, 0, false, nullptr, {}},
  };
  for (const auto& c : cases) {
    SetUp();
    players[0].health = c.health;
    players[0].quest_flags = c.quests;
    game.netgame = c.netgame;
    Begin(c.map);
    calls = {};
    EXPECT_EQ(TicsToNextSlide(), 8) << c.map;
    if (c.picture) {
      EXPECT_EQ(slideshow.picture, c.picture) << c.map;
    } else {
      EXPECT_EQ(flow.state, GameState::Level);
    }
    EXPECT_EQ(calls.flow, c.heard) << c.map;
  }
}

// A button of any player record ends a slide, but not in its first 50 tics.
TEST_F(QuarleSlideshow, ASlideCanBeSkippedAfterFiftyTics) {
  Begin(3);
  TicsToNextSlide();
  players[5].cmd.buttons = 1;
  EXPECT_EQ(TicsToNextSlide(), 52);
  EXPECT_EQ(slideshow.picture, "SS2F2");
}

TEST_F(QuarleSlideshow, TheEndScreenComesBackWithItsSong) {
  // Version 12 shows the dark picture at every step.
  tw::test::LoadLumps({{"PANEL0", sample::EncodePicture({320, 200, 0})}});
  for (const GameVersion version : {GameVersion::Quarle1_2, GameVersion::Quarle1_31}) {
    SetUp();
    game.version = version;
    Begin(34);
    calls = {};
    for (int tic = 0; tic < 8; ++tic) F_SlideshowTicker();
    EXPECT_EQ(slideshow.stage, kEndScreen);
    EXPECT_EQ(flow.wipe_state, GameState::None);
    flow.wipe_state = GameState::Finale;
    for (int tic = 0; tic < 8; ++tic) F_SlideshowTicker();
    EXPECT_EQ(calls.flow, (Words{"song 5", "song 5"}));
    // After the first time, version 12 wipes only under the menu; version 13 every time.
    const bool twelve = version == GameVersion::Quarle1_2;
    EXPECT_EQ(flow.wipe_state, twelve ? GameState::Finale : GameState::None);
    EXPECT_EQ(slideshow.step, twelve ? -2 : -1);
  }
}

TEST_F(QuarleSlideshow, GunfireRepeatsEveryNinetySeconds) {
  slideshow.step = -9;
  Begin(1);
  calls = {};
  EXPECT_EQ(TicsToNextSlide(), -1);
  EXPECT_EQ(calls.sounds, (std::vector{Sound::Rifle, Sound::Rifle}));
  EXPECT_EQ(slideshow.slide_tics, 3150);
}

}  // namespace
}  // namespace tw::quarle
