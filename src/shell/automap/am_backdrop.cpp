/*
 * Draws the parchment behind an automap and the soft lines on top of it. MapBackdrop keeps a
 * scroll offset that Follow and Pan move and Wrap brings back into the picture, which lets Draw
 * copy rows without further checks on the offset. AM_DrawLineInColour picks the ramp for a colour
 * and hands the line to AM_DrawSmoothLine, whose pixels all pass through PlotFaded, where the
 * frame's bounds and the fading are applied.
 */
#include "shell/automap/am_backdrop.h"

#include <algorithm>
#include <cstdlib>

#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "shell/automap/am_draw.h"

namespace tw {
namespace {

// Map units to whole frame pixels, as the parchment moves.
int32_t ToPixels(const MapWindow& window, int64_t distance) {
  // The product is taken in 64 bits. The first shift gives pixels as a Fixed, the second whole
  // pixels, rounded down for negative distances too.
  return static_cast<int32_t>(distance * window.scale() >> kFracBits) >> kFracBits;
}

// The remainder of a negative value is negative: -3 in 320 gives -3, then 317.
int WrapInto(int value, int size) { return (value % size + size) % size; }

// A pixel of an anti-aliased line, faded towards the map area's edges. `limit` is the last ramp
// entry it may take; without one it goes at most six entries past its own.
void PlotFaded(int64_t x, int64_t y, const FadeRamp& ramp, int entry, std::optional<int> limit,
               int rows) {
  if (x < 0 || x >= kFrameWidth || y < 0 || y >= rows) return;
  constexpr int kEdge = 32;
  int faded = entry;
  // Within 32 pixels of an edge the entry rises by up to 7: at x = 0 by 7, at x = 12 by 4, at x =
  // 28 by 0. Near a corner both edges add up, so the sum is cut below to stay inside the ramp's
  // eight entries.
  if (x < kEdge) {
    faded += 7 - static_cast<int>(x / 4);
  } else if (x > kFrameWidth - kEdge) {
    faded += 7 - static_cast<int>((kFrameWidth - x) / 4);
  }
  if (y < kEdge) {
    faded += 7 - static_cast<int>(y / 4);
  } else if (y > rows - kEdge) {
    faded += 7 - static_cast<int>((rows - y) / 4);
  }
  if (limit && faded > *limit) {
    faded = *limit;
  } else if (faded > entry + 6) {
    faded = entry + 6;
  }
  frame_buffer[y * kFrameWidth + x] = ramp[faded];
}

}  // namespace

void AM_DrawSmoothLine(FrameLine line, const FadeRamp& ramp, int rows) {
  constexpr int kIntensityShift = 16 - 3;
  constexpr int kLastEntry = 7;
  // From here on `y` only grows, so just `x` needs a direction.
  if (line.a.y > line.b.y) std::swap(line.a, line.b);
  int64_t x = line.a.x;
  int64_t y = line.a.y;
  PlotFaded(x, y, ramp, 0, std::nullopt, rows);
  int64_t dx = line.b.x - line.a.x;
  const int step = dx >= 0 ? 1 : -1;
  dx = std::abs(dx);
  int64_t dy = line.b.y - line.a.y;
  if (dy == 0 || dx == 0 || dx == dy) {
    const int64_t length = std::max(dx, dy);
    for (int64_t i = 0; i < length; ++i) {
      if (dx) x += step;
      if (dy) ++y;
      PlotFaded(x, y, ramp, 0, std::nullopt, rows);
    }
    return;
  }
  uint16_t error = 0;
  const bool steep = dy > dx;
  const int64_t major = steep ? dy : dx;
  // The minor step per major step, in 65536ths; it fits 16 bits because minor is less than major.
  // For dx 4 and dy 1 it is 16384, and the error's top three bits give 2, 4 and 6.
  const auto adjust = static_cast<uint16_t>(((steep ? dx : dy) << 16) / major);
  for (int64_t i = 1; i < major; ++i) {
    const uint16_t before = error;
    error = static_cast<uint16_t>(error + adjust);
    // A sum no larger than before has wrapped round 16 bits, which means a whole minor step.
    const bool carried = error <= before;
    if (steep) {
      if (carried) x += step;
      ++y;
    } else {
      if (carried) ++y;
      x += step;
    }
    const int weight = error >> kIntensityShift;
    PlotFaded(x, y, ramp, weight, kLastEntry, rows);
    // The neighbour gets the complement, 7 minus the weight, so the pair shares the line's
    // strength.
    PlotFaded(steep ? x + step : x, steep ? y : y + 1, ramp, weight ^ kLastEntry, kLastEntry, rows);
  }
  PlotFaded(line.b.x, line.b.y, ramp, 0, std::nullopt, rows);
}

void MapBackdrop::Load(std::span<const uint8_t> pixels) {
  pixels_.assign(kSize, 0);
  std::copy_n(pixels.begin(), std::min<size_t>(pixels.size(), kSize), pixels_.begin());
}

void MapBackdrop::Wrap() {
  x_ = WrapInto(x_, kWidth);
  y_ = WrapInto(y_, kHeight);
}

void MapBackdrop::Follow(const MapWindow& window, const Position* player) {
  if (!window.following() || !player) {
    followed_at_.reset();
    return;
  }
  // The first frame of following only notes the position, so the parchment does not jump.
  if (followed_at_) {
    x_ += (ToPixels(window, player->x) - ToPixels(window, followed_at_->x)) >> 1;
    y_ += (ToPixels(window, followed_at_->y) - ToPixels(window, player->y)) >> 1;
    Wrap();
  }
  followed_at_ = *player;
}

void MapBackdrop::Pan(const MapWindow& window) {
  const MapPoint pan = window.pan();
  x_ += ToPixels(window, pan.x + kFracUnit / 2);
  y_ -= ToPixels(window, pan.y + kFracUnit / 2);
  Wrap();
}

void MapBackdrop::Draw() const {
  constexpr int kRowBytes = 640;
  // One stored row of 640 bytes holds two picture rows, so an odd `y_` starts where the even one
  // below it does: 5 gives byte 1280, the third stored row.
  int offset = (y_ & ~1) * kWidth;
  const int shift = x_;
  for (int row = 0; row < layout_.rows_drawn; ++row) {
    uint8_t* destination = frame_buffer + row * kFrameWidth;
    const uint8_t* source = pixels_.data() + offset;
    std::copy(source + shift, source + kRowBytes, destination);
    // What was cut off at the left fills the right: with a shift of 100, bytes 100 to 639 come
    // first, then 0 to 99.
    std::copy(source, source + shift, destination + kRowBytes - shift);
    offset += kRowBytes;
    if (offset >= layout_.wrap_at) offset = 0;
  }
  V_MarkDirtyRect(0, 0, kScreenWidth, layout_.rows_drawn / kFrameScale);
}

void AM_DrawLineInColour(const FrameLine& line, uint8_t colour,
                         std::span<const SmoothColour> smooth, int rows) {
  for (const SmoothColour& entry : smooth) {
    if (entry.colour == colour) return AM_DrawSmoothLine(line, entry.ramp, rows);
  }
  AM_DrawPlainLine(line, colour);
}

}  // namespace tw
