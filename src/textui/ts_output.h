// Writing to the text screen like a terminal: a cursor, two colours, wrapping and scrolling.
#pragma once

#include <cstdint>
#include <string_view>

#include "textui/ts_screen.h"

namespace tw {

struct TS_Colors {
  TS_Color foreground = TS_Color::BrightWhite;
  TS_Color background = TS_Color::Black;
  bool blink = false;

  constexpr uint8_t Attribute() const {
    return static_cast<uint8_t>((blink ? kBlinkAttribute : 0) |
                                (static_cast<int>(background) & 7) << 4 |
                                static_cast<int>(foreground));
  }
};

// Understands backspace and line feed; wraps at the right edge and scrolls at the bottom. With
// the cursor off the screen a character is not stored, and only moves the cursor right.
void TS_PutChar(uint8_t character);
void TS_PutLine(std::string_view text);

// Stores any character in the current colours, and leaves the cursor alone.
void TS_PutCell(TS_Point cell, uint8_t character);

// The cursor may lie outside the screen, where nothing is stored.
void TS_SetCursor(int x, int y);
TS_Point TS_GetCursor();

void TS_SetForeground(TS_Color color);
void TS_SetBackground(TS_Color color, bool blink = false);
TS_Colors TS_SaveColors();
void TS_RestoreColors(TS_Colors colors);

void TS_ClearScreen();

// Restores the colours at the end of a scope.
class TS_ColorScope {
 public:
  TS_ColorScope() = default;
  TS_ColorScope(const TS_ColorScope&) = delete;
  TS_ColorScope& operator=(const TS_ColorScope&) = delete;
  ~TS_ColorScope() { TS_RestoreColors(saved_); }

 private:
  TS_Colors saved_ = TS_SaveColors();
};

}  // namespace tw
