// SDL's window and the 8-bit surface behind it, for the rest of the video code.
#pragma once

#include "engine/video/i_scale.h"

namespace tw {

// As I_FindScreenMode, but fatal when no mode fits.
const ScreenMode& I_RequireScreenMode(int width, int height);

// Opens the window, or changes it. Without a mode, the one that fits the window SDL gives is taken.
void I_SetVideoMode(const ScreenMode* mode, int width, int height);
void I_CloseWindow();

// Makes the window's own pixels the frame, if they are laid out like it.
void I_DrawDirectlyIfPossible();

// Sets the applied palette on the 8-bit surface.
void I_UploadPalette();

void I_ShowWholeFrame();
// In frame pixels. Nothing without a window, or in a mode that scales only whole frames.
void I_ShowFrameArea(int x1, int y1, int x2, int y2);

}  // namespace tw
