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

// How a walk along a row moves: from its start to each of its first pixels, and then on by
// kLanes pixels. The spans of a row at one height share it.
struct Stride {
  Lanes offsets;
  Lanes advance;
};

inline Stride StrideOf(uint32_t step) {
  return {Lanes{0, step, 2 * step, 3 * step}, Lanes{} + kLanes * step};
}

class Walk {
 public:
  Walk(uint32_t start, const Stride& stride)
      : next_(start + stride.offsets), advance_(stride.advance) {}

  Lanes Next() { return std::exchange(next_, next_ + advance_); }

 private:
  Lanes next_;
  Lanes advance_;
};

// A spot in a flat is under 4,096, so it fills only one half of its lane, the low or the high.
// One instruction takes a half lane out to an index, where a whole lane takes two or three.
static_assert(kFlatSize <= 1 << 16);
using HalfLanes = uint16_t __attribute__((vector_size(sizeof(Lanes))));
enum class Half { kLow, kHigh };

template <Half half>
inline uint16_t SpotOf(Lanes spots, int lane) {
  constexpr bool kLowFirst = std::endian::native == std::endian::little;
  return std::bit_cast<HalfLanes>(spots)[2 * lane + ((half == Half::kHigh) == kLowFirst)];
}

inline void CheckSpan(const Span& span) {
  if (span.last < span.first || span.first < 0 || span.last >= view.width || span.y < 0 ||
      span.y >= view.height) {
    I_Error("R_DrawSpan: %i to %i at %i", span.first, span.last, span.y);
  }
}

// next_spots() gives the indexes in the flat of the next pixels, in the given half of each lane.
// The span lies within the view, and `first` is its first pixel in the frame.
template <Half half, typename Walker>
inline void PaintSpan(const Span& span, uint8_t* const first, Walker next_spots) {
  const uint8_t* const flat = span.flat;
  const Colormap colormap = span.colormap;
  const size_t count = span.last - span.first + 1;

  if (view.detail_shift == 0) {
    const auto paint_block = [&](uint8_t* pixel) {
      const Lanes spots = next_spots();
      for (int lane = 0; lane < kLanes; ++lane) {
        pixel[lane] = colormap[flat[SpotOf<half>(spots, lane)]];
      }
    };
    // Two blocks a step, so that the loop's own steps are shared by twice as many pixels.
    constexpr size_t kStep = 2 * kLanes;
    uint8_t* pixel = first;
    for (uint8_t* const end = first + count / kStep * kStep; pixel != end; pixel += kStep) {
      paint_block(pixel);
      paint_block(pixel + kLanes);
    }
    if (count % kStep >= kLanes) {
      paint_block(pixel);
      pixel += kLanes;
    }
    const Lanes spots = next_spots();
    for (size_t lane = 0; lane < count % kLanes; ++lane) {
      pixel[lane] = colormap[flat[SpotOf<half>(spots, lane)]];
    }
    return;
  }
  Lanes spots{};
  for (size_t i = 0; i != count; ++i) {
    if (i % kLanes == 0) spots = next_spots();
    const uint8_t colour = colormap[flat[SpotOf<half>(spots, i % kLanes)]];
    for (const int offset : kBlockOffsets) first[2 * i + offset] = colour;
  }
}

inline uint32_t Pack(Fixed u, Fixed v) {
  return (static_cast<uint32_t>(u) << 10 & 0xffff0000) | (static_cast<uint32_t>(v) >> 6 & 0xffff);
}

// The engine's two drawers. Each works out in Steps what the spans of a row at one height have in
// common, and draws a span that lies within the view, as the planes check before they draw;
// R_DrawSpanPacked and R_DrawSpanFull check it first.
struct PackedSpans {
  // Both coordinates share one word, with ten fraction bits each. A carry out of v runs into u.
  struct Steps {
    Stride uv;
  };

  static Steps StepsOf(Fixed u_step, Fixed v_step) { return {StrideOf(Pack(u_step, v_step))}; }

  static void Draw(const Span& span, const Steps& steps, uint8_t* first) {
    PaintSpan<Half::kLow>(span, first, [walk = Walk(Pack(span.u, span.v), steps.uv)]() mutable {
      const Lanes position = walk.Next();
      return (position >> 4 & (kFlatSize - kFlatSide)) | position >> 26;
    });
  }
};

struct FullSpans {
  // The coordinates keep all their fraction bits. v walks six places up, where the bits that it
  // loses are never read, so that the bits of v that pick the flat's row sit beside those of u
  // that pick the column, in the high half of the lane: the spot is taken out without a shift.
  static constexpr int kVShift = 6;
  static constexpr uint32_t kUColumn = (kFlatSide - 1) << kFracBits;
  static constexpr uint32_t kVRow = (kFlatSize - kFlatSide) << kFracBits;

  struct Steps {
    Stride u;
    Stride v;
  };

  static Steps StepsOf(Fixed u_step, Fixed v_step) {
    return {StrideOf(u_step), StrideOf(static_cast<uint32_t>(v_step) << kVShift)};
  }

  static void Draw(const Span& span, const Steps& steps, uint8_t* first) {
    const uint32_t v = static_cast<uint32_t>(span.v) << kVShift;
    PaintSpan<Half::kHigh>(span, first,
                           [u = Walk(span.u, steps.u), v = Walk(v, steps.v)]() mutable {
                             return (v.Next() & kVRow) | (u.Next() & kUColumn);
                           });
  }
};

template <typename Drawer>
inline void DrawSpan(const Span& span) {
  Drawer::Draw(span, Drawer::StepsOf(span.u_step, span.v_step), ViewPixel(span.first, span.y));
}

inline void DrawPackedSpan(const Span& span) { DrawSpan<PackedSpans>(span); }
inline void DrawFullSpan(const Span& span) { DrawSpan<FullSpans>(span); }

}  // namespace tw::span
