#include "render/r_draw.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/system/i_system.h"
#include "render/r_flats.h"
#include "render/r_main.h"
#include "render/r_sky.h"
#include "render/r_view.h"

// A store to the frame might change any memory as far as the compiler knows, so the loops here
// work on copies of everything they need.

namespace tw {
namespace {

constexpr int kRepeatRows = 128;
constexpr int kFuzzColormap = 6;

// Whether each fuzzy pixel in turn is taken from the row below or the row above.
constexpr std::string_view kFuzzPattern = "+-+-++-++-+++-+++----+--++++-+-++--++----++++-++-+";
static_assert(kFuzzPattern.size() == 50);
size_t fuzz_position = 0;

uint8_t* ViewPixel(int x, int y) {
  return frame_buffer + (view_window.y + (y << view.detail_shift)) * kFrameWidth + view_window.x +
         (x << view.detail_shift);
}

// The four pixels of a low-detail block.
constexpr int kBlockOffsets[] = {0, 1, kFrameWidth, kFrameWidth + 1};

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

// Near the end of its block a column is copied, so that the loop needs no test.
const uint8_t* AllRepeatRows(ColumnPixels source) {
  const int rows = source.block_size - source.offset;
  if (rows >= kRepeatRows) return source.block + source.offset;
  static std::array<uint8_t, kRepeatRows> padded;
  padded.fill(source.block[source.block_size - 1]);
  if (rows > 0) std::copy_n(source.block + source.offset, rows, padded.begin());
  return padded.data();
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

// Positions along a span are worked out for several pixels at once.
using Lanes = uint32_t __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(Lanes) / sizeof(uint32_t);

class Walk {
 public:
  Walk(uint32_t start, uint32_t step)
      : next_{start, start + step, start + 2 * step, start + 3 * step}, step_(kLanes * step) {}

  Lanes Next() { return std::exchange(next_, next_ + step_); }

 private:
  Lanes next_;
  uint32_t step_;
};

// next_spots() gives the indexes in the flat of the next pixels.
template <typename Walker>
void PaintSpan(const Span& span, Walker next_spots) {
  if (span.last < span.first || span.first < 0 || span.last >= view.width || span.y < 0 ||
      span.y >= view.height) {
    I_Error("R_DrawSpan: %i to %i at %i", span.first, span.last, span.y);
  }
  const uint8_t* const flat = span.flat;
  const Colormap colormap = span.colormap;
  uint8_t* const first = ViewPixel(span.first, span.y);
  const ptrdiff_t count = span.last - span.first + 1;

  if (view.detail_shift == 0) {
    ptrdiff_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
      const Lanes spots = next_spots();
      for (int lane = 0; lane < kLanes; ++lane) first[i + lane] = colormap[flat[spots[lane]]];
    }
    const Lanes spots = next_spots();
    for (int lane = 0; i + lane < count; ++lane) first[i + lane] = colormap[flat[spots[lane]]];
    return;
  }
  Lanes spots{};
  for (ptrdiff_t i = 0; i != count; ++i) {
    if (i % kLanes == 0) spots = next_spots();
    const uint8_t colour = colormap[flat[spots[i % kLanes]]];
    for (const int offset : kBlockOffsets) first[2 * i + offset] = colour;
  }
}

uint32_t Pack(Fixed u, Fixed v) {
  return (static_cast<uint32_t>(u) << 10 & 0xffff0000) | (static_cast<uint32_t>(v) >> 6 & 0xffff);
}

Column TallSky(const SkyColumn& sky, Bytes pixels) {
  return {.x = sky.x,
          .top = sky.top,
          .bottom = sky.bottom,
          .step = kFracUnit / 2,
          .middle = 200_units,
          .source = {pixels, 0}};
}

}  // namespace

void R_DrawColumn(const Column& column) {
  const auto sample = Repeating(column.source);
  if (view.detail_shift != 0) return PaintAll(column, Lit(column, sample, kOpaque));

  // Most of a frame comes through here, so it goes four rows at a time. Up to three are left over:
  // drawing the last three in any case is quicker than asking how many.
  const ptrdiff_t last = column.bottom - column.top;
  if (last < 0) return;
  const auto draw =
      [sample, colormap = column.colormap, step = column.step,
       start = SourceRow(column, column.top),
       top = TopPixel("R_DrawColumn", column.x, column.top, column.bottom)](ptrdiff_t y) {
        top[y * kFrameWidth] = colormap[sample(start + static_cast<Fixed>(y) * step)];
      };
  for (ptrdiff_t y = 0; y + 3 <= last; y += 4) {
    for (int i = 0; i < 4; ++i) draw(y + i);
  }
  for (int i = 0; i < 3; ++i) draw(std::max<ptrdiff_t>(last - i, 0));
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
  // A carry out of v runs into u.
  PaintSpan(span, [walk = Walk(Pack(span.u, span.v), Pack(span.u_step, span.v_step))]() mutable {
    const Lanes position = walk.Next();
    return (position >> 4 & (kFlatSize - kFlatSide)) | position >> 26;
  });
}

void R_DrawSpanFull(const Span& span) {
  PaintSpan(span, [u = Walk(span.u, span.u_step), v = Walk(span.v, span.v_step)]() mutable {
    return (v.Next() >> 10 & (kFlatSize - kFlatSide)) | (u.Next() >> kFracBits & (kFlatSide - 1));
  });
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

void R_DrawTallSky(const SkyColumn& sky, Bytes pixels) {
  const Column column = TallSky(sky, pixels);
  PaintAll(column, [sample = Direct(column.source)](Fixed row) { return kOpaque(sample(row)); });
}

void R_DrawTallSkyOverlay(const SkyColumn& sky, Bytes pixels) {
  const Column column = TallSky(sky, pixels);
  PaintAll(column, [sample = Direct(column.source)](Fixed row) {
    return [front = sample(row)](const uint8_t* back) { return front != 0 ? front : *back; };
  });
}

Bytes R_ColumnRows(ColumnPixels column, int rows) {
  static constexpr uint8_t kBlank[1] = {};
  rows = std::min(rows, column.block_size - column.offset);
  return rows > 0 ? Bytes(column.block + column.offset, rows) : kBlank;
}

}  // namespace tw
