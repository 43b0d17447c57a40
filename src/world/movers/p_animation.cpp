/*
 * Keeps two lists, of picture cycles and of scrolling walls, and applies both each tic. The cycles
 * are looked up by name at start-up, while the walls are gathered again for each level. A cycle
 * changes only the translation tables, whereas scrolling shifts the offsets of the wall's front
 * side.
 */
#include "world/movers/p_animation.h"

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "world/p_surfaces.h"

namespace tw {
namespace {

struct Animation {
  SurfaceType type;
  int32_t first;
  int32_t count;
  int32_t tics;
};

struct ScrollingWall {
  Line* line;
  ScrollDefinition motion;
};

struct {
  std::vector<Animation> animations;
  std::vector<ScrollingWall> walls;
} moving;

}  // namespace

void P_InitPicAnims(std::span<const AnimationDefinition> definitions) {
  moving.animations.clear();
  for (const AnimationDefinition& definition : definitions) {
    const bool flat = definition.type == SurfaceType::Flat;
    const char* first_name = DEH_LookupString(definition.first);
    const char* last_name = DEH_LookupString(definition.last);
    const int32_t first = (flat ? surfaces.find_flat : surfaces.find_texture)(first_name);
    if (first < 0) continue;
    const int32_t last = (flat ? surfaces.flat_for_name : surfaces.texture_for_name)(last_name);
    // A cycle needs at least two pictures in ascending order: numbers 50 to 52 give a count of 3.
    if (last <= first) I_Error("P_InitPicAnims: bad cycle from %s to %s", first_name, last_name);
    moving.animations.push_back({definition.type, first, last - first + 1, definition.tics});
  }
}

size_t P_CollectScrollingWalls(std::span<const ScrollDefinition> definitions) {
  // The old entries point to the lines of the level before and must not outlive them.
  moving.walls.clear();
  for (Line& line : level.lines) {
    for (const ScrollDefinition& definition : definitions) {
      if (line.special == definition.special) moving.walls.push_back({&line, definition});
    }
  }
  return moving.walls.size();
}

void P_AnimateSurfaces() {
  for (const auto& [type, first, count, tics] : moving.animations) {
    std::vector<int32_t>& shown =
        type == SurfaceType::Flat ? surfaces.flat_translation : surfaces.texture_translation;
    const uint32_t step = static_cast<uint32_t>(level.time) / tics;
    for (int32_t picture = first; picture < first + count; ++picture) {
      // With pictures 50 to 52 at step 5, 50 shows 50 + 55 % 3 = 51, 51 shows 52 and 52 shows 50.
      // The step comes from the level's time alone, so nothing is carried over from tic to tic.
      shown[picture] = first + static_cast<int32_t>((step + picture) % count);
    }
  }
  for (const auto& [line, motion] : moving.walls) {
    // A wall stands still once its line's special is no longer the one it was gathered for.
    if (line->special != motion.special) continue;
    line->front_side->x_offset += motion.dx;
    line->front_side->y_offset += motion.dy;
  }
}

}  // namespace tw
