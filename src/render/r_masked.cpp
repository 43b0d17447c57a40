#include "render/r_masked.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/video/v_patch.h"
#include "render/r_column.h"
#include "render/r_view.h"
#include "render/r_walls.h"
#include "world/p_geometry.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

constexpr int32_t kNotClipped = -2;

// A sprite is tested only against the walls that reach into its bands of the view.
constexpr int kBandWidth = 16;
constexpr int kBands = kFrameWidth / kBandWidth;

// The columns of a wall.
struct WallColumns {
  int first;
  int last;
};

// Up to 64 walls that cut things or hold a grating, far to near. Their columns are kept beside each
// other too, so that a thing finds the walls that it overlaps without reading their records.
struct ObstacleGroup {
  std::array<const DrawSeg*, 64> walls;
  std::array<WallColumns, 64> columns;
  int count = 0;
  std::array<uint64_t, kBands> in_band{};  // A bit for each wall.
  uint64_t gratings = 0;
  Fixed largest_scale = 0;
};

struct {
  std::vector<std::pair<Fixed, int>> order;  // The scale and number of each thing.
  std::vector<ObstacleGroup> obstacles;
  ColumnTable top_clip;
  ColumnTable bottom_clip;
} masked;

// Draws the posts of one picture column after another.
struct PostPainter {
  PostPainter(ColumnDrawer drawer, Fixed middle, Column column = {}, Fixed top = 0, Fixed scale = 0)
      : drawer(drawer),
        column(column),
        middle(middle),
        top(top),
        scale(scale),
        // Most posts are plain columns in high detail, and so are drawn here without a call. The
        // clips keep their rows inside the view.
        inline_plain(drawer == R_DrawColumn && view.detail_shift == 0) {}

  // Starts column x of the view.
  void MoveTo(int x) {
    column.x = x;
    view_column = column::ViewPixel(x, 0);
  }

  void DrawPost(int post_top, int length, ColumnPixels pixels) {
    const Fixed start = top + scale * post_top;
    const Fixed end = start + scale * length;
    column.top = std::max((start + kFracUnit - 1) >> kFracBits, top_clip + 1);
    column.bottom = std::min((end - 1) >> kFracBits, bottom_clip - 1);
    if (column.top > column.bottom) return;
    const Fixed post_middle = middle - Units(post_top);
    if (!inline_plain) {
      column.middle = post_middle;
      column.source = pixels;
      return drawer(column);
    }
    const column::RepeatingColumn painter{
        .top = view_column + ptrdiff_t{column.top} * kFrameWidth,
        .start = column::RepeatPosition(post_middle + (column.top - view.centre_y) * column.step),
        .step = column::RepeatPosition(column.step),
        .source = column::AllRepeatRows(pixels),
        .colormap = column.colormap};
    painter.Paint(column.bottom - column.top);
  }

  void R_DrawMaskedPosts(Bytes lump, PatchColumn posts) {
    for (const Post post : posts) {
      DrawPost(post.top, static_cast<int>(post.pixels.size()),
               {lump, static_cast<int32_t>(post.pixels.data() - lump.data())});
    }
  }

  ColumnDrawer drawer;
  Column column;
  uint8_t* view_column = nullptr;  // Row 0 of column x, in high detail.
  Fixed middle;
  Fixed top;
  Fixed scale;
  int top_clip = 0;
  int bottom_clip = 0;
  bool inline_plain;
};

Fixed GratingMiddle(const Seg& seg, int texture) {
  const Sector& front = *seg.front_sector;
  const Sector& back = *seg.back_sector;
  const Fixed top =
      seg.line->flags.Has(LineFlag::LowerUnpegged)
          ? std::max(front.floor_height, back.floor_height) + surfaces.texture_heights[texture]
          : std::min(front.ceiling_height, back.ceiling_height);
  return top - eye.z + seg.side->y_offset;
}

// Each column is drawn only once, however often it is asked for.
void R_DrawMaskedWallRange(const DrawSeg& wall, int first, int last) {
  if (!wall.masked_columns) return;
  const Seg& seg = *wall.seg;
  const int texture = surfaces.texture_translation[seg.side->middle_texture];
  const TextureColumns columns(texture);
  const ScaleLights& lights = R_WallLights(seg, *seg.front_sector);
  PostPainter painter(render_rules.masked_wall_drawer
                          ? render_rules.masked_wall_drawer(seg.line->flags.bits)
                          : R_DrawColumn,
                      GratingMiddle(seg, texture));

  for (int x = first; x <= last; ++x) {
    const int texture_column = std::exchange(wall.masked_columns[x], DrawSeg::kColumnDrawn);
    if (texture_column == DrawSeg::kColumnDrawn) continue;

    const Fixed scale = wall.first_scale + (x - wall.first) * wall.scale_step;
    painter.scale = scale;
    painter.top = Units(view.centre_y) - M_FixedMultiply(painter.middle, scale);
    painter.top_clip = wall.top.clip[x];
    painter.bottom_clip = wall.bottom.clip[x];
    painter.MoveTo(x);
    painter.column.step = R_InverseScale(scale);
    painter.column.colormap = R_WallColormap(lights, scale);

    const ColumnPixels pixels = columns[texture_column];
    if (columns.IsComposite(texture_column)) {
      painter.DrawPost(0, surfaces.texture_heights[texture] >> kFracBits, pixels);
    } else {
      painter.R_DrawMaskedPosts(Bytes(pixels.block, pixels.block_size), R_PostsOf(pixels));
    }
  }
}

// The first row that the liquid around a thing's feet hides.
int WaterLine(const VisSprite& sprite, Patch picture) {
  if (sprite.foot_clip == 0) return view.height;
  const Fixed surface = sprite.top + M_FixedMultiply(Units(picture.height()), sprite.scale) -
                        M_FixedMultiply(sprite.foot_clip, sprite.scale);
  // One row at the top of the view stands for "no clip", and so shows the feet.
  const int last_row = surface >> kFracBits;
  return last_row == (render_rules.sinking_lowers_thing ? 0 : -1) ? view.height : last_row + 1;
}

void R_DrawSpriteRange(const VisSprite& sprite, const ColumnTable& top_clip,
                       const ColumnTable& bottom_clip) {
  if (!sprite.look.drawer) return;
  const Patch picture = R_CacheSpriteLump(sprite.lump);
  const int water_line = WaterLine(sprite, picture);
  PostPainter painter(sprite.look.drawer, sprite.middle,
                      {.step = Abs(sprite.step),
                       .colormap = sprite.colormap,
                       .translation = sprite.look.translation},
                      sprite.top, sprite.scale);

  const int width = picture.width();
  Fixed position = sprite.start;
  for (int x = sprite.first; x <= sprite.last; ++x, position += sprite.step) {
    const int picture_x = position >> kFracBits;
    if (picture_x < 0 || picture_x >= width) {
      if (render_rules.skip_bad_sprites) continue;
      I_Error("R_DrawSpriteRange: bad texturecolumn");
    }
    painter.top_clip = top_clip[x];
    painter.bottom_clip = std::min(bottom_clip[x], water_line);
    if (painter.top_clip + 1 >= painter.bottom_clip) continue;
    painter.MoveTo(x);
    painter.R_DrawMaskedPosts(picture.bytes(), picture.Column(picture_x));
  }
}

bool IsBehind(const DrawSeg& wall, const VisSprite& sprite) {
  const auto [far, near] = std::minmax(wall.first_scale, wall.last_scale);
  return near < sprite.scale ||
         (far < sprite.scale && R_SideOfSeg(sprite.x, sprite.y, *wall.seg) == LineSide::Front);
}

// The farthest wall that cuts a column has the narrowest opening, so the first value stays.
void TakeClip(ColumnTable& clip, ColumnValues wall_clip, int first, int last) {
  for (int x = first; x <= last; ++x) clip[x] = clip[x] == kNotClipped ? wall_clip[x] : clip[x];
}

void ClipByWall(const VisSprite& sprite, const DrawSeg& wall, int first, int last) {
  if (IsBehind(wall, sprite)) return R_DrawMaskedWallRange(wall, first, last);
  if (wall.bottom.present && sprite.bottom_z < wall.bottom.height) {
    TakeClip(masked.bottom_clip, wall.bottom.clip, first, last);
  }
  if (wall.top.present && sprite.top_z > wall.top.height) {
    TakeClip(masked.top_clip, wall.top.clip, first, last);
  }
}

// Visits the number of each chosen wall of a group.
template <typename Visitor>
void ForEachWall(uint64_t chosen, Visitor visit) {
  for (; chosen != 0; chosen &= chosen - 1) visit(std::countr_zero(chosen));
}

void R_ClipAndDrawSprite(const VisSprite& sprite) {
  if (sprite.first > sprite.last) return;
  for (int x = sprite.first; x <= sprite.last; ++x) {
    masked.top_clip[x] = masked.bottom_clip[x] = kNotClipped;
  }

  for (const ObstacleGroup& group : masked.obstacles) {
    uint64_t chosen = 0;
    for (int band = sprite.first / kBandWidth; band <= sprite.last / kBandWidth; ++band) {
      chosen |= group.in_band[band];
    }
    if (group.largest_scale < sprite.scale) chosen &= group.gratings;  // All are behind it.
    ForEachWall(chosen, [&](int wall) {
      const int first = std::max(group.columns[wall].first, sprite.first);
      const int last = std::min(group.columns[wall].last, sprite.last);
      if (first <= last) ClipByWall(sprite, *group.walls[wall], first, last);
    });
  }

  TakeClip(masked.bottom_clip, {view.below_bottom.data()}, sprite.first, sprite.last);
  TakeClip(masked.top_clip, {view.above_top.data()}, sprite.first, sprite.last);
  R_DrawSpriteRange(sprite, masked.top_clip, masked.bottom_clip);
}

// Far to near; things equally far stay in the order in which they were found.
void R_OrderVisSprites(std::span<const VisSprite> things) {
  masked.order.clear();
  for (int i = 0; i < std::ssize(things); ++i) masked.order.emplace_back(things[i].scale, i);
  std::ranges::sort(masked.order);
}

void AddObstacle(const DrawSeg& wall) {
  auto& groups = masked.obstacles;
  if (groups.empty() || groups.back().count == std::ssize(groups.back().walls))
    groups.emplace_back();
  ObstacleGroup& group = groups.back();
  const uint64_t bit = uint64_t{1} << group.count;
  group.columns[group.count] = {wall.first, wall.last};
  group.walls[group.count++] = &wall;
  for (int band = wall.first / kBandWidth; band <= wall.last / kBandWidth; ++band) {
    group.in_band[band] |= bit;
  }
  if (wall.masked_columns) group.gratings |= bit;
  group.largest_scale = std::max({group.largest_scale, wall.first_scale, wall.last_scale});
}

void FindObstacles() {
  masked.obstacles.clear();
  const std::span<const DrawSeg> walls = R_DrawSegs();
  for (auto wall = walls.rbegin(); wall != walls.rend(); ++wall) {
    if (wall->top.present || wall->bottom.present) AddObstacle(*wall);
  }
}

}  // namespace

void R_DrawMaskedLayer(std::span<const VisSprite> things) {
  FindObstacles();
  R_OrderVisSprites(things);
  for (const auto& [scale, number] : masked.order) R_ClipAndDrawSprite(things[number]);
  for (const ObstacleGroup& group : masked.obstacles) {
    ForEachWall(group.gratings, [&](int number) {
      const DrawSeg& wall = *group.walls[number];
      R_DrawMaskedWallRange(wall, wall.first, wall.last);
    });
  }
}

void R_DrawUnclippedSprite(const VisSprite& sprite) {
  R_DrawSpriteRange(sprite, view.above_top, view.below_bottom);
}

}  // namespace tw
