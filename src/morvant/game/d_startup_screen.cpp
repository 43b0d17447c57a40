/*
 * Shows the progress of start-up on a text-mode screen and lets Escape abort it. Its functions
 * share one state record, which opening the screen resets. While the screen is closed they draw
 * nothing, so callers need not ask first, though messages and steps are still counted. Each
 * drawing function writes its cells and then updates the window itself.
 */
#include "morvant/game/d_startup_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/video/v_patch.h"
#include "platform/keys.h"
#include "shell/g_flow.h"
#include "textui/ts_desktop.h"
#include "textui/ts_draw.h"
#include "textui/ts_input.h"
#include "textui/ts_output.h"
#include "textui/ts_screen.h"

namespace tw::morvant {
namespace {

constexpr int kFirstStatusRow = 7;
constexpr int kStatusColumn = 17;
constexpr int kBarColumn = 14;
constexpr int kBarRow = 14;
constexpr int kBarLength = 50;
constexpr int kMessageColumn = 1;
constexpr int kMessageRow = 24;
constexpr size_t kMessageLength = 80;

// The status row, the step count and the message grow from call to call; bar_drawn remembers the
// last length shown, to spare needless redraws.
struct {
  bool active = false;
  int status_row = kFirstStatusRow;
  int progress = 0;
  int total = 1;
  int bar_drawn = 0;
  std::string message;
} screen;

// Clipped to the screen, as the status rows and a long message line would run off it.
void Write(int x, int y, TS_Color foreground, TS_Color background, std::string_view text) {
  const TS_ColorScope colours;
  TS_SetForeground(foreground);
  TS_SetBackground(background);
  TS_SetCursor(x, y);
  TS_DrawString(text);
}

void Show() { TS_UpdateScreen(); }

}  // namespace

void D_StartupScreenInit(std::string_view title) {
  screen = {};
  // The order avoids opening a window that nobody wants. If either test fails, active stays false
  // and the later calls leave the screen alone.
  if (!D_StartupScreenWanted() || !TS_Init()) return;
  TS_SetDesktopTitle(title);
  // The picture is already in the layout of the screen buffer, so it is fetched at the buffer's
  // size and copied over as it is.
  const Bytes picture = V_CacheRaw("LOADING", TS_GetScreenData().size());
  std::copy(picture.begin(), picture.end(), TS_GetScreenData().begin());
  Write(46, 2, TS_Color::Yellow, TS_Color::Red, "v1.3");
  Show();
  screen.active = true;
}

bool D_StartupScreenActive() { return screen.active; }

void D_StartupScreenClose() {
  if (!screen.active) return;
  TS_Shutdown();
  screen.active = false;
}

void D_StartupStatusLine(std::string_view text) {
  // Printed whether or not the screen is open. The explicit length is needed because a string_view
  // need not end in a null character.
  if (startup_debug) std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
  if (!screen.active) return;
  Write(kStatusColumn, screen.status_row++, TS_Color::BrightWhite, TS_Color::Cyan, text);
  Show();
}

void D_StartupMessage(std::string_view text) {
  // Only what still fits is added: after 75 characters a text of 10 loses its last 5, and after 80
  // nothing more is taken.
  screen.message +=
      text.substr(0, kMessageLength - std::min(screen.message.size(), kMessageLength));
  if (!screen.active) return;
  Write(kMessageColumn, kMessageRow, TS_Color::BrightWhite, TS_Color::Blue, screen.message);
  Show();
}

void D_StartupProgressTotal(int steps) {
  screen.total = steps;
  screen.progress = 0;
}

void D_StartupProgressTick() {
  // A bar that counts no steps is full at once.
  const int length = screen.total > 0 ? screen.progress * kBarLength / screen.total + 2 : 2;
  // The length is in characters and starts at 2: with 5 of 20 steps done it is 5 * 50 / 20 + 2 =
  // 14. Many small steps give the same length, and those are not drawn again.
  if (!screen.active || length == screen.bar_drawn) return;
  screen.bar_drawn = length;
  Write(kBarColumn, kBarRow, TS_Color::BrightGreen, TS_Color::Green,
        std::string(std::clamp(length, 0, kTextColumns), static_cast<char>(kGlyphFullBlock)));
  Show();
}

// The step counts even when the screen is closed; only drawing and the look for Escape depend on
// it.
void D_StartupProgressStep() {
  ++screen.progress;
  if (!screen.active) return;
  D_StartupProgressTick();
  D_StartupCheckEscape();
}

void D_StartupCheckEscape() {
  if (!screen.active) return;
  // Empties the whole queue, dropping other keys, so that an Escape typed behind them is found as
  // well.
  for (int key = TS_GetChar(); key != kTextNoEvent; key = TS_GetChar()) {
    if (key != kKeyEscape) continue;
    TS_Shutdown();
    std::fputs(DEH_LookupString("Exited from MORVANT.\n"), stdout);
    // _Exit does not flush the output streams, so without this the farewell could be lost.
    std::fflush(stdout);
    std::_Exit(1);
  }
}

}  // namespace tw::morvant
