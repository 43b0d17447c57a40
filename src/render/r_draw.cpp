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

// Walks a column, calling shade(source row as 16.16) once for each row. That gives a function from
// the address of a frame pixel to its new colour.
template <typename Shader>
void Paint(const char* name, const Column& column, int top, int bottom, Shader shade) {
  if (top > bottom) return;
  if (column.x < 0 || column.x >= view.width || top < 0 || bottom >= view.height) {
    I_Error("%s: %i to %i at %i", name, top, bottom, column.x);
  }
  const Fixed step = column.step;
  Fixed row = column.middle + (top - view.centre_y) * step;
  uint8_t* const first = ViewPixel(column.x, top);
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

auto Opaque(uint8_t colour) {
  return [colour](const uint8_t*) { return colour; };
}

auto Blended(uint8_t colour) {
  return [over = blend_table + colour](const uint8_t* under) { return over[*under << 8]; };
}

auto BlendedSwapped(uint8_t colour) {
  return [over = blend_table + (colour << 8)](const uint8_t* under) { return over[*under]; };
}

// Samplers turn a 16.16 row into a source pixel.

uint32_t RepeatedRow(Fixed row) { return (row >> kFracBits) & (kRepeatRows - 1); }

auto Direct(ColumnPixels source) {
  return [block = source.block.data(), offset = source.offset,
          last = static_cast<int32_t>(source.block.size()) - 1](Fixed row) {
    return block[std::clamp(offset + (row >> kFracBits), 0, last)];
  };
}

auto Repeating(ColumnPixels source) {
  return [direct = Direct(source)](Fixed row) { return direct(Units(RepeatedRow(row))); };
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

// next_spot() gives the index in the flat of each pixel in turn.
template <typename Walker>
void PaintSpan(const Span& span, Walker next_spot) {
  if (span.last < span.first || span.first < 0 || span.last >= view.width || span.y < 0 ||
      span.y >= view.height) {
    I_Error("R_DrawSpan: %i to %i at %i", span.first, span.last, span.y);
  }
  const uint8_t* const flat = span.flat;
  const Colormap colormap = span.colormap;
  uint8_t* const first = ViewPixel(span.first, span.y);
  const ptrdiff_t count = span.last - span.first + 1;

  if (view.detail_shift == 0) {
#pragma GCC unroll 4
    for (ptrdiff_t i = 0; i != count; ++i) first[i] = colormap[flat[next_spot()]];
    return;
  }
  for (ptrdiff_t i = 0; i != count; ++i) {
    const uint8_t colour = colormap[flat[next_spot()]];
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
          .source = {pixels}};
}

}  // namespace

void R_DrawColumn(const Column& column) {
  const auto [block, offset] = column.source;
  if (offset + kRepeatRows > std::ssize(block)) {
    return PaintAll(column, Lit(column, Repeating(column.source), Opaque));
  }
  const auto unchecked = [pixels = block.data() + offset](Fixed row) {
    return pixels[RepeatedRow(row)];
  };
  PaintAll(column, Lit(column, unchecked, Opaque));
}

void R_DrawMappedColumn(const Column& column) {
  PaintAll(column, Lit(column, Recoloured(column, Direct(column.source)), Opaque));
}

void R_DrawFuzzColumn(const Column& column) {
  PaintInside("R_DrawFuzzColumn", column, [dark = R_Colormap(kFuzzColormap)](Fixed) {
    const int neighbour = kFuzzPattern[fuzz_position] == '+' ? kFrameWidth : -kFrameWidth;
    if (++fuzz_position == kFuzzPattern.size()) fuzz_position = 0;
    return [dark, neighbour](const uint8_t* pixel) { return dark[pixel[neighbour]]; };
  });
}

void R_DrawTLColumn(const Column& column) {
  PaintInside("R_DrawTLColumn", column, Lit(column, Repeating(column.source), Blended));
}

void R_DrawSwappedTLColumn(const Column& column) {
  PaintInside("R_DrawSwappedTLColumn", column,
              Lit(column, Repeating(column.source), BlendedSwapped));
}

void R_DrawMappedTLColumn(const Column& column) {
  PaintAll(column, Lit(column, Recoloured(column, Direct(column.source)), Blended));
}

void R_DrawRepeatingMappedTLColumn(const Column& column) {
  PaintAll(column, Lit(column, Recoloured(column, Repeating(column.source)), Blended));
}

void R_DrawSpanPacked(const Span& span) {
  // A carry out of v runs into u.
  PaintSpan(span, [next = Pack(span.u, span.v), step = Pack(span.u_step, span.v_step)]() mutable {
    const uint32_t position = std::exchange(next, next + step);
    return (position >> 4 & (kFlatSize - kFlatSide)) | position >> 26;
  });
}

void R_DrawSpanFull(const Span& span) {
  PaintSpan(span, [u = span.u, v = span.v, u_step = span.u_step, v_step = span.v_step]() mutable {
    const uint32_t spot = (v >> 10 & (kFlatSize - kFlatSide)) | (u >> kFracBits & (kFlatSide - 1));
    u += u_step;
    v += v_step;
    return spot;
  });
}

void R_DrawScaledSky(const SkyColumn& sky, Fixed middle) {
  R_DrawColumn({.x = sky.x,
                .top = sky.top,
                .bottom = sky.bottom,
                .step = view.weapon_step,
                .middle = middle,
                .source = R_TextureColumn(sky_texture, sky.texture_column).pixels,
                .colormap = R_Colormap(0)});
}

void R_DrawTallSky(const SkyColumn& sky, Bytes pixels) {
  const Column column = TallSky(sky, pixels);
  PaintAll(column, [sample = Direct(column.source)](Fixed row) { return Opaque(sample(row)); });
}

void R_DrawTallSkyOverlay(const SkyColumn& sky, Bytes pixels) {
  const Column column = TallSky(sky, pixels);
  PaintAll(column, [sample = Direct(column.source)](Fixed row) {
    return [front = sample(row)](const uint8_t* back) { return front != 0 ? front : *back; };
  });
}

Bytes R_ColumnRows(ColumnPixels column, int rows) {
  static constexpr uint8_t kBlank[1] = {};
  rows = std::min<int>(rows, std::ssize(column.block) - column.offset);
  return rows > 0 ? column.block.subspan(column.offset, rows) : kBlank;
}

}  // namespace tw
