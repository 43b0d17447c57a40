/*
 * Shows planar 16-colour pictures in a 640x480 window before the game's own video starts. Pictures
 * are unpacked into an 8-bit shadow surface, and Show copies an area of it to the window, where
 * SDL turns the indexes into colours. The shadow also marks whether the window is open: the
 * drawing calls return at once while it is null. The title has to be set before
 * I_SetStartupVideoMode, which reads it once.
 */
#include "engine/video/i_startup_screen.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"

namespace tw {
namespace {

constexpr int kPlanes = 4;
constexpr int kColours = 1 << kPlanes;
constexpr int kFadeMilliseconds = 2000;
constexpr int kFadeStepMilliseconds = 10;

using StartupPalette = std::array<uint8_t, kStartupPaletteSize>;

struct {
  SDL_Surface* window = nullptr;
  SDL_Surface* shadow = nullptr;
  std::string title;
} startup;

StartupPalette CopyPalette(Bytes bytes) {
  StartupPalette palette;
  if (bytes.size() < palette.size()) I_Error("I_SetStartupPalette: The palette is too short");
  std::copy_n(bytes.begin(), palette.size(), palette.begin());
  return palette;
}

// Gathers one bit from each plane. Pixel 10 is in byte 1 of a plane, at bit 5 as the leftmost
// pixel is the highest bit; if it is set in planes 0 and 2, the colour is 1 + 4 = 5.
uint8_t PlanarPixel(Bytes planes, size_t plane_size, size_t pixel) {
  int colour = 0;
  for (int plane = 0; plane < kPlanes; ++plane) {
    const int bit = planes[plane * plane_size + pixel / 8] >> (7 - pixel % 8) & 1;
    colour |= bit << plane;
  }
  return static_cast<uint8_t>(colour);
}

void Show(int left, int top, int right, int bottom) {
  SDL_Rect area{static_cast<Sint16>(left), static_cast<Sint16>(top),
                static_cast<Uint16>(right - left), static_cast<Uint16>(bottom - top)};
  // SDL_BlitSurface writes the clipped result back into the destination rectangle, so it gets a
  // copy and the update below still has the area asked for.
  SDL_Rect place = area;
  SDL_BlitSurface(startup.shadow, &area, startup.window, &place);
  SDL_UpdateRects(startup.window, 1, &area);
}

}  // namespace

void I_SetStartupTitle(std::string_view title) { startup.title = title; }

bool I_SetStartupVideoMode() {
  // Before the video starts, so that a request to end is not taken for a window's close, which
  // would only ask the player a question once the game runs.
  I_CatchTerminationSignals();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return false;
  SDL_WM_SetCaption(startup.title.c_str(), nullptr);
  startup.window = SDL_SetVideoMode(kStartupWidth, kStartupHeight, 0, 0);
  if (startup.window) {
    // Eight bits to a pixel whatever the display has, so that colour indexes can be stored
    // directly.
    startup.shadow = SDL_CreateRGBSurface(0, kStartupWidth, kStartupHeight, 8, 0, 0, 0, 0);
  }
  // Covers a failure of either step, since the shadow is made only once there is a window.
  if (!startup.shadow) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return startup.shadow != nullptr;
}

void I_UnsetStartupVideoMode() {
  if (!startup.shadow) return;
  SDL_FreeSurface(startup.shadow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The window's surface belongs to SDL and is not freed here. With the pointers null, a second
  // call does nothing.
  startup.shadow = startup.window = nullptr;
}

void I_ClearStartupScreen() {
  // Changes the shadow alone; the window keeps its picture until the next Show.
  if (startup.shadow) SDL_FillRect(startup.shadow, nullptr, 0);
}

void I_BlitPlanarImage(int x, int y, int width, int height, Bytes planes) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  // The sum is taken in 64 bits, so a large x and width cannot overflow. An image 32 wide at x =
  // -8 is drawn in columns 0 to 23, beginning with its own pixel 8.
  const int right = static_cast<int>(std::min<int64_t>(int64_t{x} + width, kStartupWidth));
  const int bottom = static_cast<int>(std::min<int64_t>(int64_t{y} + height, kStartupHeight));
  if (!startup.shadow || left >= right || top >= bottom) return;
  const size_t size = PlanarImageSize(width, height);
  if (planes.size() < size) I_Error("I_BlitPlanarImage: The image is too short");

  if (SDL_LockSurface(startup.shadow) < 0) return;
  for (int row = top; row < bottom; ++row) {
    uint8_t* out = static_cast<uint8_t*>(startup.shadow->pixels) + row * startup.shadow->pitch;
    for (int column = left; column < right; ++column) {
      // Counts through the plane without a break between rows, as rows are not padded to whole
      // bytes.
      const size_t pixel = size_t{static_cast<unsigned>(row - y)} * width + (column - x);
      out[column] = PlanarPixel(planes, size / kPlanes, pixel);
    }
  }
  SDL_UnlockSurface(startup.shadow);
  Show(left, top, right, bottom);
}

void I_BlitPlanarScreen(Bytes planes) {
  I_BlitPlanarImage(0, 0, kStartupWidth, kStartupHeight, planes);
}

void I_SetStartupPalette(Bytes palette) {
  if (!startup.shadow) return;
  const StartupPalette levels = CopyPalette(palette);
  // Brings 0..63 up to SDL's range of 0..255; the highest level becomes 252.
  const auto component = [&](int index) { return static_cast<Uint8>(levels[index] * 4); };
  std::array<SDL_Color, kColours> colours;
  for (int i = 0; i < kColours; ++i) {
    colours[i] = {component(i * 3), component(i * 3 + 1), component(i * 3 + 2), 0};
  }
  SDL_SetColors(startup.shadow, colours.data(), 0, kColours);
  // The window holds colours already converted, so the whole shadow has to be copied again for the
  // new ones to be seen.
  Show(0, 0, kStartupWidth, kStartupHeight);
}

void I_FadeStartupPalette(Bytes palette) {
  if (!startup.shadow) return;
  const int start = I_GetMillisecondCount();
  // Timed by the clock and not by counting steps, so a slow display gets fewer steps but the same
  // two seconds.
  for (int elapsed = 0; elapsed < kFadeMilliseconds; elapsed = I_GetMillisecondCount() - start) {
    // Each step starts from the full palette, or the dimming would build up. After 500 ms a level
    // of 40 shows as 10.
    StartupPalette dimmed = CopyPalette(palette);
    for (uint8_t& level : dimmed) level = static_cast<uint8_t>(elapsed * level / kFadeMilliseconds);
    I_SetStartupPalette(dimmed);
    I_SleepMs(kFadeStepMilliseconds);
  }
  // The loop ends without a step at full strength, so the exact palette is set here.
  I_SetStartupPalette(palette);
}

void I_BlackStartupPalette() { I_SetStartupPalette(StartupPalette{}); }

bool I_CheckStartupAbort() {
  if (!startup.shadow) return false;
  bool escape = false;
  // Goes on after an Escape until the queue is empty; the other events are dropped.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    escape |= event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
  }
  return escape;
}

}  // namespace tw
