/*
 * Feeds key events to MN_MenuResponder and then reads the globals the menu works on: text_menu for
 * page and row, menu_state for help pages and questions, save_slots for the names, flow and game
 * for the open and paused flags. No test runs a tic, so a chosen action shows up only as a
 * request, such as game_action or save_request. Tests reach their page by key, so the order of
 * presses matters: a key acts on whatever page and row the earlier ones led to.
 */
#include <sys/stat.h>

#include "engine/config/m_controls.h"
#include "morvant/game/g_game.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/mn_menu.h"
#include "screen.h"
#include "shell/menu/m_text_menu.h"

namespace tw::morvant {
namespace {

class MorvantMenu : public MorvantScreen {
 protected:
  // The base SetUp clears flow, so the level state has to be set after it; without it the save
  // keys would be refused.
  void SetUp() override {
    MorvantScreen::SetUp();
    CT_InitChat();
    MN_Init();
    flow.state = GameState::Level;
  }

  // typed stays 0 for keys that enter no character; letters are passed as both key and typed.
  static bool Press(KeyCode key, int typed = 0) {
    return MN_MenuResponder({EventType::KeyDown, key, typed});
  }
  static void Type(std::string_view text) {
    for (const char c : text) Press(c, c);
  }

  // The open page and its selected row, both counted from 0.
  static std::pair<int, int> At() { return {text_menu.menu, text_menu.row}; }
};

// Page numbers as text_menu.menu holds them; the skill page, 2, is written out where it is used.
constexpr int kMain = 0;
constexpr int kOptions = 3;
constexpr int kFiles = 5;
constexpr int kSave = 7;

TEST_F(MorvantMenu, KeysMoveThroughTheRowsAndPages) {
  EXPECT_TRUE(Press(key_menu_activate));
  EXPECT_TRUE(flow.menu_active);
  EXPECT_TRUE(game.paused);
  EXPECT_EQ(At(), std::pair(kMain, 0));
  // The main page has five rows, so five steps down come back to row 0, and one step up from there
  // lands on row 4.
  for (int i = 0; i < 5; ++i) Press(key_menu_down);
  EXPECT_EQ(At(), std::pair(kMain, 0));  // Around the end.
  Press(key_menu_up);
  EXPECT_EQ(At(), std::pair(kMain, 4));
  Press('o', 'o');  // The first row from the top, though it lies above.
  EXPECT_EQ(At(), std::pair(kMain, 1));
  EXPECT_FALSE(Press('x', 'x'));

  Press(key_menu_forward);
  EXPECT_EQ(At(), std::pair(kOptions, 0));
  for (int i = 0; i < 3; ++i) Press(key_menu_down);
  EXPECT_EQ(At(), std::pair(kOptions, 4));  // Past the empty row.
  Press(key_menu_back);
  EXPECT_EQ(At(), std::pair(kMain, 1));
  Press(key_menu_forward);
  EXPECT_EQ(At(), std::pair(kOptions, 4));  // Each page keeps its row.

  Press(key_menu_activate);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_FALSE(game.paused);
}

TEST_F(MorvantMenu, TheSkillPageStartsTheChosenEpisode) {
  // Cleared first, so that NewGame below can only come from the menu.
  game_action = GameAction::Nothing;
  Press(key_menu_activate);
  Press(key_menu_forward);
  Press(key_menu_down);
  Press(key_menu_forward);
  // Rows count from 0 and episodes from 1, so row 1 of the episode page gives episode 2.
  EXPECT_EQ(menu_state.episode, 2);
  EXPECT_EQ(At(), std::pair(2, 2));  // The skill page starts at the middle skill.
  Press(key_menu_forward);
  EXPECT_EQ(game_action, GameAction::NewGame);
  EXPECT_FALSE(flow.menu_active);
}

TEST_F(MorvantMenu, SlidersStayWithinTheirRanges) {
  // Both settings start one step from their limit: of three presses the first moves the value, 8
  // to 9 and 4 to 3, and the other two must change nothing.
  mouse_sensitivity = 8;
  screenblocks = 4;
  Press(key_menu_activate);
  Type("o");
  Press(key_menu_forward);
  Press(key_menu_down);
  Press(key_menu_down);
  for (int i = 0; i < 3; ++i) Press(key_menu_right);
  EXPECT_EQ(mouse_sensitivity, 9);
  Type("m");  // The first row from the top that starts with it.
  EXPECT_EQ(At(), std::pair(kOptions, 1));
  Press(key_menu_up);
  Press(key_menu_up);  // Around the top to "MORE...".
  Press(key_menu_forward);
  for (int i = 0; i < 3; ++i) Press(key_menu_left);
  EXPECT_EQ(screenblocks, 3);
}

// A setting from the file may lie far outside the slider: only its knob is held on the track.
TEST_F(MorvantMenu, TheSensitivityKnobStaysOnItsTrack) {
  mouse_sensitivity = 200;
  Press(key_menu_activate);
  Type("o");
  Press(key_menu_forward);
  MN_DrawMenu();
  // Drawing must not write the held position back into the setting.
  EXPECT_EQ(mouse_sensitivity, 200);
}

TEST_F(MorvantMenu, HelpShowsThreePagesAndEscapeEndsIt) {
  Press(key_menu_help);
  // help_page goes 1, 2, 3 and back to 0, which means that no help is showing; the menu closes
  // along with it.
  EXPECT_EQ(menu_state.help_page, 1);
  EXPECT_TRUE(flow.menu_active);
  Press('a', 'a');
  Press('a', 'a');
  EXPECT_EQ(menu_state.help_page, 3);
  Press('a', 'a');
  EXPECT_EQ(menu_state.help_page, 0);
  EXPECT_FALSE(flow.menu_active);

  Press(key_menu_help);
  Press('a', 'a');
  // Escape leaves from page 2, without passing through the third.
  Press(kKeyEscape);
  EXPECT_EQ(menu_state.help_page, 0);
  EXPECT_FALSE(flow.menu_active);
}

// The title pages have no level to save.
TEST_F(MorvantMenu, SavingIsRefusedOutsideLevelPlay) {
  flow.state = GameState::Intermission;
  EXPECT_FALSE(Press(key_menu_save));
  EXPECT_FALSE(Press(key_menu_qsave));
  EXPECT_FALSE(flow.menu_active);
  flow.state = GameState::DemoScreen;
  Press(key_menu_activate);
  Type("g");
  Press(key_menu_forward);
  Type("s");
  Press(key_menu_forward);
  EXPECT_EQ(At(), std::pair(kFiles, 1));

  // The same press on the same row now opens the save page, so it was the state alone that held it
  // back.
  flow.state = GameState::Level;
  Press(key_menu_forward);
  EXPECT_EQ(At(), std::pair(kSave, 0));
}

TEST_F(MorvantMenu, ASaveNameTakesSixteenCapitalsAndEscapeRestoresTheOldOne) {
  Press(key_menu_save);
  Press(key_menu_forward);
  EXPECT_TRUE(save_slots.editing);
  // The semicolon is dropped and letters become capitals; "ABC-" and twelve digits make sixteen,
  // so the last four digits find no room.
  Type("ab;c-0123456789012345");
  EXPECT_EQ(M_SlotText(0), "ABC-012345678901");
  Press(kKeyBackspace);
  EXPECT_EQ(M_SlotText(0), "ABC-01234567890");
  Press(kKeyEscape);
  EXPECT_FALSE(save_slots.editing);
  EXPECT_FALSE(flow.menu_active);
  // The slot was empty before the edit, so the old name that comes back is an empty one and the
  // slot stays unused.
  EXPECT_EQ(M_SlotText(0), "");
  EXPECT_EQ(save_slots.used[0], 0);
}

TEST_F(MorvantMenu, TheFirstQuickSaveChoosesItsSlotAndTheNextAsks) {
  Press(key_menu_qsave);
  EXPECT_EQ(At(), std::pair(kSave, 0));
  // -1 stands while the player has still to choose the slot.
  EXPECT_EQ(menu_state.quick_save_slot, -1);
  Press(key_menu_down);
  Press(key_menu_down);
  Press(key_menu_forward);
  Type("keep");
  // The first forward press began the editing; this one ends it and files the request.
  Press(key_menu_forward);
  EXPECT_FALSE(flow.menu_active);
  EXPECT_FALSE(save_slots.editing);
  // The quick-save slot counts from 1, so row 2 is stored as 3, while save_request.slot counts
  // from 0.
  EXPECT_EQ(menu_state.quick_save_slot, 3);
  EXPECT_EQ(M_SlotText(2), "KEEP");
  EXPECT_EQ(save_request.slot, 2);
  EXPECT_EQ(save_request.description, "KEEP");

  Press(key_menu_qsave);
  EXPECT_EQ(menu_state.question, Question::QuickSave);
  EXPECT_TRUE(game.paused);
  EXPECT_FALSE(Press('q', 'q'));  // No answer.
  Press(kKeyEscape);
  EXPECT_EQ(menu_state.question, Question::None);
  EXPECT_FALSE(game.paused);
}

TEST_F(MorvantMenu, EndingTheGameIsRefusedInNetworkGames) {
  // Only netgame differs between the two presses, so the question depends on it alone.
  game.netgame = true;
  Press(key_menu_endgame);
  EXPECT_EQ(menu_state.question, Question::None);
  game.netgame = false;
  Press(key_menu_endgame);
  EXPECT_EQ(menu_state.question, Question::EndGame);
}

// Slots are read, never written, so one the player may not write still shows.
TEST_F(MorvantMenu, SlotListShowsReadOnlyAndEmptySlots) {
  test::TempFolder folder;
  flow.save_directory = folder.path() + "/";
  // With an empty name fopen would return null, and the writes below would be handed that.
  if (SV_SaveFileName(0).empty()) GTEST_SKIP() << "no save files without the game flow";
  const std::string first = "FIRST GAME\0\0\0\0\0\0 and the rest of the file";
  test::TempFolder().Write("unused", "");
  std::FILE* file = std::fopen(SV_SaveFileName(0).c_str(), "wb");
  std::fwrite(first.data(), 1, first.size(), file);
  std::fclose(file);
  file = std::fopen(SV_SaveFileName(1).c_str(), "wb");
  std::fputs("LOCKED", file);
  std::fclose(file);
  // The mode is changed only after the file has been written, since opening it for writing could
  // fail afterwards.
  chmod(SV_SaveFileName(1).c_str(), 0444);
  // The third slot must have no file at all, which is what shows as an empty name and used 0.
  std::remove(SV_SaveFileName(2).c_str());

  MN_ReadSlotDescriptions();
  EXPECT_EQ(M_SlotText(0), "FIRST GAME");
  EXPECT_EQ(save_slots.used[0], 1);
  EXPECT_EQ(M_SlotText(1), "LOCKED");
  // Six bytes are enough for a slot to count as used, with no padding after the name.
  EXPECT_EQ(save_slots.used[1], 1);
  EXPECT_EQ(M_SlotText(2), "");
  EXPECT_EQ(save_slots.used[2], 0);

  Press(key_menu_load);
  Press(key_menu_down);
  Press(key_menu_down);
  Press(key_menu_forward);  // An empty slot loads nothing.
  EXPECT_TRUE(flow.menu_active);
}

}  // namespace
}  // namespace tw::morvant
