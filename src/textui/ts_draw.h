// What widgets draw with: strings, frames and scroll bars, all kept inside a clip area.
// Each operation leaves the colours as it found them.
#pragma once

#include <cstdint>
#include <string_view>

#include "textui/ts_screen.h"

namespace tw {

// Characters of code page 437.
inline constexpr uint8_t kGlyphBullet = 7;
inline constexpr uint8_t kGlyphUpArrow = 24;
inline constexpr uint8_t kGlyphDownArrow = 25;
inline constexpr uint8_t kGlyphRightArrow = 26;
inline constexpr uint8_t kGlyphLeftArrow = 27;
inline constexpr uint8_t kGlyphUnknown = 168;   // ¿
inline constexpr uint8_t kGlyphMoreLeft = 174;  // «
inline constexpr uint8_t kGlyphShade = 177;
inline constexpr uint8_t kGlyphFullBlock = 219;

// The current clip area, which is the whole screen until one is pushed.
TS_Rect TS_InitClipArea();

// Narrows the area to x1 <= column < x2 and y1 <= row < y2, until the matching pop.
void TS_PushClipArea(int x1, int x2, int y1, int y2);
void TS_PopClipArea();
void TS_ResetClipArea();

// These draw at the cursor and move it by the text's full length; they never wrap.
void TS_DrawChar(uint8_t character);
void TS_DrawString(std::string_view code_page_bytes);
void TS_DrawUtf8String(std::string_view text);
void TS_DrawSpaces(int count);
void TS_DrawPadded(std::string_view utf8_text, int width);

// An empty title means no title bar.
void TS_DrawWindowFrame(std::string_view title, int x, int y, int width, int height);

// Joins a frame's two edges, passing under whatever is already on the row.
void TS_DrawSeparatorLine(int x, int y, int width);

void TS_DrawShadow(int x, int y, int width, int height);

// The thumb shows where `cursor` lies in 0..range.
void TS_DrawHorizScrollbar(int x, int y, int width, int cursor, int range);
void TS_DrawVertScrollbar(int x, int y, int height, int cursor, int range);

}  // namespace tw
