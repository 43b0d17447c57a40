// Sarnu's menus: offered every event first, ticked by the tic loop and drawn over everything.
// Rows are words in the large font; the function keys reach pages and questions directly, and
// opening a menu pauses a single-player game.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"
#include "sarnu/data/classes.h"
#include "sarnu/ui/mn_text.h"

namespace tw::sarnu {

enum class Question : int32_t { None, Quit, EndGame, QuickSave, QuickLoad, Suicide };

enum MenuPage : int32_t {
  kMainPage,
  kClassPage,
  kSkillPage,
  kOptionsPage,
  kOptions2Page,
  kFilesPage,
  kLoadPage,
  kSavePage
};

struct MenuState {
  Question question = Question::None;
  int32_t info_page = 0;  // 0 none; 1-3 the pages after "TITLE".
  PlayerClass chosen_class = PlayerClass::Fighter;
  // 0 not set; -1 to be chosen with the next save or load; else the slot + 1.
  int32_t quick_save_slot = 0;
  int32_t quick_load_slot = 0;
  bool music_paused_by_volume = false;
};
inline MenuState menu_state;

// Also brings the settings read from the configuration into their ranges, and gives the automap
// its text and status-bar hooks.
void MN_Init();
// 1 when the menu takes the event.
int32_t MN_HandleKey(const InputEvent& event);
void MN_MenuTicker();
void MN_DrawMenus();

void MN_OpenMenu();
void MN_CloseMenu();
void MN_ReadSlotTexts();

// The name the game's loop knows it by.
inline bool MN_Responder(const InputEvent& event) { return MN_HandleKey(event) != 0; }

// Item routines that other screens and keys reach as well.
int32_t MN_NetCheck(int32_t kind);
void MN_RefuseInNetGame(int32_t kind);
int32_t MN_ChooseClass(int32_t player_class);
int32_t MN_ChooseSkill(int32_t skill);
int32_t MN_ShowInfo(int32_t);
int32_t MN_AskQuit(int32_t);
int32_t MN_AskEndGame(int32_t);
int32_t MN_ToggleMessages(int32_t);
int32_t MN_MouseSensitivity(int32_t direction);
int32_t MN_SfxVolume(int32_t direction);
int32_t MN_MusicVolume(int32_t direction);
int32_t MN_ScreenSize(int32_t direction);
int32_t MN_SaveSlotChosen(int32_t slot);
int32_t MN_LoadSlotChosen(int32_t slot);

}  // namespace tw::sarnu
