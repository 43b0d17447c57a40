/*
 * Draws text, frames, shadows and scroll bars on the text screen, confined to the area on top of a
 * clip stack. Text and scroll bars go cell by cell through DrawCell, which tests that area;
 * frames, separators and shadows intersect their rectangle with it first and then write directly.
 * The text functions share the screen's cursor, so consecutive calls continue the same line.
 */
#include "textui/ts_draw.h"

#include <algorithm>
#include <vector>

#include "textui/ts_output.h"
#include "textui/ts_utf8.h"

namespace tw {
namespace {

struct FrameRow {
  uint8_t left;
  uint8_t middle;
  uint8_t right;

  uint8_t At(int column, int width) const {
    return column == 0 ? left : column == width - 1 ? right : middle;
  }
};

constexpr FrameRow kTopRow{218, 196, 191};        // ┌─┐
constexpr FrameRow kInsideRow{179, ' ', 179};     // │ │
constexpr FrameRow kSeparatorRow{195, 196, 180};  // ├─┤
constexpr FrameRow kBottomRow{192, 196, 217};     // └─┘

constexpr TS_Colors kShadow{TS_Color::DarkGrey, TS_Color::Black};
constexpr TS_Colors kTitleBar{TS_Color::Blue, TS_Color::Grey};
constexpr TS_Colors kScrollbar{TS_Color::Black, TS_Color::Grey};

std::vector<TS_Rect> clip_areas;

void DrawCell(TS_Point cell, uint8_t character) {
  if (TS_InitClipArea().Contains(cell)) TS_PutCell(cell, character);
}

// A cell is two bytes, the character and then its attribute, so adding 1 to the result reaches the
// colours.
size_t OffsetOf(int column, int row) { return (row * kTextColumns + column) * 2; }

const FrameRow& FrameRowAt(int row, int height, bool titled) {
  if (row == 0) return kTopRow;
  if (row == height - 1) return kBottomRow;
  return titled && row == 2 ? kSeparatorRow : kInsideRow;
}

void DrawScrollbar(TS_Point start, TS_Point step, int length, int cursor, int range,
                   uint8_t first_arrow, uint8_t last_arrow) {
  const TS_ColorScope colors;
  TS_RestoreColors(kScrollbar);
  // Cells 0 and length - 1 hold the arrows, so the thumb moves from 1 to length - 2. With length
  // 10 and range 20, cursor 10 gives 1 + 10 * 7 / 20 = 4 and cursor 20 gives 8. A range of 0 puts
  // it at 1, and a cursor past the range stops at the last place.
  const int thumb = std::min(1 + (range > 0 ? cursor * (length - 3) / range : 0), length - 2);
  for (int i = 0; i < length; ++i) {
    const uint8_t character = i == 0            ? first_arrow
                              : i == length - 1 ? last_arrow
                              : i == thumb      ? kGlyphFullBlock
                                                : kGlyphShade;
    DrawCell({start.x + i * step.x, start.y + i * step.y}, character);
  }
}

}  // namespace

TS_Rect TS_InitClipArea() { return clip_areas.empty() ? kWholeTextScreen : clip_areas.back(); }

void TS_PushClipArea(int x1, int x2, int y1, int y2) {
  // Intersecting with the current area means that a nested push can never widen it.
  clip_areas.push_back(TS_InitClipArea().Intersection({x1, y1, x2 - x1, y2 - y1}));
}

void TS_PopClipArea() {
  if (!clip_areas.empty()) clip_areas.pop_back();
}

void TS_ResetClipArea() { clip_areas.clear(); }

void TS_DrawChar(uint8_t character) {
  const TS_Point cursor = TS_GetCursor();
  DrawCell(cursor, character);
  // The cursor moves even when the cell was clipped, so text that starts outside the area still
  // lines up where it enters.
  TS_SetCursor(cursor.x + 1, cursor.y);
}

void TS_DrawString(std::string_view code_page_bytes) {
  for (const char character : code_page_bytes) TS_DrawChar(character);
}

void TS_DrawUtf8String(std::string_view text) {
  while (const char32_t code_point = TS_DecodeUtf8(text)) {
    TS_DrawChar(TS_ToCodePage(code_point).value_or(kGlyphUnknown));
  }
}

void TS_DrawSpaces(int count) {
  for (int i = 0; i < count; ++i) TS_DrawChar(' ');
}

void TS_DrawPadded(std::string_view utf8_text, int width) {
  TS_DrawUtf8String(utf8_text);
  // Text longer than the width is not cut: the count turns negative and no spaces are drawn.
  TS_DrawSpaces(width - TS_Utf8Length(utf8_text));
}

void TS_DrawWindowFrame(std::string_view title, int x, int y, int width, int height) {
  const TS_ColorScope colors;
  TS_SetForeground(TS_Color::BrightCyan);
  const TS_Rect shown = TS_InitClipArea().Intersection({x, y, width, height});
  for (int row = shown.y; row < shown.y + shown.height; ++row) {
    // The row's kind depends on its distance from the frame's own top, not from the visible part,
    // so a clipped frame shows no false edges.
    const FrameRow& kind = FrameRowAt(row - y, height, !title.empty());
    for (int column = shown.x; column < shown.x + shown.width; ++column) {
      TS_PutCell({column, row}, kind.At(column - x, width));
    }
  }

  if (!title.empty()) {
    TS_RestoreColors(kTitleBar);
    TS_SetCursor(x + 1, y + 1);
    TS_DrawSpaces(width - 2);
    // A title of 7 characters in a width of 20 starts 6 columns in, as the odd cell is left on the
    // right.
    TS_SetCursor(x + (width - TS_Utf8Length(title)) / 2, y + 1);
    TS_DrawUtf8String(title);
  }

  // The shadow falls two columns right and one row down. The two strips overlap at the lower right
  // corner, which does no harm because both set the same attribute.
  TS_DrawShadow(x + 2, y + height, width, 1);
  TS_DrawShadow(x + width, y + 1, 2, height);
}

void TS_DrawSeparatorLine(int x, int y, int width) {
  const TS_ColorScope colors;
  TS_SetForeground(TS_Color::BrightCyan);
  const TS_Rect shown = TS_InitClipArea().Intersection({x, y, width, 1});
  // The loop below writes to row y itself, so a row outside the clip area has to be turned away
  // here.
  if (shown.height == 0) return;
  for (int column = shown.x; column < shown.x + shown.width; ++column) {
    // Only cells that still hold what an inside row puts there are replaced: the edge character at
    // both ends and a space between. Text already on the row therefore stays.
    if (TS_GetScreenData()[OffsetOf(column, y)] == kInsideRow.At(column - x, width)) {
      TS_PutCell({column, y}, kSeparatorRow.At(column - x, width));
    }
  }
}

void TS_DrawShadow(int x, int y, int width, int height) {
  const TS_Rect shown = TS_InitClipArea().Intersection({x, y, width, height});
  for (int row = shown.y; row < shown.y + shown.height; ++row) {
    for (int column = shown.x; column < shown.x + shown.width; ++column) {
      // Changes the attribute alone, so the characters underneath remain readable.
      TS_GetScreenData()[OffsetOf(column, row) + 1] = kShadow.Attribute();
    }
  }
}

void TS_DrawHorizScrollbar(int x, int y, int width, int cursor, int range) {
  DrawScrollbar({x, y}, {1, 0}, width, cursor, range, kGlyphLeftArrow, kGlyphRightArrow);
}

void TS_DrawVertScrollbar(int x, int y, int height, int cursor, int range) {
  DrawScrollbar({x, y}, {0, 1}, height, cursor, range, kGlyphUpArrow, kGlyphDownArrow);
}

}  // namespace tw
