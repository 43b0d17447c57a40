/*
 * Turns a requested view size into a window on the frame and the tables by which directions,
 * columns and rows are converted. A request is only stored and clamped; R_ApplyViewSize carries it
 * out, setting the width, height and projection before it builds the tables that are worked out
 * from them. R_TiltView later moves the horizon, for which only the row slopes have to be made
 * again.
 */
#include "render/r_view.h"

#include <algorithm>

#include "render/r_border.h"
#include "render/r_main.h"
#include "world/p_angles.h"

namespace tw {
namespace {

struct {
  bool pending = false;
  int blocks = kFullWidthViewBlocks;
  int detail = 0;
} request;

ViewWindow PlaceWindow(int blocks) {
  if (blocks == kMaxViewBlocks) return {0, 0, kFrameWidth, kFrameHeight};

  const int rows_above_bar = kScreenHeight - render_rules.status_bar_rows;
  int rows = blocks * rows_above_bar / kFullWidthViewBlocks;
  // Rounds down: with a multiple of 8, 151 rows become 144.
  rows -= rows % render_rules.view_rows_multiple;

  ViewWindow window;
  window.width = blocks * kFrameWidth / kFullWidthViewBlocks;
  window.height = rows * kFrameScale;
  window.x = (kFrameWidth - window.width) / 2;
  window.y = window.x == 0 ? 0 : (rows_above_bar * kFrameScale - window.height) / 2;
  return window;
}

// The column at which a direction meets the screen: -1 or width + 1 when it misses.
int ProjectTangent(Fixed tangent, Fixed focal_length) {
  if (tangent > 2_units) return -1;
  if (tangent < -2_units) return view.width + 1;
  const Fixed x = view.projection - M_FixedMultiply(tangent, focal_length);
  return std::clamp((x + kFracUnit - 1) >> kFracBits, -1, view.width + 1);
}

void BuildAngleMaps() {
  // kFineTangent begins a right angle to one side, so this entry is the tangent of 45 degrees, and
  // each edge of the view lies that far from its centre.
  const Fixed focal_length =
      M_FixedDivide(view.projection, kFineTangent[(kAngle90 + kAngle45) >> kAngleToFineShift]);
  auto& columns = view.angle_column;
  for (size_t i = 0; i < columns.size(); ++i) {
    columns[i] = static_cast<int16_t>(ProjectTangent(kFineTangent[i], focal_length));
  }

  // Columns fall as angles rise.
  Angle fine = 0;
  for (int x = view.width; x >= 0; --x) {
    while (columns[fine] > x) ++fine;
    view.column_angle[x] = (fine << kAngleToFineShift) - kAngle90;
  }
  // This has to follow the scan above, which skips the entries of width + 1 to find the right
  // edge. Clamped earlier, they would stop it at the first angle.
  for (int16_t& x : columns) x = static_cast<int16_t>(std::clamp<int>(x, 0, view.width));

  for (int x = 0; x < view.width; ++x) {
    view.distance_scale[x] = M_FixedDivide(kFracUnit, Abs(Cosine(view.column_angle[x])));
  }
}

void SetHorizon(int centre_y) {
  view.centre_y = centre_y;
  for (int y = 0; y < view.height; ++y) {
    // The half measures from the middle of a row. It also keeps the divisor above zero on the
    // horizon's own row.
    view.row_slope[y] = M_FixedDivide(view.projection, Abs(Units(y - centre_y) + kFracUnit / 2));
  }
}

}  // namespace

void R_RequestViewSize(int blocks, int detail) {
  request = {.pending = true,
             .blocks = std::clamp(blocks, kMinViewBlocks, kMaxViewBlocks),
             .detail = std::clamp(detail, 0, 1)};
}

bool R_ViewSizePending() { return request.pending; }

void R_ApplyViewSize() {
  request.pending = false;
  view_window = PlaceWindow(request.blocks);

  view.blocks = request.blocks;
  view.detail_shift = request.detail;
  view.width = view_window.width >> view.detail_shift;
  view.height = view_window.height >> view.detail_shift;
  view.projection = Units(view.width / 2);
  view.weapon_scale = Units(view.width) / kScreenWidth;
  view.weapon_step = Units(kScreenWidth) / view.width;
  view.above_top.fill(-1);
  view.below_bottom.fill(view.height);
  BuildAngleMaps();
  // The horizon starts level again, so a tilt lasts only until the size is next applied.
  SetHorizon(view.height / 2);
  R_BuildScaleLights(view_window.width);

  if (render_rules.border == BorderKind::Painted) R_FillViewBorder();
}

void R_TiltView(int look_direction) {
  const int centre_y = view.height / 2 + 2 * look_direction * view.blocks / kFullWidthViewBlocks;
  if (centre_y != view.centre_y) SetHorizon(centre_y);
}

}  // namespace tw
