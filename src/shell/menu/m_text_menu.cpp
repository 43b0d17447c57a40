/*
 * Drives menus of words whose pages are found by number. M_NavigateTextMenu changes the page and
 * row in `text_menu`, or calls a row's routine, and the drawing functions read the same state.
 * Slot descriptions are edited in place in `save_slots`, with the edit cursor stored as a
 * character of the text. M_BeginSlotEdit has to come before M_TypeIntoSlot, and M_InitTextMenus
 * before everything else.
 */
#include "shell/menu/m_text_menu.h"

#include <algorithm>
#include <cstring>

#include "engine/config/m_controls.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "shell/g_flow.h"

namespace tw {
namespace {

constexpr int kCursorIndent = 28;
constexpr int kSlotTextIndent = 5;
constexpr char kEditCursor = '[';

TextMenuRules rules{};

TextMenuItem& CurrentItem() { return M_CurrentTextMenu().items[text_menu.row]; }
int RowCount() { return static_cast<int>(M_CurrentTextMenu().items.size()); }

void MoveCursor(int step) {
  const int start = text_menu.row;
  do {
    text_menu.row = (text_menu.row + step + RowCount()) % RowCount();
  } while (CurrentItem().kind == RowKind::Empty && text_menu.row != start);
  rules.play(MenuSound::Move);
}

void Choose() {
  TextMenuItem& item = CurrentItem();
  if (item.kind == RowKind::OpenMenu) {
    M_EnterTextMenu(item.target);
  } else if (item.routine) {
    // Stored before the routine runs, because the routine may change the page or the row.
    M_CurrentTextMenu().last_item = text_menu.row;
    if (item.kind == RowKind::LeftRight) {
      item.routine(1);
    } else if (item.kind == RowKind::Call && item.routine(item.option) && item.target != kNoMenu) {
      M_EnterTextMenu(item.target);
    }
  }
  rules.play(MenuSound::Choose);
}

bool JumpToRow(int character) {
  if (character == 0) return false;
  const int wanted = M_ToUpper(character);
  // The search starts from the top each time, so pressing the same letter again stays on the first
  // match.
  for (int row = 0; row < RowCount(); ++row) {
    const TextMenuItem& item = M_CurrentTextMenu().items[row];
    if (item.text.empty()) continue;
    // The row's text is a view that need not end in a terminator, which the lookup expects. The
    // copy has to outlive `shown`, which may point into it.
    const std::string text(item.text);
    const char* shown = rules.lookup ? rules.lookup(text.c_str()) : text.c_str();
    if (M_ToUpper(static_cast<unsigned char>(shown[0])) != wanted) continue;
    text_menu.row = row;
    return true;
  }
  return false;
}

// Letters are dealt with by the caller. The edit cursor '[' is not accepted, so typed text cannot
// be mistaken for it.
bool Typeable(int c) {
  return (c >= '0' && c <= '9') || c == ' ' || c == '!' || c == ',' || c == '-' || c == '.';
}

}  // namespace

void M_InitTextMenus(const TextMenuRules& menu_rules) {
  rules = menu_rules;
  text_menu = {};
  save_slots = {};
  flow.menu_active = false;
}

// The number is not checked: it must be an index into the rules' table, so callers compare a
// page's `previous` with kNoMenu first.
TextMenu& M_TextMenu(int32_t number) { return *rules.menus[number]; }
TextMenu& M_CurrentTextMenu() { return M_TextMenu(text_menu.menu); }

void M_EnterTextMenu(int32_t number) {
  // This has to come before the number changes, or the old row would be stored in the new page.
  M_CurrentTextMenu().last_item = text_menu.row;
  text_menu.menu = number;
  text_menu.row = M_CurrentTextMenu().last_item;
}

bool M_NavigateTextMenu(MenuPress press) {
  const KeyCode key = press.key;
  if (key == key_menu_down || key == key_menu_up) {
    MoveCursor(key == key_menu_down ? 1 : -1);
  } else if (key == key_menu_left || key == key_menu_right) {
    const TextMenuItem& item = CurrentItem();
    if (item.kind == RowKind::LeftRight && item.routine) {
      item.routine(key == key_menu_left ? 0 : 1);
      rules.play(MenuSound::Slide);
    }
  } else if (key == key_menu_forward) {
    Choose();
  } else if (key == key_menu_activate) {
    rules.close();
  } else if (key == key_menu_back) {
    rules.play(MenuSound::Back);
    const int32_t previous = M_CurrentTextMenu().previous;
    if (previous == kNoMenu) {
      rules.close();
    } else {
      M_EnterTextMenu(previous);
    }
  } else {
    return JumpToRow(press.character);
  }
  return true;
}

void M_BeginSlotEdit(int32_t slot) {
  auto& text = save_slots.text[slot];
  save_slots.old_text = text;
  if (!save_slots.used[slot]) text.fill(0);
  // A count above zero makes M_DrawSaveSlots show the text while it is typed. Escape takes the 1
  // off again, so an unused slot goes from 0 to 1 and back, and a used one from 1 to 2 and back.
  ++save_slots.used[slot];
  save_slots.editing = true;
  save_slots.edited_slot = slot;
  save_slots.length = static_cast<int32_t>(strnlen(text.data(), kLongestSlotText));
  // The length is at most 16, so the cursor lands at index 16 at the latest and the terminator at
  // 17, the last of the 18 bytes.
  text[save_slots.length] = kEditCursor;
  text[save_slots.length + 1] = '\0';
}

void M_TypeIntoSlot(MenuPress press) {
  auto& text = save_slots.text[save_slots.edited_slot];
  int32_t& length = save_slots.length;
  switch (press.key) {
    case kKeyBackspace:
      if (length == 0) return;
      // "AB[" has length 2: index 2 becomes the terminator and index 1 the cursor, leaving "A[".
      text[length] = '\0';
      text[--length] = kEditCursor;
      return;
    case kKeyEscape:
      text = save_slots.old_text;
      --save_slots.used[save_slots.edited_slot];
      save_slots.editing = false;
      rules.close();
      return;
    case kKeyEnter: {
      // The row's routine sees that editing is under way, ends it and saves.
      text[length] = '\0';
      TextMenuItem& item = CurrentItem();
      M_CurrentTextMenu().last_item = text_menu.row;
      if (item.routine) item.routine(item.option);
      save_slots.editing = false;
      if (item.target != kNoMenu) M_EnterTextMenu(item.target);
      return;
    }
    default:
      break;
  }
  // At 16 characters further typing is ignored, while Backspace, Escape and Enter still work
  // above.
  if (length >= kLongestSlotText) return;
  int c = press.character;
  if (c >= 'a' && c <= 'z') {
    c = M_ToUpper(c);
  } else if (!(c >= 'A' && c <= 'Z') && !Typeable(c)) {
    return;
  }
  text[length++] = static_cast<char>(c);
  text[length] = kEditCursor;
  text[length + 1] = '\0';
}

std::string_view M_SlotText(int32_t slot) {
  const auto& text = save_slots.text[slot];
  const std::string_view whole(text.data(), strnlen(text.data(), kSlotTextSize));
  // Without a cursor the search finds nothing, and the whole text is returned.
  return whole.substr(0, whole.find(kEditCursor));
}

void M_DrawTextMenu() {
  const TextMenu& menu = M_CurrentTextMenu();
  if (menu.draw) menu.draw();
  int y = menu.y;
  for (const TextMenuItem& item : menu.items) {
    if (item.kind != RowKind::Empty && !item.text.empty()) {
      const std::string text(item.text);
      rules.draw_large(rules.lookup ? rules.lookup(text.c_str()) : text, menu.x, y);
    }
    // Empty rows take up their height too, so that the cursor and sliders can find a row by
    // multiplying.
    y += kTextMenuRowHeight;
  }
  V_DrawPatch(menu.x - kCursorIndent, menu.y + kTextMenuRowHeight * text_menu.row - 1,
              text_menu.tics & 16 ? "M_SLCTR1" : "M_SLCTR2");
}

void M_DrawTextMenuSlider(int32_t row, int32_t steps, int32_t value) {
  const TextMenu& menu = M_CurrentTextMenu();
  const int x = menu.x;
  const int y = menu.y + kTextMenuRowHeight * row + 2;
  V_DrawPatch(x - 8, y, "M_SLDLT");
  for (int k = 0; k < steps; ++k) {
    // The two pictures alternate counting from the right, so the piece next to the right end is
    // M_SLDMD2 for any number of steps.
    V_DrawPatch(x + 24 + 8 * k, y, (steps - 1 - k) % 2 ? "M_SLDMD1" : "M_SLDMD2");
  }
  V_DrawPatch(x + 24 + 8 * steps, y, "M_SLDRT");
  // The knob moves 8 units a step. With 5 steps a value of 7 is held at 4 and drawn at x + 60.
  // `steps` must be at least 1 for the clamp.
  V_DrawPatch(x + 28 + 8 * std::clamp(value, 0, steps - 1), y + 7, "M_SLDKB");
}

void M_DrawSaveSlots() {
  const TextMenu& menu = M_CurrentTextMenu();
  for (int slot = 0; slot < static_cast<int>(save_slots.text.size()); ++slot) {
    const int y = menu.y + kTextMenuRowHeight * slot;
    V_DrawPatch(menu.x, y, "M_FSLOT");
    if (!save_slots.used[slot]) continue;
    const auto& text = save_slots.text[slot];
    // The text is drawn as stored, so the slot being edited shows its '[' as well.
    rules.draw_small({text.data(), strnlen(text.data(), kSlotTextSize)}, menu.x + kSlotTextIndent,
                     y + kSlotTextIndent);
  }
}

}  // namespace tw
