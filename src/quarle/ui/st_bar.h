// The status bar: the inventory strip with the selected item, the relic, the armour, the ready
// ammunition and two health bars; the palette that follows pain, pick-ups and poison; and three
// pop-ups over the view (weapons and ammunition, keys or frags, the mission), opened by keys.
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/d_event.h"
#include "engine/video/v_patch.h"
#include "quarle/play/p_player.h"

namespace tw::quarle {

// What the bar asks of the menus, which own the view's size and the wrapping of long texts.
struct StatusBarHost {
  void (*change_view_size)(int larger) = [](int) {};  // 0 smaller, 1 larger.
  // Breaks the text in place into lines that end before 300 - x.
  void (*wrap_text)(int x, std::string& text, bool big_font) = [](int, std::string&, bool) {};
};
inline StatusBarHost status_bar_host;

// A number right-aligned at x, in one of the bar's two sets of digits.
struct StatusNumber {
  int x = 0;
  int y = 0;
  int digits = 0;
  const int32_t* value = nullptr;
  const Patch* pictures = nullptr;  // Ten digits.
};

// This value is never drawn: the ready weapon uses no ammunition.
inline constexpr int32_t kNoAmmoShown = 1994;

void STW_InitNumber(StatusNumber& widget, int x, int y, const Patch* pictures, const int32_t* value,
                    int digits);
// A value of 0 or less shows "0"; digits beyond the widget's are left out.
void STW_DrawNumber(const StatusNumber& widget);

// In the yellow digits, units first at x and leftwards from there; nothing for a negative n.
void ST_DrawYellowNumber(int x, int y, int32_t n);
void ST_DrawYellowNumberPositive(int x, int y, int32_t n);

struct StatusBarState {
  bool shown = true;  // The bar is drawn this frame.
  int palette = -1;   // Applied last; -1 none yet.
  bool stopped = true;

  bool popup_active = false;
  bool weapons_popup = false;
  bool keys_popup = false;
  bool mission_popup = false;
  int popup_tics = 0;
  int keys_page = -1;  // 0-2, or -1.
  bool keys_key_held = false;
  bool view_shrunk = false;  // Restored when the pop-up closes.
};
inline StatusBarState status_bar;

// At start-up: every picture.
void ST_Init();
// When the console player's body is spawned.
void ST_StartLevel();

// The player whose state the bar shows, chosen at level start.
Player& ST_Player();

// True when the event is taken. Keys that are not the bar's own go on to the cheats.
bool ST_HandleEvent(const InputEvent& event);
void ST_Tick();
void ST_DrawBar(bool full_screen, bool redraw);
// After the view and the heads-up text. True when a pop-up was drawn; the frame after the last one
// must be drawn in full.
bool ST_DrawPopups();

// Which of the game's 14 palettes tints this player's view.
int ST_PaletteFor(const Player& player);

}  // namespace tw::quarle
