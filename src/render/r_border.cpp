/*
 * Tiles a flat over the rows above the status bar and draws a frame of patches around the view.
 * R_FillBorderBackground prepares this in a buffer laid out like the frame, from which
 * R_RestoreBorderArea copies runs back; the painted functions write to the frame itself when
 * border_requests asks. Both ways look up the flat by name, so R_SetBorderFlat must come first.
 */
#include "render/r_border.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "render/r_flats.h"
#include "render/r_main.h"

namespace tw {
namespace {

// The pictures of a frame, and their size across and along it in 320x200 units.
struct FrameStyle {
  std::string_view prefix;
  int thickness;
  int length;
  // The corner drawn later covers the other, so true leaves the lower left one on top.
  bool lower_right_corner_first;  // Which of two overlapping corners shows.
};
constexpr FrameStyle kBufferedFrame{"brdr_", 8, 8, false};
constexpr FrameStyle kPaintedFrame{"bord", 4, 16, true};

struct {
  std::string flat;
  std::vector<uint8_t> background;  // Empty while the view has full width.
} border;

bool HasBorder() { return view_window.x > 0; }

int RowsAboveStatusBar() { return (kScreenHeight - render_rules.status_bar_rows) * kFrameScale; }

void TileFlat(uint8_t* destination, int rows) {
  const FlatPixels flat = R_CacheFlatLump(W_GetNumForName(border.flat));
  for (int y = 0; y < rows; ++y) {
    const Bytes row = flat.subspan(y % kFlatSide * kFlatSide, kFlatSide);
    // Whole flat rows are copied, so the frame's width must be a multiple of the flat's side.
    for (int x = 0; x < kFrameWidth; x += kFlatSide) {
      destination = std::ranges::copy(row, destination).out;
    }
  }
}

// The top part ends after two pictures of each side.
enum class FramePart { Whole, Top };

void DrawFrame(const FrameStyle& style, FramePart part) {
  const auto draw = [&](const char* piece, int x, int y) {
    V_DrawPatch(x, y, std::string(style.prefix) + piece);
  };
  const bool whole = part == FramePart::Whole;
  // The view is measured in frame pixels but patches are placed in 320x200 units.
  const int left = view_window.x / kFrameScale;
  const int top = view_window.y / kFrameScale;
  const int right = left + view_window.width / kFrameScale;
  const int bottom = top + (whole ? view_window.height / kFrameScale : 2 * style.length);
  const int outer_left = left - style.thickness;
  const int outer_top = top - style.thickness;

  for (int x = left; x < right; x += style.length) {
    draw("t", x, outer_top);
    if (whole) draw("b", x, bottom);
  }
  for (int y = top; y < bottom; y += style.length) {
    draw("l", outer_left, y);
    draw("r", right, y);
  }
  draw("tl", outer_left, outer_top);
  draw("tr", right, outer_top);
  if (!whole) return;
  if (style.lower_right_corner_first) draw("br", right, bottom);
  draw("bl", outer_left, bottom);
  if (!style.lower_right_corner_first) draw("br", right, bottom);
}

}  // namespace

void R_SetBorderFlat(std::string_view name) { border.flat = name; }

void R_FillBorderBackground() {
  if (!HasBorder()) {
    // Assigning a new vector also releases the memory, and emptiness is what makes
    // R_RestoreBorderArea do nothing.
    border.background = std::vector<uint8_t>();
    return;
  }
  border.background.resize(kFrameSize);
  TileFlat(border.background.data(), RowsAboveStatusBar());
  V_SetDestBuffer(border.background);
  DrawFrame(kBufferedFrame, FramePart::Whole);
  // Without this, later drawing would go on landing in the background.
  V_ResetDestBuffer();
}

void R_RestoreBorderArea(int offset, int count) {
  const int start = std::max(offset, 0);
  // Uses the offset as passed, so the part before the frame is dropped: offset -10 with count 30
  // copies bytes 0 to 19. The status bar's rows are never reached.
  const int end = std::min(offset + count, RowsAboveStatusBar() * kFrameWidth);
  if (border.background.empty() || start >= end) return;
  std::copy_n(&border.background[start], end - start, frame_buffer + start);
}

void R_RedrawViewBorder() {
  if (!HasBorder()) return;
  // Each run goes from the end of one row of the view to the start of the next.
  int offset = 0;
  // In a frame 320 wide, a view 288 wide at 16, 8 gives a first run of 2576 bytes, then runs of
  // 32: the right margin and the next row's left one.
  for (int row = 0; row < view_window.height; ++row) {
    const int row_start = (view_window.y + row) * kFrameWidth + view_window.x;
    R_RestoreBorderArea(offset, row_start - offset);
    offset = row_start + view_window.width;
  }
  R_RestoreBorderArea(offset, RowsAboveStatusBar() * kFrameWidth - offset);
  // The runs are plain copies that mark nothing themselves.
  V_MarkDirtyRect(0, 0, kFrameWidth, RowsAboveStatusBar());
}

void R_FillViewBorder() {
  if (!HasBorder()) return;
  TileFlat(frame_buffer, RowsAboveStatusBar());
  DrawFrame(kPaintedFrame, FramePart::Whole);
}

void R_FillTopBorder() {
  if (!HasBorder()) return;
  TileFlat(frame_buffer, render_rules.top_border_rows);
  if (view_window.y < render_rules.top_border_reach) DrawFrame(kPaintedFrame, FramePart::Top);
}

void R_ServeBorderRequests() {
  if (border_requests.whole) {
    R_FillViewBorder();
  } else if (border_requests.top) {
    R_FillTopBorder();
  }
  // Clears both requests, as painting the whole border covers the top as well.
  border_requests = {};
}

}  // namespace tw
