// Inside the renderer: the loop that writes a lit column of a texture into the frame in high
// detail, which draws most of a frame. It is inline so that the walls, which draw thousands of
// columns a frame, can run it without building a Column and calling R_DrawColumn for each.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/util/m_fixed.h"
#include "engine/video/v_frame.h"
#include "render/r_colormaps.h"
#include "render/r_main.h"
#include "render/r_textures.h"
#include "render/r_view.h"

namespace tw::column {

// The source repeats every so many rows.
constexpr int kRepeatRows = 128;

// Copies a column that ends less than kRepeatRows rows into its block, holding its last pixel.
const uint8_t* PaddedRepeatRows(ColumnPixels source);

// kRepeatRows pixels from the column's start on, so that the loop needs no test.
inline const uint8_t* AllRepeatRows(ColumnPixels source) {
  if (source.block_size - source.offset >= kRepeatRows) return source.block + source.offset;
  return PaddedRepeatRows(source);
}

// Row y of the view, column x, in high detail.
inline uint8_t* ViewPixel(int x, int y) {
  return frame_buffer + (view_window.y + y) * kFrameWidth + view_window.x + x;
}

// The source row's seven bits of repeat ride at the top of the word, so that one shift finds the
// pixel and the repeat is the word's own overflow: the pixels are those of (row >> 16) & 127 all
// the same.
constexpr int kToTop = 32 - kFracBits - std::countr_zero(unsigned{kRepeatRows});
constexpr int kPixelShift = kFracBits + kToTop;

inline uint32_t RepeatPosition(Fixed row) { return static_cast<uint32_t>(row) << kToTop; }

// Row y of a column from `top` down shows the pixel at position start + y * step of `source`,
// through the colour map. A store to the frame might change any memory as far as the compiler
// knows, so the loops work on copies of the members.
struct RepeatingColumn {
  // From a position to a colour.
  auto Colours() const {
    return [source = source, colormap = colormap](uint32_t position) {
      const uint8_t* __restrict const pixels = source;
      const uint8_t* __restrict const colours = colormap;
      return colours[pixels[position >> kPixelShift]];
    };
  }

  // Of rows 0 to `last`, which is at least 0, the last three: drawing them in any case is quicker
  // than asking how many rows a loop that draws several at a time has left over.
  void PaintLastThree(int last) const {
    uint8_t* __restrict const first = top;
    const auto colour = Colours();
    for (int i = 0; i < 3; ++i) {
      const int y = last - i < 0 ? 0 : last - i;
      first[y * kFrameWidth] = colour(start + static_cast<uint32_t>(y) * step);
    }
  }

  // Rows 0 to `last`, which is 0, 1 or 2: rows 0, last / 2 and `last` are all of them.
  void PaintShort(int last) const {
    uint8_t* __restrict const first = top;
    const auto colour = Colours();
    const int middle = last / 2;
    first[0] = colour(start);
    first[middle * kFrameWidth] = colour(start + static_cast<uint32_t>(middle) * step);
    first[last * kFrameWidth] = colour(start + static_cast<uint32_t>(last) * step);
  }

  // Rows 0 to `last`, which is at least 0, four at a time. A column of four rows or more ends with
  // the four up to `last`, drawing again those of them that the loop has drawn: as with
  // PaintLastThree, that is quicker than asking how many are left over, and its four rows take
  // the loop's few steps a pixel.
  void Paint(int last) const {
    if (last < 3) return PaintShort(last);
    const auto colour = Colours();
    const uint32_t advance = step;
    const auto paint_four = [&](uint8_t* __restrict pixel, uint32_t position) {
      for (int i = 0; i < 4; ++i, position += advance) pixel[i * kFrameWidth] = colour(position);
    };
    uint32_t position = start;
    uint8_t* pixel = top;
    // The loop counts by its pointer alone.
    for (uint8_t* const end = top + ptrdiff_t{last / 4} * 4 * kFrameWidth; pixel != end;
         pixel += 4 * kFrameWidth, position += 4 * advance) {
      paint_four(pixel, position);
    }
    const int first_of_last_four = last - 3;
    paint_four(top + ptrdiff_t{first_of_last_four} * kFrameWidth,
               start + static_cast<uint32_t>(first_of_last_four) * advance);
  }

  uint8_t* top;
  uint32_t start;
  uint32_t step;
  const uint8_t* source;
  Colormap colormap;
};

}  // namespace tw::column
