#include "render/r_planes.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "engine/system/i_system.h"
#include "render/r_flats.h"
#include "render/r_rules.h"
#include "render/r_span.h"
#include "render/r_view.h"
#include "world/p_angles.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

struct {
  std::vector<std::unique_ptr<Visplane>> pool;
  int used = 0;
  std::vector<std::pair<PlaneKey, Visplane*>> first_of_kind;

  // How far a span moves across its flat per column, at a depth of one unit.
  Fixed u_step = 0;
  Fixed v_step = 0;
  std::array<int, kFrameHeight> span_start;
  // The first pixel of each row of the view in the frame.
  std::array<uint8_t*, kFrameHeight> row_pixels;
  // The direction of each column's left edge, which a span that starts there runs out along.
  std::array<Vector2, kFrameWidth> column_direction;
  // Under a fixed colour map, every distance has the same one.
  DistanceLights fixed_lights;
  std::array<uint8_t, kFlatSize> scrolled_flat;
} planes;

// What the last plane drawn on each row worked out, with the drawer's steps for it; a height of 0
// stands for nothing.
template <typename Drawer>
struct RowSteps {
  Fixed height = 0;
  Fixed depth = 0;
  size_t light = 0;
  Fixed u_step = 0;
  Fixed v_step = 0;
  typename Drawer::Steps steps{};
};

template <typename Drawer>
std::array<RowSteps<Drawer>, kFrameHeight> row_steps;

// What the spans of one plane have in common.
struct Surface {
  Fixed height;  // From the eye, up or down.
  const uint8_t* flat;
  const DistanceLights& lights;
};

bool PlanesUsedUp() { return planes.used >= render_rules.max_visplanes; }

Visplane& NewPlane(PlaneKey key) {
  if (planes.used == std::ssize(planes.pool)) planes.pool.push_back(std::make_unique<Visplane>());
  Visplane& plane = *planes.pool[planes.used++];
  plane.key = key;
  plane.first = kFrameWidth;
  plane.last = -1;
  return plane;
}

void ClearColumns(Visplane& plane, int start, int stop) {
  if (start <= stop) std::fill_n(&plane.rows[start], stop - start + 1, PlaneRows{});
}

bool HasAnyColumn(const Visplane& plane, int start, int stop) {
  for (int x = std::max(start, plane.first); x <= std::min(stop, plane.last); ++x) {
    if (plane.rows[x].top != PlaneRows::kNone) return true;
  }
  return false;
}

// Draws the spans of rows top..bottom, which end before column x. A run of rows is drawn in one
// call, so that each span's set-up is inline with its drawing. The surface comes as a copy, which
// a store to the frame cannot change as far as the compiler knows, so that it is not read again
// for each span.
template <typename Drawer>
void R_MapPlane(const Surface surface, int top, int bottom, int x) {
  const int last = x - 1;
  const auto refuse = [last](int y) {
    I_Error("R_MapPlane: %i, %i at %i", planes.span_start[y], last, y);
  };
  // The rows and the end are checked once for the run, each span's start as it is drawn.
  if (bottom >= view.height || static_cast<uint32_t>(last) >= static_cast<uint32_t>(view.width)) {
    refuse(bottom);
  }
  RowSteps<Drawer>* row_of_y = &row_steps<Drawer>[top];
  for (int y = top; y <= bottom; ++y, ++row_of_y) {
    const int first = planes.span_start[y];
    if (static_cast<uint32_t>(first) > static_cast<uint32_t>(last)) refuse(y);
    RowSteps<Drawer>& row = *row_of_y;
    if (row.height != surface.height) {
      row.height = surface.height;
      row.depth = M_FixedMultiply(surface.height, view.row_slope[y]);
      row.light =
          std::min<size_t>(static_cast<uint32_t>(row.depth) >> 20, surface.lights.size() - 1);
      row.u_step = M_FixedMultiply(row.depth, planes.u_step);
      row.v_step = M_FixedMultiply(row.depth, planes.v_step);
      row.steps = Drawer::StepsOf(row.u_step, row.v_step);
    }
    const Fixed distance = M_FixedMultiply(row.depth, view.distance_scale[first]);
    const Vector2 direction = planes.column_direction[first];
    const Span span{
        .y = y,
        .first = first,
        .last = last,
        .u = eye.x + M_FixedMultiply(direction.x, distance),
        .v = -eye.y - M_FixedMultiply(direction.y, distance),
        .u_step = row.u_step,
        .v_step = row.v_step,
        .flat = surface.flat,
        .colormap = surface.lights[row.light],
    };
    Drawer::Draw(span, row.steps, planes.row_pixels[y] + (first << view.detail_shift));
  }
}

// Calls each(top, bottom) for the rows of `rows` outside `other`: those above it, then those
// below it.
template <typename Each>
void ForRowsOutside(PlaneRows rows, PlaneRows other, Each each) {
  const int above_last = std::min<int>(other.top - 1, rows.bottom);
  if (rows.top <= above_last) each(rows.top, above_last);
  const int below_first = std::max({other.bottom + 1, int{rows.top}, above_last + 1});
  if (below_first <= rows.bottom) each(below_first, rows.bottom);
}

// Ends the spans of the rows that only the column before x has, and starts those that only x has.
template <typename Drawer>
void R_EmitSpans(const Surface& surface, int x, PlaneRows before, PlaneRows here) {
  ForRowsOutside(before, here,
                 [&](int top, int bottom) { R_MapPlane<Drawer>(surface, top, bottom, x); });
  ForRowsOutside(here, before, [x](int top, int bottom) {
    std::fill(&planes.span_start[top], &planes.span_start[bottom] + 1, x);
  });
}

const uint8_t* FlatOf(const PlaneKey& key) {
  const FlatPixels flat = R_CacheFlatLump(R_FlatLump(surfaces.flat_translation[key.flat]));
  const int scroll =
      render_rules.flat_scroll ? render_rules.flat_scroll(key.special, level.time) : 0;
  if (scroll == 0) return flat.data();
  std::ranges::rotate_copy(flat, flat.begin() + scroll, planes.scrolled_flat.begin());
  return planes.scrolled_flat.data();
}

// A game's own drawer, called through its pointer.
struct GameSpans {
  struct Steps {};

  static Steps StepsOf(Fixed, Fixed) { return {}; }

  static void Draw(const Span& span, const Steps&, uint8_t*) { render_rules.draw_span(span); }
};

template <typename Drawer>
void DrawFlatPlane(Visplane& plane) {
  const Surface surface{Abs(plane.key.height - eye.z), FlatOf(plane.key),
                        eye.fixed_colormap
                            ? planes.fixed_lights
                            : R_DistanceLights(plane.key.light_level, eye.extra_light)};
  // Most columns repeat the one before. Their rows are compared as one word, and the entry after
  // the last column is made to differ from the rows before it, so that it ends the scan without a
  // check of its own: the scan past such a column is a load and a compare.
  const auto word = [](PlaneRows rows) { return std::bit_cast<uint32_t>(rows); };
  PlaneRows* const end = &plane.rows[plane.last + 1];
  uint32_t before = word(PlaneRows{});
  for (PlaneRows* column = &plane.rows[plane.first];; ++column) {
    *end = std::bit_cast<PlaneRows>(~before);
    while (word(*column) == before) ++column;
    if (column == end) break;
    const uint32_t here = word(*column);
    R_EmitSpans<Drawer>(surface, static_cast<int>(column - plane.rows.data()),
                        std::bit_cast<PlaneRows>(before), std::bit_cast<PlaneRows>(here));
    before = here;
  }
  const PlaneRows open = std::bit_cast<PlaneRows>(before);
  if (open.top <= open.bottom) R_MapPlane<Drawer>(surface, open.top, open.bottom, plane.last + 1);
}

void DrawSkyPlane(const Visplane& plane) {
  constexpr int kAngleToSkyShift = 22;
  for (int x = plane.first; x <= plane.last; ++x) {
    const PlaneRows rows = plane.rows[x];
    if (rows.top > rows.bottom) continue;
    const int column = static_cast<int>((eye.angle + view.column_angle[x]) >> kAngleToSkyShift);
    render_rules.draw_sky({x, rows.top, rows.bottom, column, plane.key.special});
  }
}

template <typename Drawer>
void DrawPlanes() {
  // Whole rows, not only their heights: a plane at the eye's own height matches a cleared row's
  // height of 0 and takes its steps as they stand, which are right only when they are zeros.
  std::ranges::fill(row_steps<Drawer>, RowSteps<Drawer>{});
  if (eye.fixed_colormap) planes.fixed_lights.fill(eye.fixed_colormap);
  for (int y = 0; y < view.height; ++y) {
    planes.row_pixels[y] =
        frame_buffer + (view_window.y + (y << view.detail_shift)) * kFrameWidth + view_window.x;
  }
  for (int x = 0; x < view.width; ++x) {
    const Angle angle = eye.angle + view.column_angle[x];
    planes.column_direction[x] = {Cosine(angle), Sine(angle)};
  }
  for (int i = 0; i < planes.used; ++i) {
    Visplane& plane = *planes.pool[i];
    if (plane.first > plane.last) continue;
    plane.key.flat == surfaces.sky_flat ? DrawSkyPlane(plane) : DrawFlatPlane<Drawer>(plane);
  }
}

}  // namespace

void R_ResetPlanes() {
  planes.used = 0;
  planes.first_of_kind.clear();
  planes.u_step = M_FixedDivide(Cosine(eye.angle - kAngle90), view.projection);
  planes.v_step = -M_FixedDivide(Sine(eye.angle - kAngle90), view.projection);
}

Visplane& R_FindPlane(PlaneKey key) {
  if (key.special < render_rules.first_plane_special) key.special = 0;
  if (key.flat == surfaces.sky_flat) key.height = key.light_level = 0;

  for (const auto& [kind, plane] : planes.first_of_kind) {
    if (kind == key) return *plane;
  }
  if (PlanesUsedUp()) I_Error("R_FindPlane: no more visplanes");
  return *planes.first_of_kind.emplace_back(key, &NewPlane(key)).second;
}

Visplane& R_ExtendPlane(Visplane& plane, int start, int stop) {
  if (HasAnyColumn(plane, start, stop)) {
    if (PlanesUsedUp()) {
      I_Error("R_DrawPlanes: visplane overflow (%i)", render_rules.max_visplanes + 1);
    }
    return R_ExtendPlane(NewPlane(plane.key), start, stop);
  }

  if (plane.first > plane.last) {
    ClearColumns(plane, start, stop);
  } else {
    ClearColumns(plane, start, plane.first - 1);
    ClearColumns(plane, plane.last + 1, stop);
  }
  plane.first = std::min(plane.first, start);
  plane.last = std::max(plane.last, stop);
  return plane;
}

// The two drawers of the engine are drawn through their inline loops, so that each span's set-up
// and its drawing are compiled as one; a game's own drawer is called through its pointer.
void R_DrawPlanes() {
  if (render_rules.draw_span == R_DrawSpanPacked) return DrawPlanes<span::PackedSpans>();
  if (render_rules.draw_span == R_DrawSpanFull) return DrawPlanes<span::FullSpans>();
  DrawPlanes<GameSpans>();
}

}  // namespace tw
