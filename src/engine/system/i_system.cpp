/*
 * Takes a program from its command line to its exit. Normal quits, noted signals and a first fatal
 * error all end in RunHandlersAndExit, which walks the registered handlers backwards, shuts SDL
 * down and exits. The `failing` flag decides which handlers run and stops an error raised during
 * error handling from starting over.
 */
#include "engine/system/i_system.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/system/m_argv.h"

namespace tw {
namespace {

constexpr int kErrorStatus = -1;

struct ExitHandler {
  void (*callback)();
  bool run_on_error;
};

struct {
  std::vector<ExitHandler> handlers;
  bool failing = false;
} state;

// The signal handler only stores this flag; the quit itself waits until I_QuitOnTerminationSignal
// is called from ordinary code.
volatile std::sig_atomic_t termination_signal = 0;

void NoteTerminationSignal(int signal) { termination_signal = signal; }

[[noreturn]] void RunHandlersAndExit(int status) {
  for (size_t i = state.handlers.size(); i-- > 0;) {
    // Copied because a callback may add a handler and so move the vector's contents. A handler
    // added now is not run by this loop, which only counts down.
    const ExitHandler handler = state.handlers[i];
    if (handler.run_on_error || !state.failing) handler.callback();
  }
  SDL_Quit();
  std::exit(status);
}

}  // namespace

void I_RunProgram(int argc, char** argv, void (*startup)()) {
  // Progress lines must arrive as they are printed, even through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  program_argv.assign(argv, argv + argc);
  M_ExpandResponseFiles();
  startup();
  I_QuitProgram();
}

void I_AddExitHandler(void (*callback)(), bool run_on_error) {
  state.handlers.push_back({callback, run_on_error});
}

void I_QuitProgram() { RunHandlersAndExit(0); }

void I_CatchTerminationSignals() {
  std::signal(SIGINT, NoteTerminationSignal);
  std::signal(SIGTERM, NoteTerminationSignal);
}

void I_QuitOnTerminationSignal() {
  if (termination_signal != 0) I_QuitProgram();
}

void I_Error(const char* format, ...) {
  if (state.failing) {
    std::fputs("Warning: recursive call to I_Error detected.\n", stderr);
    std::exit(kErrorStatus);
  }
  // Set before any handler runs, so that an I_Error from one of them exits at once instead of
  // recursing.
  state.failing = true;

  std::fflush(stdout);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputs("\n\n", stderr);
  std::fflush(stderr);

  RunHandlersAndExit(kErrorStatus);
}

void I_PrintCentred(std::string_view text) {
  constexpr int kMiddleColumn = 35;
  const int length = static_cast<int>(text.size());
  // Eleven characters get 35 - 5 = 30 spaces before them; from 70 characters on there are none.
  // The explicit length is needed because a view need not be terminated.
  std::printf("%*s%.*s\n", std::max(0, kMiddleColumn - length / 2), "", length, text.data());
}

void I_PrintRule() { std::puts(std::string(75, '=').c_str()); }

void I_PrintTitleBlock(std::string_view title) {
  I_PrintRule();
  I_PrintCentred(title);
  I_PrintRule();
  std::printf(
      " %s is provided as it is, in the hope that you will enjoy it.\n"
      " It comes with NO WARRANTY of any kind, express or implied, not even that\n"
      " of merchantability or of fitness for a particular purpose. You run it at\n"
      " your own risk.\n",
      kProductName);
  I_PrintRule();
}

}  // namespace tw
