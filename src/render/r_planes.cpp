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
  // What the last plane drawn on each row worked out; a height of 0 stands for nothing.
  struct RowSteps {
    Fixed height = 0;
    Fixed depth = 0;
    Fixed u_step = 0;
    Fixed v_step = 0;
  };
  std::array<RowSteps, kFrameHeight> rows;
  std::array<uint8_t, kFlatSize> scrolled_flat;
} planes;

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

template <typename Draw>
void R_MapPlane(const Surface& surface, Draw draw, int y, int first, int last) {
  if (last < first || first < 0 || last >= view.width ||
      static_cast<uint32_t>(y) >= static_cast<uint32_t>(view.height)) {
    I_Error("R_MapPlane: %i, %i at %i", first, last, y);
  }
  auto& row = planes.rows[y];
  if (row.height != surface.height) {
    row.height = surface.height;
    row.depth = M_FixedMultiply(surface.height, view.row_slope[y]);
    row.u_step = M_FixedMultiply(row.depth, planes.u_step);
    row.v_step = M_FixedMultiply(row.depth, planes.v_step);
  }
  const Fixed depth = row.depth;
  const Fixed distance = M_FixedMultiply(depth, view.distance_scale[first]);
  const Angle angle = eye.angle + view.column_angle[first];
  const size_t light =
      std::min<size_t>(static_cast<uint32_t>(depth) >> 20, surface.lights.size() - 1);
  draw(Span{
      .y = y,
      .first = first,
      .last = last,
      .u = eye.x + M_FixedMultiply(Cosine(angle), distance),
      .v = -eye.y - M_FixedMultiply(Sine(angle), distance),
      .u_step = row.u_step,
      .v_step = row.v_step,
      .flat = surface.flat,
      .colormap = eye.fixed_colormap ? eye.fixed_colormap : surface.lights[light],
  });
}

// Ends the spans of the rows that only the column before x has, and starts those that only x has.
// Inline in the scan of the columns, which calls it at every change of rows.
template <typename Draw>
[[gnu::always_inline]] inline void R_EmitSpans(const Surface& surface, Draw draw, int x,
                                               PlaneRows before, PlaneRows here) {
  int t1 = before.top;
  int b1 = before.bottom;
  int t2 = here.top;
  int b2 = here.bottom;
  for (; t1 < t2 && t1 <= b1; ++t1) R_MapPlane(surface, draw, t1, planes.span_start[t1], x - 1);
  for (; b1 > b2 && b1 >= t1; --b1) R_MapPlane(surface, draw, b1, planes.span_start[b1], x - 1);
  for (; t2 < t1 && t2 <= b2; ++t2) planes.span_start[t2] = x;
  for (; b2 > b1 && b2 >= t2; --b2) planes.span_start[b2] = x;
}

const uint8_t* FlatOf(const PlaneKey& key) {
  const FlatPixels flat = R_CacheFlatLump(R_FlatLump(surfaces.flat_translation[key.flat]));
  const int scroll =
      render_rules.flat_scroll ? render_rules.flat_scroll(key.special, level.time) : 0;
  if (scroll == 0) return flat.data();
  std::ranges::rotate_copy(flat, flat.begin() + scroll, planes.scrolled_flat.begin());
  return planes.scrolled_flat.data();
}

template <typename Draw>
void DrawFlatPlane(const Visplane& plane, Draw draw) {
  const Surface surface{Abs(plane.key.height - eye.z), FlatOf(plane.key),
                        R_DistanceLights(plane.key.light_level, eye.extra_light)};
  // Most columns repeat the one before. Their rows are compared as one word, and the plane's end
  // is held apart from the frame that the drawer writes, so that the scan past such a column is a
  // load and a compare.
  using Word = uint32_t;
  const int last = plane.last;
  Word before = std::bit_cast<Word>(PlaneRows{});
  for (int x = plane.first; x <= last; ++x) {
    const Word here = std::bit_cast<Word>(plane.rows[x]);
    if (here == before) continue;
    R_EmitSpans(surface, draw, x, std::bit_cast<PlaneRows>(before), std::bit_cast<PlaneRows>(here));
    before = here;
  }
  R_EmitSpans(surface, draw, last + 1, std::bit_cast<PlaneRows>(before), {});
}

// The two drawers of the engine are drawn through their inline loops, so that each span's set-up
// and its drawing are compiled as one; a game's own drawer is called through its pointer. Each
// inline drawer goes in as a lambda of its own type: a bare function would decay to the same
// pointer type as a game's drawer, and share one copy of the planes' code, which calls through it.
void DrawFlatPlane(const Visplane& plane) {
  if (render_rules.draw_span == R_DrawSpanPacked) {
    return DrawFlatPlane(plane, [](const Span& span) { span::DrawPackedSpan(span); });
  }
  if (render_rules.draw_span == R_DrawSpanFull) {
    return DrawFlatPlane(plane, [](const Span& span) { span::DrawFullSpan(span); });
  }
  DrawFlatPlane(plane, render_rules.draw_span);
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

}  // namespace

void R_ResetPlanes() {
  planes.used = 0;
  planes.first_of_kind.clear();
  planes.rows.fill({});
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

void R_DrawPlanes() {
  for (int i = 0; i < planes.used; ++i) {
    const Visplane& plane = *planes.pool[i];
    if (plane.first > plane.last) continue;
    plane.key.flat == surfaces.sky_flat ? DrawSkyPlane(plane) : DrawFlatPlane(plane);
  }
}

}  // namespace tw
