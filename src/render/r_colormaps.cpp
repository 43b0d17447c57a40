/*
 * Holds the colour maps in one byte buffer and fills two tables with pointers into it, one by
 * scale and one by distance. R_LoadColormaps sizes the buffer, so it has to run before either
 * table is built. R_LoadFadeTable writes over the same bytes in place, which lets fog change what
 * the tables show without rebuilding them.
 */
#include "render/r_colormaps.h"

#include <algorithm>
#include <vector>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"
#include "engine/wad/w_wad.h"

namespace tw {
namespace {

constexpr int kLightLevels = 16;

struct {
  std::vector<uint8_t> maps;
  std::array<ScaleLights, kLightLevels> by_scale;
  std::array<DistanceLights, kLightLevels> by_distance;
} lights;

// Each light level is four maps darker than the next; nearness brightens it again.
Colormap LitMap(int level, int nearness) {
  // Level 8 with nearness 10 gives (15 - 8) * 4 - 10 = 18.
  const int darkness = (kLightLevels - 1 - level) * 4 - nearness;
  return R_Colormap(std::clamp(darkness, 0, kLightColormaps - 1));
}

int LightLevel(int light_level, int extra) {
  return std::clamp((light_level >> 4) + extra, 0, kLightLevels - 1);
}

}  // namespace

void R_LoadColormaps() {
  const int lump = W_GetNumForName(DEH_LookupString("COLORMAP"));
  lights.maps.resize(W_LumpLength(lump));
  R_LoadFadeTable(lump);
}

void R_LoadFadeTable(int lump) {
  constexpr size_t kNeeded = kLightColormaps * kColormapSize;
  // The buffer keeps the size that R_LoadColormaps gave it, so a longer lump is cut.
  const size_t size = std::min<size_t>(W_LumpLength(lump), lights.maps.size());
  std::ranges::copy(V_CacheRaw(lump, std::max(size, kNeeded)), lights.maps.begin());
}

int R_ColormapCount() { return static_cast<int>(lights.maps.size() / kColormapSize); }

Colormap R_Colormap(int number) {
  if (number < 0 || number >= R_ColormapCount()) {
    I_Error("R_Colormap: COLORMAP has no map %i", number);
  }
  return &lights.maps[number * kColormapSize];
}

void R_BuildPlaneLights() {
  for (int level = 0; level < kLightLevels; ++level) {
    DistanceLights& row = lights.by_distance[level];
    for (int step = 0; step < std::ssize(row); ++step) {
      // A step is 16 units of distance, as 1 << 20 is 16.0 in 16.16, and step + 1 avoids a zero
      // divisor. The result is roughly kScreenWidth / 2 / (step + 1).
      const int scale = M_FixedDivide(Units(kScreenWidth / 2), (step + 1) << 20) >> 12;
      row[step] = LitMap(level, scale / 2);
    }
  }
}

void R_BuildScaleLights(int scaled_view_width) {
  for (int level = 0; level < kLightLevels; ++level) {
    ScaleLights& row = lights.by_scale[level];
    for (int step = 0; step < std::ssize(row); ++step) {
      row[step] = LitMap(level, step * kScreenWidth / scaled_view_width);
    }
  }
}

const ScaleLights& R_ScaleLights(int light_level, int extra) {
  return lights.by_scale[LightLevel(light_level, extra)];
}

const DistanceLights& R_DistanceLights(int light_level, int extra) {
  return lights.by_distance[LightLevel(light_level, extra)];
}

}  // namespace tw
