/*
 * Turns map lines and figures into pixels of the frame. The methods of MapCanvas choose lines in
 * map units and pass them to DrawLine, which clips them to the window and hands what is left to
 * `draw_clipped`. Figures first go through DrawShape, which scales, turns and moves them. The
 * window and the level are only read here, so the window has to be up to date before drawing.
 */
#include "shell/automap/am_draw.h"

#include <cstdlib>

#include "engine/video/v_video.h"
#include "world/p_angles.h"

namespace tw {
namespace {

constexpr int64_t kGridSpacing = int64_t{1} << kBlockShift;

constexpr MapPoint kNose{kFracUnit, 0};
// The triangle is one unit long at the nose and is scaled when drawn: at a size of 16 units the
// nose lies 16 ahead, the tails 8 behind and 11.2 to either side.
constexpr MapPoint kLeftTail{-kFracUnit / 2, kFracUnit * 7 / 10};
constexpr MapPoint kRightTail{kLeftTail.x, -kLeftTail.y};
constexpr MapLine kThingTriangle[] = {
    {kRightTail, kNose}, {kNose, kLeftTail}, {kLeftTail, kRightTail}};

// The remainder keeps its sign, so to the left of the origin the first line is skipped.
int64_t FirstGridLine(int64_t start, Fixed origin) {
  const int64_t past = (start - origin) % kGridSpacing;
  return past == 0 ? start : start + kGridSpacing - past;
}

}  // namespace

// Bresenham's line, with both ends drawn. For 4 columns and 1 row the error starts at -2 and
// reaches 0 after the first pixel, so the rows run 0, 0, 1, 1, 1. A single point has `major` 0 and
// gives one pixel. Pixels are written without a bounds check, so the line has to be clipped
// before.
void AM_DrawPlainLine(const FrameLine& line, uint8_t colour) {
  const int64_t dx = line.b.x - line.a.x;
  const int64_t dy = line.b.y - line.a.y;
  const int column_step = dx < 0 ? -1 : 1;
  const int row_step = dy < 0 ? -kFrameWidth : kFrameWidth;
  const bool flat = std::abs(dx) > std::abs(dy);
  const int64_t major = std::abs(flat ? dx : dy);
  const int64_t minor = std::abs(flat ? dy : dx);

  int64_t pixel = line.a.y * kFrameWidth + line.a.x;
  int64_t error = 2 * minor - major;
  for (int64_t step = 0; step <= major; ++step) {
    frame_buffer[pixel] = colour;
    if (error >= 0) {
      pixel += flat ? row_step : column_step;
      error -= 2 * major;
    }
    pixel += flat ? column_step : row_step;
    error += 2 * minor;
  }
}

void MapCanvas::Clear(uint8_t colour) const {
  V_FillRect(0, 0, kFrameWidth, window.rows(), colour);
  V_MarkDirtyRect(0, 0, kFrameWidth, window.rows());
}

void MapCanvas::DrawLine(const MapLine& line, uint8_t colour) const {
  if (const auto clipped = window.Clip(line)) draw_clipped(*clipped, colour);
}

void MapCanvas::DrawShape(MapLineShape shape, const Position& at, Angle angle, uint8_t colour,
                          Fixed scale) const {
  // Scales first, then turns. A point's y is laid along the angle and swung a quarter turn left,
  // so positive y lies to the left of where the figure faces. The sums are 64-bit, so a figure
  // near the map's limits does not overflow.
  const auto place = [&](MapPoint point) -> MapPoint {
    const Vector2 along = Polar(angle, M_FixedMultiply(static_cast<Fixed>(point.x), scale));
    const Vector2 across = Polar(angle, M_FixedMultiply(static_cast<Fixed>(point.y), scale));
    return {int64_t{at.x} + along.x - across.y, int64_t{at.y} + along.y + across.x};
  };
  for (const MapLine& line : shape) DrawLine({place(line.a), place(line.b)}, colour);
}

void MapCanvas::DrawGrid(uint8_t colour) const {
  const MapPoint from = window.corner();
  const MapPoint to{from.x + window.size().x, from.y + window.size().y};
  for (int64_t x = FirstGridLine(from.x, level.block_map.origin_x); x < to.x; x += kGridSpacing) {
    DrawLine({{x, from.y}, {x, to.y}}, colour);
  }
  for (int64_t y = FirstGridLine(from.y, level.block_map.origin_y); y < to.y; y += kGridSpacing) {
    DrawLine({{from.x, y}, {to.x, y}}, colour);
  }
}

void MapCanvas::DrawWalls(const WallRules& rules,
                          FunctionRef<std::optional<uint8_t>(const Line&)> colour_of) const {
  for (const Line& line : level.lines) {
    // Tested before the unseen colour, so such a line stays hidden even from a player who has the
    // level's map.
    if (!rules.reveal && line.flags.Has(LineFlag::NeverMapped)) continue;
    const bool seen = rules.reveal || line.flags.Has(LineFlag::Mapped);
    if (const auto colour = seen ? colour_of(line) : rules.unseen_colour) {
      DrawLine({{line.v1->x, line.v1->y}, {line.v2->x, line.v2->y}}, *colour);
    }
  }
}

void MapCanvas::DrawThing(const Actor& thing, uint8_t colour, Fixed size) const {
  DrawShape(kThingTriangle, thing, thing.angle, colour, size);
}

void MapCanvas::DrawThings(uint8_t colour) const {
  for (const Sector& sector : level.sectors) {
    // Goes by the sectors' own lists, so a thing linked into no sector is not drawn.
    for (const Actor* thing = sector.things; thing; thing = thing->in_sector.next) {
      DrawThing(*thing, colour);
    }
  }
}

}  // namespace tw
