/*
 * Drives the menus through key events and checks what comes out: the cursor's menu and row, the
 * prompt text, the settings, and the words and sounds that the recorders in screens.cpp put into
 * calls. Menus, cursor, flow and settings are globals, so the fixture puts them back before a test
 * and a test then reads as one session, each key press building on the state left by the one
 * before. The order of presses therefore matters, and so does clearing calls between steps when a
 * later check names the whole list. Where a test looks at what Press returns, true means the menu
 * took the event and false that it is left to the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "net/d_loop.h"
#include "pictures.h"
#include "platform/keys.h"
#include "quarle/play/p_player.h"
#include "quarle/save/sv_save.h"
#include "quarle/ui/hu_hud.h"
#include "quarle/ui/m_menu.h"
#include "quarle/ui/m_pages.h"
#include "screens.h"
#include "shell/g_flow.h"
#include "shell/menu/m_engine.h"
#include "shell/menu/m_slots.h"
#include "support/files.h"

namespace tw::quarle {
namespace {

using test::calls;
using Words = std::vector<std::string>;
using Spot = std::pair<const Menu*, int>;

// Adds the menus' own state to the game that QuarleScreen sets up: remembered rows, choices,
// cursor and glyphs.
class QuarleMenu : public test::QuarleScreen {
 protected:
  void SetUp() override {
    QuarleScreen::SetUp();
    test::LoadPictures();
    // A new display, where nobody is typing a chat line, which would take the view size keys.
    HU_EndDisplay();
    HU_BeginLevel();
    // A menu opens on the row it remembers in last_item, so rows left by an earlier test would
    // shift the key counts here. The skill menu starts on row 1, which the new game test relies
    // on.
    for (Menu* menu : {&main_menu, &options_menu, &sound_menu, &skill_menu, &naming_menu,
                       &save_menu, &load_menu}) {
      menu->last_item = menu == &skill_menu ? 1 : 0;
    }
    menu_choices = {};
    M_Init();
    // Cleared last, so that nothing recorded during the set-up counts in a test.
    calls = {};
  }

  // Navigation keys leave typed at 0; shortcuts and names need the character as well, because
  // those are matched by what was typed rather than by the key.
  static bool Press(KeyCode key, int typed = 0) {
    return M_HandleEvent({EventType::KeyDown, key, typed});
  }
  static void Type(std::string_view text) {
    for (const char c : text) Press(c, c);
  }
  // Menu and row are compared as one value, since the same row number on another menu would be
  // wrong.
  static Spot At() { return {menu_cursor.menu, menu_cursor.row}; }
};

TEST_F(QuarleMenu, KeysMoveThroughRowsAndPages) {
  EXPECT_TRUE(Press(key_menu_activate));
  EXPECT_TRUE(flow.menu_active);
  EXPECT_TRUE(M_MenuPausesGame());
  Press(key_menu_up);
  EXPECT_EQ(At(), Spot(&main_menu, 5));  // Around the top.
  Press('o', 'o');
  EXPECT_EQ(At(), Spot(&main_menu, 1));
  // No row of the main menu has this shortcut, so the key is not taken.
  EXPECT_FALSE(Press('x', 'x'));
  Press(key_menu_forward);
  Press(key_menu_down);
  // Only the second step down is listened to. It goes from row 1 over blank row 2 to row 3 and
  // sounds once for each row passed, hence two stops.
  calls.sounds.clear();
  Press(key_menu_down);
  EXPECT_EQ(At(), Spot(&options_menu, 3));  // Past the blank row.
  EXPECT_EQ(calls.sounds, (std::vector{Sound::PlatformStop, Sound::PlatformStop}));
  Press(key_menu_back);
  EXPECT_EQ(At(), Spot(&main_menu, 1));
  calls.sounds.clear();
  Press(key_menu_activate);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_FALSE(M_MenuPausesGame());
  EXPECT_EQ(calls.sounds, std::vector{Sound::MetalHit});
}

// Caps lock types nothing, and so finds the next row without a shortcut: a blank one.
TEST_F(QuarleMenu, ShortcutsSearchOnwardsAndCapsLockFindsABlankRow) {
  Press(key_menu_volume);
  EXPECT_EQ(At(), Spot(&sound_menu, 0));
  Press(kKeyCapsLock);
  EXPECT_EQ(menu_cursor.row, 1);
  // The search starts below the cursor: from row 1 it meets row 2 first, and from row 2 it goes on
  // to row 6.
  Press('m', 'm');
  EXPECT_EQ(menu_cursor.row, 2);
  Press('m', 'm');
  EXPECT_EQ(menu_cursor.row, 6);  // Mouse sensitivity has the same shortcut.
  // Nothing below row 6 matches, so the search goes round the end and comes to row 2 again.
  Press('m', 'm');
  EXPECT_EQ(menu_cursor.row, 2);
}

TEST_F(QuarleMenu, SlidersStayWithinTheirRanges) {
  // Each slider starts one step from its limit and is pushed twice, so the second push has to be
  // held back.
  sfx_volume = 14;
  voice_volume = 1;
  mouse_sensitivity = 8;
  Press(key_menu_volume);
  Press(key_menu_right);
  Press(key_menu_forward);  // A slider's forward is a step up.
  Press('v', 'v');
  Press(key_menu_left);
  Press(key_menu_left);
  Press(key_menu_down);  // Past the blank row to the mouse.
  Press(key_menu_right);
  Press(key_menu_right);
  // Levels are passed on as eight times the setting: 14 steps to 15, which is 120. The second push
  // changes nothing but still sends the level again.
  EXPECT_EQ(calls.flow, (Words{"sfx 120", "sfx 120", "voices 0", "voices 0"}));
  EXPECT_EQ(mouse_sensitivity, 9);

  Press(key_menu_back);  // The options' cursor was never moved.
  // From row 0 the first press goes round to row 3, and the second passes blank row 2 to row 1.
  Press(key_menu_up);
  Press(key_menu_up);
  EXPECT_EQ(At(), Spot(&options_menu, 1));
  Press(key_menu_right);
  EXPECT_EQ(screenblocks, 11);
  Press(key_menu_right);
  EXPECT_EQ(screenblocks, 11);
  Press(key_menu_left);
  EXPECT_EQ(screenblocks, 10);
  // The step follows the size, 7 for 10 blocks and 8 for 11. Had the refused press still counted,
  // the step would now be 8.
  EXPECT_EQ(menu_choices.view_size_step, 7);
}

TEST_F(QuarleMenu, ANewGameIsNamedIntoASlotBeforeItStarts) {
  Press(key_menu_activate);
  Press(key_menu_forward);
  EXPECT_EQ(At(), Spot(&skill_menu, 1));
  Press('e', 'e');
  Press(key_menu_forward);
  EXPECT_EQ(At(), Spot(&naming_menu, 0));
  EXPECT_EQ(M_SlotDescription(2), "empty slot");
  // Slot shortcuts count from 1 and slots from 0, so 3 picks slot 2.
  Press('3', '3');
  Press(key_menu_forward);
  EXPECT_TRUE(M_EnteringName());
  Press(kKeyEnter);  // An empty name starts nothing.
  EXPECT_FALSE(M_EnteringName());
  EXPECT_TRUE(calls.flow.empty());

  // The naming menu is still open on the same slot, so forward begins the name again.
  Press(key_menu_forward);
  Type("hero");
  Press(kKeyEnter);
  // The old game's files are cleared before the save under the new name, and the game is requested
  // last. The final 2 is the map, not the slot, and the 3 is the skill.
  EXPECT_EQ(calls.flow,
            (Words{"clear current", "begin save 2 HERO", "save request", "new game 3 2"}));
  EXPECT_FALSE(flow.menu_active);
  // The slot was picked on the naming menu, yet the save menu remembers it too, and it becomes the
  // quick slot.
  EXPECT_EQ(save_menu.last_item, 2);
  EXPECT_EQ(menu_choices.chosen_slot, 2);
}

// Once the skill menu has been left, the main menu's save row saves the game in progress.
TEST_F(QuarleMenu, BackingOutOfANewGameLeavesTheSaveRowASave) {
  Press(key_menu_activate);
  Press(key_menu_forward);
  Press(key_menu_back);
  Press('s', 's');
  Press(key_menu_forward);
  EXPECT_EQ(At(), Spot(&save_menu, 0));
  Press(key_menu_forward);
  Type("mine");
  Press(kKeyEnter);
  // A new game would also have recorded "clear current" and "new game". The name is MINE alone, so
  // typing replaced the "empty slot" text rather than adding to it.
  EXPECT_EQ(calls.flow, (Words{"begin save 0 MINE", "save request"}));
}

TEST_F(QuarleMenu, ANameTakesTwentyThreeCharactersAndEscapeRestoresIt) {
  Press(key_menu_save);
  Press(key_menu_forward);
  Type(std::string(24, 'a'));
  EXPECT_EQ(M_SlotDescription(0), std::string(23, 'A'));
  // One backspace leaves 22, so the twenty-fourth character was dropped and not kept out of sight.
  Press(kKeyBackspace);
  EXPECT_EQ(M_SlotDescription(0), std::string(22, 'A'));
  Press(kKeyEscape);
  EXPECT_EQ(M_SlotDescription(0), "empty slot");
  // Escape ends the typing and not the menu.
  EXPECT_TRUE(flow.menu_active);
}

TEST_F(QuarleMenu, TheSaveKeyNeedsALivingPlayerInALevelOfASinglePlayerGame) {
  struct Case {
    const char* what;
    void (*arrange)();
    // Whether the menu is active afterwards, which a prompt on its own also brings about.
    bool opens;
    std::string_view message;
  };
  const Case cases[] = {
      {"network game", [] { game.netgame = true; }, false, ""},
      {"dead", [] { players[0].health = 0; }, false, ""},
      {"burning", [] { players[0].cheats.Toggle(kCheatBurning); }, false, ""},
      {"no game", [] { flow.user_game = false; }, true,
       "you're not playing a game\n\npress a key."},
      {"finale", [] { flow.state = GameState::Finale; }, true, ""},
  };
  for (const Case& c : cases) {
    // Run by hand because the cases change globals: without it a dead player would still be dead
    // in the next case, and the sounds would add up.
    SetUp();
    c.arrange();
    Press(key_menu_save);
    EXPECT_EQ(calls.sounds, std::vector{c.opens ? Sound::Switch : Sound::Oof}) << c.what;
    EXPECT_EQ(flow.menu_active, c.opens) << c.what;
    EXPECT_EQ(M_PromptText(), c.message) << c.what;
    // The save page opens in none of the cases. In the finale the key brings up the main menu
    // instead.
    EXPECT_EQ(menu_cursor.menu, &main_menu) << c.what;
  }
}

TEST_F(QuarleMenu, VersionTwelveSavesAtOnceAndQuickLoadsFromTheLoadKey) {
  game.version = GameVersion::Quarle1_2;
  Press(key_menu_save);
  EXPECT_EQ(M_PromptText(), "you haven't picked a\nquicksave slot yet!\n\npress a key.");
  Press(' ');

  // Set directly, as if slot 4 had been picked before. The save then goes ahead without a
  // question, under the text an unnamed slot shows.
  menu_choices.chosen_slot = 4;
  Press(key_menu_save);
  EXPECT_EQ(calls.flow, (Words{"begin save 4 empty slot", "save request"}));
  EXPECT_FALSE(flow.menu_active);

  calls = {};
  Press(key_menu_qload);
  // In this version the quick load key takes a screenshot, and the load key asks about the quick
  // slot.
  EXPECT_EQ(calls.flow, Words{"screenshot"});
  Press(key_menu_load);
  EXPECT_EQ(M_PromptText(), "do you want to quickload\n\n'empty slot'?\n\npress y or n.");
  Press(key_menu_confirm);
  EXPECT_EQ(calls.flow, (Words{"screenshot", "begin load 4 empty slot"}));
}

TEST_F(QuarleMenu, TheLoadMenuOffersTheSlotsThatHoldAName) {
  const tw::test::TempFolder folder;
  // The slash is needed because folder names are appended to save_root as they are.
  save_root = folder.path() + "/";
  // The length is given because a plain literal would end at its first zero byte.
  folder.Write("qrlesav1.qsg/name", std::string("FIRST\0\0\0", 8));
  folder.Write("qrlesav4.qsg/name", "ABCDEFGHIJKLMNOPQRSTUVWX");  // No terminator.
  Press(key_menu_load);
  EXPECT_EQ(At(), Spot(&load_menu, 0));
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const bool named = slot == 1 || slot == 4;
    EXPECT_EQ(load_menu.items[slot].status, named ? ItemStatus::Plain : ItemStatus::Inert);
  }
  // The file holds 24 letters, A to X. The description keeps 23, so the X is cut.
  EXPECT_EQ(M_SlotDescription(4), "ABCDEFGHIJKLMNOPQRSTUVW");
  // The cursor is on slot 0, whose row is inert, so forward loads nothing.
  Press(key_menu_forward);
  EXPECT_TRUE(calls.flow.empty());
  Press('2', '2');
  Press(key_menu_forward);
  EXPECT_EQ(calls.flow, Words{"begin load 1 FIRST"});
  EXPECT_FALSE(flow.menu_active);
  EXPECT_EQ(menu_choices.chosen_slot, 1);

  // A slot of another version is refused, and becomes no quick slot.
  calls.load_accepted = false;
  Press(key_menu_load);
  Press('5', '5');
  Press(key_menu_forward);
  // The menu closes although the load was refused; the quick slot stays at 1 instead of becoming
  // 4.
  EXPECT_FALSE(flow.menu_active);
  EXPECT_EQ(menu_choices.chosen_slot, 1);
}

TEST_F(QuarleMenu, NetworkGamesRefuseSavesLoadsNewGamesAndEndings) {
  game.netgame = true;
  // The commands are called directly, so the keys bound to them play no part. A new game is
  // reached through the main menu's first row.
  const struct {
    void (*command)();
    std::string_view message;
  } cases[] = {
      {M_SaveCommand, "You can't save a netgame"},
      {M_QuickSaveCommand, "You can't save a netgame"},
      {M_LoadCommand, "you can't load while in a net game!\n\npress a key."},
      {M_QuickLoadCommand, "you can't quickload during a netgame!\n\npress a key."},
      {M_EndGameCommand, "you can't end a netgame!\n\npress a key."},
      {[] { main_menu.items[0].routine(0); },
       "you can't start a new game\nwhile in a network game.\n\npress a key."},
  };
  // There is no set-up between the cases, so each message has to be dismissed before the next
  // command can show its own.
  for (const auto& c : cases) {
    c.command();
    EXPECT_EQ(M_PromptText(), c.message);
    EXPECT_TRUE(Press('x', 'x'));  // Any key ends a message that asks nothing.
    EXPECT_FALSE(M_PromptShown());
  }
  EXPECT_TRUE(calls.flow.empty());
}

TEST_F(QuarleMenu, AQuickSaveFirstAsksForItsSlot) {
  Press(key_menu_qsave);
  EXPECT_EQ(At(), Spot(&save_menu, 0));
  // The quick slot holds this marker while the save menu is open to choose one; the save that
  // follows puts slot 3 in its place.
  EXPECT_EQ(menu_choices.chosen_slot, kPickingQuickSlot);
  Press('4', '4');
  Press(key_menu_forward);
  Type("q");
  Press(kKeyEnter);
  EXPECT_EQ(calls.flow, (Words{"begin save 3 Q", "save request"}));

  calls = {};
  Press(key_menu_qsave);
  // The recorder writes no file, so the name comes from what was typed into the slot.
  EXPECT_EQ(M_PromptText(), "quicksave over your game named\n\n'Q'?\n\npress y or n.");
  EXPECT_FALSE(Press('x', 'x'));  // Other keys go on to the game.
  // Refusing saves nothing and keeps the slot, so the next press asks the same question again.
  Press(key_menu_abort);
  EXPECT_TRUE(calls.flow.empty());
  Press(key_menu_qsave);
  Press(key_menu_confirm);
  EXPECT_EQ(calls.flow, (Words{"begin save 3 Q", "save request"}));
  EXPECT_EQ(calls.sounds.back(), Sound::MetalHit);
  EXPECT_FALSE(flow.menu_active);
}

TEST_F(QuarleMenu, QuittingAsksAndThenSaysFarewell) {
  // The tic count selects the farewell voice, so it is set here for the lump's name to be known.
  gametic = 10;
  Press(key_menu_quit);
  EXPECT_EQ(M_PromptText(), "Do you really want to leave?\n\n(press y to quit)");
  Press(key_menu_abort);
  EXPECT_FALSE(flow.menu_active);
  Press(key_menu_quit);
  Press(key_menu_confirm);
  EXPECT_EQ(calls.flow, (Words{"voice qfmrm3", "farewell"}));

  // The window's close button asks the same, and a second one answers it.
  calls = {};
  EXPECT_TRUE(M_HandleEvent({EventType::Quit}));
  EXPECT_TRUE(M_PromptShown());
  EXPECT_TRUE(M_HandleEvent({EventType::Quit}));
  EXPECT_EQ(calls.flow, (Words{"voice qfmrm3", "farewell"}));
  EXPECT_FALSE(M_PromptShown());
}

TEST_F(QuarleMenu, EndingAGameAsksFirst) {
  flow.user_game = false;
  Press(key_menu_endgame);
  // The key is answered by the switch sound first, and then the refusal sounds.
  EXPECT_EQ(calls.sounds, (std::vector{Sound::Switch, Sound::Oof}));
  flow.user_game = true;
  Press(key_menu_endgame);
  EXPECT_EQ(M_PromptText(), "are you sure you want\nto end the game?\n\npress y or n.");
  Press(key_menu_confirm);
  EXPECT_EQ(calls.flow, Words{"title"});
  EXPECT_FALSE(flow.menu_active);
}

TEST_F(QuarleMenu, FunctionKeysToggleAutomaticHealingAndConversationText) {
  // The fixture does not reset this setting, so the test gives it a known start.
  show_talk = 0;
  Press(key_menu_detail);
  EXPECT_TRUE(players[0].cheats.Has(kCheatAutoHeal));
  EXPECT_EQ(players[0].message, "Auto use health ON");
  Press(key_menu_detail);
  EXPECT_FALSE(players[0].cheats.Has(kCheatAutoHeal));
  EXPECT_EQ(players[0].message, "Auto use health OFF");
  Press(key_menu_messages);
  EXPECT_EQ(show_talk, 1);
  EXPECT_EQ(players[0].message, "Conversation Text On");

  game.netgame = true;  // Healing is a single player's choice.
  Press(key_menu_detail);
  // Two presses left the flag clear, so a toggle that still worked would show it set here.
  EXPECT_FALSE(players[0].cheats.Has(kCheatAutoHeal));
}

TEST_F(QuarleMenu, TheHelpPagesFollowEachOtherAndClose) {
  Press(key_menu_help);
  EXPECT_EQ(At(), Spot(&first_help, 0));
  EXPECT_TRUE(M_MenuPausesGame());
  Press(key_menu_forward);
  EXPECT_EQ(menu_cursor.menu, &second_help);
  Press(key_menu_forward);
  EXPECT_EQ(menu_cursor.menu, &third_help);
  Press(key_menu_forward);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_FALSE(M_MenuPausesGame());
}

TEST_F(QuarleMenu, TheViewSizeKeysWaitWhileTheMapIsShown) {
  Press(key_menu_decscreen);
  EXPECT_EQ(screenblocks, 9);
  flow.automap_active = true;
  // The key is left for the map. From 9 there is room to grow, as the size began at 10, so it is
  // not the upper limit that holds it.
  EXPECT_FALSE(Press(key_menu_incscreen));
  EXPECT_EQ(screenblocks, 9);
}

}  // namespace
}  // namespace tw::quarle
