/*
 * Keeps the open windows in one vector, bottom first, and runs the loop that serves them. Each
 * turn of TS_MainLoop passes pending input to the top window, redraws the screen from the
 * background upwards, sleeps, and then runs the periodic callback if one is set. The vector owns a
 * window from TS_AddDesktopWindow until TS_RemoveDesktopWindow hands it back. Adding, removing and
 * lowering each end by giving the focus to whichever window is then last.
 */
#include "textui/ts_desktop.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "textui/ts_draw.h"
#include "textui/ts_input.h"
#include "textui/ts_output.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

constexpr TS_Colors kBackdrop{TS_Color::Grey, TS_Color::Blue};
constexpr TS_Colors kBar{TS_Color::Black, TS_Color::Grey};
constexpr TS_Colors kHoveredBar{TS_Color::Grey, TS_Color::Black};
// The hint " F1=Help " takes nine cells, columns 71 to 79. PointerOnHelp and DrawHelpHint share
// this start, so the clickable area matches the text.
constexpr int kHelpColumn = 71;

struct {
  std::vector<std::unique_ptr<TS_Window>> windows;  // bottom first
  std::string title;
  bool running = false;
  TS_Callback periodic;
  int period_ms = 0;
} desktop;

auto Find(const TS_Window& window) {
  return std::find_if(desktop.windows.begin(), desktop.windows.end(),
                      [&window](const auto& open) { return open.get() == &window; });
}

bool PointerOnHelp() {
  const TS_Point pointer = TS_GetMousePosition();
  return pointer.y == 0 && pointer.x >= kHelpColumn;
}

void DrawBackground() {
  for (int row = 0; row < kTextRows; ++row) {
    const bool bar = row == 0 || row == kTextRows - 1;
    TS_RestoreColors(bar ? kBar : kBackdrop);
    for (int column = 0; column < kTextColumns; ++column) {
      TS_PutCell({column, row}, bar ? ' ' : kGlyphShade);
    }
  }
  TS_RestoreColors(kBar);
  TS_SetCursor(1, 0);
  TS_DrawUtf8String(desktop.title);
}

void DrawHelpHint() {
  const TS_Colors colors = PointerOnHelp() ? kHoveredBar : kBar;
  TS_SetCursor(kHelpColumn, 0);
  TS_RestoreColors({TS_Color::BrightWhite, colors.background});
  TS_DrawString(" " + TS_GetKeyDescription(kKeyF1));
  TS_RestoreColors(colors);
  TS_DrawString("=Help ");
}

}  // namespace

void TS_AddDesktopWindow(std::unique_ptr<TS_Window> window) {
  // Losing the focus can finish an edit, whose handler can put another window on top.
  while (TS_GetTopWindow() && TS_GetTopWindow()->focused) {
    TS_SetWidgetFocus(TS_GetTopWindow(), false);
  }
  desktop.windows.push_back(std::move(window));
  TS_SetWidgetFocus(TS_GetTopWindow(), true);
}

std::unique_ptr<TS_Window> TS_RemoveDesktopWindow(TS_Window& window) {
  TS_SetWidgetFocus(&window, false);
  // Searched for only after the focus is gone: a handler run by that step may change the vector,
  // which would invalidate an iterator found earlier.
  const auto place = Find(window);
  if (place == desktop.windows.end()) return nullptr;
  std::unique_ptr<TS_Window> removed = std::move(*place);
  desktop.windows.erase(place);
  TS_SetWidgetFocus(TS_GetTopWindow(), true);
  return removed;
}

TS_Window* TS_GetTopWindow() {
  return desktop.windows.empty() ? nullptr : desktop.windows.back().get();
}

bool TS_LowerWindow(TS_Window& window) {
  const auto place = Find(window);
  if (place == desktop.windows.begin() || place == desktop.windows.end()) return false;
  // With A, B, C from the bottom, lowering C gives A, C, B and the focus passes to B. The check
  // above also keeps place - 1 inside the vector.
  std::iter_swap(place, place - 1);
  TS_SetWidgetFocus(&window, false);
  TS_SetWidgetFocus(TS_GetTopWindow(), true);
  return true;
}

void TS_SetDesktopTitle(std::string_view title) {
  desktop.title = title;
  // Uses the stored copy, since SDL needs a terminating zero that a string_view need not have.
  SDL_WM_SetCaption(desktop.title.c_str(), nullptr);
}

void TS_DrawDesktop() {
  TS_ResetClipArea();
  DrawBackground();
  if (const TS_Window* top = TS_GetTopWindow(); top && top->help_address) DrawHelpHint();
  for (const auto& window : desktop.windows) TS_DrawWindow(*window);
  TS_UpdateScreen();
}

void TS_DispatchEvents() {
  for (int code = TS_GetChar(); code > kTextRedraw; code = TS_GetChar()) {
    TS_Window* top = TS_GetTopWindow();
    // The top window is looked up again for each code, because handling the last one may have
    // opened or closed windows. Help is tried only for input that the window declines.
    if (!top || TS_WindowKeyPress(*top, code)) continue;
    if (code == kKeyF1 || (code == kTextMouseLeft && PointerOnHelp())) TS_OpenWindowHelp(*top);
  }
}

void TS_SetPeriodicCallback(TS_Callback callback, int period_ms) {
  desktop.periodic = std::move(callback);
  desktop.period_ms = period_ms;
}

void TS_MainLoop() {
  desktop.running = true;
  while (desktop.running) {
    TS_DispatchEvents();
    if (desktop.windows.empty()) TS_ExitMainLoop();
    // Leaves before the sleep, which could otherwise hold up the exit until another event arrives.
    if (!desktop.running) break;

    TS_DrawDesktop();
    const TS_Callback periodic = desktop.periodic;  // A copy: it may remove itself.
    // Without a callback the timeout is 0, which sets no time limit of its own.
    TS_Sleep(periodic ? desktop.period_ms : 0);
    if (periodic) periodic();
  }
}

void TS_ExitMainLoop() { desktop.running = false; }

}  // namespace tw
