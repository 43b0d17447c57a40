// Drawing the map's lines, and figures made of lines, through an automap's window.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/util/m_function_ref.h"
#include "shell/automap/am_window.h"
#include "world/p_level.h"

namespace tw {

// A figure around the origin that faces east.
using MapLineShape = std::span<const MapLine>;

// The length of half a player's arrow.
inline constexpr Fixed kArrowReach = 8 * 16_units / 7;

constexpr std::array<MapLine, 7> AM_FeatheredArrow(Fixed spread) {
  constexpr Fixed r = kArrowReach;
  return {{{{r / 8 - r, 0}, {r, 0}},
           {{r, 0}, {r - r / 2, spread}},
           {{r, 0}, {r - r / 2, -spread}},
           {{r / 8 - r, 0}, {-r - r / 8, spread}},
           {{r / 8 - r, 0}, {-r - r / 8, -spread}},
           {{3 * r / 8 - r, 0}, {r / 8 - r, spread}},
           {{3 * r / 8 - r, 0}, {r / 8 - r, -spread}}}};
}

inline constexpr auto kFeatheredArrow = AM_FeatheredArrow(kArrowReach / 4);

// The line lies within the frame.
void AM_DrawPlainLine(const FrameLine& line, uint8_t colour);

struct WallRules {
  bool reveal = false;                   // Every line counts as seen, and none is hidden.
  std::optional<uint8_t> unseen_colour;  // For a player who has the level's map.
};

struct MapCanvas {
  const MapWindow& window;
  void (*draw_clipped)(const FrameLine& line, uint8_t colour) = AM_DrawPlainLine;

  void Clear(uint8_t colour) const;
  void DrawLine(const MapLine& line, uint8_t colour) const;
  void DrawShape(MapLineShape shape, const Position& at, Angle angle, uint8_t colour,
                 Fixed scale = kFracUnit) const;

  // Along the edges of the block map's cells.
  void DrawGrid(uint8_t colour) const;

  // `colour_of` is asked about the lines that count as seen, and may leave one out.
  void DrawWalls(const WallRules& rules,
                 FunctionRef<std::optional<uint8_t>(const Line&)> colour_of) const;

  // As triangles: one thing, and all of the level's.
  void DrawThing(const Actor& thing, uint8_t colour, Fixed size = 16_units) const;
  void DrawThings(uint8_t colour) const;
};

}  // namespace tw
