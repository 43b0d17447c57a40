/*
 * Carries the frame of palette indexes to SDL's window. The current mode's scaler reads
 * frame_buffer and writes an 8-bit shadow, which is blitted to the window's surface when that has
 * another depth. I_SetVideoMode fills the shared window state that the showing functions read, so
 * it must come before them. I_DrawDirectlyIfPossible may then skip scaling by pointing
 * frame_buffer at the surface's pixels, until ReleaseSurfaces points it back.
 */
#include "engine/video/i_window.h"

#include <SDL.h>

#include <array>

#include "engine/system/i_system.h"
#include "engine/video/i_screen_mode.h"
#include "engine/video/video_settings.h"

namespace tw {
namespace {

struct {
  SDL_Surface* surface = nullptr;
  SDL_Surface* shadow = nullptr;  // What the scaler writes; the surface itself at 8 bits.
  const ScreenMode* mode = nullptr;
  uint8_t* set_aside_frame = nullptr;  // While the frame is the surface's pixels.
} window;

bool IsDirect() { return window.set_aside_frame != nullptr; }

// The next mode, or the end of video, takes the surface's pixels away.
void ReleaseSurfaces() {
  if (IsDirect()) frame_buffer = window.set_aside_frame;
  // SDL owns the surface that SDL_SetVideoMode returns, so only a separate shadow is freed. Before
  // the first mode both are null, hence equal, and nothing happens.
  if (window.shadow != window.surface) SDL_FreeSurface(window.shadow);
  window = {};
}

Uint32 SurfaceFlags() {
  Uint32 flags = SDL_DOUBLEBUF | (video_settings.fullscreen ? SDL_FULLSCREEN : SDL_RESIZABLE);
  if (video_settings.screen_bpp == 8) flags |= SDL_HWPALETTE;
  return flags;
}

// Where an area of the frame lies on a surface in which the scaled picture is centred.
SDL_Rect AreaOn(const SDL_Surface& surface, int x1, int y1, int x2, int y2) {
  const ScreenMode& mode = *window.mode;
  // For a 640x400 picture on an 800x600 surface the margins are 80 and 100, so frame pixel (320,
  // 200) lands at (400, 300). x2 and y2 are exclusive.
  return {static_cast<Sint16>((surface.w - mode.width) / 2 + x1 * mode.width / kFrameWidth),
          static_cast<Sint16>((surface.h - mode.height) / 2 + y1 * mode.height / kFrameHeight),
          static_cast<Uint16>((x2 - x1) * mode.width / kFrameWidth),
          static_cast<Uint16>((y2 - y1) * mode.height / kFrameHeight)};
}

bool ScaleIntoShadow(int x1, int y1, int x2, int y2) {
  if (IsDirect()) return true;
  SDL_Surface& shadow = *window.shadow;
  if (SDL_LockSurface(&shadow) < 0) return false;
  const SDL_Rect picture = AreaOn(shadow, 0, 0, kFrameWidth, kFrameHeight);
  // Adding picture.x as bytes is right because the shadow has 8 bits per pixel at any display
  // depth.
  uint8_t* corner = static_cast<uint8_t*>(shadow.pixels) + picture.y * shadow.pitch + picture.x;
  I_SetScaleTarget(frame_buffer, corner, shadow.pitch);
  const bool drawn = window.mode->draw(x1, y1, x2, y2);
  SDL_UnlockSurface(&shadow);
  return drawn;
}

void CopyShadowToSurface(int x1, int y1, int x2, int y2) {
  if (window.shadow == window.surface) return;
  SDL_Rect from = AreaOn(*window.shadow, x1, y1, x2, y2);
  SDL_Rect to = AreaOn(*window.surface, x1, y1, x2, y2);
  SDL_BlitSurface(window.shadow, &from, window.surface, &to);
}

}  // namespace

const ScreenMode& I_RequireScreenMode(int width, int height) {
  const ScreenMode* mode = I_FindScreenMode(width, height);
  if (!mode) {
    I_Error("I_InitGraphics: Unable to find a screen mode small enough for %ix%i", width, height);
  }
  return *mode;
}

void I_SetVideoMode(const ScreenMode* mode, int width, int height) {
  const Palette palette = V_GamePalette();
  // SDL_SetVideoMode frees the previous surface, so frame_buffer must leave its pixels first.
  ReleaseSurfaces();
  // Before the display switches, so that the player can see the progress line.
  if (mode && mode->build_tables) mode->build_tables(palette);

  const int depth = video_settings.screen_bpp;
  SDL_Surface* surface = SDL_SetVideoMode(width, height, depth, SurfaceFlags());
  // Without a given mode, the choice depends on the size SDL really granted, so the tables can
  // only be built now.
  if (surface && !mode) {
    mode = &I_RequireScreenMode(surface->w, surface->h);
    if (mode->build_tables) mode->build_tables(palette);
  }
  SDL_Surface* shadow = surface;
  if (surface && surface->format->BitsPerPixel != 8) {
    shadow = SDL_CreateRGBSurface(SDL_SWSURFACE, mode->width, mode->height, 8, 0, 0, 0, 0);
  }
  // A failed surface leaves the shadow null as well, so this one test catches both failures.
  if (!shadow) {
    I_Error("Error setting video mode %ix%ix%ibpp: %s\n", width, height, depth, SDL_GetError());
  }

  SDL_FillRect(surface, nullptr, 0);
  SDL_FillRect(shadow, nullptr, 0);
  // set_aside_frame becomes null here, so direct drawing has to be requested again after each mode
  // change.
  window = {.surface = surface, .shadow = shadow, .mode = mode};
}

void I_CloseWindow() {
  ReleaseSurfaces();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void I_DrawDirectlyIfPossible() {
  SDL_Surface* surface = window.surface;
  // The frame can stand in the surface only if that is 8-bit, needs no locking, is not scaled and
  // has rows exactly kFrameWidth bytes apart. A window must be open, since the surface is read
  // here.
  if (window.shadow != surface || SDL_MUSTLOCK(surface) || window.mode != &I_UnscaledMode() ||
      surface->pitch != kFrameWidth || !video_settings.aspect_ratio_correct) {
    return;
  }
  window.set_aside_frame = frame_buffer;
  frame_buffer = static_cast<uint8_t*>(surface->pixels);
}

void I_UploadPalette() {
  const Palette& palette = I_AppliedPalette();
  std::array<SDL_Color, kPaletteColours> colours;
  for (int i = 0; i < kPaletteColours; ++i) {
    colours[i] = {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2], 0};
  }
  SDL_SetColors(window.shadow, colours.data(), 0, kPaletteColours);
}

void I_ShowWholeFrame() {
  ScaleIntoShadow(0, 0, kFrameWidth, kFrameHeight);
  // The palette goes in before the copy, because the blit turns indexes into colours through the
  // shadow's palette.
  if (I_TakePaletteChange()) {
    I_UploadPalette();
    if (window.shadow == window.surface) return;  // New colours redraw an 8-bit window.
  }
  CopyShadowToSurface(0, 0, kFrameWidth, kFrameHeight);
  SDL_Flip(window.surface);
}

void I_ShowFrameArea(int x1, int y1, int x2, int y2) {
  // The surface is tested first, since scaling dereferences the shadow and the mode.
  if (!window.surface || !ScaleIntoShadow(x1, y1, x2, y2)) return;
  CopyShadowToSurface(x1, y1, x2, y2);
  const SDL_Rect area = AreaOn(*window.surface, x1, y1, x2, y2);
  SDL_UpdateRect(window.surface, area.x, area.y, area.w, area.h);
}

}  // namespace tw
