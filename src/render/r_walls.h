// Inside the renderer: walls. Drawing a visible piece also marks the floor and ceiling in front of
// it, and keeps what the sprites and gratings behind or before it will need.
#pragma once

#include <cstdint>
#include <span>

#include "render/r_colormaps.h"
#include "render/r_planes.h"
#include "render/r_view.h"
#include "world/p_level.h"

namespace tw {

// One entry for each column from `first` on.
struct ColumnValues {
  int32_t& operator[](int x) const { return entries[x - first]; }
  explicit operator bool() const { return entries != nullptr; }

  int32_t* entries = nullptr;
  int first = 0;
};

// How one edge of a wall's opening cuts off the things behind it.
struct Silhouette {
  bool present = false;
  Fixed height = 0;   // A thing that stays on the open side of this is not cut.
  ColumnValues clip;  // The nearest row that is covered.
};

struct DrawSeg {
  static constexpr int32_t kColumnDrawn = INT32_MAX;

  const Seg* seg;
  int first;
  int last;
  Fixed first_scale;
  Fixed last_scale;
  Fixed scale_step;
  Silhouette top;
  Silhouette bottom;
  ColumnValues masked_columns;  // The texture columns of a grating, until they are drawn.
};

// A seg as the scene walk found it, and its subsector's planes, which drawing may replace.
struct SeenWall {
  const Sector& front;
  Visplane* floor = nullptr;
  Visplane* ceiling = nullptr;
  const Seg* seg = nullptr;
  Angle first_angle = 0;  // From the eye to the first vertex.
};

void R_ResetWalls();
void R_RenderWallRange(SeenWall& wall, int start, int stop);

// Nearest first.
std::span<const DrawSeg> R_DrawSegs();

const ScaleLights& R_WallLights(const Seg& seg, const Sector& front);

inline Colormap R_WallColormap(const ScaleLights& lights, Fixed scale) {
  return eye.fixed_colormap ? eye.fixed_colormap : R_LightAtScale(lights, scale);
}

// Heights aside.
bool R_FloorsLookAlike(const Sector& a, const Sector& b);

inline bool R_IsClosedDoor(const Sector& front, const Sector& back) {
  return back.ceiling_height <= front.floor_height || back.floor_height >= front.ceiling_height;
}

// Source rows to a row of the view.
inline Fixed R_InverseScale(Fixed scale) {
  return static_cast<Fixed>(UINT32_MAX / static_cast<uint32_t>(scale));
}

}  // namespace tw
