// The 80x25 text screen and the window that shows it. The cells exist without the window.
#pragma once

#include <array>
#include <cstdint>

namespace tw {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

// Rows of {code page 437 character, attribute}. An attribute holds the foreground colour in bits
// 0-3, the background colour in bits 4-6 and blinking in bit 7.
using TextScreenBuffer = std::array<uint8_t, kTextColumns * kTextRows * 2>;

inline constexpr uint8_t kBlinkAttribute = 0x80;
inline constexpr int kBlinkPeriodMs = 250;

// Only the first eight can be a background.
enum class TS_Color : uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  Grey,
  DarkGrey,
  BrightBlue,
  BrightGreen,
  BrightCyan,
  BrightRed,
  BrightMagenta,
  Yellow,
  BrightWhite,
};

struct TS_Point {
  int x = 0;
  int y = 0;

  bool operator==(const TS_Point&) const = default;
};

struct TS_Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool Contains(TS_Point point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  TS_Rect Intersection(const TS_Rect& other) const;
  bool operator==(const TS_Rect&) const = default;
};

inline constexpr TS_Rect kWholeTextScreen{0, 0, kTextColumns, kTextRows};

// Opens the window, in the font that TEXTSCREEN_FONT names or that suits the display, and zeroes
// the cells. False when there is no video.
[[nodiscard]] bool TS_Init();

// Closes the window and SDL's video subsystem. Does nothing when the window is not open.
void TS_Shutdown();

TextScreenBuffer& TS_GetScreenData();

// Show cells in the window; nothing happens while it is closed.
void TS_UpdateScreenArea(int x, int y, int width, int height);
void TS_UpdateScreen();

// The cell under a pixel of the window.
TS_Point TS_CellAtPixel(int x, int y);

bool TS_ScreenBlinks();

}  // namespace tw
