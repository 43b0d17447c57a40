#include <string>

#include "sarnu/ui/in_lude.h"
#include "sarnu/ui/mn_text.h"
#include "screens.h"
#include "support/engine.h"

namespace tw::sarnu {
namespace {

using namespace test_screens;

class SarnuIntermission : public SarnuScreen {
 protected:
  void SetUp() override {
    SarnuScreen::SetUp();
    MN_LoadFonts();
    flow.state = GameState::Intermission;
  }

  // Tics until the hub travel is asked for.
  static int TicsToTravel(int press_at = -1) {
    for (int tic = 1; tic < 1000; ++tic) {
      players[0].cmd.buttons = tic == press_at ? 1 : 0;
      IM_Tick();
      if (requests.hub_travels) return tic;
    }
    return -1;
  }
};

TEST_F(SarnuIntermission, WithinAClusterItLeavesAtOnce) {
  game.map = 1;
  IM_Begin(2);
  EXPECT_EQ(intermission.text_length, 0);
  IM_Draw();
  EXPECT_EQ(UnitPixel(0, 0), 0);  // Nothing shown.
  EXPECT_EQ(TicsToTravel(), 11);
  EXPECT_FALSE(intermission.active);
}

TEST_F(SarnuIntermission, LeavingAClusterTypesItsText) {
  game.map = 2;
  IM_Begin(3);
  EXPECT_EQ(intermission.text, "HUB ONE\nDONE");
  EXPECT_EQ(intermission.text_length, 12 * 3 + 140);
  for (int i = 0; i < 10 + 3 * 9; ++i) IM_Tick();  // Nine characters: "HUB ONE\nD".
  IM_Draw();
  EXPECT_EQ(UnitPixel(10, 5), 'H');
  EXPECT_EQ(UnitPixel(10, 14), 'D');
  EXPECT_EQ(UnitPixel(13, 14), kInterpic);  // "O" is not typed yet.
  EXPECT_EQ(TicsToTravel(3), 3 + 10);
}

TEST_F(SarnuIntermission, ClusterMessagesAreLimitedTo1023Bytes) {
  game.map = 2;
  AddLumps({{"clus1msg", std::string(1023, 'A')}});
  IM_Begin(3);
  EXPECT_EQ(intermission.text_length, 1023 * 3 + 140);
  AddLumps({{"clus1msg", std::string(1024, 'A')}});
  EXPECT_FATAL(IM_Begin(3), "Cluster message too long \\(clus1msg\\)");
}

TEST_F(SarnuIntermission, DeathmatchWaitsForItsFirst140Tics) {
  game.deathmatch = 1;
  game.player_in_game[1] = true;
  IM_Begin(2);
  EXPECT_EQ(TicsToTravel(50), 141 + 10);  // The press is remembered.
  requests = {};
  IM_Begin(2);
  EXPECT_EQ(TicsToTravel(), -1);  // Without a press it waits.
}

TEST_F(SarnuIntermission, LeadersAreMarkedUnlessAllPlayersShareTheTop) {
  struct Case {
    int frags0, frags1;
    uint32_t mask;
  };
  game.deathmatch = 1;
  game.player_in_game[1] = true;
  // With 0 each the six empty slots also total 0 and share the top.
  for (const Case& c : {Case{0, 0, 0xFF}, Case{5, 5, 0}, Case{3, 1, 1}, Case{-2, 0, 0xFE}}) {
    players[0].frags[1] = c.frags0;
    players[1].frags[0] = c.frags1;
    IM_Begin(2);
    EXPECT_EQ(intermission.leader_mask, c.mask) << c.frags0 << " " << c.frags1;
  }
}

TEST_F(SarnuIntermission, FragCountsAreShownInTwoDigits) {
  struct Case {
    int value, limit;
    const char* text;
  };
  for (const Case& c : {Case{-12, 100, "XX"}, Case{-9, 100, "-9"}, Case{123, 100, "23"},
                        Case{-12, 1000, "-12"}, Case{1234, 1000, "234"}}) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    const std::string text = c.text;
    IM_DrawNumber(c.value, 160, 100, c.limit);
    const int left = 160 - static_cast<int>(text.size()) * (kGlyphWidth - 1) / 2;
    EXPECT_EQ(UnitPixel(left, 100), text[0]) << c.value;
  }
  // The console player's counts are yellow, and also taken modulo 100.
  game.deathmatch = 1;
  game.player_in_game[1] = true;
  players[0].frags[1] = 123;
  IM_Begin(2);
  intermission.counter = 30;  // The table has settled: columns 23 apart from x 90.
  IM_Draw();
  EXPECT_EQ(UnitPixel(90 + 23 - 2, 83), '2' + kYellow);
  EXPECT_EQ(UnitPixel(90 + 23 - 1, 83 + 13), '0');       // Player 1 against itself: not yellow.
  EXPECT_EQ(UnitPixel(90 + 46 - 2, 83), '-' + kYellow);  // Slot 2 is empty.
}

TEST_F(SarnuIntermission, OnlyThePlayersInTheGameHaveATotal) {
  game.deathmatch = 1;
  game.player_in_game[1] = true;
  players[0].frags[1] = 3;
  IM_Begin(2);
  intermission.counter = 30;  // Settled, and the leader's total is shown (bit 4 set).
  IM_Draw();
  EXPECT_EQ(UnitPixel(291 - 1, 83), '3');
  EXPECT_EQ(UnitPixel(291 - 1, 83 + 13), '0');
  EXPECT_EQ(UnitPixel(291 - 1, 83 + 2 * 13), kInterpic);  // Slot 2 is empty.
}

}  // namespace
}  // namespace tw::sarnu
