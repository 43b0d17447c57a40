// How a program starts and ends: the entry, exit handlers, fatal errors and the title block.
#pragma once

#include <string_view>

namespace tw {

inline constexpr char kProductName[] = "Tarnwick Vell";
inline constexpr char kVersionString[] = "Tarnwick Vell 2.0.3.2";

// All that a program's main does: keeps the command line, expands response files and calls the
// program's start-up function. Should that return, the program quits normally.
[[noreturn]] void I_RunProgram(int argc, char** argv, void (*startup)());

// Handlers run newest first. An I_Error during a normal quit runs those marked for errors a
// second time, so every such handler must be safe to run twice.
void I_AddExitHandler(void (*callback)(), bool run_on_error);

// Runs every exit handler and exits with status 0.
[[noreturn]] void I_QuitProgram();

// From now on SIGINT and SIGTERM only note that the program should end, and
// I_QuitOnTerminationSignal quits for them, so that the exit handlers still save a demo being
// recorded. Installed before the video starts, the handlers also keep the signals from
// arriving as a window-close request, which would only ask the player a question.
void I_CatchTerminationSignals();
void I_QuitOnTerminationSignal();

// Prints the message, runs the exit handlers marked for errors and exits with status -1.
[[noreturn, gnu::format(printf, 1, 2)]] void I_Error(const char* format, ...);

void I_PrintCentred(std::string_view text);
void I_PrintRule();
void I_PrintTitleBlock(std::string_view title);

// Whether text progress bars, which move the cursor back, may be drawn.
constexpr bool I_StdoutIsConsole() { return false; }

// Where a port with force feedback would hear that the local player was hurt.
inline void I_DamageFeedbackHook(int /*on*/, int /*off*/, int /*total*/) {}

}  // namespace tw
