// Links things into sectors and blocks, and visits what a block holds. A visitor returns false to
// stop, and then so does the visit.
#pragma once

#include "world/p_level.h"

namespace tw {

// Finds the thing's subsector and links it as its flags allow.
void P_LinkThing(Actor& actor);
// Takes it out of the lists that it is in, wherever it has moved and whatever its flags are now.
void P_UnlinkThing(Actor& actor);

// The line that the latest visit of block lines looked at last, whether it was already stamped or
// not. Games whose rules read it clear it before the walk.
inline Line* last_block_line = nullptr;

// Each line once per `checkcount`: those of polyobjects first, then those of the map.
template <typename Visitor>
bool P_VisitBlockLines(int32_t column, int32_t row, Visitor&& visit) {
  BlockMap& map = level.block_map;
  const Block* block = map.At(column, row);
  if (!block) return true;

  const auto visit_once = [&](Line& line) {
    last_block_line = &line;
    if (line.stamp == checkcount) return true;
    line.stamp = checkcount;
    return static_cast<bool>(visit(line));
  };
  if (!map.polyobjects.empty()) {
    const auto& shapes = map.polyobjects[block - map.blocks.data()];
    for (size_t i = 0; i < shapes.size(); ++i) {
      PolyobjectShape* shape = shapes[i];
      if (!shape || shape->stamp == checkcount) continue;
      shape->stamp = checkcount;
      for (Seg* seg : shape->segs) {
        if (!visit_once(*seg->line)) return false;
      }
    }
  }
  // Maps start each list with a 0, which is visited as line 0; demos depend on it.
  for (const int16_t* number = block->lines; *number != -1; ++number) {
    if (!visit_once(level.lines[*number])) return false;
  }
  return true;
}

// The things whose centre is in the block, newest first. T is the game's own record.
template <typename T = Actor, typename Visitor>
bool P_VisitBlockThings(int32_t column, int32_t row, Visitor&& visit) {
  const Block* block = level.block_map.At(column, row);
  for (Actor* actor = block ? block->things : nullptr; actor; actor = actor->in_block.next) {
    if (!visit(static_cast<T&>(*actor))) return false;
  }
  return true;
}

inline BlockBox P_BlocksUnder(const BoundingBox& box, Fixed margin = 0) {
  const BlockMap& map = level.block_map;
  return {.top = map.Row(box.top + margin),
          .bottom = map.Row(box.bottom - margin),
          .left = map.Column(box.left - margin),
          .right = map.Column(box.right + margin)};
}

// Column by column from the left, each from the bottom.
template <typename Visitor>
bool P_VisitBlocks(const BlockBox blocks, Visitor&& visit) {
  for (int32_t column = blocks.left; column <= blocks.right; ++column) {
    for (int32_t row = blocks.bottom; row <= blocks.top; ++row) {
      if (!visit(column, row)) return false;
    }
  }
  return true;
}

template <typename T = Actor, typename Visitor>
bool P_VisitThingsIn(const BlockBox& blocks, Visitor&& visit) {
  return P_VisitBlocks(blocks, [&](int32_t column, int32_t row) {
    return P_VisitBlockThings<T>(column, row, visit);
  });
}

}  // namespace tw
