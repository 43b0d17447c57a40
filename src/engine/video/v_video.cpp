/*
 * Draws pictures, blocks, lines and fills into the frame, or into a buffer set in its place. Patch
 * functions build a Placement, which applies the picture's offsets and feeds its columns to
 * PaintColumn with a function that picks each colour. Pictures are placed in units of 2x2 frame
 * pixels, while V_DrawBlock, V_FillRect and the line functions take frame pixels. The buffer,
 * translation and clip callback in canvas stay in force until changed, and the blend tables must
 * be loaded before the functions that use them.
 */
#include "engine/video/v_video.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/system/i_system.h"

namespace tw {
namespace {

std::array<uint8_t, kFrameSize> own_frame;

struct {
  uint8_t* other_buffer = nullptr;  // Null while drawing goes to the frame.
  const uint8_t* translation = nullptr;
  PatchClipCallback may_draw = nullptr;
  // The limits start inverted, which makes the box empty: top holds the largest y and bottom the
  // smallest.
  BoundingBox dirty = {
      .top = INT32_MIN, .bottom = INT32_MAX, .left = INT32_MAX, .right = INT32_MIN};
} canvas;

// A shadow falls this many units to the right and below.
constexpr int kShadowOffset = 1;

uint8_t* Destination() { return canvas.other_buffer ? canvas.other_buffer : frame_buffer; }

// The top-left frame pixel of a unit.
constexpr int UnitOffset(int x, int y) { return (y * kFrameWidth + x) * kFrameScale; }

bool Within(int start, int length, int limit) {
  // Comparing length with limit - start avoids the overflow that start + length could cause. A
  // zero length at start == limit passes, so a bare point may lie on the far edge.
  return start >= 0 && start <= limit && length >= 0 && length <= limit - start;
}

void RequireOnScreen(const char* caller, int x, int y, int width = 0, int height = 0) {
  if (!Within(x, width, kScreenWidth) || !Within(y, height, kScreenHeight)) {
    I_Error("Bad %s", caller);
  }
}

void RequireSize(const char* caller, Bytes source, int size) {
  if (source.size() < static_cast<size_t>(size)) I_Error("Bad %s", caller);
}

// Every picture is drawn through here. paint(under, over) gives a frame pixel's new colour.
template <typename Paint>
void PaintColumn(int x, int y, PatchColumn column, Paint paint) {
  // Columns outside the screen are skipped here and rows are cut below, so callers may pass
  // pictures that stick out.
  if (x < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  uint8_t* const destination = Destination();
  for (const Post post : column) {
    const int top = y + post.top;
    const int end = std::min(top + static_cast<int>(post.pixels.size()), kScreenHeight);
    // With y = -3 and a post of 10 pixels at top 0, rows 0 to 6 are drawn, starting from pixel 3.
    for (int row = std::max(top, 0); row < end; ++row) {
      // Unit (10, 5) starts at (5 * 640 + 10) * 2 = 6420, which is frame row 10, column 20.
      uint8_t* const block = destination + UnitOffset(x, row);
      const uint8_t colour = post.pixels[row - top];
      // Each of the four pixels is blended with its own background, which can differ within a unit
      // after V_DrawBlock or V_FillRect.
      block[0] = paint(block[0], colour);
      block[1] = paint(block[1], colour);
      block[kFrameWidth] = paint(block[kFrameWidth], colour);
      block[kFrameWidth + 1] = paint(block[kFrameWidth + 1], colour);
    }
  }
}

constexpr auto kOpaque = [](uint8_t, uint8_t over) { return over; };

// A picture with its offsets applied.
struct Placement {
  Placement(int anchor_x, int anchor_y, Patch picture)
      : patch(picture), x(anchor_x - picture.left_offset()), y(anchor_y - picture.top_offset()) {}

  // The callback receives the position after the offsets, not the anchor. Without a callback
  // nothing is vetoed.
  bool Vetoed() const { return canvas.may_draw && !canvas.may_draw(patch, x, y); }
  void MarkDirty() const { V_MarkDirtyRect(x, y, patch.width(), patch.height()); }
  void RequireWhollyOnScreen(const char* caller) const {
    RequireOnScreen(caller, x, y, patch.width(), patch.height());
  }

  template <typename Paint>
  void Draw(Paint paint) const {
    for (int i = 0; i < patch.width(); ++i) PaintColumn(x + i, y, patch.Column(i), paint);
  }

  Patch patch;
  int x;
  int y;
};

void DrawTinted(const char* caller, const Placement& place) {
  place.RequireWhollyOnScreen(caller);
  // The background picks the row of this table: under 2 and over 5 read entry 517.
  // V_DrawXlatabPatch indexes its table the other way round, at 1282, so the tables are not
  // interchangeable.
  place.Draw([](uint8_t under, uint8_t over) { return tint_table[under << 8 | over]; });
}

void DrawRowDoubled(uint8_t* out, Bytes row) {
  for (size_t x = 0; x < row.size(); ++x) out[2 * x] = out[2 * x + 1] = row[x];
  // The second frame row is a copy of the first, so out needs room for kFrameWidth + 2 *
  // row.size() bytes.
  std::memcpy(out + kFrameWidth, out, 2 * row.size());
}

}  // namespace

uint8_t* frame_buffer = own_frame.data();

void V_SetDestBuffer(std::span<uint8_t> buffer) {
  RequireSize("V_SetDestBuffer", buffer, kFrameSize);
  // Only the pointer is kept, so the buffer must outlive its use, up to V_ResetDestBuffer or the
  // next V_SetDestBuffer.
  canvas.other_buffer = buffer.data();
}

void V_ResetDestBuffer() { canvas.other_buffer = nullptr; }

void V_SetPatchClipCallback(PatchClipCallback callback) { canvas.may_draw = callback; }

void V_SetColourTranslation(const uint8_t* table) { canvas.translation = table; }

// ZT_STATIC matters because a bare pointer is kept; a ZT_CACHE lump could go at the next zone
// allocation.
void V_LoadTintTable() { tint_table = V_CacheRaw("TINTTAB", kBlendTableSize, ZT_STATIC).data(); }

void V_LoadXlaTable() { xla_table = V_CacheRaw("XLATAB", kBlendTableSize, ZT_STATIC).data(); }

void V_DrawPatch(int x, int y, Patch patch) {
  const Placement place(x, y, patch);
  if (place.Vetoed()) return;
  // Only the top-left corner has to be on screen; PaintColumn cuts the rest. A vetoed picture has
  // returned by now, so its position is never fatal.
  RequireOnScreen("V_DrawPatch", place.x, place.y);
  place.MarkDirty();
  if (const uint8_t* translation = canvas.translation) {
    place.Draw([translation](uint8_t, uint8_t over) { return translation[over]; });
  } else {
    place.Draw(kOpaque);
  }
}

void V_DrawPatch(int x, int y, std::string_view name) { V_DrawPatch(x, y, V_CachePatch(name)); }

void V_DrawPatchFlipped(int x, int y, Patch patch) {
  const Placement place(x, y, patch);
  if (place.Vetoed()) return;
  RequireOnScreen("V_DrawPatchFlipped", place.x, place.y);
  place.MarkDirty();
  // The picture is cut at the right edge first, and what remains is mirrored.
  const int count = std::min(patch.width(), kScreenWidth - place.x);
  for (int i = 0; i < count; ++i) {
    PaintColumn(place.x + i, place.y, patch.Column(count - 1 - i), kOpaque);
  }
}

void V_DrawTLPatch(int x, int y, Patch patch) { DrawTinted("V_DrawTLPatch", {x, y, patch}); }

void V_DrawAltTLPatch(int x, int y, Patch patch) { DrawTinted("V_DrawAltTLPatch", {x, y, patch}); }

void V_DrawShadowedPatch(int x, int y, Patch patch) {
  const Placement place(x, y, patch);
  place.RequireWhollyOnScreen("V_DrawShadowedPatch");
  const Placement shadow(x + kShadowOffset, y + kShadowOffset, patch);
  // The picture's own colours are ignored: each covered pixel is blended with index 0. The shadow
  // goes first so that the picture covers it, and may pass the screen edge, where it is cut.
  shadow.Draw([](uint8_t under, uint8_t) { return tint_table[under << 8]; });
  place.Draw(kOpaque);
}

void V_DrawXlatabPatch(int x, int y, Patch patch) {
  const Placement place(x, y, patch);
  if (place.Vetoed()) return;
  place.Draw([](uint8_t under, uint8_t over) { return xla_table[over << 8 | under]; });
}

void V_DrawPatchColumn(int x, int y, PatchColumn column) { PaintColumn(x, y, column, kOpaque); }

// The source is laid out like a whole frame, with rows kFrameWidth bytes apart. Its rectangle must
// lie wholly on screen, whereas the destination is cut at the right and bottom.
void V_CopyRect(int source_x, int source_y, Bytes source, int width, int height, int x, int y) {
  RequireOnScreen("V_CopyRect", source_x, source_y, width, height);
  RequireOnScreen("V_CopyRect", x, y);
  width = std::min(width, kScreenWidth - x);
  height = std::min(height, kScreenHeight - y);
  if (width == 0 || height == 0) return;
  const int rows = height * kFrameScale;
  const int row_size = width * kFrameScale;
  const int from = UnitOffset(source_x, source_y);
  // The last row needs only its own bytes: 16x8 units from the corner need 15 * 640 + 32 = 9632.
  RequireSize("V_CopyRect", source, from + (rows - 1) * kFrameWidth + row_size);
  V_MarkDirtyRect(x, y, width, height);
  for (int row = 0; row < rows; ++row) {
    // memmove allows a row to overlap its copy when the source is the destination buffer itself.
    std::memmove(Destination() + UnitOffset(x, y) + row * kFrameWidth,
                 &source[from + row * kFrameWidth], row_size);
  }
}

void V_DrawBlock(int x, int y, int width, int height, Bytes source) {
  // The limits are those of the frame, since this block is copied pixel for pixel without
  // doubling.
  if (!Within(x, width, kFrameWidth) || !Within(y, height, kFrameHeight)) {
    I_Error("Bad V_DrawBlock");
  }
  RequireSize("V_DrawBlock", source, width * height);
  V_MarkDirtyRect(x, y, width, height);
  for (int row = 0; row < height; ++row) {
    std::copy_n(source.begin() + row * width, width, Destination() + (y + row) * kFrameWidth + x);
  }
}

void V_DrawScaledBlock(int x, int y, int width, int height, Bytes source) {
  RequireOnScreen("V_DrawScaledBlock", x, y, width, height);
  RequireSize("V_DrawScaledBlock", source, width * height);
  V_MarkDirtyRect(x, y, width, height);
  for (int row = 0; row < height; ++row) {
    DrawRowDoubled(Destination() + UnitOffset(x, y + row), source.subspan(row * width, width));
  }
}

void V_CopyScaledBuffer(std::span<uint8_t> destination, Bytes source, int count) {
  if (!Within(0, count, kRawScreenSize)) I_Error("Bad V_CopyScaledBuffer");
  RequireSize("V_CopyScaledBuffer", source, count);
  // One source row fills two frame rows, 1280 bytes, so a destination of 3000 bytes takes two
  // source rows and the rest is left alone.
  const int rows_that_fit = static_cast<int>(destination.size()) / UnitOffset(0, 1);
  for (int row = 0; row < rows_that_fit && row * kScreenWidth < count; ++row) {
    const int start = row * kScreenWidth;
    DrawRowDoubled(&destination[UnitOffset(0, row)],
                   source.subspan(start, std::min(count - start, kScreenWidth)));
  }
}

void V_CopyRawScreen(Bytes source) {
  V_CopyScaledBuffer({Destination(), kFrameSize}, source, kRawScreenSize);
}

void V_CopyRawScreen(std::string_view name) { V_CopyRawScreen(V_CacheRaw(name, kRawScreenSize)); }

// Cuts the rectangle to the frame and accepts empty or negative sizes, which draw nothing. It
// writes to the frame even while V_SetDestBuffer has another buffer in place.
void V_FillRect(int x, int y, int width, int height, int colour) {
  const int left = std::max(x, 0);
  const int right = std::min(x + width, kFrameWidth);
  const int bottom = std::min(y + height, kFrameHeight);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < bottom; ++row) {
    std::memset(frame_buffer + row * kFrameWidth + left, colour, right - left);
  }
}

void V_DrawHorizLine(int x, int y, int width, int colour) { V_FillRect(x, y, width, 1, colour); }

void V_DrawVertLine(int x, int y, int height, int colour) { V_FillRect(x, y, 1, height, colour); }

void V_DrawBox(int x, int y, int width, int height, int colour) {
  V_DrawHorizLine(x, y, width, colour);
  V_DrawHorizLine(x, y + height - 1, width, colour);
  V_DrawVertLine(x, y, height, colour);
  V_DrawVertLine(x + width - 1, y, height, colour);
}

void V_MarkDirtyRect(int x, int y, int width, int height) {
  // Drawing into another buffer leaves the frame unchanged, so it is not recorded.
  if (Destination() != frame_buffer) return;
  M_BoxAddPoint(canvas.dirty, x, y);
  // The box holds inclusive corners, hence the - 1: 10 units from x = 5 reach 14.
  M_BoxAddPoint(canvas.dirty, x + width - 1, y + height - 1);
}

const BoundingBox& V_DirtyBox() { return canvas.dirty; }

}  // namespace tw
