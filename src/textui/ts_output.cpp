/*
 * Keeps one cursor and one set of colours for all callers and turns characters into cells of the
 * screen buffer. TS_PutChar moves the cursor and leaves storing to TS_PutCell, which drops cells
 * off the screen. The window shows the result only after TS_UpdateScreen or TS_UpdateScreenArea.
 */
#include "textui/ts_output.h"

#include <algorithm>

namespace tw {
namespace {

struct {
  TS_Point cursor;
  TS_Colors colors;
} output;

void BlankRow(int row) {
  for (int column = 0; column < kTextColumns; ++column) TS_PutCell({column, row}, ' ');
}

// Only a line that leaves the bottom row scrolls: a cursor already below the screen, where
// nothing is stored, has nothing to make room for.
void NewLine() {
  const bool scrolls = output.cursor.y == kTextRows - 1;
  output.cursor = {0, output.cursor.y + 1};
  if (!scrolls) return;

  output.cursor.y = kTextRows - 1;
  TextScreenBuffer& cells = TS_GetScreenData();
  // Moves rows 1 to 24 up by one. The ranges overlap, which std::copy allows because the
  // destination starts before the source.
  std::copy(cells.begin() + kTextColumns * 2, cells.end(), cells.begin());
  BlankRow(kTextRows - 1);
}

}  // namespace

void TS_PutCell(TS_Point cell, uint8_t character) {
  if (!kWholeTextScreen.Contains(cell)) return;
  // Two bytes per cell: column 5 of row 2 starts at (2 * 80 + 5) * 2 = 330.
  uint8_t* bytes = &TS_GetScreenData()[(cell.y * kTextColumns + cell.x) * 2];
  bytes[0] = character;
  bytes[1] = output.colors.Attribute();
}

void TS_PutChar(uint8_t character) {
  if (character == '\b') {
    if (output.cursor.x > 0) --output.cursor.x;
  } else if (character == '\n') {
    NewLine();
  } else if (!kWholeTextScreen.Contains(output.cursor)) {
    ++output.cursor.x;  // stored nowhere, so it neither wraps nor scrolls
  } else {
    TS_PutCell(output.cursor, character);
    // Wraps at once, not at the next character, so filling the bottom right cell scrolls;
    // TS_PutCell can fill it without that.
    if (++output.cursor.x >= kTextColumns) NewLine();
  }
}

void TS_PutLine(std::string_view text) {
  for (const char character : text) TS_PutChar(character);
  NewLine();
}

void TS_SetCursor(int x, int y) { output.cursor = {x, y}; }

TS_Point TS_GetCursor() { return output.cursor; }

void TS_SetForeground(TS_Color color) { output.colors.foreground = color; }

void TS_SetBackground(TS_Color color, bool blink) {
  output.colors.background = color;
  output.colors.blink = blink;
}

TS_Colors TS_SaveColors() { return output.colors; }

void TS_RestoreColors(TS_Colors colors) { output.colors = colors; }

void TS_ClearScreen() {
  for (int row = 0; row < kTextRows; ++row) BlankRow(row);
  output.cursor = {};
}

}  // namespace tw
