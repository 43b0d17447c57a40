// The sky, which is drawn wherever a floor or ceiling has the sky flat.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/util/m_fixed.h"
#include "render/r_textures.h"

namespace tw {

// Set by the game flow.
inline int sky_texture = 0;

// One column of a sky area, as handed to RenderRules::draw_sky.
struct SkyColumn {
  int x;
  int top;
  int bottom;
  int texture_column;  // 1024 to the full turn.
  int special;         // Of the sector, for a floor whose special the rules keep.
};

// `sky_texture`, fully lit and scaled with the view like a weapon; row `middle` is on the horizon.
void R_DrawScaledSky(const SkyColumn& column, Fixed middle);

// Two frame rows to the pixel whatever the view's size, with row 200 on the horizon and no colour
// map. The first and last of `pixels` continue beyond their ends. An overlay leaves colour 0 out.
void R_DrawTallSky(const SkyColumn& column, Bytes pixels);
void R_DrawTallSkyOverlay(const SkyColumn& column, Bytes pixels);

// At most `rows` pixels of a column, and none from beyond its block. Inline, as a sky asks for it
// in every column.
inline Bytes R_ColumnRows(ColumnPixels column, int rows) {
  static constexpr uint8_t kBlank[1] = {};
  rows = std::min(rows, column.block_size - column.offset);
  return rows > 0 ? Bytes(column.block + column.offset, rows) : kBlank;
}

}  // namespace tw
