/*
 * Runs the current picture menu and the prompt that is drawn in its place. Input enters through
 * M_Navigate, which moves `menu_cursor` or calls the current row's routine, or through
 * M_AnswerPrompt, which needs a prompt to be up. Both share `menus` and `flow.menu_active` with
 * the drawing functions. M_InitMenus has to run before the rest, since the sounds, cursor pictures
 * and main menu come from the rules it stores.
 */
#include "shell/menu/m_engine.h"

#include <algorithm>

#include "engine/config/m_controls.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_video.h"
#include "engine/video/video_settings.h"
#include "shell/g_flow.h"
#include "shell/hud/hu_font.h"

namespace tw {
namespace {

constexpr int kFirstCursorTics = 10;
constexpr int kCursorRise = 5;
constexpr size_t kLongestPromptLine = 79;

struct Prompt {
  std::string text;
  void (*on_confirm)();
  bool menu_was_active;
};

struct Menus {
  MenuRules rules{};
  std::optional<Prompt> prompt;
  size_t cursor_frame = 0;
  int cursor_tics = kFirstCursorTics;
} menus;

const MenuItem& CurrentItem() { return menu_cursor.menu->items[menu_cursor.row]; }
int RowCount() { return static_cast<int>(menu_cursor.menu->items.size()); }
void RememberRow() { menu_cursor.menu->last_item = menu_cursor.row; }

// At least one row has to be something other than a spacer, or the loop does not end. The sound
// plays for each row stepped onto, spacers included.
void MoveCursor(int step) {
  do {
    // Adding the row count keeps the sum from going negative: up from row 0 of 6 gives (0 - 1 + 6)
    // % 6 = 5.
    menu_cursor.row = (menu_cursor.row + step + RowCount()) % RowCount();
    menus.rules.play(MenuSound::Move);
  } while (CurrentItem().status == ItemStatus::Spacer);
}

void Slide(int choice) {
  const MenuItem& item = CurrentItem();
  if (item.status != ItemStatus::Slider || !item.routine) return;
  menus.rules.play(MenuSound::Slide);
  item.routine(choice);
}

void Choose() {
  const MenuItem& item = CurrentItem();
  if (item.status == ItemStatus::Inert || !item.routine) return;
  // The routine may switch menus, and the cursor would then belong to another page, so the row is
  // stored first.
  RememberRow();
  if (item.status == ItemStatus::Slider) {
    item.routine(1);
    menus.rules.play(MenuSound::Slide);
  } else {
    item.routine(menu_cursor.row);
    menus.rules.play(MenuSound::Choose);
  }
}

void GoBack() {
  RememberRow();
  if (!menu_cursor.menu->previous) return;
  M_SetMenu(*menu_cursor.menu->previous);
  menus.rules.play(MenuSound::Back);
}

// These type nothing, and so find the rows that have no hot key: an old trick for parking the
// cursor on a spacer.
bool IsLockKey(KeyCode key) {
  return key == kKeyCapsLock || key == kKeyNumLock || key == kKeyScrollLock || key == kKeyPause;
}

bool JumpToHotKey(MenuPress press) {
  if (press.character == 0 && !IsLockKey(press.key)) return false;
  // The search begins below the cursor and ends on the cursor's own row, so pressing a key again
  // walks through the rows that share it. From row 4 of 6 it tries 5, 0, 1, 2, 3 and 4.
  for (int step = 1; step <= RowCount(); ++step) {
    const int row = (menu_cursor.row + step) % RowCount();
    if (menu_cursor.menu->items[row].hot_key != press.character) continue;
    menu_cursor.row = row;
    menus.rules.play(MenuSound::Move);
    return true;
  }
  return false;
}

void DrawPrompt(std::string_view text) {
  int y = kScreenHeight / 2 - hud_font.Height(text) / 2;
  HU_ForEachLine(text, [&](std::string_view line) {
    line = line.substr(0, kLongestPromptLine);
    // A line wider than the screen starts at the left edge rather than at a negative x.
    menus.rules.draw_text(std::max(kScreenWidth / 2 - hud_font.Width(line) / 2, 0), y, line);
    y += hud_font.height();
  });
}

void DrawCurrentMenu() {
  const MenuRules& rules = menus.rules;
  const Menu& menu = *menu_cursor.menu;
  if (menu.draw) menu.draw();  // This may move the menu.
  // Read after the page's own drawing, so that a move made there shifts the rows in the same
  // frame.
  int y = menu.y;
  for (const MenuItem& item : menu.items) {
    if (!item.picture.empty()) V_DrawPatch(menu.x, y, item.picture);
    // A row without a picture still takes up its height, which keeps the rows in step with the
    // cursor's row * row_height below.
    y += rules.row_height;
  }
  V_DrawPatch(menu.x - rules.cursor_indent,
              menu.y - kCursorRise + menu_cursor.row * rules.row_height,
              rules.cursor_pictures[menus.cursor_frame]);
}

}  // namespace

void M_InitMenus(const MenuRules& rules) {
  menus = {};
  menus.rules = rules;
  flow.menu_active = false;
  M_SetMenu(*rules.main_menu);
}

const MenuRules& M_MenuRules() { return menus.rules; }

void M_OpenMainMenu() {
  if (flow.menu_active) return;
  flow.menu_active = true;
  M_SetMenu(*menus.rules.main_menu);
}

void M_SetMenu(Menu& menu) { menu_cursor = {&menu, menu.last_item}; }

void M_JumpToMenu(Menu& menu) {
  flow.menu_active = true;
  menu_cursor = {&menu, 0};
}

void M_CloseMenu() {
  flow.menu_active = false;
  if (menus.rules.closed) menus.rules.closed();
}

bool M_Navigate(MenuPress press) {
  const KeyCode key = press.key;
  if (key == key_menu_down || key == key_menu_up) {
    MoveCursor(key == key_menu_down ? 1 : -1);
  } else if (key == key_menu_left || key == key_menu_right) {
    Slide(key == key_menu_left ? 0 : 1);
  } else if (key == key_menu_forward) {
    Choose();
  } else if (key == key_menu_activate) {
    RememberRow();
    M_CloseMenu();
    menus.rules.play(MenuSound::Close);
  } else if (key == key_menu_back) {
    GoBack();
  } else {
    return JumpToHotKey(press);
  }
  return true;
}

void M_StartPrompt(std::string text, void (*on_confirm)()) {
  // The earlier state is kept so that M_StopPrompt can go back to the game or to the menu
  // underneath, whichever was there.
  menus.prompt = Prompt{std::move(text), on_confirm, flow.menu_active};
  flow.menu_active = true;
}

void M_StopPrompt() {
  if (menus.prompt) flow.menu_active = menus.prompt->menu_was_active;
  menus.prompt.reset();
}

bool M_PromptShown() { return menus.prompt.has_value(); }

// The view points into the prompt's own string, so it is good until the prompt is stopped or
// replaced.
std::string_view M_PromptText() { return menus.prompt ? menus.prompt->text : std::string_view(); }

bool M_IsAsking(void (*on_confirm)()) {
  return menus.prompt && menus.prompt->on_confirm == on_confirm;
}

bool M_AnswerPrompt(KeyCode key) {
  // Copied out because M_StopPrompt destroys the prompt before the function is called.
  const auto on_confirm = menus.prompt->on_confirm;
  const bool is_answer =
      key == ' ' || key == kKeyEscape || key == key_menu_confirm || key == key_menu_abort;
  // A question refuses unrelated keys and stays up. Space, Escape and the abort key dismiss it
  // without running the function, unless one of them is also the confirm key.
  if (on_confirm && !is_answer) return false;
  M_StopPrompt();
  if (on_confirm && key == key_menu_confirm) on_confirm();
  M_CloseMenu();
  menus.rules.play(MenuSound::Close);
  return true;
}

void M_Slide(int& value, int choice, int highest) {
  if (choice == 0 && value > 0) --value;
  if (choice == 1 && value < highest) ++value;
}

int M_NextGammaLevel() {
  int& level = video_settings.usegamma;
  level = (level + 1) % kGammaLevels;
  I_ApplyPalette(V_GamePalette());
  return level;
}

void M_MenuTicker() {
  // The first picture stays for kFirstCursorTics, and later ones for the count in the rules.
  if (--menus.cursor_tics > 0) return;
  menus.cursor_frame = (menus.cursor_frame + 1) % menus.rules.cursor_pictures.size();
  menus.cursor_tics = menus.rules.cursor_tics;
}

void M_DrawMenuOrPrompt() {
  flow.help_screen_shown = false;
  if (menus.prompt) {
    DrawPrompt(menus.prompt->text);
  } else if (flow.menu_active) {
    DrawCurrentMenu();
  }
}

void M_DrawSliderTrack(int x, int y, int steps) {
  V_DrawPatch(x, y, "M_THERML");
  // The middle pieces start one width in, after the left end. For 9 steps they run from x + 8 to x
  // + 72, and the right end goes to x + 80.
  for (int step = 1; step <= steps; ++step) V_DrawPatch(x + step * kSliderStepWidth, y, "M_THERMM");
  V_DrawPatch(x + (steps + 1) * kSliderStepWidth, y, "M_THERMR");
}

void M_DrawSliderKnob(int x, int y, int steps, int value) {
  // The added 1 skips the left end. With 9 steps a value of 12 is held at 8 and drawn at x + 72,
  // on the last middle piece. `steps` must be at least 1, or the clamp has no valid range.
  V_DrawPatch(x + (std::clamp(value, 0, steps - 1) + 1) * kSliderStepWidth, y, "M_THERMO");
}

}  // namespace tw
