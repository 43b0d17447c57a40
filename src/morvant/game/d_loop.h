// Morvant's main loop: input, tics, sound and one frame, over and over.
#pragma once

namespace tw::morvant {

// Hands the frame's parts and the responders to the loop, before any event can arrive.
void D_InitFrameRules();

// Opens the window first.
[[noreturn]] void D_RunMainLoop();

// Offers every queued event to the finale, the menu and then the game.
void D_DispatchEvents();

void D_DrawFrame();
void D_DrawPlayerMessage();

bool D_MouseGrabAllowed();

}  // namespace tw::morvant
