/*
 * Holds the character cells and paints them into an SDL window. Writers change the bytes behind
 * TS_GetScreenData; TS_UpdateScreenArea then renders cells into an 8-bit canvas, blits that to the
 * window and updates the rectangle there. TS_Init and TS_Shutdown open and close the window, and a
 * non-null canvas is the sign that it is open.
 */
#include "textui/ts_screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/host.h"
#include "textui/ts_font.h"
#include "textui/ts_input.h"

namespace tw {
namespace {

constexpr int kKeyRepeatDelayMs = 500;
constexpr int kKeyRepeatIntervalMs = 30;

// In the order of TS_Color.
constexpr std::array<SDL_Color, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 168},
    {0, 168, 0},
    {0, 168, 168},
    {168, 0, 0},
    {168, 0, 168},
    {168, 84, 0},
    {168, 168, 168},
    {84, 84, 84},
    {84, 84, 254},
    {84, 254, 84},
    {84, 254, 254},
    {254, 84, 84},
    {254, 84, 254},
    {254, 254, 84},
    {254, 254, 254},
}};

struct {
  TextScreenBuffer cells{};
  const TS_Font* font = nullptr;
  SDL_Surface* window = nullptr;  // SDL's own
  SDL_Surface* canvas = nullptr;  // paletted; null while the window is closed
} screen;

const TS_Font& FontForDisplay() {
  TS_Display display;
  if (const SDL_VideoInfo* info = SDL_GetVideoInfo()) {
    display = {info->current_w, info->current_h, platform::host.pixel_density().value_or(0)};
  }
  const char* name = std::getenv("TEXTSCREEN_FONT");
  return TS_ChooseFont(name ? name : "", display);
}

void RenderCell(int column, int row, bool blink_shown) {
  const uint8_t* cell = &screen.cells[(row * kTextColumns + column) * 2];
  const uint8_t character = cell[0];
  const uint8_t attribute = cell[1];
  const uint8_t background = (attribute >> 4) & 7;
  // A blinking character is hidden by drawing it in its own background. Attribute 0x9E is blinking
  // Yellow (14) on Blue (1), and both colours are 1 in the hidden phase.
  const bool hidden = (attribute & kBlinkAttribute) && !blink_shown;
  const uint8_t foreground = hidden ? background : attribute & 15;

  const TS_Font& font = *screen.font;
  const int pitch = screen.canvas->pitch;
  // The canvas has one byte per pixel, so columns count in bytes, but rows must step by the pitch,
  // which may exceed the width.
  uint8_t* line = static_cast<uint8_t*>(screen.canvas->pixels) + row * font.height() * pitch +
                  column * font.width();
  for (int y = 0; y < font.height(); ++y, line += pitch) {
    for (int x = 0; x < font.width(); ++x) {
      line[x] = font.Pixel(character, x, y) ? foreground : background;
    }
  }
}

}  // namespace

TS_Rect TS_Rect::Intersection(const TS_Rect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  // Rectangles that do not meet give a size of 0, not a negative one: spans 0-10 and 20-30 give 10
  // - 20 = -10, raised to 0.
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

bool TS_Init() {
  // Lets a second call reopen the window without leaking the canvas, and leaves the canvas null
  // for the test below.
  TS_Shutdown();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return false;

  screen.font = &FontForDisplay();
  const int width = kTextColumns * screen.font->width();
  const int height = kTextRows * screen.font->height();
  screen.window = SDL_SetVideoMode(width, height, 0, 0);
  if (screen.window) {
    screen.canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0);
  }
  // Catches the failure of either call, since the canvas is only created once there is a window.
  if (!screen.canvas) {
    screen.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }

  // SDL_SetColors takes a pointer to non-const colours, hence the copy.
  auto palette = kPalette;
  SDL_SetColors(screen.canvas, palette.data(), 0, palette.size());
  SDL_SetColors(screen.window, palette.data(), 0, palette.size());  // for an 8-bit display
  // Makes key events carry the character typed, which SDL leaves out by default.
  SDL_EnableUNICODE(1);
  SDL_EnableKeyRepeat(kKeyRepeatDelayMs, kKeyRepeatIntervalMs);
  screen.cells.fill(0);
  TS_ResetInput();
  return true;
}

void TS_Shutdown() {
  if (!screen.canvas) return;
  SDL_FreeSurface(screen.canvas);
  screen.canvas = screen.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TextScreenBuffer& TS_GetScreenData() { return screen.cells; }

void TS_UpdateScreenArea(int x, int y, int width, int height) {
  const TS_Rect area = kWholeTextScreen.Intersection({x, y, width, height});
  if (!screen.canvas || area.width == 0 || area.height == 0) return;

  // Each cycle lasts 500 ms: blinking characters are hidden for ticks 0 to 249 and shown for 250
  // to 499.
  const bool blink_shown = SDL_GetTicks() / kBlinkPeriodMs % 2 == 1;
  for (int row = area.y; row < area.y + area.height; ++row) {
    for (int column = area.x; column < area.x + area.width; ++column) {
      RenderCell(column, row, blink_shown);
    }
  }

  const TS_Font& font = *screen.font;
  SDL_Rect pixels{static_cast<Sint16>(area.x * font.width()),
                  static_cast<Sint16>(area.y * font.height()),
                  static_cast<Uint16>(area.width * font.width()),
                  static_cast<Uint16>(area.height * font.height())};
  // SDL_BlitSurface writes the clipped rectangle back into its last argument, so SDL_UpdateRects
  // gets what was really drawn.
  SDL_Rect target = pixels;
  SDL_BlitSurface(screen.canvas, &pixels, screen.window, &target);
  SDL_UpdateRects(screen.window, 1, &target);
}

void TS_UpdateScreen() { TS_UpdateScreenArea(0, 0, kTextColumns, kTextRows); }

TS_Point TS_CellAtPixel(int x, int y) {
  if (!screen.font) return {};
  return {x / screen.font->width(), y / screen.font->height()};
}

bool TS_ScreenBlinks() {
  // Attributes are the odd bytes.
  for (size_t i = 1; i < screen.cells.size(); i += 2) {
    if (screen.cells[i] & kBlinkAttribute) return true;
  }
  return false;
}

}  // namespace tw
