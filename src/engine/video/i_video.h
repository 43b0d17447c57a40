// The game window: opening it, showing frames in it and taking input from it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/video/i_palette.h"
#include "engine/video/v_frame.h"
#include "engine/video/video_settings.h"

namespace tw {

// False while the window is minimised, when drawing is wasted.
inline bool screen_visible = true;

// Opens the window and clears the frame. Keys pressed meanwhile reach the game through
// dispatch_events, its D_DispatchEvents.
void I_InitGraphics(void (*dispatch_events)());
void I_ShutdownGraphics();

// The title is only stored until it is applied or the window opens.
void I_SetWindowTitle(std::string_view title);
void I_ApplyWindowTitle();
void I_SetWindowIcon();

// The game's say in whether a window may hold on to the mouse just now.
void I_SetGrabMouseCallback(bool (*may_grab)());

// Dots on the bottom row that count the tics each frame took.
void I_SetShowTicMarks(bool show);

// Hooks around drawing that this back end has no use for.
inline void I_BeginFrame() {}
inline void I_PrepareUpdate() {}

void I_PresentFrame();
void I_CopyFrameBuffer(std::span<uint8_t> destination);

// Queues the pending key, button and quit events.
void I_GetEvent();
// Once per tic: the above, then mouse motion and the joystick. Nothing without a window.
void I_PollInput();

// From now on, an icon shows in the corner while a lump is read.
void I_InitDiskIcon();
void I_BeginRead();
void I_EndRead();

}  // namespace tw
