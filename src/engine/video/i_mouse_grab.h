// Holding on to the mouse while the game is played, for the rest of the video code.
#pragma once

namespace tw {

void I_InitMouseGrab();
void I_ShutdownMouseGrab();

// Grabs or releases, as the window's focus, the settings and the game now have it.
void I_UpdateMouseGrab(bool window_focused);

// Keeps a grabbed pointer away from the edges, where it could move no further.
void I_CentreGrabbedMouse();

}  // namespace tw
