// The program's start-up, from the command line to the main loop.
#pragma once

namespace tw::vell {

// Everything but the main loop: afterwards a game, a demo or the title sequence is ready to run,
// tic by tic, and no window has been opened.
void D_PrepareGame();

[[noreturn]] void D_GameStartup();

}  // namespace tw::vell
