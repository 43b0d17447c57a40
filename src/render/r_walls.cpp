#include "render/r_walls.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/system/i_system.h"
#include "render/r_column.h"
#include "render/r_draw.h"
#include "render/r_rules.h"
#include "render/r_textures.h"
#include "render/r_view.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

constexpr size_t kMaxDrawSegs = 2048;
constexpr Fixed kMinScale = kFracUnit / 256;
constexpr Fixed kMaxScale = 64_units;

struct {
  std::vector<DrawSeg> draw_segs;
  std::vector<int32_t> openings;  // What the draw segs' ColumnValues point into.
  int openings_used = 0;

  // The rows between these two are still open.
  ColumnTable ceiling_clip;
  ColumnTable floor_clip;

  ScaleLights fixed_lights;  // Each the fixed colour map, when the view has one.
} walls;

// The row at which a height appears, column after column. It keeps only 12 fraction bits, to leave
// room for rows far outside the view.
class Edge {
 public:
  Edge() = default;
  Edge(Fixed height, const DrawSeg& range)
      : row_((Units(view.centre_y) >> kDropped) -
             M_FixedMultiply(height >> kDropped, range.first_scale)),
        step_(-M_FixedMultiply(range.scale_step, height >> kDropped)) {}

  int RowAbove() const { return row_ >> kBits; }
  int RowBelow() const { return (row_ + (1 << kBits) - 1) >> kBits; }
  void Advance() { row_ += step_; }

 private:
  static constexpr int kBits = 12;
  static constexpr int kDropped = kFracBits - kBits;

  int32_t row_ = 0;
  int32_t step_ = 0;
};

// The middle, upper or lower part of a wall.
struct Tier {
  int texture = 0;   // 0 when there is none.
  Fixed middle = 0;  // The texture row at the eye's height.
};

// Where the wall's line lies, as seen from the eye.
struct Bearing {
  Angle normal;
  Fixed distance;  // At a right angle.
  Fixed offset;    // The texture column at the foot of that perpendicular.
  Angle askew;     // From the perpendicular to the view's direction, a right angle ahead.
};

// What the column loop works from.
struct WallPlan {
  Tier middle;
  Tier upper;
  Tier lower;
  Edge top;
  Edge bottom;
  Edge upper_bottom;
  Edge lower_top;
  bool mark_ceiling = true;
  bool mark_floor = true;
};

ColumnValues TakeOpenings(const DrawSeg& range) {
  const int start = walls.openings_used;
  walls.openings_used += range.last - range.first + 1;
  if (walls.openings_used > std::ssize(walls.openings)) {
    I_Error("R_DrawPlanes: opening overflow (%i)", walls.openings_used);
  }
  return {&walls.openings[start], range.first};
}

Fixed R_DistanceFromView(Fixed x, Fixed y) {
  const auto [shorter, longer] = std::minmax({Abs(x - eye.x), Abs(y - eye.y)});
  const uint32_t slope = longer == 0 ? 0 : M_FixedDivide(shorter, longer) >> 5;
  return M_FixedDivide(longer, Sine(kTangentToAngle[std::min(slope, kSlopeRange)] + kAngle90));
}

Bearing TakeBearing(const Seg& seg, Angle first_angle) {
  const Angle normal = seg.angle + kAngle90;
  const bool left_of_vertex = normal - first_angle < kAngle180;
  const Angle askew =
      std::min(left_of_vertex ? normal - first_angle : first_angle - normal, kAngle90);
  const Fixed to_vertex = R_DistanceFromView(seg.v1->x, seg.v1->y);
  const Fixed along = M_FixedMultiply(to_vertex, Sine(askew));
  return {.normal = normal,
          .distance = M_FixedMultiply(to_vertex, Sine(kAngle90 - askew)),
          .offset = (left_of_vertex ? -along : along) + seg.side->x_offset + seg.offset,
          .askew = kAngle90 + eye.angle - normal};
}

Fixed R_ScaleAtAngle(const Bearing& bearing, Angle angle) {
  const Fixed numerator = M_FixedMultiply(view.projection, Sine(kAngle90 + angle - bearing.normal));
  const Fixed denominator = M_FixedMultiply(bearing.distance, Sine(kAngle90 + angle - eye.angle));
  if (denominator <= numerator >> kFracBits) return kMaxScale;
  return std::clamp(M_FixedDivide(numerator, denominator), kMinScale, kMaxScale);
}

int TextureColumnAt(const Bearing& bearing, int x) {
  const Angle angle = bearing.askew + view.column_angle[x];
  const Fixed tangent = kFineTangent[(angle >> kAngleToFineShift) % kFineTangent.size()];
  return (bearing.offset - M_FixedMultiply(tangent, bearing.distance)) >> kFracBits;
}

// `top` is the height of the texture's first row.
Tier MakeTier(const Side& side, int texture, Fixed top) {
  return {surfaces.texture_translation[texture], top - eye.z + side.y_offset};
}

Silhouette ClosedTop() { return {true, INT32_MIN, {view.below_bottom.data()}}; }
Silhouette ClosedBottom() { return {true, INT32_MAX, {view.above_top.data()}}; }

WallPlan PlanSolidWall(const Sector& front, DrawSeg& range) {
  const Side& side = *range.seg->side;
  const Fixed top = range.seg->line->flags.Has(LineFlag::LowerUnpegged)
                        ? front.floor_height + surfaces.texture_heights[side.middle_texture]
                        : front.ceiling_height;
  range.top = ClosedTop();
  range.bottom = ClosedBottom();
  return {.middle = MakeTier(side, side.middle_texture, top),
          .top = Edge(front.ceiling_height - eye.z, range),
          .bottom = Edge(front.floor_height - eye.z, range)};
}

void FindSilhouettes(const Sector& front, const Sector& back, DrawSeg& range) {
  if (back.ceiling_height <= front.floor_height) {
    range.bottom = ClosedBottom();
  } else if (front.floor_height > back.floor_height) {
    range.bottom = {true, front.floor_height};
  } else if (back.floor_height > eye.z) {
    range.bottom = {true, INT32_MAX};
  }

  if (back.floor_height >= front.ceiling_height) {
    range.top = ClosedTop();
  } else if (front.ceiling_height < back.ceiling_height) {
    range.top = {true, front.ceiling_height};
  } else if (back.ceiling_height < eye.z) {
    range.top = {true, INT32_MIN};
  }
}

WallPlan PlanOpenWall(const Sector& front, const Sector& back, const DrawSeg& range) {
  // No wall stands between two skies.
  const bool both_sky =
      front.ceiling_flat == surfaces.sky_flat && back.ceiling_flat == surfaces.sky_flat;
  const Fixed ceiling = both_sky ? back.ceiling_height : front.ceiling_height;

  // Measured from the eye.
  const Fixed top = ceiling - eye.z;
  const Fixed bottom = front.floor_height - eye.z;
  const Fixed high = back.ceiling_height - eye.z;
  const Fixed low = back.floor_height - eye.z;

  WallPlan plan{.top = Edge(top, range), .bottom = Edge(bottom, range)};
  if (!R_IsClosedDoor(front, back)) {
    plan.mark_ceiling =
        high != top || back.ceiling_flat != front.ceiling_flat || back.light != front.light;
    plan.mark_floor = low != bottom || !R_FloorsLookAlike(front, back);
  }

  const Side& side = *range.seg->side;
  const Flags<LineFlag> flags = range.seg->line->flags;
  if (high < top) {
    const Fixed standing = back.ceiling_height + surfaces.texture_heights[side.upper_texture];
    plan.upper =
        MakeTier(side, side.upper_texture, flags.Has(LineFlag::UpperUnpegged) ? ceiling : standing);
    plan.upper_bottom = Edge(high, range);
  }
  if (low > bottom) {
    plan.lower = MakeTier(side, side.lower_texture,
                          flags.Has(LineFlag::LowerUnpegged) ? ceiling : back.floor_height);
    plan.lower_top = Edge(low, range);
  }
  return plan;
}

// What the tiers of one column have in common.
struct WallSlice {
  Fixed step;
  int texture_column;
  Colormap colormap;
};

// What the column loop reads of the view for each column it draws, copied before the loop: a
// store to the frame might change any memory as far as the compiler knows.
struct ViewCopy {
  uint8_t* origin = column::ViewPixel(0, 0);
  int centre_y = view.centre_y;
  int detail_shift = view.detail_shift;
  bool high_detail = detail_shift == 0;
};

// The rows that a tier draws lie between the clips, which never leave the rows just outside the
// view, so that they need no check here.
[[gnu::always_inline]] inline void DrawTier(const ViewCopy& copy, int x, int first, int last,
                                            const WallSlice& slice, Fixed middle,
                                            ColumnPixels source) {
  if (!copy.high_detail) {
    return R_DrawColumn({.x = x,
                         .top = first,
                         .bottom = last,
                         .step = slice.step,
                         .middle = middle,
                         .source = source,
                         .colormap = slice.colormap});
  }
  const column::RepeatingColumn painter{
      .top = copy.origin + ptrdiff_t{first} * kFrameWidth + x,
      .start = column::RepeatPosition(middle + (first - copy.centre_y) * slice.step),
      .step = column::RepeatPosition(slice.step),
      .source = column::AllRepeatRows(source),
      .colormap = slice.colormap};
  painter.Paint(last - first);
}

// The column loop is made for each set of tiers that a wall may draw, so that a column of a wall
// that draws none, such as a step seen from above, only marks its planes.
template <bool kMiddle, bool kUpper, bool kLower>
void R_WallColumnLoop(const SeenWall& wall, const DrawSeg& range, const Bearing& bearing,
                      WallPlan plan) {
  // A loop that draws no tiers never lights a column.
  constexpr bool kLit = kMiddle || kUpper || kLower;
  const ScaleLights& lights =
      eye.fixed_colormap || !kLit ? walls.fixed_lights : R_WallLights(*range.seg, wall.front);
  const auto columns_of = [](bool shown, const Tier& tier) {
    return shown ? TextureColumns(tier.texture) : TextureColumns();
  };
  const TextureColumns middle = columns_of(kMiddle, plan.middle);
  const TextureColumns upper = columns_of(kUpper, plan.upper);
  const TextureColumns lower = columns_of(kLower, plan.lower);

  // Copied for the same reason as the view.
  const ViewCopy copy;
  const int last_column = range.last;
  const Fixed scale_step = range.scale_step;
  const ColumnValues masked_columns = range.masked_columns;
  Visplane* const ceiling = wall.ceiling;
  Visplane* const floor = wall.floor;
  const int view_height = view.height;

  Fixed scale = range.first_scale;
  for (int x = range.first; x <= last_column; ++x) {
    int32_t& ceiling_clip = walls.ceiling_clip[x];
    int32_t& floor_clip = walls.floor_clip[x];
    const int top = std::max(plan.top.RowBelow(), ceiling_clip + 1);
    const int bottom = std::min(plan.bottom.RowAbove(), floor_clip - 1);
    if (plan.mark_ceiling) ceiling->Mark(x, ceiling_clip + 1, std::min(top, floor_clip) - 1);
    if (plan.mark_floor) floor->Mark(x, std::max(bottom, ceiling_clip) + 1, floor_clip - 1);

    // Worked out once for all the tiers of the column, and only if one of them shows.
    std::optional<WallSlice> slice;
    const auto draw = [&](const Tier& tier, const TextureColumns& columns, int first, int last) {
      if (first > last) return;
      if (!slice) {
        slice = {R_InverseScale(scale), TextureColumnAt(bearing, x),
                 R_LightAtScale(lights, scale, copy.detail_shift)};
      }
      DrawTier(copy, x, first, last, *slice, tier.middle, columns[slice->texture_column]);
    };

    if constexpr (kMiddle) {
      draw(plan.middle, middle, top, bottom);
      ceiling_clip = view_height;
      floor_clip = -1;
    } else {
      if constexpr (kUpper) {
        const int last = std::min(plan.upper_bottom.RowAbove(), floor_clip - 1);
        draw(plan.upper, upper, top, last);
        ceiling_clip = std::max(last, top - 1);
        plan.upper_bottom.Advance();
      } else if (plan.mark_ceiling) {
        ceiling_clip = top - 1;
      }
      if constexpr (kLower) {
        const int first = std::max(plan.lower_top.RowBelow(), ceiling_clip + 1);
        draw(plan.lower, lower, first, bottom);
        floor_clip = std::min(first, bottom + 1);
        plan.lower_top.Advance();
      } else if (plan.mark_floor) {
        floor_clip = bottom + 1;
      }
      if (masked_columns) {
        masked_columns[x] = slice ? slice->texture_column : TextureColumnAt(bearing, x);
      }
    }

    scale += scale_step;
    plan.top.Advance();
    plan.bottom.Advance();
  }
}

void R_DrawWallColumns(const SeenWall& wall, const DrawSeg& range, const Bearing& bearing,
                       const WallPlan& plan) {
  if (plan.middle.texture) {
    return R_WallColumnLoop<true, false, false>(wall, range, bearing, plan);
  }
  const bool upper = plan.upper.texture;
  const bool lower = plan.lower.texture;
  if (upper && lower) return R_WallColumnLoop<false, true, true>(wall, range, bearing, plan);
  if (upper) return R_WallColumnLoop<false, true, false>(wall, range, bearing, plan);
  if (lower) return R_WallColumnLoop<false, false, true>(wall, range, bearing, plan);
  R_WallColumnLoop<false, false, false>(wall, range, bearing, plan);
}

// A grating needs both clips for itself, and then they cut every thing behind it.
void SaveClip(const DrawSeg& range, Silhouette& edge, const ColumnTable& clip, Fixed cut_all) {
  if (range.masked_columns && !edge.present) edge = {true, cut_all};
  if (!edge.present || edge.clip) return;
  edge.clip = TakeOpenings(range);
  std::copy_n(&clip[range.first], range.last - range.first + 1, edge.clip.entries);
}

}  // namespace

void R_ResetWalls() {
  walls.draw_segs.clear();
  walls.draw_segs.reserve(kMaxDrawSegs);
  walls.openings.resize(render_rules.max_openings);
  walls.openings_used = 0;
  walls.ceiling_clip = view.above_top;
  walls.floor_clip = view.below_bottom;
  if (eye.fixed_colormap) walls.fixed_lights.fill(eye.fixed_colormap);
}

void R_RenderWallRange(SeenWall& wall, int start, int stop) {
  if (walls.draw_segs.size() == kMaxDrawSegs) return;
  if (start >= view.width || start > stop) I_Error("Bad R_RenderWallRange: %i to %i", start, stop);
  const Seg& seg = *wall.seg;
  seg.line->flags.Set(LineFlag::Mapped);

  const Bearing bearing = TakeBearing(seg, wall.first_angle);
  // Made in its place: a copy of the whole record at the end would cost more than filling it in.
  DrawSeg& range = walls.draw_segs.emplace_back(DrawSeg{.seg = &seg, .first = start, .last = stop});
  range.first_scale = R_ScaleAtAngle(bearing, eye.angle + view.column_angle[start]);
  range.last_scale = range.first_scale;
  if (stop > start) {
    range.last_scale = R_ScaleAtAngle(bearing, eye.angle + view.column_angle[stop]);
    range.scale_step = (range.last_scale - range.first_scale) / (stop - start);
  }

  WallPlan plan;
  if (seg.back_sector) {
    FindSilhouettes(wall.front, *seg.back_sector, range);
    if (seg.side->middle_texture) range.masked_columns = TakeOpenings(range);
    plan = PlanOpenWall(wall.front, *seg.back_sector, range);
  } else {
    plan = PlanSolidWall(wall.front, range);
  }

  // There is no plane for a floor or ceiling that is seen from behind.
  plan.mark_ceiling = plan.mark_ceiling && wall.ceiling;
  plan.mark_floor = plan.mark_floor && wall.floor;
  if (plan.mark_ceiling) wall.ceiling = &R_ExtendPlane(*wall.ceiling, start, stop);
  if (plan.mark_floor) wall.floor = &R_ExtendPlane(*wall.floor, start, stop);

  R_DrawWallColumns(wall, range, bearing, plan);

  SaveClip(range, range.top, walls.ceiling_clip, INT32_MIN);
  SaveClip(range, range.bottom, walls.floor_clip, INT32_MAX);
}

std::span<const DrawSeg> R_DrawSegs() { return walls.draw_segs; }

const ScaleLights& R_WallLights(const Seg& seg, const Sector& front) {
  int contrast = 0;
  if (render_rules.contrast_axis_walls) {
    if (seg.v1->y == seg.v2->y) {
      contrast = -1;
    } else if (seg.v1->x == seg.v2->x) {
      contrast = 1;
    }
  }
  return R_ScaleLights(front.light, eye.extra_light + contrast);
}

bool R_FloorsLookAlike(const Sector& a, const Sector& b) {
  return a.floor_flat == b.floor_flat && a.light == b.light &&
         (a.special == b.special || !render_rules.special_splits_floors);
}

}  // namespace tw
