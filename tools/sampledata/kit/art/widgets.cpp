/*
 * Builds menu and page pictures by painting a surface, shading its edges and then drawing text or
 * cutting it up. Canvases that get changed are taken by value, so the caller's copy stays as it
 * was. Finished pieces go through an album, which converts them with the palette and adds them to
 * the file at once, in the order of the calls.
 */
#include "sampledata/kit/art/widgets.h"

#include "sampledata/kit/art/lettering.h"
#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/words.h"

namespace tw::sample {

Canvas Panel(Color color, int width, int height) {
  Canvas panel = Canvas::Paint(width, height, [&](int x, int y) {
    // The noise changes eight times faster down than across, which draws it out into level
    // streaks.
    return color * (0.85f + 0.3f * Clouds(x / 24.f, y / 3.f, 64));
  });
  panel.Bevel({0, 0, width, height});
  return panel;
}

Canvas Knob(Color color, int width, int height) {
  Canvas knob(width, height, color);
  knob.Bevel({0, 0, width, height});
  return knob;
}

Canvas TextPage(Canvas backdrop, std::string_view heading,
                std::span<const std::string_view> lines) {
  constexpr int kLineHeight = 12;
  const int middle = backdrop.width() / 2;
  // The first line starts 38 pixels down and 8 remain under the last. Eight lines make a box of 46
  // + 96 = 142, which starts at row 29 of a page 200 high.
  const int height = 46 + kLineHeight * static_cast<int>(lines.size());
  const int top = (backdrop.height() - height) / 2;
  backdrop.Inset({middle - 130, top, 260, height});
  backdrop.DrawCentered(DrawText(heading, {12, 15, 3, kYellow, kOrange}), middle, top + 10);
  int y = top + 38;
  for (const std::string_view line : lines) {
    // Only the first tab splits a line. Its halves start at fixed columns, so they align from line
    // to line.
    if (const size_t tab = line.find('\t'); tab != line.npos) {
      backdrop.Draw(DrawText(line.substr(0, tab)), middle - 105, y);
      backdrop.Draw(DrawText(line.substr(tab + 1), {.top = kYellow, .bottom = kGold}), middle + 15,
                    y);
    } else {
      backdrop.DrawCentered(DrawText(line), middle, y);
    }
    y += kLineHeight;
  }
  return backdrop;
}

// Each cell is a character and its colour byte, 4000 bytes in all. Lines must fit in 80 columns.
Lump ExitScreen(std::span<const std::string_view> lines) {
  constexpr int kColumns = 80, kRows = 25;
  constexpr uint8_t kYellowOnBlue = 0x1E, kGreyOnBlue = 0x17;
  Lump cells;
  const int first_row = (kRows - static_cast<int>(lines.size())) / 2;
  for (int line = -first_row; line < kRows - first_row; ++line) {
    const std::string_view text = line >= 0 && line < std::ssize(lines) ? lines[line] : "";
    std::string row = std::string((kColumns - text.size()) / 2, ' ').append(text);
    row.resize(kColumns, ' ');
    for (const uint8_t letter : row)
      cells.insert(cells.end(), {letter, line == 0 ? kYellowOnBlue : kGreyOnBlue});
  }
  return cells;
}

void Album::AddTrough(std::string_view left, std::string_view middle, std::string_view right,
                      Canvas panel) {
  panel.Inset({4, 1, panel.width() - 8, panel.height() - 2});
  // Rounds down, so a width that three does not divide loses columns at the right edge.
  const int width = panel.width() / 3;
  int x = 0;
  for (const std::string_view name : {left, middle, right}) {
    Add(name, panel.Cut({x, 0, width, panel.height()}).WithOrigin(0, panel.origin_y));
    x += width;
  }
}

void Album::AddViewBorder(std::string_view prefix, Color color, int size) {
  constexpr int kThickness = 3;
  Canvas frame(3 * size, 3 * size);
  // The middle square stands for the view, and the knob reaches 3 pixels beyond it on each side.
  // For size 8 it is 14 wide and starts at 5.
  frame.Draw(Knob(color, size + 2 * kThickness, size + 2 * kThickness), size - kThickness,
             size - kThickness);
  frame.Inset({size - 1, size - 1, size + 2, size + 2});
  for (const std::string& piece : Words("tl t tr l r bl b br")) {
    // The last letter gives the column and the first the row, so "l" alone falls in the middle row
    // and "t" in the middle column.
    const int column = piece.back() == 'l' ? 0 : piece.back() == 'r' ? 2 : 1;
    const int row = piece[0] == 't' ? 0 : piece[0] == 'b' ? 2 : 1;
    Add(std::string(prefix) + piece, frame.Cut({column * size, row * size, size, size}));
  }
}

void AddFont(WadWriter& wad, const Palette& palette, std::string_view prefix, int glyphs,
             const Lettering& font) {
  Album album(wad, palette);
  wad.Add(std::string(prefix) + "_S");
  for (int k = 1; k <= glyphs; ++k) {
    // Glyph 1 is "!" and glyph 33 is "A"; the space gets no picture.
    const char letter = static_cast<char>(32 + k);
    album.Add(Numbered(prefix, k, 2), DrawText({&letter, 1}, font));
  }
  wad.Add(std::string(prefix) + "_E");
}

}  // namespace tw::sample
