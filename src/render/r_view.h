// Inside the renderer: the geometry of the view, and where it is seen from in this frame. Columns
// and rows are the view's own, of which there are half as many in low detail.
#pragma once

#include <array>
#include <cstdint>

#include "engine/util/m_fixed.h"
#include "engine/video/v_frame.h"
#include "render/r_colormaps.h"
#include "world/p_angles.h"

namespace tw {

// One value for each column, such as the row at which something is cut off.
using ColumnTable = std::array<int32_t, kFrameWidth>;

struct ViewGeometry {
  int blocks = 0;
  int detail_shift = 0;
  int width = 0;
  int height = 0;
  int centre_y = 0;      // The horizon.
  Fixed projection = 0;  // Also the centre column.
  Fixed weapon_scale = 0;
  Fixed weapon_step = 0;  // Its inverse.

  // From the view's direction to the left edge of each column. The first is half the field of view.
  std::array<Angle, kFrameWidth + 1> column_angle{};
  // For the fine angles of the half turn ahead, the first column at or right of each.
  std::array<int16_t, kFineAngles / 2> angle_column{};
  // From a row and a height to a depth, and from a column and a depth to a distance.
  std::array<Fixed, kFrameHeight> row_slope{};
  ColumnTable distance_scale{};

  // The rows just outside the view, for clipping nothing or everything.
  ColumnTable above_top{};
  ColumnTable below_bottom{};
};
inline ViewGeometry view;

struct Eye {
  Fixed x = 0;
  Fixed y = 0;
  Fixed z = 0;
  Angle angle = 0;
  Fixed sine = 0;
  Fixed cosine = 0;
  int extra_light = 0;
  Colormap fixed_colormap = nullptr;  // Overrides all lighting.
};
inline Eye eye;

// Moves the horizon for a player who looks up (positive) or down.
void R_TiltView(int look_direction);

inline Angle R_AngleFromView(Fixed x, Fixed y) { return AngleOf(x - eye.x, y - eye.y); }

// For a loop that keeps its own copy of the view's detail shift.
inline Colormap R_LightAtScale(const ScaleLights& lights, Fixed scale, int detail_shift) {
  const uint32_t step = static_cast<uint32_t>(scale) >> (13 - detail_shift);
  return step < lights.size() ? lights[step] : lights.back();
}

inline Colormap R_LightAtScale(const ScaleLights& lights, Fixed scale) {
  return R_LightAtScale(lights, scale, view.detail_shift);
}

}  // namespace tw
