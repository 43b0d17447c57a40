#include "render/r_draw.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/system/i_system.h"
#include "render/r_column.h"
#include "render/r_flats.h"
#include "render/r_main.h"
#include "render/r_sky.h"
#include "render/r_span.h"
#include "render/r_view.h"

// A store to the frame might change any memory as far as the compiler knows, so the loops here
// work on copies of everything they need.

namespace tw {
namespace {

constexpr int kFuzzColormap = 6;

// Whether each fuzzy pixel in turn is taken from the row below or the row above.
constexpr std::string_view kFuzzPattern = "+-+-++-++-+++-+++----+--++++-+-++--++----++++-++-+";
static_assert(kFuzzPattern.size() == 50);
size_t fuzz_position = 0;

using column::AllRepeatRows;
using column::kRepeatRows;
using span::kBlockOffsets;
using span::ViewPixel;

// The pixels that `count` pairs of rows show from source row `first` on, one a pair: a pointer
// into the source, or a copy of it when they pass its repeat.
const uint8_t* PairPixels(const uint8_t* source, int first, int count) {
  if (first + count <= kRepeatRows) return source + first;
  static std::array<uint8_t, kFrameHeight / 2> repeated;
  std::copy(source + first, source + kRepeatRows, repeated.begin());
  for (int at = kRepeatRows - first; at < count; at += kRepeatRows) {
    std::copy_n(source, std::min(kRepeatRows, count - at), repeated.begin() + at);
  }
  return repeated.data();
}

uint8_t* TopPixel(const char* drawer, int x, int top, int bottom) {
  if (x < 0 || x >= view.width || top < 0 || bottom >= view.height) {
    I_Error("%s: %i to %i at %i", drawer, top, bottom, x);
  }
  return ViewPixel(x, top);
}

Fixed SourceRow(const Column& column, int y) {
  return column.middle + (y - view.centre_y) * column.step;
}

// Walks a column, calling shade(source row as 16.16) once for each row. That gives a function from
// the address of a frame pixel to its new colour.
template <typename Shader>
void Paint(const char* name, const Column& column, int top, int bottom, Shader shade) {
  if (top > bottom) return;
  const Fixed step = column.step;
  Fixed row = SourceRow(column, top);
  uint8_t* const first = TopPixel(name, column.x, top, bottom);
  const ptrdiff_t end = ptrdiff_t{bottom - top + 1} * kFrameWidth;

  if (view.detail_shift == 0) {
#pragma GCC unroll 4
    for (ptrdiff_t at = 0; at != end; at += kFrameWidth, row += step) {
      first[at] = shade(row)(first + at);
    }
    return;
  }
  for (ptrdiff_t at = 0; at != end; at += kFrameWidth, row += step) {
    uint8_t* const block = first + 2 * at;
    const auto colour = shade(row);
    for (const int offset : kBlockOffsets) block[offset] = colour(block + offset);
  }
}

constexpr auto kOpaque = [](uint8_t colour) { return [colour](const uint8_t*) { return colour; }; };

constexpr auto kBlended = [](uint8_t colour) {
  return [over = blend_table + colour](const uint8_t* under) { return over[*under << 8]; };
};

constexpr auto kBlendedSwapped = [](uint8_t colour) {
  return [over = blend_table + (colour << 8)](const uint8_t* under) { return over[*under]; };
};

// Samplers turn a 16.16 row into a source pixel.

auto Direct(ColumnPixels source) {
  return [source](Fixed row) {
    return source.block[std::clamp(source.offset + (row >> kFracBits), 0, source.block_size - 1)];
  };
}

auto Repeating(ColumnPixels source) {
  return [pixels = AllRepeatRows(source)](Fixed row) {
    return pixels[(row >> kFracBits) & (kRepeatRows - 1)];
  };
}

template <typename Sampler>
auto Recoloured(const Column& column, Sampler sample) {
  return [table = column.translation->data(), sample](Fixed row) { return table[sample(row)]; };
}

template <typename Sampler, typename Mixer>
auto Lit(const Column& column, Sampler sample, Mixer mix) {
  return
      [colormap = column.colormap, sample, mix](Fixed row) { return mix(colormap[sample(row)]); };
}

template <typename Shader>
void PaintAll(const Column& column, Shader shade) {
  Paint("R_DrawColumn", column, column.top, column.bottom, shade);
}

template <typename Shader>
void PaintInside(const char* name, const Column& column, Shader shade) {
  const int top = column.top == 0 ? 1 : column.top;
  const int bottom = column.bottom == view.height - 1 ? view.height - 2 : column.bottom;
  Paint(name, column, top, bottom, shade);
}

// Rows `top` to `bottom` of a column whose step is half a row, from pixels[row >> 16], which
// the rows must not pass: each pixel is looked up once for the two rows that it covers.
template <typename Mixer>
void PaintPairs(const Column& column, int top, int bottom, const uint8_t* pixels, Mixer mix) {
  if (top > bottom) return;
  const auto put = [&](uint8_t* at, uint8_t colour) { *at = mix(colour)(at); };
  uint8_t* at = TopPixel("R_DrawColumn", column.x, top, bottom);
  const Fixed row = SourceRow(column, top);
  const uint8_t* source = pixels + (row >> kFracBits);
  int rows = bottom - top + 1;
  if (row & column.step) {  // The top row is the second of its pair.
    put(at, *source++);
    at += kFrameWidth;
    --rows;
  }
  // Two rows take a whole row of the source, so each pair shows the pixel after the last pair's.
  for (const uint8_t* const end = source + rows / 2; source != end; ++source) {
    const uint8_t colour = *source;
    put(at, colour);
    put(at + kFrameWidth, colour);
    at += 2 * kFrameWidth;
  }
  if (rows % 2 != 0) put(at, *source);
}

// A tall sky shows pixel row >> 16 of `pixels` on each row, holding the first and the last beyond
// the ends. Where the rows stay in range, they are split so that only the ends need holding.
template <typename Mixer>
void PaintTallSky(const SkyColumn& sky, Bytes pixels, Mixer mix) {
  constexpr int kRowsAPixel = 2;
  constexpr int kHorizonPixel = 200;
  const Column column{.x = sky.x,
                      .top = sky.top,
                      .bottom = sky.bottom,
                      .step = kFracUnit / kRowsAPixel,
                      .middle = Units(kHorizonPixel),
                      .source = {pixels, 0}};
  const auto direct = [&](Fixed row) { return mix(pixels.data()[row >> kFracBits]); };
  const auto clamped = [sample = Direct(column.source), mix](Fixed row) {
    return mix(sample(row));
  };

  const auto row_at = [&](int y) {
    return int64_t{column.middle} + int64_t{y - view.centre_y} * column.step;
  };
  if (column.top > column.bottom || row_at(column.top) < INT32_MIN ||
      row_at(column.bottom) > INT32_MAX) {
    return PaintAll(column, clamped);  // The rows wrap round, or there are none.
  }
  TopPixel("R_DrawColumn", column.x, column.top, column.bottom);  // Only to check the range.
  // The first row at which row >> 16 reaches a pixel: the horizon's row starts the horizon's
  // pixel, and each pixel takes a whole number of rows.
  const auto first_row_reaching = [&](int64_t pixel) {
    const int64_t rows = (pixel - kHorizonPixel) * kRowsAPixel;
    return static_cast<int>(
        std::clamp<int64_t>(view.centre_y + rows, column.top, column.bottom + 1));
  };
  const int first = first_row_reaching(0);
  const int end = std::max(first, first_row_reaching(std::ssize(pixels)));
  Paint("R_DrawColumn", column, column.top, first - 1, [&](Fixed) { return mix(pixels.front()); });
  if (view.detail_shift == 0) {
    PaintPairs(column, first, end - 1, pixels.data(), mix);
  } else {
    Paint("R_DrawColumn", column, first, end - 1, direct);
  }
  Paint("R_DrawColumn", column, end, column.bottom, [&](Fixed) { return mix(pixels.back()); });
}

}  // namespace

void R_DrawColumn(const Column& column) {
  if (view.detail_shift != 0) {
    return PaintAll(column, Lit(column, Repeating(column.source), kOpaque));
  }
  const int last = column.bottom - column.top;
  if (last < 0) return;

  const column::RepeatingColumn painter{
      .top = TopPixel("R_DrawColumn", column.x, column.top, column.bottom),
      .start = column::RepeatPosition(SourceRow(column, column.top)),
      .step = column::RepeatPosition(column.step),
      .source = AllRepeatRows(column.source),
      .colormap = column.colormap};
  if (column.step != kFracUnit / 2) return painter.Paint(last);

  // A step of half a source row, as the sky has in a view of full width, shows each source pixel
  // on two rows, so that one lookup serves both, and the pixels of the pairs follow each other in
  // the source. After row 0 when it ends its pair, eight rows go at a time, then four if as many
  // are left, and the loop counts by its source pointer alone.
  const uint32_t start = painter.start;
  const int odd = start >> (column::kPixelShift - 1) & 1;  // Row 0 is the second of its pair.
  painter.top[0] = painter.Colours()(start);
  const int rows = last + 1 - odd;
  const uint8_t* __restrict source =
      PairPixels(painter.source, (start + odd * painter.step) >> column::kPixelShift, rows / 2);
  const uint8_t* __restrict const colours = painter.colormap;
  uint8_t* __restrict pixel = painter.top + odd * kFrameWidth;
  const auto pair = [&](int number, uint8_t colour) {
    pixel[2 * number * kFrameWidth] = pixel[(2 * number + 1) * kFrameWidth] = colours[colour];
  };
  for (const uint8_t* const end = source + rows / 8 * 4; source != end;
       source += 4, pixel += 8 * kFrameWidth) {
    for (int i = 0; i < 4; ++i) pair(i, source[i]);
  }
  if (rows % 8 >= 4) {
    pair(0, source[0]);
    pair(1, source[1]);
  }
  painter.PaintLastThree(last);
}

void R_DrawMappedColumn(const Column& column) {
  PaintAll(column, Lit(column, Recoloured(column, Direct(column.source)), kOpaque));
}

void R_DrawFuzzColumn(const Column& column) {
  PaintInside("R_DrawFuzzColumn", column, [dark = R_Colormap(kFuzzColormap)](Fixed) {
    const int neighbour = kFuzzPattern[fuzz_position] == '+' ? kFrameWidth : -kFrameWidth;
    if (++fuzz_position == kFuzzPattern.size()) fuzz_position = 0;
    return [dark, neighbour](const uint8_t* pixel) { return dark[pixel[neighbour]]; };
  });
}

void R_DrawTLColumn(const Column& column) { R_DrawTLColumnNamed("R_DrawTLColumn", column); }

void R_DrawSwappedTLColumn(const Column& column) {
  R_DrawSwappedTLColumnNamed("R_DrawSwappedTLColumn", column);
}

void R_DrawTLColumnNamed(const char* name, const Column& column) {
  PaintInside(name, column, Lit(column, Repeating(column.source), kBlended));
}

void R_DrawSwappedTLColumnNamed(const char* name, const Column& column) {
  PaintInside(name, column, Lit(column, Repeating(column.source), kBlendedSwapped));
}

void R_DrawMappedTLColumn(const Column& column) {
  PaintAll(column, Lit(column, Recoloured(column, Direct(column.source)), kBlended));
}

void R_DrawRepeatingMappedTLColumn(const Column& column) {
  PaintAll(column, Lit(column, Recoloured(column, Repeating(column.source)), kBlended));
}

void R_DrawSpanPacked(const Span& span) {
  span::CheckSpan(span);
  span::DrawPackedSpan(span);
}

void R_DrawSpanFull(const Span& span) {
  span::CheckSpan(span);
  span::DrawFullSpan(span);
}

void R_DrawScaledSky(const SkyColumn& sky, Fixed middle) {
  R_DrawColumn({.x = sky.x,
                .top = sky.top,
                .bottom = sky.bottom,
                .step = view.weapon_step,
                .middle = middle,
                .source = R_TextureColumn(sky_texture, sky.texture_column),
                .colormap = R_Colormap(0)});
}

void R_DrawTallSky(const SkyColumn& sky, Bytes pixels) { PaintTallSky(sky, pixels, kOpaque); }

void R_DrawTallSkyOverlay(const SkyColumn& sky, Bytes pixels) {
  PaintTallSky(sky, pixels, [](uint8_t front) {
    return [front](const uint8_t* back) { return front != 0 ? front : *back; };
  });
}

const uint8_t* column::PaddedRepeatRows(ColumnPixels source) {
  const int rows = source.block_size - source.offset;
  static std::array<uint8_t, kRepeatRows> padded;
  padded.fill(source.block[source.block_size - 1]);
  if (rows > 0) std::copy_n(source.block + source.offset, rows, padded.begin());
  return padded.data();
}

}  // namespace tw
