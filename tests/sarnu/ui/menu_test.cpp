/*
 * Feeds key events to the menu code and checks where the cursor lands, what the player is told and
 * what the program is asked to do. The fixture builds on SarnuScreen's level and data, then
 * initialises the chat and menus and adds a hook that describes the save slots. Results are read
 * from the globals text_menu, menu_state, flow and game, from pixels in frame_buffer, and from
 * what the hooks recorded in `requests`. The text test at the end has no fixture and loads its own
 * data.
 */
#include <string>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "engine/video/video_settings.h"
#include "render/r_main.h"
#include "sarnu/ui/ct_chat.h"
#include "sarnu/ui/mn_menu.h"
#include "sarnu/ui/ui_host.h"
#include "screens.h"
#include "shell/menu/m_text_menu.h"
#include "support/engine.h"

namespace tw::sarnu {
namespace {

using namespace test_screens;

class SarnuMenu : public SarnuScreen {
 protected:
  void SetUp() override {
    SarnuScreen::SetUp();
    CT_Init();
    MN_Init();
    slots = {};
    // Must come after SarnuScreen::SetUp, which empties screens_host and would drop this hook.
    screens_host.slot_description = [](int slot) { return slots[slot]; };
  }

  // True when the menu code took the key. `typed` is the character the key produces, 0 for keys
  // that produce none.
  static bool Press(KeyCode key, int typed = 0) {
    return MN_HandleKey({EventType::KeyDown, key, typed}) != 0;
  }
  // Sends each character as both key code and typed character, ignoring whether it was taken.
  static void Type(std::string_view text) {
    for (const char c : text) Press(c, c);
  }
  static std::pair<int, int> At() { return {text_menu.menu, text_menu.row}; }

  // What the slots hold, nullopt for an empty one. Being static, it is reachable from the
  // captureless hook, but it also outlives a test, so SetUp clears it.
  static inline std::array<std::optional<std::string>, 6> slots;
};

TEST_F(SarnuMenu, KeysMoveThroughRowsAndPages) {
  EXPECT_TRUE(Press(key_menu_activate));
  EXPECT_TRUE(flow.menu_active);
  EXPECT_TRUE(game.paused);
  Press(key_menu_up);
  EXPECT_EQ(At(), std::pair(int{kMainPage}, 4));  // Around the top.
  Press('o', 'o');
  EXPECT_EQ(At(), std::pair(int{kMainPage}, 1));
  EXPECT_FALSE(Press('x', 'x'));
  // Opens the options from row 1. Three steps down from row 0 then end on row 4 rather than 3,
  // because one row is skipped.
  Press(key_menu_forward);
  for (int i = 0; i < 3; ++i) Press(key_menu_down);
  EXPECT_EQ(At(), std::pair(int{kOptionsPage}, 4));  // Past the empty row.
  Press(key_menu_back);
  EXPECT_EQ(At(), std::pair(int{kMainPage}, 1));
  Press(key_menu_activate);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_FALSE(game.paused);
}

TEST_F(SarnuMenu, TheClassChosenNamesTheSkillsAndGoesToTheSlot) {
  Press(key_menu_activate);
  Press(key_menu_forward);  // NEW GAME
  EXPECT_EQ(At(), std::pair(int{kClassPage}, 0));
  Press(key_menu_down);
  Press(key_menu_forward);  // CLERIC
  // The skill page opens on its third row, so going forward at once gives Skill::Medium below.
  EXPECT_EQ(At(), std::pair(int{kSkillPage}, 2));
  EXPECT_EQ(M_CurrentTextMenu().x, 116);
  EXPECT_EQ(M_CurrentTextMenu().items[0].text, "NOVICE");
  Press(key_menu_forward);
  EXPECT_EQ(requests.new_games, std::vector{Skill::Medium});
  EXPECT_EQ(slot_classes[0], PlayerClass::Cleric);
  EXPECT_FALSE(flow.menu_active);
}

TEST_F(SarnuMenu, NetworkGamesRefuseNewGamesLoadsAndEndings) {
  game.netgame = true;
  struct Case {
    KeyCode key;
    const char* message;
  };
  for (const Case& c : {Case{key_menu_load, "YOU CAN'T LOAD A GAME IN NETPLAY!"},
                        Case{key_menu_qload, "YOU CAN'T LOAD A GAME IN NETPLAY!"},
                        Case{key_menu_endgame, "YOU CAN'T END A GAME IN NETPLAY!"}}) {
    EXPECT_TRUE(Press(c.key));
    EXPECT_EQ(ConsolePlayer().message, c.message);
    EXPECT_FALSE(flow.menu_active);
    EXPECT_EQ(menu_state.question, Question::None);
  }
  // The new-game row stays on its page when refused.
  Press(key_menu_activate);
  Press(key_menu_forward);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_EQ(ConsolePlayer().message, "YOU CAN'T START A NEW GAME IN NETPLAY!");
  // A refusal closes the menu without having moved on to kClassPage.
  EXPECT_EQ(text_menu.menu, kMainPage);
}

TEST_F(SarnuMenu, QuickSaveChoosesASlotOnceAndThenAsks) {
  EXPECT_TRUE(Press(key_menu_qsave));
  EXPECT_EQ(At(), std::pair(int{kSavePage}, 0));
  // -1 stands for a slot still being chosen. Once slot 2 is saved the field holds 3, the slot's
  // number plus one.
  EXPECT_EQ(menu_state.quick_save_slot, -1);
  EXPECT_EQ(ConsolePlayer().message, "CHOOSE A QUICKSAVE SLOT");
  Press(key_menu_down);
  Press(key_menu_down);
  Press(key_menu_forward);
  // Of 18 characters typed, 17 remain without the ';' and 16 fit. After the backspace 15 are left,
  // ending in "X".
  Type("ab;c-1234567890xyz");  // ';' is left out, and the 17th character.
  Press(kKeyBackspace);        // Takes off the "Y".
  Press(kKeyEnter);
  ASSERT_EQ(requests.saves.size(), 1u);
  EXPECT_EQ(requests.saves[0], std::pair(2, std::string("ABC-1234567890X")));
  EXPECT_EQ(menu_state.quick_save_slot, 3);
  EXPECT_FALSE(flow.menu_active);

  // The hook now describes slot 2 as filled, so the second quick save asks first and then reuses
  // that text without any typing.
  slots[2] = "ABC-1234567890X";
  EXPECT_TRUE(Press(key_menu_qsave));
  EXPECT_EQ(menu_state.question, Question::QuickSave);
  Press(key_menu_confirm);
  ASSERT_EQ(requests.saves.size(), 2u);
  EXPECT_EQ(requests.saves[1], requests.saves[0]);
}

TEST_F(SarnuMenu, AnyKeyOpensTheMenuOverTheTitlePages) {
  // SetUp leaves the state at GameState::Level, where an ordinary key is not taken while the menu
  // is closed.
  EXPECT_FALSE(Press('q', 'q'));
  flow.state = GameState::DemoScreen;
  EXPECT_TRUE(Press('q', 'q'));
  EXPECT_TRUE(flow.menu_active);
  EXPECT_EQ(At(), std::pair(int{kMainPage}, 0));
}

TEST_F(SarnuMenu, FunctionKeysWithMessages) {
  struct Case {
    KeyCode key;
    const char* message;
  };
  show_messages = 1;
  video_settings.usegamma = 0;
  // The cases build on one another: messages start on, so the first press turns them off and the
  // second on again.
  for (const Case& c :
       {Case{key_menu_messages, "MESSAGES OFF"}, Case{key_menu_messages, "MESSAGES ON"},
        Case{key_menu_gamma, "GAMMA CORRECTION LEVEL 1"}, Case{kKeyF12, "LEVEL WARP"}}) {
    EXPECT_TRUE(Press(c.key));
    EXPECT_EQ(ConsolePlayer().message, c.message);
  }
  EXPECT_EQ(requests.restarts, 1);
  // Gamma is at level 1 here, so four presses go through 2, 3 and 4 and wrap to 0, which is off.
  for (int i = 0; i < 4; ++i) Press(key_menu_gamma);
  EXPECT_EQ(ConsolePlayer().message, "GAMMA CORRECTION OFF");
}

TEST_F(SarnuMenu, AQuickSlotBeingChosenCountsAsNotSet) {
  menu_state.quick_load_slot = -1;
  Press(key_menu_qload);
  EXPECT_EQ(text_menu.menu, kLoadPage);
  EXPECT_EQ(menu_state.question, Question::None);
}

TEST_F(SarnuMenu, EscapeLeavesTheInfoPagesAndUnpauses) {
  Press(key_menu_help);
  EXPECT_EQ(menu_state.info_page, 1);
  EXPECT_TRUE(game.paused);
  Press('a', 'a');
  EXPECT_EQ(menu_state.info_page, 2);
  MN_DrawMenus();
  EXPECT_EQ(UnitPixel(160, 100), 32);  // The second page after "TITLE".
  Press(kKeyEscape);
  EXPECT_EQ(menu_state.info_page, 0);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_FALSE(game.paused);
}

// MN_Init limits screenblocks to 3-11 and both volumes to 0-15 but leaves the mouse sensitivity as
// it is. For the sensitivity the slider limits just the step it shows: 30 is drawn at step 9, 116
// + 8 x 9 = 188, and -5 at step 0, 116.
TEST_F(SarnuMenu, SettingsAreBroughtIntoRangeAndKnobsStayOnTheirSliders) {
  struct Case {
    int screen, sfx, music, sensitivity;
    int want_screen, want_sfx, want_music;
    int knob_x;  // Of the sensitivity slider, at 88 + 28 + 8 x the shown step.
  };
  for (const Case& c : {Case{99, -3, 40, 30, 11, 0, 15, 188}, Case{1, 20, -1, -5, 3, 15, 0, 116},
                        Case{7, 5, 6, 4, 7, 5, 6, 148}}) {
    screenblocks = c.screen, sfx_volume = c.sfx, music_volume = c.music;
    mouse_sensitivity = c.sensitivity;
    MN_Init();
    EXPECT_EQ(std::tuple(screenblocks, sfx_volume, music_volume, mouse_sensitivity),
              std::tuple(c.want_screen, c.want_sfx, c.want_music, c.sensitivity));
    // Back to silence before any key is pressed, since the second case has just left the volume at
    // 15.
    sfx_volume = 0;
    Press(key_menu_activate);
    Press('o', 'o');
    Press(key_menu_forward);
    // Clears the knob drawn for the case before, which could otherwise satisfy the check.
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    MN_DrawMenus();
    // Colour 2 is that of the knob picture M_SLDKB in the data set.
    EXPECT_EQ(UnitPixel(c.knob_x, 30 + 60 + 9), 2) << c.sensitivity;
    MN_CloseMenu();
  }
}

TEST_F(SarnuMenu, SlidersStopAtTheirEnds) {
  mouse_sensitivity = 8;
  screenblocks = 4;
  // An argument of 1 steps up and 0 steps down. Each loop runs further than the range allows: 8
  // stops at 9, 4 at 3, and the volume at 15.
  for (int i = 0; i < 3; ++i) MN_MouseSensitivity(1);
  for (int i = 0; i < 3; ++i) MN_ScreenSize(0);
  for (int i = 0; i < 20; ++i) MN_SfxVolume(1);
  EXPECT_EQ(std::tuple(mouse_sensitivity, screenblocks, sfx_volume), std::tuple(9, 3, 15));
  // The volume is a global, and the plain TEST below does not run the SetUp that would silence it.
  sfx_volume = 0;
}

TEST_F(SarnuMenu, TheLoadPageShowsOnlyFilledSlots) {
  slots[1] = "SECOND";
  Press(key_menu_load);
  // Nothing is loaded and the menu stays open, so the cursor can go on to slot 1.
  Press(key_menu_forward);  // Slot 0 is empty.
  EXPECT_TRUE(flow.menu_active);
  EXPECT_TRUE(requests.loads.empty());
  Press(key_menu_down);
  Press(key_menu_forward);
  EXPECT_EQ(requests.loads, std::vector{1});
  EXPECT_FALSE(flow.menu_active);
}

TEST_F(SarnuMenu, TheSuicideQuestionAsksForTheDeath) {
  Press(key_menu_detail);
  EXPECT_EQ(menu_state.question, Question::Suicide);
  Press(key_menu_abort);
  EXPECT_EQ(requests.suicides, 0);
  Press(key_menu_detail);
  Press(key_menu_confirm);
  EXPECT_EQ(requests.suicides, 1);
  EXPECT_EQ(menu_state.question, Question::None);
}

TEST(SarnuMenuText, CharactersBeyondTheFontAndGlyphsOffTheScreen) {
  LoadScreens();
  MN_LoadFonts();
  std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
  // A small letter takes its capital; a code beyond the font is a blank of 5.
  MN_DrawTextA("a\x7f\xc8Z", 10, 20);
  EXPECT_EQ(UnitPixel(10, 20), 'A');
  // Glyphs are 3 wide but advance by 2, so "Z" starts at 10 + 2 + 5 + 5 = 22. The large font's are
  // 4 wide and advance by 3.
  EXPECT_EQ(UnitPixel(12 + 5 + 5, 20), 'Z');
  EXPECT_EQ(MN_WidthOfTextA("a\x7f\xc8Z"), 2 + 5 + 5 + 2);
  EXPECT_EQ(MN_WidthOfTextB("ab"), 6);
  // Past the right and lower edges, and left of 0: nothing, rather than a fatal error.
  MN_DrawTextA("WWWW", 316, 20);
  MN_DrawTextA("W", 10, 199);
  MN_DrawTextB("W", -2, 10);
  EXPECT_EQ(UnitPixel(316, 20), 'W');
  // The first "W" covers 316-318. The second would start at 318 and need column 320, so it is left
  // out whole and 319 stays 0.
  EXPECT_EQ(UnitPixel(319, 20), 0);
  EXPECT_EQ(UnitPixel(10, 199), 0);
}

}  // namespace
}  // namespace tw::sarnu
