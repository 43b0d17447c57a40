/*
 * Decides when the window holds the mouse and switches cursor and input grab together.
 * I_InitMouseGrab must come first, as it supplies both cursors; I_UpdateMouseGrab then compares
 * the wanted state with the current one and acts only on a change.
 */
#include "engine/video/i_mouse_grab.h"

#include <SDL.h>

#include "engine/input/i_mouse.h"
#include "engine/input/input_settings.h"
#include "engine/video/i_video.h"

namespace tw {
namespace {

// A released pointer is parked this far inside the bottom right corner, off the menus.
constexpr int kParkingInset = 16;

struct {
  bool (*may_grab)() = nullptr;
  bool grabbed = false;
  SDL_Cursor* normal_cursor = nullptr;
  SDL_Cursor* blank_cursor = nullptr;
} grab;

// The order matters: a screensaver or an unfocused window never grabs, and fullscreen grabs
// whatever the mouse settings and callback say. With no callback set, the settings alone decide in
// a window.
bool ShouldGrab(bool window_focused) {
  if (screensaver_mode || !window_focused) return false;
  if (video_settings.fullscreen) return true;
  return I_MouseEnabled() && input_settings.grabmouse && (!grab.may_grab || grab.may_grab());
}

void ShowCursor(bool show) {
  SDL_SetCursor(show ? grab.normal_cursor : grab.blank_cursor);
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

// The jump must not turn the player.
void WarpUnnoticed(int x, int y) {
  // Pumping lets SDL take in the motion that the warp causes, and reading the relative state then
  // discards it. In another order the jump would remain for the next reader.
  SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
  SDL_PumpEvents();
  SDL_GetRelativeMouseState(nullptr, nullptr);
}

void SetGrabbed(bool grabbed) {
  grab.grabbed = grabbed;
  ShowCursor(!grabbed);
  SDL_WM_GrabInput(grabbed ? SDL_GRAB_ON : SDL_GRAB_OFF);
}

}  // namespace

void I_SetGrabMouseCallback(bool (*may_grab)()) { grab.may_grab = may_grab; }

void I_InitMouseGrab() {
  Uint8 no_pixels = 0;
  grab.normal_cursor = SDL_GetCursor();
  // One zero byte serves as both data and mask, which makes every pixel transparent.
  grab.blank_cursor = SDL_CreateCursor(&no_pixels, &no_pixels, 1, 1, 0, 0);
  if (screensaver_mode) ShowCursor(false);
}

void I_ShutdownMouseGrab() {
  // Releasing puts the normal cursor back before the blank one is freed.
  if (!screensaver_mode) SetGrabbed(false);
  SDL_FreeCursor(grab.blank_cursor);
  grab.blank_cursor = nullptr;
}

void I_UpdateMouseGrab(bool window_focused) {
  if (ShouldGrab(window_focused) == grab.grabbed) return;
  // The state must flip first, because I_CentreGrabbedMouse does nothing while ungrabbed.
  SetGrabbed(!grab.grabbed);
  if (grab.grabbed) {
    I_CentreGrabbedMouse();
  } else {
    const SDL_Surface* surface = SDL_GetVideoSurface();
    // In a 640x480 window the pointer lands at 624, 464.
    WarpUnnoticed(surface->w - kParkingInset, surface->h - kParkingInset);
  }
}

void I_CentreGrabbedMouse() {
  if (!grab.grabbed) return;
  const SDL_Surface* surface = SDL_GetVideoSurface();
  WarpUnnoticed(surface->w / 2, surface->h / 2);
}

}  // namespace tw
