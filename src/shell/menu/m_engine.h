// Menus whose rows are pictures, with a moving cursor and yes-or-no prompts. A game brings the
// pages, and a responder that tries in turn: name entry, the prompt, its shortcuts, M_Navigate.
// Whether any of it is up is `flow.menu_active`.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/menu/m_input.h"

namespace tw {

enum class ItemStatus {
  Spacer,  // Up and down pass over it.
  Inert,
  Plain,   // The routine gets the row's number.
  Slider,  // The routine gets 0 for less and 1 for more.
};

struct MenuItem {
  ItemStatus status = ItemStatus::Spacer;
  std::string_view picture = "";
  char hot_key = 0;
  void (*routine)(int choice) = nullptr;
};

struct Menu {
  std::span<MenuItem> items;
  Menu* previous = nullptr;
  void (*draw)() = nullptr;  // The title and whatever else is not a row's picture.
  int x = 0;
  int y = 0;
  int last_item = 0;  // Where the cursor is when the menu is entered.
};

enum class MenuSound { Move, Slide, Choose, Back, Close };

struct MenuRules {
  Menu* main_menu;
  int row_height;
  std::span<const std::string_view> cursor_pictures;
  int cursor_tics;
  int cursor_indent;  // To the left of the rows.
  void (*play)(MenuSound sound);
  void (*draw_text)(int x, int y, std::string_view text);
  void (*closed)() = nullptr;
};

struct MenuCursor {
  Menu* menu = nullptr;
  int row = 0;
};

inline MenuCursor menu_cursor;

void M_InitMenus(const MenuRules& rules);
const MenuRules& M_MenuRules();

// Does nothing while a menu is up.
void M_OpenMainMenu();
void M_SetMenu(Menu& menu);
// Opens the menus at this one's first row.
void M_JumpToMenu(Menu& menu);
void M_CloseMenu();

// Moves the cursor or works its row. False for a key that means nothing here.
bool M_Navigate(MenuPress press);

// A question runs `on_confirm` if the answer is yes; without one, any key dismisses the text.
void M_StartPrompt(std::string text, void (*on_confirm)() = nullptr);
void M_StopPrompt();
bool M_PromptShown();
std::string_view M_PromptText();  // Empty when none is shown.
bool M_IsAsking(void (*on_confirm)());
// Closes the menus with the prompt. False for a key that is no answer.
bool M_AnswerPrompt(KeyCode key);

// What a slider's routine does: one step, as long as that leads towards 0..highest.
void M_Slide(int& value, int choice, int highest);

// Steps the gamma correction on, applies it, and gives the new level.
int M_NextGammaLevel();

void M_MenuTicker();

// The prompt or else the current menu, if either is up.
void M_DrawMenuOrPrompt();

// The picture of a slider, whose knob may be lower or higher than its track.
void M_DrawSliderTrack(int x, int y, int steps);
void M_DrawSliderKnob(int x, int y, int steps, int value);
inline constexpr int kSliderStepWidth = 8;

}  // namespace tw
