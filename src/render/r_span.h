// Inside the renderer: the loops that write one span of a flat into the frame. They are inline so
// that the planes, which draw hundreds of spans a frame, can call the drawer that they know of
// directly and let the compiler fold its set-up into theirs.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/system/i_system.h"
#include "engine/video/v_frame.h"
#include "render/r_draw.h"
#include "render/r_flats.h"
#include "render/r_main.h"
#include "render/r_view.h"

namespace tw::span {

inline uint8_t* ViewPixel(int x, int y) {
  return frame_buffer + (view_window.y + (y << view.detail_shift)) * kFrameWidth + view_window.x +
         (x << view.detail_shift);
}

// The four pixels of a low-detail block.
constexpr int kBlockOffsets[] = {0, 1, kFrameWidth, kFrameWidth + 1};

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

// A spot in a flat is under 4,096, so it fills only the low half of its lane. One instruction
// takes a half lane out to an index, where a whole lane takes two or three.
static_assert(kFlatSize <= 1 << 16);
using HalfLanes = uint16_t __attribute__((vector_size(sizeof(Lanes))));
constexpr int kLowHalf = std::endian::native == std::endian::little ? 0 : 1;

inline uint16_t SpotOf(Lanes spots, int lane) {
  return std::bit_cast<HalfLanes>(spots)[2 * lane + kLowHalf];
}

inline void CheckSpan(const Span& span) {
  if (span.last < span.first || span.first < 0 || span.last >= view.width || span.y < 0 ||
      span.y >= view.height) {
    I_Error("R_DrawSpan: %i to %i at %i", span.first, span.last, span.y);
  }
}

// next_spots() gives the indexes in the flat of the next pixels. The span lies within the view.
template <typename Walker>
inline void PaintSpan(const Span& span, Walker next_spots) {
  const uint8_t* const flat = span.flat;
  const Colormap colormap = span.colormap;
  uint8_t* const first = ViewPixel(span.first, span.y);
  const ptrdiff_t count = span.last - span.first + 1;

  if (view.detail_shift == 0) {
    ptrdiff_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
      const Lanes spots = next_spots();
      for (int lane = 0; lane < kLanes; ++lane) {
        first[i + lane] = colormap[flat[SpotOf(spots, lane)]];
      }
    }
    const Lanes spots = next_spots();
    for (int lane = 0; i + lane < count; ++lane) {
      first[i + lane] = colormap[flat[SpotOf(spots, lane)]];
    }
    return;
  }
  Lanes spots{};
  for (ptrdiff_t i = 0; i != count; ++i) {
    if (i % kLanes == 0) spots = next_spots();
    const uint8_t colour = colormap[flat[SpotOf(spots, i % kLanes)]];
    for (const int offset : kBlockOffsets) first[2 * i + offset] = colour;
  }
}

inline uint32_t Pack(Fixed u, Fixed v) {
  return (static_cast<uint32_t>(u) << 10 & 0xffff0000) | (static_cast<uint32_t>(v) >> 6 & 0xffff);
}

// The two loops take a span that lies within the view, as the planes check before they draw;
// R_DrawSpanPacked and R_DrawSpanFull check it first.
inline void DrawPackedSpan(const Span& span) {
  // A carry out of v runs into u.
  PaintSpan(span, [walk = Walk(Pack(span.u, span.v), Pack(span.u_step, span.v_step))]() mutable {
    const Lanes position = walk.Next();
    return (position >> 4 & (kFlatSize - kFlatSide)) | position >> 26;
  });
}

inline void DrawFullSpan(const Span& span) {
  PaintSpan(span, [u = Walk(span.u, span.u_step), v = Walk(span.v, span.v_step)]() mutable {
    return (v.Next() >> 10 & (kFlatSize - kFlatSide)) | (u.Next() >> kFracBits & (kFlatSide - 1));
  });
}

}  // namespace tw::span
