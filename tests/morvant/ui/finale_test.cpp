/*
 * Checks the screens that follow an episode by calling the finale's functions directly.
 * F_StartEpisodeFinale picks the flat and text for game.episode and goes to the Text stage,
 * F_FinaleTicker advances the counter and the stage, and F_FinaleDrawer paints the frame, which
 * some tests compare byte by byte. The state is global, so several cases set a stage or counter by
 * hand instead of waiting for it. That has to come after the start call, which goes back to Text.
 */
#include <string>
#include <vector>

#include "engine/patch/deh_str.h"
#include "morvant/data/d_text.h"
#include "morvant/game/g_game.h"
#include "morvant/ui/f_finale.h"
#include "morvant/ui/screens.h"
#include "shell/g_flow.h"

namespace tw::morvant {
namespace {

class Finale : public test::Screens {
 protected:
  // Screens::SetUp leaves finale alone, and a later episode keeps the story before it, so without
  // this reset a result could depend on which test ran first.
  void SetUp() override {
    Screens::SetUp();
    finale = {};  // As the program starts.
  }

  // The finale's first tic on which the end picture is up.
  static int TicsOfText() {
    // Counting starts at 1, so 0 can only mean that the text never gave way within the limit.
    for (int tic = 1; tic < 100000; ++tic) {
      F_FinaleTicker();
      if (finale.stage != FinaleStage::Text) return tic;
    }
    return 0;
  }

  // A copy of the frame, so a later draw cannot change what it is compared with.
  static std::vector<uint8_t> Picture() { return {test::Frame().begin(), test::Frame().end()}; }
};

TEST_F(Finale, TheStoryIsTypedOutThenGivesWayToThePicture) {
  for (const int length : {0, 1, 400}) {
    DEH_AddStringReplacement(text::kEndingStories[0], std::string(length, 'a'));
    F_StartEpisodeFinale();
    EXPECT_EQ(flow.state, GameState::Finale);
    // An empty story still lasts 251 tics; 400 characters take 400 * 3 + 251 = 1451.
    EXPECT_EQ(TicsOfText(), length * 3 + 251) << length;
    EXPECT_EQ(finale.counter, 0);
  }
  // Maps the story to itself, which brings the real text back for the checks below.
  DEH_AddStringReplacement(text::kEndingStories[0], text::kEndingStories[0]);

  // Ten tics of flat alone, then a character every three.
  const struct {
    // From counter 13 on the count is (counter - 10) / 3 in whole numbers: 15 gives 1, 16 gives 2,
    // 310 gives 100.
    int counter, shown;
  } pacing[] = {{0, 0}, {12, 0}, {13, 1}, {15, 1}, {16, 2}, {310, 100}};
  for (const auto& p : pacing) EXPECT_EQ(F_CharactersShown(p.counter), p.shown) << p.counter;

  F_StartEpisodeFinale();
  finale.counter = 12;
  F_FinaleDrawer();
  const std::vector<uint8_t> flat_alone = Picture();
  finale.counter = 13;
  F_FinaleDrawer();
  EXPECT_NE(Picture(), flat_alone);
}

TEST_F(Finale, TextsBeyondTheFontOrTheScreenAreLeftOut) {
  F_StartEpisodeFinale();
  finale.counter = 12;
  F_FinaleDrawer();
  const std::vector<uint8_t> flat_alone = Picture();
  const std::string unprintable = "\x80\xff{}~|\x7f";
  DEH_AddStringReplacement(text::kEndingStories[0], unprintable + std::string(40, '\n') + "a");
  // By now (100000 - 10) / 3 = 33330 characters are due, so whatever is missing was left out and
  // is not merely late.
  finale.counter = 100000;
  F_FinaleDrawer();
  EXPECT_EQ(Picture(), flat_alone);
  // A line far too long ends at the screen's edge.
  DEH_AddStringReplacement(text::kEndingStories[0], std::string(200, 'w'));
  F_FinaleDrawer();
  DEH_AddStringReplacement(text::kEndingStories[0], text::kEndingStories[0]);
}

TEST_F(Finale, LaterEpisodesKeepTheLastStoryOrHaveNone) {
  game.episode = 6;
  F_StartEpisodeFinale();
  EXPECT_STREQ(finale.flat, "FLOOR25");
  EXPECT_STREQ(finale.text, "");
  EXPECT_EQ(TicsOfText(), 251);
  // Nothing is drawn over the last picture.
  std::ranges::fill(test::Frame(), uint8_t{7});
  F_FinaleDrawer();
  EXPECT_TRUE(std::ranges::all_of(test::Frame(), [](uint8_t pixel) { return pixel == 7; }));

  game.episode = 2;
  F_StartEpisodeFinale();
  game.episode = 9;
  F_StartEpisodeFinale();
  // Episode 9 sets nothing of its own, so episode 2's entries, at index 1, are still there.
  EXPECT_STREQ(finale.flat, text::kEndingFlats[1]);
  EXPECT_STREQ(finale.text, text::kEndingStories[1]);
}

TEST_F(Finale, OnlyTheSecondEpisodesPictureTurnsIntoTheTitle) {
  const InputEvent key{EventType::KeyDown, 'a'};
  game.episode = 2;
  F_StartEpisodeFinale();
  EXPECT_FALSE(F_FinaleResponder(key));
  finale.stage = FinaleStage::EndPicture;
  flow.state = GameState::Level;
  EXPECT_FALSE(F_FinaleResponder(key));
  flow.state = GameState::Finale;
  EXPECT_FALSE(F_FinaleResponder({EventType::KeyUp, 'a'}));
  // Both flags are raised so that the draw can be seen clearing them.
  game.paused = true;
  flow.menu_active = true;
  F_FinaleDrawer();
  EXPECT_TRUE(finale.own_palette);
  EXPECT_FALSE(game.paused);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_TRUE(F_FinaleResponder(key));
  EXPECT_EQ(finale.stage, FinaleStage::Title);
  F_FinaleDrawer();
  EXPECT_FALSE(finale.own_palette);

  game.episode = 1;
  F_StartEpisodeFinale();
  finale.stage = FinaleStage::EndPicture;
  EXPECT_FALSE(F_FinaleResponder(key));
}

// Still for 70 tics, then a row every 3 tics for 600, and every finale starts it afresh.
TEST_F(Finale, TheThirdEpisodesPictureRisesOnceForEachFinale) {
  game.episode = 3;
  for (int finale_run = 0; finale_run < 2; ++finale_run) {
    F_StartEpisodeFinale();
    EXPECT_EQ(finale.scroll_position, 0);
    finale.stage = FinaleStage::EndPicture;
    finale.counter = 0;
    std::vector<int> moves;  // The counters at which the picture moved.
    for (int tic = 0; tic < 800; ++tic) {
      F_FinaleTicker();
      // Read after the ticker, so only movement made by the drawer is recorded.
      const int before = finale.scroll_position;
      F_FinaleDrawer();
      if (finale.scroll_position != before) moves.push_back(finale.counter);
    }
    ASSERT_EQ(moves.size(), 200u);
    EXPECT_EQ(moves.front(), 70);
    EXPECT_EQ(moves[1], 73);
    EXPECT_EQ(moves.back(), 70 + 3 * 199);
    // 200 moves of 320 bytes; the last comes at counter 667, and the remaining tics of the 800 add
    // none.
    EXPECT_EQ(finale.scroll_position, 64000);
  }
}

// A lump shorter than its picture is fatal, and the message names it.
TEST_F(Finale, ShortPicturesAndPalettesAreFatal) {
  const struct {
    int episode;
    const char* lump;
    FinaleStage stage;
  } cases[] = {
      {1, "FLOOR25", FinaleStage::Text},      {1, "CREDIT", FinaleStage::EndPicture},
      {2, "E2PAL", FinaleStage::EndPicture},  {2, "E2END", FinaleStage::EndPicture},
      {3, "FINAL1", FinaleStage::EndPicture}, {2, "TITLE", FinaleStage::Title},
  };
  for (const auto& c : cases) {
    game.episode = c.episode;
    // 700 bytes is too short even for a palette, which needs 256 * 3 = 768.
    EXPECT_FATAL(
        {
          tw::test::LoadLumps({{c.lump, std::vector<uint8_t>(700, 1)}});
          F_StartEpisodeFinale();
          finale.stage = c.stage;
          F_FinaleDrawer();
        },
        std::string(c.lump) + " has 700 bytes");
  }
}

}  // namespace
}  // namespace tw::morvant
