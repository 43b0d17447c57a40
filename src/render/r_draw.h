// The innermost loops, which write columns and spans of the view into the frame. In low detail
// each pixel of the view is a 2x2 block.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/util/m_fixed.h"
#include "render/r_colormaps.h"
#include "render/r_textures.h"

namespace tw {

// Recolours a picture before it is lit.
using Translation = std::array<uint8_t, 256>;

// `count` colours from `from` on become those from `to` on.
struct ColourRun {
  int from;
  int count;
  int to;
};

// Colours outside the runs stay as they are.
constexpr Translation R_MakeTranslation(std::initializer_list<ColourRun> runs) {
  Translation table{};
  for (size_t colour = 0; colour < table.size(); ++colour) table[colour] = colour;
  for (const ColourRun& run : runs) {
    for (int i = 0; i < run.count; ++i) table[run.from + i] = run.to + i;
  }
  return table;
}

// Rows `top` to `bottom` of column x of the view; there may be none.
struct Column {
  int x = 0;
  int top = 0;
  int bottom = -1;
  Fixed step = 0;    // Source rows to a row of the view.
  Fixed middle = 0;  // The source row on the horizon.
  ColumnPixels source;
  Colormap colormap = nullptr;
  const Translation* translation = nullptr;
};

using ColumnDrawer = void (*)(const Column&);

// The source repeats every 128 rows.
void R_DrawColumn(const Column& column);
// Recoloured, and without the repeat.
void R_DrawMappedColumn(const Column& column);

// The next three spare the first and last row of the view.

// Darkens and ripples what is there already; the source is not used.
void R_DrawFuzzColumn(const Column& column);
// Translucent: blend_table[frame * 256 + source], and with the two swapped.
void R_DrawTLColumn(const Column& column);
void R_DrawSwappedTLColumn(const Column& column);
// The same, reporting a column outside the view under the given name.
void R_DrawTLColumnNamed(const char* name, const Column& column);
void R_DrawSwappedTLColumnNamed(const char* name, const Column& column);

// Recoloured and blended like R_DrawTLColumn, without and with the 128-row repeat.
void R_DrawMappedTLColumn(const Column& column);
void R_DrawRepeatingMappedTLColumn(const Column& column);

// The 256x256 table of the translucent drawers.
inline const uint8_t* blend_table = nullptr;

// Columns `first` to `last` of row y of the view, walking a flat from (u, v).
struct Span {
  int y;
  int first;
  int last;
  Fixed u;
  Fixed v;
  Fixed u_step;
  Fixed v_step;
  const uint8_t* flat;
  Colormap colormap;
};

using SpanDrawer = void (*)(const Span&);

// Both coordinates share one word, with ten fraction bits each.
void R_DrawSpanPacked(const Span& span);
// The coordinates keep all their fraction bits.
void R_DrawSpanFull(const Span& span);

}  // namespace tw
