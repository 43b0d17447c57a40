// Morvant's menus: offered every event first, ticked by the tic loop and drawn over everything.
// Rows are words in the large font; opening a menu pauses a single-player game.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/d_event.h"

namespace tw::morvant {

enum class Question : int32_t { None, Quit, EndGame, QuickSave, QuickLoad };

// Read by the game's start-up, the status bar and the tests.
struct MenuState {
  Question question = Question::None;
  int32_t help_page = 0;  // 0: none; 1-3 the pages after "TITLE".
  int32_t episode = 1;    // Chosen on the episode page.
  // 0 none; -1 to be chosen with the next save or load; else the slot + 1.
  int32_t quick_save_slot = 0;
  int32_t quick_load_slot = 0;
  bool sound_changed = false;  // The effects volume moved and is not yet built for good.
};
inline MenuState menu_state;

void MN_Init();
void MN_MenuTicker();
bool MN_MenuResponder(const InputEvent& event);
void MN_DrawMenu();

// A yes-or-no question stands in the middle of the screen, without a menu.
bool MN_QuestionUp();
// Takes the question down without an answer.
void MN_DropQuestion();

void MN_OpenMenu();
void MN_CloseMenu();

// The six slots' texts, from the first 16 bytes of their files.
void MN_ReadSlotDescriptions();

int32_t MN_ChooseEpisode(int32_t episode);
int32_t MN_ChooseSkill(int32_t skill);

// In the small and the large menu font, at 320x200 coordinates (see mn_text.h).
void MN_DrawTextSmall(std::string_view text, int x, int y);
void MN_DrawTextLarge(std::string_view text, int x, int y);
int MN_TextSmallWidth(std::string_view text);
int MN_TextLargeWidth(std::string_view text);

}  // namespace tw::morvant
