// Menus whose rows are words in a large font, 20 units apart, found by number in a table of
// pages; with a blinking cursor, sliders of pictures, and six save slots whose descriptions are
// typed in place. A game brings the pages, the fonts and the sounds, and its own responder.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "shell/menu/m_engine.h"

namespace tw {

enum class RowKind : int32_t {
  Empty,      // Up and down pass over it.
  Call,       // Forward calls the routine with the option; a nonzero result opens the target.
  LeftRight,  // The routine gets 0 for left and 1 for right.
  OpenMenu,   // Forward opens the target.
  Inert,
};

inline constexpr int32_t kNoMenu = 8;

struct TextMenuItem {
  RowKind kind = RowKind::Empty;
  std::string_view text = "";
  int32_t (*routine)(int32_t option) = nullptr;
  int32_t option = 0;
  int32_t target = kNoMenu;
};

struct TextMenu {
  int32_t x = 0;
  int32_t y = 0;
  void (*draw)() = nullptr;
  std::span<TextMenuItem> items;
  int32_t last_item = 0;
  int32_t previous = kNoMenu;
};

struct TextMenuRules {
  std::span<TextMenu* const> menus;  // By number.
  // The game's two fonts, at 320x200 coordinates.
  void (*draw_large)(std::string_view text, int x, int y);
  void (*draw_small)(std::string_view text, int x, int y);
  void (*play)(MenuSound sound);
  void (*close)();  // The game's own closing: unpausing, sounds, messages.
  // Passes a row's text through the patch-file strings before its first letter is compared.
  const char* (*lookup)(const char* text) = nullptr;
};

inline constexpr int kTextMenuRowHeight = 20;
inline constexpr int kSlotTextSize = 18;  // 16 characters, the cursor and the terminator.
inline constexpr int kLongestSlotText = 16;

struct TextMenuState {
  int32_t menu = 0;
  int32_t row = 0;
  int32_t tics = 0;  // While a menu is up.
};
inline TextMenuState text_menu;

struct SaveSlots {
  std::array<std::array<char, kSlotTextSize>, 6> text{};
  std::array<int32_t, 6> used{};  // Raised while a new text is typed.
  bool loaded = false;
  bool editing = false;
  int32_t edited_slot = 0;
  int32_t length = 0;
  std::array<char, kSlotTextSize> old_text{};
};
inline SaveSlots save_slots;

void M_InitTextMenus(const TextMenuRules& rules);
TextMenu& M_TextMenu(int32_t number);
TextMenu& M_CurrentTextMenu();

// The current menu remembers its row, and the new one starts at its own.
void M_EnterTextMenu(int32_t number);

// The keys of an open menu, not editing: moving, sliding, choosing, closing, going back, and a
// typed character that jumps to the first row starting with it. False for a key that means nothing.
bool M_NavigateTextMenu(MenuPress press);

// Typing a slot's description. The first starts it and keeps the old text; Enter works the row.
void M_BeginSlotEdit(int32_t slot);
void M_TypeIntoSlot(MenuPress press);
// The text without the cursor.
std::string_view M_SlotText(int32_t slot);

void M_DrawTextMenu();
// Of `steps` positions on a row of the current menu; the knob is kept on the track.
void M_DrawTextMenuSlider(int32_t row, int32_t steps, int32_t value);
void M_DrawSaveSlots();

}  // namespace tw
