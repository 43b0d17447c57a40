// The main loop: input, tics, sound and one frame, over and over.
#pragma once

namespace tw::vell {

// Opens the window first.
[[noreturn]] void D_RunMainLoop();

// Offers every queued event to the menu, and then to the game.
void D_DispatchEvents();

// Draws and presents a frame, or all the frames of a wipe.
void D_DrawFrame();

bool D_MouseGrabAllowed();

}  // namespace tw::vell
