/*
 * Puts the console player and the game into chosen states, runs the status bar's tic, draw or
 * palette call, and checks single pixels, the bar's own fields and the inventory's arrows.
 * SarnuScreen supplies the screen set-up and the pixel colours by which pictures are recognised;
 * the fixture adds a living player before SB_Init. Several tests loop over cases on the same bar,
 * so they force a redraw or wipe the frame between cases to keep one picture from passing for the
 * next.
 */
#include <algorithm>
#include <vector>

#include "engine/video/i_palette.h"
#include "render/r_main.h"
#include "sarnu/data/flags.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/ui/sb_bar.h"
#include "sarnu/ui/ui_host.h"
#include "screens.h"
#include "support/engine.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

using namespace test_screens;

class SarnuBar : public SarnuScreen {
 protected:
  void SetUp() override {
    SarnuScreen::SetUp();
    body.health = 100;
    players[0].body = &body;
    inventory_cursor = {};
    SB_Init();
  }
  void TearDown() override { players = {}; }

  MapObject body;
};

TEST_F(SarnuBar, TheHealthMarkerChasesTheHealth) {
  status_bar.health_marker = 100;
  body.health = 40;
  std::vector<int> marks;
  // The steps fit a quarter of the remaining gap, held between 1 and 6. At 100 the gap of 60 would
  // give 15 and is cut to 6; at 58 it is 18 / 4 = 4; from 47 on the quarter is 1 or less and the
  // marker still moves by 1.
  while (status_bar.health_marker != 40) {
    SB_RunTic();
    marks.push_back(status_bar.health_marker);
  }
  EXPECT_EQ(marks,
            (std::vector{94, 88, 82, 76, 70, 64, 58, 54, 51, 49, 47, 46, 45, 44, 43, 42, 41, 40}));
  body.health = -20;  // Counts as 0.
  for (int i = 0; i < 100; ++i) SB_RunTic();
  EXPECT_EQ(status_bar.health_marker, 0);
}

TEST_F(SarnuBar, LowHealthIsDrawnInRedDigits) {
  struct Case {
    int health;
    int x, colour;  // Of the units digit.
  };
  // Red ends between 24 and 25. For 100 the pixel is taken at x 40, the hundreds column, and so
  // shows the 1.
  for (const Case& c : {Case{24, 56, kRedDigit + 4}, Case{25, 56, kLargeDigit + 5},
                        Case{7, 56, kRedDigit + 7}, Case{100, 40, kLargeDigit + 1}}) {
    // The digits follow the marker and not body.health, which stays at 100 here.
    status_bar.health_marker = c.health;
    SB_ForceRedraw();
    SB_DrawStatusBar();
    EXPECT_EQ(UnitPixel(c.x, 180), c.colour) << c.health;
  }
}

TEST_F(SarnuBar, ANegativeLargeNumberKeepsItsSignBeforeItsDigits) {
  constexpr int kSign = 1;
  constexpr int kBlank = 0;
  const struct {
    int value;
    // The sign moves left with the number's length. Three columns hold a sign and two digits, so
    // -250 is shown as -99.
    int columns[3];  // At x 40, 48 and 56.
  } cases[] = {
      {-5, {kBlank, kSign, kLargeDigit + 5}},
      {-15, {kSign, kLargeDigit + 1, kLargeDigit + 5}},
      {-250, {kSign, kLargeDigit + 9, kLargeDigit + 9}},
  };
  for (const auto& c : cases) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, kBlank);
    SB_DrawLargeNumber(c.value, 40, 176);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(UnitPixel(40 + 8 * i, 176), c.columns[i]) << c.value << " column " << i;
    }
  }
}

TEST_F(SarnuBar, TheInventoryBarShowsArrowsWhereSlotsLieOutside) {
  struct Case {
    int slots, cursor, position;
    bool left, right;
  };
  screens_host.inventory_bar_open = [] { return true; };
  // The first slot shown is cursor minus position, and seven places fit all four cases. With 9
  // slots, cursor 8 and position 6, slots 2 to 8 show and two lie to the left; with 12, 5 and 2,
  // slots 3 to 9 show and both arrows appear.
  for (const Case& c : {Case{9, 8, 6, true, false}, Case{7, 0, 0, false, false},
                        Case{9, 0, 0, false, true}, Case{12, 5, 2, true, true}}) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    players[0].inventory_slots = c.slots;
    for (int i = 0; i < c.slots; ++i) players[0].inventory[i] = {Artifact{i + 1}, 1};
    inventory_cursor = {c.cursor, c.position};
    SB_DrawStatusBar();
    EXPECT_EQ(UnitPixel(42, 163) == 4, c.left) << c.slots << " " << c.cursor;
    EXPECT_EQ(UnitPixel(269, 163) == 5, c.right) << c.slots << " " << c.cursor;
    EXPECT_EQ(status_bar.redraw, 1);
  }
}

TEST_F(SarnuBar, EmptyManaIsBlackedOutOfTheVial) {
  players[0].ready_weapon = Weapon::Second;
  struct Case {
    int mana;
    int first_lit_row;  // Of the vial's inside, which runs to row 186.
  };
  // The inside is 22 rows high and 200 mana fills it. 100 mana lights 22 * 100 / 200 = 11 rows, so
  // the first lit one is 187 - 11 = 176.
  for (const Case& c : {Case{0, 187}, Case{200, 165}, Case{100, 176}}) {
    players[0].mana[Mana::Blue] = c.mana;
    SB_ForceRedraw();
    SB_DrawStatusBar();
    for (int y = 165; y <= 186; ++y) {
      EXPECT_EQ(UnitPixel(96, y), y < c.first_lit_row ? 0 : 3) << c.mana << " row " << y;
    }
  }
}

TEST_F(SarnuBar, ThePaletteFollowsPoisonPainBonusesAndIce) {
  struct Case {
    int poison, damage, bonus;
    bool frozen;
    int palette;
  };
  // The cases set several causes at once to fix their rank: poison comes before pain, pain before
  // a bonus, and a bonus before ice.
  for (const Case& c :
       {Case{20, 50, 9, true, 16}, Case{100, 0, 0, false, 20}, Case{0, 1, 9, true, 2},
        Case{0, 0, 30, true, 12}, Case{0, 0, 0, true, 21}, Case{0, 0, 0, false, 0}}) {
    players[0].poison_count = c.poison;
    players[0].damage_count = c.damage;
    players[0].bonus_count = c.bonus;
    body.flags2.Set(Flag2::IceDamage, c.frozen);
    SB_UpdatePalette(false);
    EXPECT_EQ(status_bar.palette, c.palette);
  }
  flow.state = GameState::Intermission;
  players[0].poison_count = 20;
  SB_UpdatePalette(true);
  EXPECT_EQ(status_bar.palette, -1);  // Outside a level only palette 0, and nothing is kept.
}

TEST_F(SarnuBar, ClassPicturesComeFromTheSlotsClass) {
  // A mage in slot 2 of a network game: life gem 2 x 8 + 2 after "lifegem"; the mage's chain.
  game.netgame = true;
  game.console_player = 2;
  game.player_in_game[2] = true;
  players[2].body = &body;
  // The slot's class and the player's present class differ on purpose, so pictures chosen by
  // player_class would show other colours.
  slot_classes[2] = PlayerClass::Mage;
  players[2].player_class = PlayerClass::Pig;
  SB_LoadClassPictures();
  status_bar.health_marker = 0;
  SB_DrawStatusBar();
  EXPECT_EQ(UnitPixel(7, 193), 9);
  EXPECT_EQ(UnitPixel(28, 193), 10);
}

TEST_F(SarnuBar, TheAutomapsBarShowsTheFirstFiveKeysHeld) {
  flow.automap_active = true;
  // Bits 1 to 10 are set. Ten keys are held, five are drawn 20 apart from x 46, and the place of a
  // sixth at 146 stays empty.
  players[0].keys = 0x7FE;  // All but the first.
  SB_DrawStatusBar();
  for (const int x : {46, 66, 86, 106, 126}) EXPECT_EQ(UnitPixel(x, 164), 1) << x;
  EXPECT_EQ(UnitPixel(146, 164), 0);
  EXPECT_EQ(UnitPixel(150, 164), 0);  // No armour.
}

TEST_F(SarnuBar, TheFullFrameViewShowsHealthAndTheReadyArtifact) {
  view_window.height = 400;
  body.health = 57;
  players[0].ready_artifact = Artifact::Torch;
  players[0].inventory_slots = 1;
  players[0].inventory[0] = {Artifact::Torch, 3};
  SB_DrawStatusBar();
  // Digits of the large font, 4 wide, centred on 23 and 35.
  EXPECT_EQ(UnitPixel(21, 180), '5' + kLarge);
  EXPECT_EQ(UnitPixel(33, 180), '7' + kLarge);
  EXPECT_EQ(UnitPixel(310, 192), kSmallDigit + 3);  // The count, right-aligned from 302.
  // This view leaves -1 here, where the inventory test above finds 1 after drawing the ordinary
  // bar.
  EXPECT_EQ(status_bar.redraw, -1);
}

TEST_F(SarnuBar, AShortPaletteLumpIsNamed) {
  // Three palettes of 256 colours, 3 bytes each, make 2304 bytes. A poison count of 20 calls for
  // palette 16, which would start at byte 16 * 768 = 12288, far past the end.
  AddLumps({{"PLAYPAL", std::string(768 * 3, '\1')}});
  players[0].poison_count = 20;
  EXPECT_FATAL(SB_UpdatePalette(true), "PLAYPAL");
}

}  // namespace
}  // namespace tw::sarnu
