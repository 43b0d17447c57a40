// The desktop: the background, the stack of open windows, and the loop that feeds the top one.
#pragma once

#include <memory>
#include <string_view>

#include "textui/ts_widget.h"

namespace tw {

struct TS_Window;

// For TS_NewWindow and TS_CloseWindow. The top window has the focus.
void TS_AddDesktopWindow(std::unique_ptr<TS_Window> window);
std::unique_ptr<TS_Window> TS_RemoveDesktopWindow(TS_Window& window);

TS_Window* TS_GetTopWindow();

// Swaps the window with the one below it; false when it is at the bottom.
bool TS_LowerWindow(TS_Window& window);

// Also the caption of the program's window.
void TS_SetDesktopTitle(std::string_view title);

void TS_DrawDesktop();

// Hands pending input to the top window; returns early when the pointer reaches another cell.
void TS_DispatchEvents();

// The main loop calls it after every event and at least once a period; nullptr removes it.
void TS_SetPeriodicCallback(TS_Callback callback, int period_ms = 0);

// Runs until no window is left, or until TS_ExitMainLoop.
void TS_MainLoop();
void TS_ExitMainLoop();

}  // namespace tw
