#include <string>

#include "sarnu/ui/f_finale.h"
#include "sarnu/ui/mn_text.h"
#include "sarnu/ui/ui_host.h"
#include "screens.h"
#include "support/engine.h"

namespace tw::sarnu {
namespace {

using namespace test_screens;

class SarnuFinale : public SarnuScreen {
 protected:
  void SetUp() override {
    SarnuScreen::SetUp();
    MN_LoadFonts();
    screens_host.clear_action = [] { ++requests.restarts; };
  }
  static void Run(int tics) {
    for (int i = 0; i < tics; ++i) F_FinaleTicker();
  }
};

TEST_F(SarnuFinale, StagesLastAsLongAsTheirTexts) {
  F_BeginFinale();
  EXPECT_EQ(flow.state, GameState::Finale);
  EXPECT_EQ(requests.restarts, 1);  // The game action was taken over.
  Run(35);
  EXPECT_EQ(finale.fade->applied[0], kPaletteZero / 2);  // Half way in from black.
  Run(35);
  EXPECT_EQ(finale.stage, 1);
  Run(910);  // The 300 characters of the first text are all typed...
  F_FinaleDrawer();
  EXPECT_EQ(UnitPixel(20 + 3 * 99, 5), 'A');
  EXPECT_EQ(UnitPixel(20, 5 + 9), 35);  // ...up to the right edge, where the text stops.
  Run(239);
  EXPECT_EQ(finale.stage, 1);  // ...and the stage lasts 300 x 3 + 250 tics.
  Run(1);
  EXPECT_EQ(finale.stage, 2);
  EXPECT_EQ(finale.text, "SECOND");
  Run(6 * 3 + 250 + 70 + 71);
  EXPECT_EQ(finale.stage, 5);
  EXPECT_EQ(finale.text, "THIRD");
  EXPECT_FALSE(finale.fade);
  Run(100000);
  EXPECT_EQ(finale.stage, 5);  // The last never ends.
  EXPECT_EQ(F_HandleEvent({EventType::KeyDown, 'a', 'a'}), 0);
}

TEST_F(SarnuFinale, TheChessPieceIsTheConsolePlayersClass) {
  struct Case {
    bool netgame;
    PlayerClass player_class;
    int x, colour;  // Where a picture would be, and what is there.
  };
  for (const Case& c :
       {Case{false, PlayerClass::Fighter, 60, 37}, Case{false, PlayerClass::Cleric, 60, 7},
        Case{false, PlayerClass::Mage, 60, 8}, Case{true, PlayerClass::Fighter, 20, 6}}) {
    game.netgame = c.netgame;
    slot_classes[0] = c.player_class;
    F_BeginFinale();
    Run(70 + 300 * 3 + 250 + 6 * 3 + 250 + 70);
    ASSERT_EQ(finale.stage, 4);
    F_FinaleDrawer();
    EXPECT_EQ(UnitPixel(c.x, 0), c.colour) << static_cast<int>(c.player_class);
  }
}

TEST_F(SarnuFinale, TextsAreLimitedTo1023BytesAndPagesMustBeWhole) {
  AddLumps({{"win1msg", std::string(1024, 'A')}});
  EXPECT_FATAL(F_BeginFinale(), "Finale message too long \\(win1msg\\)");
  AddLumps({{"win1msg", "A"}, {"FINALE1", std::string(63999, '\1')}});
  F_BeginFinale();
  EXPECT_FATAL(F_FinaleDrawer(), "FINALE1");
}

}  // namespace
}  // namespace tw::sarnu
