/*
 * Measures and draws text, titled lines and empty space. CalcSize sets the size that the content
 * needs; Draw then uses the position and width the widget has by that time, which may be larger,
 * so that text can be aligned in it.
 */
#include "textui/ts_label.h"

#include <algorithm>

#include "textui/ts_draw.h"
#include "textui/ts_output.h"
#include "textui/ts_utf8.h"

namespace tw {

void TS_Label::CalcSize() {
  width = 0;
  for (const std::string& line : lines) width = std::max(width, TS_Utf8Length(line));
  height = static_cast<int>(lines.size());
}

void TS_Label::Draw() {
  if (foreground) TS_SetForeground(*foreground);
  int row = y;
  for (const std::string& line : lines) {
    // The label may be wider than this line: 4 characters in a width of 10 leave 6 cells to share
    // out. The indent and the padded text together span the whole width.
    const int indent = TS_AlignmentIndent(align, width - TS_Utf8Length(line));
    TS_SetCursor(x, row++);
    TS_DrawSpaces(indent);
    TS_DrawPadded(line, width - indent);
  }
}

std::unique_ptr<TS_Label> TS_NewLabel(std::string_view text) {
  auto label = std::make_unique<TS_Label>();
  TS_SetLabel(*label, text);
  return label;
}

void TS_SetLabel(TS_Label& label, std::string_view text) {
  // Starts with one line, so an empty text still takes a row, and a text that ends in a line feed
  // gets an empty last line.
  std::vector<std::string> lines(1);
  for (const char byte : text) {
    if (byte == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += byte;
    }
  }
  label.lines = std::move(lines);
}

void TS_SetLabelForeground(TS_Label& label, TS_Color color) { label.foreground = color; }

void TS_Separator::CalcSize() {
  // The 2 is for the blanks that Draw puts around the title.
  width = title.empty() ? 0 : TS_Utf8Length(title) + 2;
  height = 1;
}

void TS_Separator::Draw() {
  // A window's widgets lie two cells inside its edges.
  TS_DrawSeparatorLine(x - 2, y, width + 4);
  if (title.empty()) return;
  TS_SetForeground(TS_Color::BrightGreen);
  TS_DrawSpaces(1);
  TS_DrawUtf8String(title);
  TS_DrawSpaces(1);
}

std::unique_ptr<TS_Separator> TS_NewSeparator(std::string_view title) {
  auto separator = std::make_unique<TS_Separator>();
  TS_SetSeparatorTitle(*separator, title);
  return separator;
}

void TS_SetSeparatorTitle(TS_Separator& separator, std::string_view title) {
  separator.title = title;
}

void TS_Strut::CalcSize() {
  width = min_width;
  height = min_height;
}

std::unique_ptr<TS_Strut> TS_NewStrut(int width, int height) {
  auto strut = std::make_unique<TS_Strut>();
  strut->min_width = width;
  strut->min_height = height;
  return strut;
}

}  // namespace tw
