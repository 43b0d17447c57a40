// The text-mode screen that shows Morvant's start-up: a picture of 80x25 characters, status lines,
// a progress bar and a line of messages. Escape aborts the start-up.
#pragma once

#include <string_view>

#include "shell/d_startup.h"

namespace tw::morvant {

// Opens the screen, when the settings and options allow it, in a window of that title.
void D_StartupScreenInit(std::string_view title);
bool D_StartupScreenActive();
// Closes it for the game's window.
void D_StartupScreenClose();

// On the next status row; with "-debug", on the console instead.
void D_StartupStatusLine(std::string_view text);
// Appended to the message line, which holds 80 characters in all.
void D_StartupMessage(std::string_view text);

// The number of steps that the bar counts to; the count starts again from 0.
void D_StartupProgressTotal(int steps);
// Redraws the bar when its length changed.
void D_StartupProgressTick();
// One step done, and a look for Escape.
void D_StartupProgressStep();
// Quits at once, without the exit handlers, when Escape is waiting.
void D_StartupCheckEscape();

}  // namespace tw::morvant
